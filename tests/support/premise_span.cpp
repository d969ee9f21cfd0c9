#include "support/premise_span.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "arith/numeric.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/terms_table.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "resources/theorem_list.h"

namespace test_support {

namespace {

using segment = std::pair<int, int>;

segment segment_of(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::optional<figure::exact_place> place(int point) {
  if (!figure::valid_point(point)) return std::nullopt;
  const auto& p = figure::point_at(point);
  if (p.x == figure::unplaced || p.x == figure::no_solution) return std::nullopt;
  return figure::exact_place_of(point);
}

double drawn(const segment& s) {
  const auto a = place(s.first), b = place(s.second);
  if (!a || !b) return std::nan("");
  return std::hypot(a->x - b->x, a->y - b->y);
}

// Units of length per pixel while a fact is judged; 1, and `scaled` false,
// when the figure has no scale.
double units = 1;
bool scaled = true;

void take_scale(double units_per_pixel) {
  scaled = std::isfinite(units_per_pixel) && units_per_pixel > 0;
  units = scaled ? units_per_pixel : 1;
}

// Lengths of segments as a relation reads them, in units: the drawn ones,
// but for the one segment moved to take a derivative; the segments read
// are noted.
struct lengths {
  segment moved{};
  double shift = 0;
  std::set<segment>* reads = nullptr;

  double operator()(int a, int b) const {
    const segment s = segment_of(a, b);
    if (reads != nullptr) reads->insert(s);
    return units * drawn(s) + (s == moved ? shift : 0);
  }
};

// A relation among lengths, 0 in the figure; none when it reads a quantity
// other than a segment's length.
using relation = std::function<std::optional<double>(const lengths&)>;

// A plain number: a value string without a letter.
std::optional<double> number(const std::string& text) {
  if (text.empty()) return 1.0;
  double n = 0;
  if (arith::value_to_number(text, n) != -1 || !std::isfinite(n)) return std::nullopt;
  return n;
}

std::optional<double> quantity(const std::array<int, 2>& q, const lengths& l, int depth);

std::optional<double> term_value(int term, const lengths& l, int depth) {
  if (!facts::valid_term(term) || depth > 20) return std::nullopt;
  const auto& t = facts::term_at(term);
  const auto k1 = number(t.coefficients[0]), k2 = number(t.coefficients[1]);
  if (!k1 || !k2) return std::nullopt;
  const auto first = quantity(t.factor1, l, depth + 1);
  if (!first) return std::nullopt;
  if (t.operator_char == facts::term_single) return *k1 * *first;
  const auto second = quantity(t.factor2, l, depth + 1);
  if (!second) return std::nullopt;
  switch (t.operator_char) {
    case facts::term_product: return *k1 * *first * *k2 * *second;
    case facts::term_quotient: return *k1 * *first / (*k2 * *second);
    case facts::term_sum: return *k1 * *first + *k2 * *second;
    case facts::term_difference: return *k1 * *first - *k2 * *second;
    default: return std::nullopt;
  }
}

std::optional<double> quantity(const std::array<int, 2>& q, const lengths& l, int depth) {
  if (q[0] > 0 && q[1] > 0) return l(q[0], q[1]);
  if (q[1] == facts::operand_is_term) return term_value(q[0], l, depth);
  return std::nullopt;
}

// Σ k·T over an equation's slots that hold a term; none when a coefficient
// is no plain number, or when the figure has no scale: a number beside
// lengths is in units.
std::optional<relation> left_side(const facts::equation_layer_rec& e) {
  if (!scaled) return std::nullopt;
  std::vector<std::pair<double, int>> terms;
  for (int i = 0; i < 4; ++i) {
    if (e.term_numbers[i] <= 0) continue;
    const auto k = number(e.coefficients[i]);
    if (!k) return std::nullopt;
    terms.push_back({*k, e.term_numbers[i]});
  }
  return relation([terms](const lengths& l) -> std::optional<double> {
    double sum = 0;
    for (const auto& [k, term] : terms) {
      const auto v = term_value(term, l, 0);
      if (!v) return std::nullopt;
      sum += k * *v;
    }
    return sum;
  });
}

// The point of three between the other two, by the drawing.
std::array<int, 3> in_line_order(std::array<int, 3> p) {
  const auto a = place(p[0]), b = place(p[1]);
  if (!a || !b) return p;
  const double dx = b->x - a->x, dy = b->y - a->y;
  const auto along = [&](int point) {
    const auto q = place(point);
    return q ? (q->x - a->x) * dx + (q->y - a->y) * dy : 0.0;
  };
  std::sort(p.begin(), p.end(), [&](int x, int y) { return along(x) < along(y); });
  return p;
}

relation collinear_sum(std::array<int, 3> points) {
  const auto p = in_line_order(points);
  return [p](const lengths& l) -> std::optional<double> { return l(p[0], p[2]) - l(p[0], p[1]) - l(p[1], p[2]); };
}

bool held(int kind, int record) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  return table != nullptr && record >= 1 && record <= table->index.count();
}

// The relations a premise gives; none when its kind gives lengths in a way
// this reading does not know.
std::optional<std::vector<relation>> premise_relations(const facts::premise_rec& premise) {
  const int r = std::abs(premise.record);
  if (!held(premise.kind, r)) return std::nullopt;
  switch (premise.kind) {
    case facts::kind_segment_lengths: {
      const auto p = facts::segment_lengths_table::live(r).points;
      const double at = lengths{}(p[0], p[1]);
      return std::vector<relation>{[p, at](const lengths& l) -> std::optional<double> { return l(p[0], p[1]) - at; }};
    }
    case facts::kind_equal_segments: {
      const auto p = facts::equal_segments_table::live(r).points;
      return std::vector<relation>{
          [p](const lengths& l) -> std::optional<double> { return l(p[0], p[1]) - l(p[2], p[3]); }};
    }
    case facts::kind_midpoints: {
      const auto e = facts::midpoints_table::live(r).ends;
      return std::vector<relation>{
          [e](const lengths& l) -> std::optional<double> { return l(e[0], e[1]) - l(e[1], e[2]); },
          [e](const lengths& l) -> std::optional<double> { return l(e[0], e[2]) - 2 * l(e[0], e[1]); }};
    }
    case facts::kind_segment_ratios: {
      const auto p = facts::segment_ratios_table::live(r).points;
      const double k = drawn(segment_of(p[0], p[1])) / drawn(segment_of(p[2], p[3]));
      return std::vector<relation>{
          [p, k](const lengths& l) -> std::optional<double> { return l(p[0], p[1]) - k * l(p[2], p[3]); }};
    }
    case facts::kind_proportional_segments: {
      const auto e = facts::proportional_segments_table::live(r).ends;
      return std::vector<relation>{[e](const lengths& l) -> std::optional<double> {
        return l(e[0], e[1]) * l(e[6], e[7]) - l(e[2], e[3]) * l(e[4], e[5]);
      }};
    }
    case facts::kind_segment_sums: {
      const auto& f = facts::segment_sums_table::live(r);
      const auto c0 = number(f.coefficients[0]), c1 = number(f.coefficients[1]);
      if (!c0 || !c1) return std::nullopt;
      const auto p = f.points;
      return std::vector<relation>{[p, k0 = *c0, k1 = *c1](const lengths& l) -> std::optional<double> {
        return k0 * l(p[0], p[1]) + k1 * l(p[2], p[3]);
      }};
    }
    case facts::kind_segment_relations: {
      const auto& f = facts::segment_relations_table::live(r);
      std::vector<std::pair<double, segment>> parts;
      for (int i = 0; i < 3; ++i) {
        if (f.coefficients[i] == "0" || f.points[2 * i] == 0) continue;
        const auto k = number(f.coefficients[i]);
        if (!k) return std::nullopt;
        parts.push_back({*k, {f.points[2 * i], f.points[2 * i + 1]}});
      }
      return std::vector<relation>{[parts](const lengths& l) -> std::optional<double> {
        double sum = 0;
        for (const auto& [k, s] : parts) sum += k * l(s.first, s.second);
        return sum;
      }};
    }
    case facts::kind_double_segment_sums: {
      const auto p = facts::segment_facts.double_segment_sums[r].layers[figure::live_layer].points;
      return std::vector<relation>{[p](const lengths& l) -> std::optional<double> {
        return l(p[0], p[1]) + l(p[2], p[3]) - 2 * l(p[4], p[5]);
      }};
    }
    case facts::kind_collinear_points:
      return std::vector<relation>{collinear_sum(facts::collinear_points_table::live(r).fact_points)};
    case facts::kind_equations: {
      const auto& e = facts::equations_table::live(r);
      // An expression a conclusion asks for ties nothing.
      if (e.constant.empty()) return std::vector<relation>{};
      const auto side = left_side(e);
      if (!side) return std::nullopt;
      return std::vector<relation>{*side};
    }
    default: return std::nullopt;
  }
}

using row = std::map<segment, double>;

// The relation's derivatives by the lengths it reads, at the drawing; none
// when it reads what is no length or does not come out a number.
std::optional<row> gradient(const relation& f) {
  std::set<segment> reads;
  lengths at;
  at.reads = &reads;
  const auto base = f(at);
  if (!base || !std::isfinite(*base)) return std::nullopt;
  row g;
  for (const segment& s : reads) {
    const double h = 1e-6 * std::max(lengths{}(s.first, s.second), 1e-3);
    const auto up = f({s, h}), down = f({s, -h});
    if (!up || !down || !std::isfinite(*up) || !std::isfinite(*down)) return std::nullopt;
    g[s] = (*up - *down) / (2 * h);
  }
  return g;
}

// How segments between points of one figure line add up, among the points
// the relations name.
std::vector<relation> line_sums(const std::set<int>& named) {
  std::vector<relation> sums;
  for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
    const auto& l = figure::line_at(line);
    if (l.merged == figure::merged_line_mark) continue;
    std::vector<int> on;
    for (int i = 1; i <= l.points_on.count; ++i)
      if (named.count(l.points_on.at(i)) && place(l.points_on.at(i))) on.push_back(l.points_on.at(i));
    for (size_t i = 0; i < on.size(); ++i)
      for (size_t j = i + 1; j < on.size(); ++j)
        for (size_t k = j + 1; k < on.size(); ++k) sums.push_back(collinear_sum({on[i], on[j], on[k]}));
  }
  return sums;
}

std::string segment_names(const std::vector<segment>& segments) {
  std::string text;
  for (const segment& s : segments)
    text += (text.empty() ? "" : ", ") + figure::point_at(s.first).name + figure::point_at(s.second).name;
  return text;
}

// A theorem may give a length from midpoints or points of a line beyond
// the sums of their segments (a triangle's midline is half its base): a
// fact on such premises is read only where it was derived by substitution.
bool theorem_on_points_of_lines(const facts::reason_head_rec& head) {
  if (head.rule == resources::rule_substitution) return false;
  for (int i = 0; i < head.premise_count; ++i)
    if (head.premises[i].kind == facts::kind_midpoints || head.premises[i].kind == facts::kind_collinear_points)
      return true;
  return false;
}

// The verdict on a fact whose own relation has gradient `own`, on the
// premises of `head`.
span_finding judge(const row& own, const facts::reason_head_rec& head) {
  if (theorem_on_points_of_lines(head)) return {span_verdict::unread, "a theorem on midpoints or lines"};
  std::vector<row> rows;
  std::set<int> named;
  const auto name_points = [&named](const row& r) {
    for (const auto& [s, d] : r) named.insert({s.first, s.second});
  };
  name_points(own);
  for (int i = 0; i < head.premise_count; ++i) {
    const auto relations = premise_relations(head.premises[i]);
    if (!relations) return {span_verdict::unread, "premise of kind " + std::to_string(head.premises[i].kind)};
    for (const relation& f : *relations) {
      const auto g = gradient(f);
      if (!g) return {span_verdict::unread, "premise of kind " + std::to_string(head.premises[i].kind)};
      name_points(*g);
      rows.push_back(*g);
    }
  }
  for (const relation& f : line_sums(named))
    if (const auto g = gradient(f)) rows.push_back(*g);

  // Dense vectors over every segment read, each row scaled to length 1.
  std::map<segment, size_t> column;
  for (const auto& [s, d] : own) column.insert({s, column.size()});
  for (const row& r : rows)
    for (const auto& [s, d] : r) column.insert({s, column.size()});
  const auto dense = [&column](const row& r) {
    std::vector<double> v(column.size(), 0.0);
    for (const auto& [s, d] : r) v[column.at(s)] = d;
    double n = 0;
    for (const double x : v) n += x * x;
    n = std::sqrt(n);
    if (n > 0)
      for (double& x : v) x /= n;
    return v;
  };
  const auto dot = [](const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
  };
  // Each vector less its parts along the basis, twice for accuracy.
  std::vector<std::vector<double>> basis;
  const auto reduce = [&](std::vector<double> v) {
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& b : basis) {
        const double d = dot(v, b);
        for (size_t i = 0; i < v.size(); ++i) v[i] -= d * b[i];
      }
    return v;
  };
  for (const row& r : rows) {
    std::vector<double> v = reduce(dense(r));
    const double n = std::sqrt(dot(v, v));
    if (n < 1e-9) continue;
    for (double& x : v) x /= n;
    basis.push_back(v);
  }
  const std::vector<double> left = reduce(dense(own));
  const double off = std::sqrt(dot(left, left));
  if (off < 1e-6) return {span_verdict::given, ""};
  // Relations of products are taken at drawn lengths that hold them only
  // to the pixel: a relation that follows from them may lean a little off
  // their span.
  if (off < 0.1) return {span_verdict::unread, "too near to tell"};
  // The segments the premises leave free: those the part of the fact's
  // relation outside their span leans on most.
  std::vector<segment> free;
  for (const auto& [s, i] : column)
    if (std::abs(left[i]) > 0.1 * off) free.push_back(s);
  return {span_verdict::not_given, segment_names(free)};
}

bool derived(const facts::reason_head_rec& head) {
  return head.premise_count >= 1 && head.premise_count <= facts::premise_capacity;
}

}  // namespace

span_finding length_span(const facts::segment_length_layer_rec& length, double units_per_pixel) {
  if (!derived(length.head)) return {span_verdict::unread, "not derived"};
  take_scale(units_per_pixel);
  const int a = length.points[0], b = length.points[1];
  const auto own = gradient([a, b](const lengths& l) -> std::optional<double> { return l(a, b); });
  if (!own) return {span_verdict::unread, "segment not drawn"};
  return judge(*own, length.head);
}

span_finding equation_span(const facts::equation_layer_rec& equation, double units_per_pixel) {
  if (!derived(equation.head)) return {span_verdict::unread, "not derived"};
  take_scale(units_per_pixel);
  if (equation.constant.empty()) return {span_verdict::unread, "an expression"};
  const auto side = left_side(equation);
  if (!side) return {span_verdict::unread, "coefficient not a number"};
  const auto own = gradient(*side);
  if (!own) return {span_verdict::unread, "term not of lengths"};
  if (own->empty()) return {span_verdict::given, ""};
  return judge(*own, equation.head);
}

}  // namespace test_support
