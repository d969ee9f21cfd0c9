#include "support/false_twins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>

#include "arith/numeric.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "resources/sentence_templates.h"
#include "statement/characters.h"

namespace test_support {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct vec {
  double x = 0, y = 0;
};
vec operator-(vec a, vec b) { return {a.x - b.x, a.y - b.y}; }
double cross(vec a, vec b) { return a.x * b.y - a.y * b.x; }
double dot(vec a, vec b) { return a.x * b.x + a.y * b.y; }
double norm(vec a) { return std::hypot(a.x, a.y); }

// a against b as a fraction of the larger; not a number when both are 0.
double rel(double a, double b) {
  const double larger = std::max(std::abs(a), std::abs(b));
  return larger == 0 ? nan : std::abs(a - b) / larger;
}

// The conclusion's points in slot order, its value when it has one.
struct reading {
  std::vector<vec> p;
  double value = nan;

  double length(int a, int b) const {
    const double l = norm(p[a] - p[b]);
    return l == 0 ? nan : l;
  }
  // The angle a-v-b in degrees.
  double angle(int a, int v, int b) const {
    const vec u = p[a] - p[v], w = p[b] - p[v];
    if (norm(u) == 0 || norm(w) == 0) return nan;
    return std::atan2(std::abs(cross(u, w)), dot(u, w)) * 180 / std::numbers::pi;
  }
  // The angle between lines ab and cd, 0° to 90°.
  double between(int a, int b, int c, int d) const {
    const vec u = p[b] - p[a], w = p[d] - p[c];
    if (norm(u) == 0 || norm(w) == 0) return nan;
    return std::atan2(std::abs(cross(u, w)), std::abs(dot(u, w))) * 180 / std::numbers::pi;
  }
  double parallel(int a, int b, int c, int d) const { return between(a, b, c, d) / 90; }
  double perpendicular(int a, int b, int c, int d) const { return (90 - between(a, b, c, d)) / 90; }
  // Distance of x from line ab against the length of ab.
  double off_line(int x, int a, int b) const {
    return std::abs(cross(p[b] - p[a], p[x] - p[a])) / (length(a, b) * length(a, b));
  }
};

// The largest of values, and the smallest; not a number when one is.
double worst(std::initializer_list<double> values) {
  double w = 0;
  for (const double v : values) w = std::isnan(v) || std::isnan(w) ? nan : std::max(w, v);
  return w;
}
double nearest(const std::vector<double>& values) {
  double n = std::numeric_limits<double>::infinity();
  for (const double v : values) n = std::isnan(v) || std::isnan(n) ? nan : std::min(n, v);
  return n;
}

// Triangle abc against def under every correspondence of their vertices:
// `off` judges one correspondence.
double any_correspondence(const std::function<double(std::array<int, 3>)>& off) {
  std::array<int, 3> order{3, 4, 5};
  std::vector<double> offs;
  do offs.push_back(off(order));
  while (std::next_permutation(order.begin(), order.end()));
  return nearest(offs);
}

double similar(const reading& r, std::array<int, 3> e, bool congruent) {
  const double k1 = r.length(e[0], e[1]) / r.length(0, 1), k2 = r.length(e[1], e[2]) / r.length(1, 2),
               k3 = r.length(e[2], e[0]) / r.length(2, 0);
  if (congruent) return worst({rel(k1, 1), rel(k2, 1), rel(k3, 1)});
  return worst({rel(k1, k2), rel(k2, k3), rel(k3, k1)});
}

// Quadrilateral a-b-c-d as a parallelogram: each pair of opposite sides.
double parallelogram(const reading& r, const std::array<int, 4>& v) {
  return worst({r.parallel(v[0], v[1], v[2], v[3]), r.parallel(v[1], v[2], v[3], v[0])});
}

// The quadrilateral's three orders round its four points.
const std::array<std::array<int, 4>, 3> quadrilateral_orders = {{{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}}};

double quadrilateral(const reading& r, const std::function<double(const std::array<int, 4>&)>& off) {
  std::vector<double> offs;
  for (const auto& v : quadrilateral_orders) offs.push_back(off(v));
  return nearest(offs);
}

double measured(int code, const reading& r) {
  switch (code) {
    case 23: {  // four points on one circle: the chord 0-1 seen from 2 and 3
      const double a = r.angle(0, 2, 1), b = r.angle(0, 3, 1);
      const bool same_side = cross(r.p[1] - r.p[0], r.p[2] - r.p[0]) * cross(r.p[1] - r.p[0], r.p[3] - r.p[0]) > 0;
      return rel(a, same_side ? b : 180 - b);
    }
    case 24: return nearest({r.off_line(2, 0, 1), r.off_line(0, 1, 2), r.off_line(1, 2, 0)});
    case 25: return rel(r.length(0, 1), r.length(2, 3));
    case 26: return worst({rel(r.length(1, 0), r.length(0, 2)), r.off_line(0, 1, 2)});
    case 27: return r.parallel(0, 1, 2, 3);
    case 28: return r.perpendicular(0, 1, 2, 3);
    case 29: return rel(r.length(0, 1), r.length(0, 2));
    case 30: return rel(r.angle(0, 1, 2), r.angle(3, 4, 5));
    case 31: return rel(r.length(0, 1) / r.length(2, 3), r.value);
    case 32: return rel(r.length(0, 1) * r.length(6, 7), r.length(2, 3) * r.length(4, 5));
    case 33: return any_correspondence([&](std::array<int, 3> e) { return similar(r, e, false); });
    case 34: return any_correspondence([&](std::array<int, 3> e) { return similar(r, e, true); });
    case 40: return worst({rel(r.length(0, 1), r.length(1, 2)), rel(r.length(1, 2), r.length(2, 0))});
    case 41:
      return nearest({rel(r.length(0, 1), r.length(0, 2)), rel(r.length(1, 0), r.length(1, 2)),
                      rel(r.length(2, 0), r.length(2, 1))});
    case 43:
      return quadrilateral(r, [&](const auto& v) {
        return worst({parallelogram(r, v), r.perpendicular(v[0], v[1], v[1], v[2])});
      });
    case 45: return quadrilateral(r, [&](const auto& v) { return parallelogram(r, v); });
    case 46:
      return quadrilateral(r, [&](const auto& v) {
        return worst({rel(r.length(v[0], v[1]), r.length(v[1], v[2])), rel(r.length(v[1], v[2]), r.length(v[2], v[3])),
                      rel(r.length(v[2], v[3]), r.length(v[3], v[0]))});
      });
    case 49:  // two sides parallel, the other two equal, whichever pair are the bases
      return quadrilateral(r, [&](const auto& v) {
        return nearest({worst({r.parallel(v[0], v[1], v[2], v[3]), rel(r.length(v[1], v[2]), r.length(v[3], v[0]))}),
                        worst({r.parallel(v[1], v[2], v[3], v[0]), rel(r.length(v[0], v[1]), r.length(v[2], v[3]))})});
      });
    case 51: return rel(r.angle(0, 1, 2), r.angle(3, 4, 5) + r.angle(6, 7, 8));
    case 52: return rel(r.angle(0, 1, 2) + r.angle(3, 4, 5), r.value);
    case 53: return rel(r.angle(0, 1, 2), r.value);
    case 55: return rel(r.angle(0, 1, 2) / r.angle(3, 4, 5), r.value);
    default: return nan;
  }
}

// The figure's point of a letter; 0 for none.
int point_lettered(char32_t letter) {
  for (int p = 1; p <= figure::table_counts.points_count; ++p)
    if (figure::valid_point(p) && statement::characters_of(figure::point_at(p).name) == std::u32string(1, letter)) return p;
  return 0;
}

// The number of point slots in a sentence.
size_t point_slots(int code) {
  const std::u32string text = statement::characters_of(resources::sentence_template_text(code));
  return std::count(text.begin(), text.end(), U'□');
}

}  // namespace

