#include "facts/terms/drawn_term_value.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "arith/numeric.h"
#include "arith/subexpressions.h"
#include "arith/substitution.h"
#include "facts/data/area_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/terms_table.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "figure/geometry.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "statement/value_check.h"

namespace facts {

namespace {

// Two roots this close to each other, relatively, are not told apart by a
// hand-drawn figure; a root is near the drawn value within the same share.
constexpr double drawing_tolerance = 0.15;

double drawn_distance(int p, int q) { return std::sqrt(figure::squared_distance(figure::place_of(p), figure::place_of(q))); }

// Pixels per unit of length: a stored length of a plain positive number
// against its drawn segment; 0 when none is known.
double drawing_scale() {
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
    if (segment_lengths_table::kind.tail(r).status == status_deleted) continue;
    const auto& s = segment_lengths_table::live(r);
    double units = 0;
    if (arith::value_to_number(s.current_value.empty() ? s.value : s.current_value, units) == 0 || units <= 0)
      continue;
    const double pixels = drawn_distance(s.points[0], s.points[1]);
    if (pixels > 0) return pixels / units;
  }
  return 0;
}

// The drawn value of one quantity of a term and the power of the scale it
// is measured in (1 a length, 2 an area, 0 a pure number).
struct drawn_rec {
  double value = 0;
  int dimension = 0;
};

std::optional<drawn_rec> drawn_term(int term, int depth);

double drawn_polygon_area(const std::vector<int>& vertices) {
  double twice = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const figure::place a = figure::place_of(vertices[i]), b = figure::place_of(vertices[(i + 1) % vertices.size()]);
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

std::optional<drawn_rec> drawn_quantity(const std::array<int, 2>& q, int depth) {
  const auto [number, code] = q;
  if (number > 0 && code > 0) return drawn_rec{drawn_distance(number, code), 1};
  if (code == quantity_triangle_area) {
    if (number <= 0 || number > figure::table_counts.triangles_count) return std::nullopt;
    const auto& v = triangles_table::live(number).vertices;
    return drawn_rec{drawn_polygon_area({v[0], v[1], v[2]}), 2};
  }
  if (code == quantity_other_term) return drawn_term(number, depth + 1);
  return std::nullopt;
}

// `depth` guards a term that holds itself.
std::optional<drawn_rec> drawn_term(int term, int depth) {
  if (!valid_term(term) || depth > 8) return std::nullopt;
  const term_layer_rec& t = term_at(term);
  const auto first = drawn_quantity(t.factor1, depth);
  if (!first) return std::nullopt;
  if (t.operator_char == term_single) return first;
  const auto second = drawn_quantity(t.factor2, depth);
  if (!second) return std::nullopt;
  if (t.operator_char == term_product)
    return drawn_rec{first->value * second->value, first->dimension + second->dimension};
  if (t.operator_char == term_quotient && second->value > 0)
    return drawn_rec{first->value / second->value, first->dimension - second->dimension};
  return std::nullopt;
}

// The length or area the unknown "x" was set for, as drawn: the element
// that sets x names the fact that holds it.
std::optional<drawn_rec> drawn_unknown() {
  const auto& texts = auxiliary_element_data.auxiliary_element_texts;
  for (int n = 1; n <= figure::table_counts.auxiliary_elements_count && n < int(texts.size()); ++n) {
    const int record = texts[n].fact_number;
    if (texts[n].kind == kind_segment_lengths && record >= 1 && record <= figure::table_counts.segment_lengths_count) {
      const auto& length = segment_lengths_table::live(record);
      if (length.value == "x") return drawn_rec{drawn_distance(length.points[0], length.points[1]), 1};
    }
    if (texts[n].kind == kind_areas && record >= 1 && record <= figure::table_counts.areas_count) {
      const auto& area = areas_table::live(record);
      if (area.initial_value != "x") continue;
      if (area.component_kind == kind_triangle && area.component >= 1 &&
          area.component <= figure::table_counts.triangles_count) {
        const auto& v = triangles_table::live(area.component).vertices;
        return drawn_rec{drawn_polygon_area({v[0], v[1], v[2]}), 2};
      }
      if (area.component_kind == kind_quadrilateral && area.component >= 1 &&
          area.component <= figure::table_counts.quadrilaterals_count) {
        const auto& v = quadrilateral_at(area.component).vertices;
        return drawn_rec{drawn_polygon_area({v[0], v[1], v[2], v[3]}), 2};
      }
    }
  }
  return std::nullopt;
}

bool near(double a, double b) { return std::abs(a - b) <= drawing_tolerance * std::max(std::abs(a), std::abs(b)); }

// The values x may have where a condition holds it: each x at which every
// given length in x comes out as drawn, measured against a stored length
// of a plain number. None when no given length holds x or nothing gives
// the scale.
std::vector<double> drawn_typed_unknown_values() {
  const double scale = drawing_scale();
  if (scale <= 0) return {};
  std::vector<std::pair<std::string, double>> lengths;  // value and drawn length
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
    if (segment_lengths_table::kind.tail(r).status == status_deleted) continue;
    const auto& s = segment_lengths_table::live(r);
    const int premises = s.head.premise_count;
    if (premises != 0 && premises < given_premise_count_floor) continue;
    if (arith::value_contains_text(s.value, "x", 1) == 0) continue;
    lengths.emplace_back(s.value, drawn_distance(s.points[0], s.points[1]) / scale);
  }
  if (lengths.empty()) return {};
  std::vector<double> xs;
  for (const double x : arith::unknown_values_giving(lengths[0].first, "x", lengths[0].second)) {
    const bool fits_all = std::all_of(lengths.begin() + 1, lengths.end(), [x](const auto& length) {
      double number = 0;
      return arith::value_to_number(arith::substitute_unknown(length.first, "x", arith::format_number(x)), number) != 0 &&
             near(number, length.second);
    });
    if (fits_all) xs.push_back(x);
  }
  return xs;
}

// The values the drawing may give the unknown "x": the length or area the
// search set it for, or what the given lengths in a typed x give; empty
// when the drawing cannot tell, none while x stands for nothing.
std::optional<std::vector<double>> drawn_unknown_values() {
  if (const auto drawn = drawn_unknown()) {
    // Without a length to measure against, the drawing gives x no value.
    const double scale = drawing_scale();
    if (scale <= 0) return std::vector<double>{};
    return std::vector<double>{drawn->value / std::pow(scale, drawn->dimension)};
  }
  if (statement::conditions_hold_unknown()) return drawn_typed_unknown_values();
  return std::nullopt;
}

std::optional<double> drawn_term_value(int term) {
  const auto drawn = drawn_term(term, 0);
  if (!drawn) return std::nullopt;
  if (drawn->dimension == 0) return drawn->value;
  const double scale = drawing_scale();
  if (scale <= 0) return std::nullopt;
  return drawn->value / std::pow(scale, drawn->dimension);
}

}  // namespace