std::optional<double> conclusion_off(const app::typed_row& conclusion) {
  const size_t slots = point_slots(conclusion.code);
  if (slots == 0 || conclusion.letters.size() < slots) return std::nullopt;
  reading r;
  for (size_t i = 0; i < slots; ++i) {
    const int point = point_lettered(conclusion.letters[i]);
    if (point == 0) return std::nullopt;
    const figure::exact_place at = figure::exact_place_of(point);
    r.p.push_back({at.x, at.y});
  }
  std::u32string value = conclusion.letters.substr(slots);
  std::erase(value, statement::enter_letter);
  if (!value.empty() && arith::value_to_number(statement::text_of(value), r.value) != -1) return std::nullopt;
  const double off = measured(conclusion.code, r);
  if (!std::isfinite(off)) return std::nullopt;
  return off;
}

namespace {

// A problem the file expects proved, stated, with its figure's lettered
// points in their order; none for any other.
struct stated_problem {
  app::problem_source source;
  std::u32string letters;
  size_t slots = 0;  // the conclusion's point slots
};

std::optional<stated_problem> stated_proved(const std::string& file) {
  const app::read_result read = app::read_problem_source(file);
  if (!read.source || read.source->expected != "proved" || read.source->rows.empty()) return std::nullopt;
  stated_problem stated{*read.source, U"", 0};
  if (!app::state_problem(stated.source.rows, stated.source.places)) return std::nullopt;
  const app::typed_row& conclusion = stated.source.rows.back();
  stated.slots = std::min(point_slots(conclusion.code), conclusion.letters.size());
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const std::u32string name = figure::valid_point(p) ? statement::characters_of(figure::point_at(p).name) : U"";
    if (name.size() == 1 && name[0] >= U'A' && name[0] <= U'Z') stated.letters += name[0];
  }
  return stated;
}