const std::string* root_near_drawn_value(double drawn, const std::vector<std::string>& roots) {
  const std::string* fitting = nullptr;
  for (const std::string& r : roots) {
    double value = 0;
    if (arith::value_to_number(r, value) == 0) return nullptr;
    if (!near(value, drawn)) continue;
    if (fitting != nullptr) return nullptr;
    fitting = &r;
  }
  return fitting;
}

std::optional<int> sign_in_drawing(const std::string& value) {
  const auto xs = drawn_unknown_values();
  if (!xs) return std::nullopt;
  int sign = 0;
  for (const double x : *xs) {
    for (const double share : {1 - drawing_tolerance, 1.0, 1 + drawing_tolerance}) {
      double number = 0;
      const std::string at = arith::substitute_unknown(value, "x", arith::format_number(share * x));
      if (arith::value_to_number(at, number) == 0 || number == 0) return 0;
      const int here = number > 0 ? 1 : -1;
      if (sign != 0 && here != sign) return 0;
      sign = here;
    }
  }
  return sign;
}

const std::string* root_fitting_drawing(int term, const std::vector<std::string>& roots) {
  if (roots.size() == 1) return &roots[0];
  const auto drawn = drawn_term_value(term);
  if (!drawn) return nullptr;
  return root_near_drawn_value(*drawn, roots);
}

}  // namespace facts

namespace facts {

const std::string& pick_value_by_drawn_length(int a, int b, const std::string& t1, const std::string& t2,
                                              const std::string& v) {
  const auto drawn_square = [](int p, int q) {
    return std::lround(figure::squared_distance(figure::place_of(p), figure::place_of(q)));
  };
  const long d = drawn_square(a, b);
  const int n = figure::table_counts.segment_sums_count;
  for (int slot = 0; slot < 2; ++slot) {
    for (int position = 1; position <= n; ++position) {
      const int record = segment_sums_table::live(position).head.sort_slots[slot];
      if (record <= 0 || record > n) continue;
      const auto& sum = segment_sums_table::live(record);
      const auto& p = sum.points;
      if (figure::same_pair(a, b, p[2 * slot], p[2 * slot + 1]) == 0) continue;
      if (sum.coefficients[0] != "1" || sum.coefficients[1] != "1" || sum.value != v) continue;
      const int other = 1 - slot;
      return drawn_square(p[2 * other], p[2 * other + 1]) < d ? t1 : t2;
    }
  }
  return t1;
}

}  // namespace facts