// The twin of the stated problem with that conclusion row, when the row is
// false enough in the drawing.
std::optional<false_twin> twin_with(const std::string& file, const stated_problem& stated, const app::typed_row& row) {
  const std::optional<double> off = conclusion_off(row);
  if (!off || *off < least_twin_falseness) return std::nullopt;
  const std::string stem = std::filesystem::path(file).stem().string();
  false_twin twin{stem + " " + statement::text_of(row.letters.substr(0, stated.slots)), stated.source, *off};
  twin.source.rows.back() = row;
  twin.source.expected = "open";
  return twin;
}

}  // namespace

std::vector<false_twin> false_twins_of(const std::string& file, int most) {
  std::vector<false_twin> twins;
  const std::optional<stated_problem> stated = stated_proved(file);
  if (!stated) return twins;
  const app::typed_row& conclusion = stated->source.rows.back();
  for (size_t slot = stated->slots; slot-- > 0 && int(twins.size()) < most;) {
    for (const char32_t other : stated->letters) {
      if (conclusion.letters.substr(0, stated->slots).find(other) != std::u32string::npos) continue;
      app::typed_row twin_row = conclusion;
      twin_row.letters[slot] = other;
      std::optional<false_twin> twin = twin_with(file, *stated, twin_row);
      if (!twin) continue;
      twins.push_back(std::move(*twin));
      break;
    }
  }
  return twins;
}

namespace {

// The rows of the stated problem's conclusion with one letter changed and,
// unless one_only, with two, false in the drawing, each once and none of
// the rows `seen`.
void family_rows(const std::string& file, const stated_problem& stated, std::vector<std::u32string> seen,
                 bool one_only, std::vector<false_twin>& one, std::vector<false_twin>& two) {
  const app::typed_row& conclusion = stated.source.rows.back();
  const std::u32string own = conclusion.letters.substr(0, stated.slots);
  seen.push_back(own);
  // A letter may stand in two slots only where the conclusion's did: "∠AOA"
  // is no angle.
  const auto new_repeat = [&](const std::u32string& letters) {
    for (size_t i = 0; i < letters.size(); ++i)
      for (size_t j = i + 1; j < letters.size(); ++j)
        if (letters[i] == letters[j] && own[i] != own[j]) return true;
    return false;
  };
  const auto add = [&](const app::typed_row& row, std::vector<false_twin>& into) {
    const std::u32string letters = row.letters.substr(0, stated.slots);
    if (new_repeat(letters) || std::find(seen.begin(), seen.end(), letters) != seen.end()) return;
    std::optional<false_twin> twin = twin_with(file, stated, row);
    if (!twin) return;
    seen.push_back(letters);
    into.push_back(std::move(*twin));
  };
  for (size_t slot = stated.slots; slot-- > 0;)
    for (const char32_t other : stated.letters) {
      app::typed_row row = conclusion;
      row.letters[slot] = other;
      add(row, one);
    }
  if (one_only) return;
  for (size_t second = stated.slots; second-- > 0;)
    for (size_t slot = second; slot-- > 0;)
      for (const char32_t a : stated.letters)
        for (const char32_t b : stated.letters) {
          if (a == own[slot] || b == own[second]) continue;
          app::typed_row row = conclusion;
          row.letters[slot] = a;
          row.letters[second] = b;
          add(row, two);
        }
}

}  // namespace

std::vector<false_twin> false_family_of(const std::string& file, int most) {
  std::vector<false_twin> family;
  const std::vector<false_twin> first = false_twins_of(file);
  const std::optional<stated_problem> stated = stated_proved(file);
  if (!stated) return family;
  std::vector<std::u32string> seen;
  for (const false_twin& twin : first) seen.push_back(twin.source.rows.back().letters.substr(0, stated->slots));
  // Every row with one letter changed, then every row with two changed.
  std::vector<false_twin> one, two;
  family_rows(file, *stated, seen, false, one, two);
  // Evenly from each list: `count` of them, the first from the middle of
  // its stretch.
  const auto pick = [&family](std::vector<false_twin>& from, size_t count) {
    count = std::min(count, from.size());
    for (size_t k = 0; k < count; ++k) family.push_back(std::move(from[(2 * k + 1) * from.size() / (2 * count)]));
  };
  const size_t total = std::min<size_t>(most, one.size() + two.size());
  const size_t from_two = std::min(two.size(), std::max<size_t>(total / 2, total - std::min(one.size(), total)));
  pick(one, total - from_two);
  pick(two, from_two);
  return family;
}

std::vector<false_twin> false_one_letter_rows_of(const std::string& file) {
  std::vector<false_twin> one, two;
  if (const std::optional<stated_problem> stated = stated_proved(file)) family_rows(file, *stated, {}, true, one, two);
  return one;
}

}  // namespace test_support
