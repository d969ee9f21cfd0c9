/*
 * Runs the triangle rules for one vertex index i of a triangle record. Each driver chains its rule
 * steps through run_steps and returns the combined result. positions turns i into three cyclic
 * indices, so every rule is written for V0 with V1 and V2 following it. Drivers receive both the
 * triangle number and a layer t by reference. When a step learns a median, an incentre, a right
 * vertex or a bisector relation, it writes that field to t and to the live table entry, so later
 * steps in the same run see it. The local helpers cover the bisector proportion, the incentre,
 * equilateral triangles, the side product from the area, and a third side ratio by the law of
 * cosines.
 */
#include "rules/triangle_drivers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "arith/unknown_equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/terms/drawn_term_value.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/stores/new_fact_report.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"
#include "rules/right_triangle_consequences.h"
#include "rules/triangle_lines_and_centres.h"
#include "rules/triangle_steps.h"
#include "rules/triangle_theorems.h"

namespace rules {

namespace {

using facts::premise_rec;
using facts::reason_rec;
using facts::result_nothing;
using facts::triangle_layer_rec;

// The three positions starting at i.
struct positions {
  int i0, i1, i2;
  // positions(1) gives i0 = 1, i1 = 2, i2 = 0; i must be 0, 1 or 2.
  explicit positions(int i) : i0(i), i1((i + 1) % 3), i2((i + 2) % 3) {}
};

// A value that is negative (or marked so) by its first character.
bool negative(const std::string& value) { return !value.empty() && (value[0] == '-' || value[0] == '@'); }

// The distance of two points as the figure stands.
double figure_distance(int p, int q) {
  // Uses the exact drawn coordinates of both points; the result is their Euclidean distance.
  const figure::exact_place a = figure::exact_place_of(p), b = figure::exact_place_of(q);
  return std::hypot(a.x - b.x, a.y - b.y);
}

using figure::line_through;

using figure::common_point_of_lines;

int unsigned_angle(int p, int vertex, int q) {
  std::string text;
  // The angle is looked up by its ends and vertex; its sign is dropped and text is unused scratch.
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// Premises keep the order given, and the rule is set last on the head.
reason_rec reason_of(int rule, std::initializer_list<premise_rec> premises) {
  reason_rec reason;
  for (const premise_rec& p : premises) facts::add_premise(p.kind, p.record, 0, 0, reason.head);
  reason.head.rule = rule;
  return reason;
}

void add(reason_rec& reason, const premise_rec& p) { facts::add_premise(p.kind, p.record, 0, 0, reason.head); }

// Rule 113: the bisector from V0 meets V1V2 in d, which divides it as the
// sides at V0: V0V1 : V1D = V0V2 : V2D.
int bisector_proportion(const triangle_layer_rec& t, const positions& p, int d, int budget) {
  // Needs the rule to be selected and a positive point d where the bisector meets the opposite
  // side.
  if (!resources::rule_selected(resources::rule_bisector_proportion) || d <= 0) return result_nothing;
  const auto& v = t.vertices;
  const reason_rec reason =
      reason_of(resources::rule_bisector_proportion, {{facts::kind_angle_relations, t.bisector_relations[p.i0]}});
  // The eight points state V0V1 : V1D = V0V2 : V2D, resting only on the bisector relation at V0.
  return facts::add_proportional_segments({{v[p.i0], v[p.i1], v[p.i1], d, v[p.i0], v[p.i2], v[p.i2], d}}, reason, budget)
      .result;
}

// Rule 162: the bisectors from V0 and from one other vertex meet in the
// incentre, so the line from the third vertex through it bisects its angle.
int incentre(int tri, triangle_layer_rec& t, const positions& p, int budget) {
  // Nothing is done when the rule is off or the incentre is already known.
  if (!resources::rule_selected(resources::rule_incentre) || t.incentre != 0) return result_nothing;
  const bool at_i1 = t.bisector_relations[p.i1] > 0, at_i2 = t.bisector_relations[p.i2] > 0;
  // Exactly one of V1 and V2 must have a bisector: j is that vertex and k is the one without.
  if (at_i1 == at_i2) return result_nothing;
  const int j = at_i1 ? p.i1 : p.i2, k = at_i1 ? p.i2 : p.i1;
  // The incentre is the meeting point of the bisectors from V0 and Vj; 0 means they have no common
  // point.
  const int centre = common_point_of_lines(t.bisectors[p.i0], t.bisectors[j]);
  if (centre == 0) return result_nothing;
  // Written to both the caller's layer and the live table, so later steps and later drivers see
  // it.
  t.incentre = centre;
  facts::triangles_table::live(tri).incentre = centre;

  const auto& v = t.vertices;
  reason_rec reason = reason_of(resources::rule_incentre, {{facts::kind_angle_relations, t.bisector_relations[p.i0]},
                                                           {facts::kind_angle_relations, t.bisector_relations[j]}});
  // The angles at Vk toward V0 and toward Vj via the centre; stating alpha - beta = 0 makes
  // Vk-centre the bisector at Vk.
  const int alpha = unsigned_angle(v[p.i0], v[k], centre), beta = unsigned_angle(v[j], v[k], centre);
  const facts::store_result equal = facts::add_angle_relation({{alpha, beta, 0}, {"1", "-1", "0"}, "0"}, reason, budget);
  const int result = equal.result;
  // Only a stored angle relation counts as the new bisector relation at Vk.
  const int fact = equal.kind == facts::kind_angle_relations ? equal.record : 0;
  // Only the two fields this rule found go back: the live layer may have
  // learnt more through the stores meanwhile (and the table may have grown).
  if (fact > 0) {
    t.bisector_relations[k] = fact;
    auto& relation = facts::triangles_table::live(tri).bisector_relations[k];
    // The live table keeps any bisector relation it already holds.
    if (relation == 0) relation = fact;
  }
  return result;
}

// Premises that show the two sides at one vertex equal: a side ratio of 1,
// or two sides whose lengths are the same text. False when none do.
bool isosceles_premises(const triangle_layer_rec& t, const positions& p, reason_rec& reason) {
  for (const int k : {p.i0, p.i1, p.i2}) {
    const auto& premises = t.ratio_premises[k];
    // A side ratio of exactly "1" with at least one premise shows two equal sides.
    if (t.side_ratio_texts[k] != "1" || premises[0].kind == 0) continue;
    add(reason, premises[0]);
    if (premises[1].kind != 0) add(reason, premises[1]);
    return true;
  }
  // Otherwise, two side-length facts whose value texts match exactly serve as the proof.
  const std::array<std::array<int, 2>, 3> pairs{{{p.i0, p.i1}, {p.i0, p.i2}, {p.i2, p.i1}}};
  for (const auto& [x, y] : pairs) {
    const int first = t.side_lengths[x], second = t.side_lengths[y];
    if (first == 0 || second == 0) continue;
    if (facts::segment_lengths_table::live(first).value != facts::segment_lengths_table::live(second).value)
      continue;
    add(reason, {facts::kind_segment_lengths, first});
    add(reason, {facts::kind_segment_lengths, second});
    return true;
  }
  return false;
}

// A 60-degree angle at V0 with a second one, or with two equal sides,
// makes the triangle equilateral.
int equilateral(const triangle_layer_rec& t, const positions& p, int budget) {
  // Only a 60-degree angle at V0 starts this rule.
  if (angle_size(t, p.i0) != "60") return result_nothing;
  constexpr int angles = facts::kind_angle_relations;
  reason_rec reason;
  // The case of 60 at V1 applies only while V2's size is unknown; 60 at V2 is tried next, whatever
  // V1's size.
  if (angle_size(t, p.i1) == "60" && angle_size(t, p.i2).empty()) {
    if (!resources::rule_selected(resources::rule_isosceles_base_angles)) return result_nothing;
    reason = reason_of(resources::rule_isosceles_base_angles,
                       {{angles, size_relation(t, p.i0)}, {angles, size_relation(t, p.i1)}});
  } else if (angle_size(t, p.i2) == "60") {
    if (!resources::rule_selected(resources::rule_isosceles_base_angles)) return result_nothing;
    reason = reason_of(resources::rule_isosceles_base_angles,
                       {{angles, size_relation(t, p.i0)}, {angles, size_relation(t, p.i2)}});
  } else {
    if (!resources::rule_selected(resources::rule_equilateral_from_isosceles)) return result_nothing;
    if (!isosceles_premises(t, p, reason)) return result_nothing;
    add(reason, {angles, size_relation(t, p.i0)});
    reason.head.rule = resources::rule_equilateral_from_isosceles;
  }
  // A regular polygon of 3 vertices; the unused slots stay 0.
  std::array<int, facts::regular_polygon_vertex_capacity> vertices{};
  for (int k = 0; k < 3; ++k) vertices[k] = t.vertices[k];
  return facts::add_regular_polygon({3, vertices}, reason, budget).result;
}

// The area and the angle at V0 give the product of the sides beside it:
// V0V1 · V0V2 = 2 · area / sin A0.
int product_of_sides_from_area(const triangle_layer_rec& t, const positions& p) {
  // Needs both the area text and the area's record.
  if (t.area.empty() || t.area_record == 0) return result_nothing;
  std::uint8_t flag = 0;
  const std::string sine = facts::sin_text(angle_size(t, p.i0), flag);
  // A sine text containing 'F' cannot be used.
  if (sine.find('F') != std::string::npos) return result_nothing;
  int approximate = 0;
  // 2 · area / sine, with the multiplication left unsimplified and the division simplified: area 6
  // with sine 1/2 gives 24.
  const std::string product = arith::divide_value(arith::multiply_value("2", t.area, arith::unsimplified, approximate),
                                                  sine, arith::simplified, approximate);
  if (product.find('F') != std::string::npos) return result_nothing;
  const auto& v = t.vertices;
  char op = facts::term_product;
  std::string factor;
  int term = 0;
  // Finds the term for V0V1 · V0V2 and its factor; a term of 0 means no term is available.
  facts::add_equation_of_terms(v[p.i0], v[p.i1], v[p.i0], v[p.i2], op, {}, 0, 0, "1", "1", factor, term);
  if (term == 0) return result_nothing;
  reason_rec reason = reason_of(resources::rule_none, {{facts::kind_angle_relations, size_relation(t, p.i0)},
                                                       {facts::kind_areas, t.area_record}});
  // States the factor times the term equal to the product; an empty factor is taken as 1.
  return facts::add_equation({{term, 0, 0, 0}, {factor.empty() ? "1" : factor, "0", "0", "0"}, product}, reason,
                             facts::budget_store_only)
      .result;
}

// The ratio |V1V2| : |V0V2| from the ratio r = |V0V1| : |V0V2| and one
// known angle, by the law of cosines. An angle at V1 or V2 gives a
// quadratic: two sides and an angle not between them may make two
// triangles, and then the drawing says which one the figure is.
int third_side_ratio(int tri, const positions& p) {
  // Reads the live layer rather than the caller's t.
  const auto& live = facts::triangles_table::live(tri);
  const auto& v = live.vertices;
  const std::string r = live.side_ratio_texts[p.i0];
  const auto premises = live.ratio_premises[p.i0];
  // Needs the ratio r and at least one premise for it.
  if (r.empty() || premises[0].kind == 0) return result_nothing;
  const bool one_fact = premises[1].kind == 0;
  const std::string a0 = angle_size(live, p.i0), a1 = angle_size(live, p.i1), a2 = angle_size(live, p.i2);

  int approximate = 0;
  std::uint8_t flag = 0;
  const auto times = [&approximate](const std::string& x, const std::string& y) {
    return arith::multiply_value(x, y, arith::unsimplified, approximate);
  };
  // Solves x² + b·x + c = 0 and keeps positive, non-zero, distinct roots. When two remain, the one
  // nearer the drawn ratio |V1V2| / |V0V2| is chosen; a zero drawn distance or no near root gives
  // up.
  const auto root_of = [&approximate, &v, &p](const std::string& b, const std::string& c, std::string& root) {
    std::string first, second;
    if (c.find('F') != std::string::npos) return false;
    if (arith::solve_quadratic("1", b, c, first, second, approximate) == 0) return false;
    std::vector<std::string> lengths;
    for (const std::string& r : {first, second})
      if (!r.empty() && r.find('F') == std::string::npos && !negative(r) && r != "0" &&
          (lengths.empty() || lengths[0] != r))
        lengths.push_back(r);
    if (lengths.empty()) return false;
    if (lengths.size() == 1) {
      root = lengths[0];
      return true;
    }
    const double across = figure_distance(v[p.i0], v[p.i2]);
    if (across == 0) return false;
    const std::string* fitting = facts::root_near_drawn_value(figure_distance(v[p.i1], v[p.i2]) / across, lengths);
    if (fitting == nullptr) return false;
    root = *fitting;
    return true;
  };

  std::string ratio;
  int used = 0;
  const std::string r_squared = times(r, r);
  // The angle at V0 gives x² = r² + 1 - 2r·cos A0; r = 1 with A0 = 60 gives x = 1.
  if (!a0.empty() && one_fact) {
    const std::string twice_cos = times(times("2", r), facts::cos_text(a0, flag));
    const std::string square = arith::subtract_value(arith::add_value(r_squared, "1", arith::unsimplified, approximate),
                                                     twice_cos, arith::unsimplified, approximate);
    ratio = arith::square_root_value(square, arith::simplified, approximate);
    if (ratio.find('F') != std::string::npos) return result_nothing;
    used = p.i0;
  } else if (!a1.empty()) {
    // The angle at V1 faces V0V2, taken as 1: x² - 2r·cos A1·x + r² - 1 = 0.
    const std::string b = times(times("-2", r), facts::cos_text(a1, flag));
    const std::string c = arith::subtract_value(r_squared, "1", arith::unsimplified, approximate);
    if (!root_of(b, c, ratio)) return result_nothing;
    used = p.i1;
  } else if (!a2.empty() && one_fact) {
    // The angle at V2 faces V0V1 = r: x² - 2cos A2·x + 1 - r² = 0.
    const std::string b = times("-2", facts::cos_text(a2, flag));
    const std::string c = arith::subtract_value("1", r_squared, arith::unsimplified, approximate);
    if (!root_of(b, c, ratio)) return result_nothing;
    used = p.i2;
  } else {
    return result_nothing;
  }

  // The reason starts with the relation giving the size of the angle that was used.
  reason_rec reason = reason_of(resources::rule_none, {{facts::kind_angle_relations, size_relation(live, used)}});
  add(reason, {premises[0].kind, premises[0].record});
  add(reason, {premises[0].kind, premises[1].record});
  // Stores V1V2 : V0V2 = ratio.
  return facts::add_segment_ratio({v[p.i1], v[p.i2], v[p.i0], v[p.i2], ratio}, reason, facts::budget_store_only).result;
}

}  // namespace

int triangle_driver_midline_median(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  if (t.side_midpoints[p.i0] > 0) {
    // ends[1] of the midpoint record is taken as the midpoint; the median runs from V0 through it.
    const int midpoint = facts::midpoints_table::live(t.side_midpoints[p.i0]).ends[1];
    const int median = line_through(t.vertices[p.i0], midpoint);
    t.medians[p.i0] = median;
    // The median is written to both the layer and the live table before the steps run.
    facts::triangles_table::live(tri).medians[p.i0] = median;
  }
  return run_steps([&] { return apply_isosceles_rules(tri, t, p.i0, p.i1, p.i2, budget); },
                   [&] { return apply_median_to_hypotenuse(tri, t, p.i0, budget); },
                   [&] { return apply_centroid_rule(tri, t, p.i0, budget); },
                   [&] { return apply_midline_rules(tri, t, p.i0, p.i1, budget); },
                   [&] { return apply_midline_rules(tri, t, p.i0, p.i2, budget); });
}

// Runs the orthocentre, isosceles and area-formula steps at V0, in that order.
int triangle_driver_area_orthocentre(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  return run_steps([&] { return apply_orthocentre_rule(tri, t, p.i0, budget); },
                   [&] { return apply_isosceles_rules(tri, t, p.i0, p.i1, p.i2, budget); },
                   [&] { return apply_triangle_area_formula(tri, t, p.i0, p.i1, p.i2, budget); });
}

int triangle_driver_angle_bisector(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  // The foot is where the bisector from V0 meets the line of the opposite side; 0 when they do not
  // meet.
  const int foot = common_point_of_lines(t.side_lines[p.i0], t.bisectors[p.i0]);
  return run_steps([&] { return apply_isosceles_rules(tri, t, p.i0, p.i1, p.i2, budget); },
                   [&] { return bisector_proportion(t, p, foot, budget); },
                   [&] { return incentre(tri, t, p, budget); });
}

int triangle_driver_isosceles_special(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  // The side product from the area runs first; a result that ends the run is returned at once.
  const int area = product_of_sides_from_area(t, p);
  if (ends_run(area)) return area;
  // A right triangle is left to the rules of right triangles; the angle
  // at V0 is marked when it is the right one.
  for (int k = 0; k < 3; ++k) {
    // The first right angle found ends this driver with the area result. right_vertex is set only
    // when that angle is at V0.
    if (angle_size(t, k) != "90") continue;
    if (k == p.i0) {
      t.right_vertex = i;
      facts::triangles_table::live(tri).right_vertex = i;
    }
    return area;
  }
  // g is the first of V1 and V2 whose angle size is known, and h is the other. With neither known,
  // g is -1 and the angle-sum and sine-law steps do nothing.
  const int g = !angle_size(t, p.i1).empty() ? p.i1 : !angle_size(t, p.i2).empty() ? p.i2 : -1;
  const int h = g == p.i1 ? p.i2 : p.i1;
  int approximate = 0;
  return run_steps([&] { return apply_area_formula_sine(tri, t, p.i1, p.i2, p.i0, budget); },
                   [&] { return equilateral(t, p, budget); },
                   [&] { return g < 0 ? result_nothing : angle_sum_180_in_triangle(tri, t, p.i0, g, h, budget); },
                   [&] { return g < 0 ? result_nothing : apply_sine_law(tri, t, p.i0, g, h, budget); },
                   [&] { return apply_cosine_law(tri, t, p.i0, budget, approximate); });
}

int triangle_driver_lengths(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  int approximate = 0;
  const auto isosceles = [&] {
    return run_steps([&] { return apply_isosceles_rules(tri, t, p.i1, p.i0, p.i2, budget); },
                     [&] { return apply_isosceles_rules(tri, t, p.i2, p.i0, p.i1, budget); });
  };
  // A right triangle's own rules take the place of the general ones.
  const int r = t.right_vertex;
  // A right vertex other than -1 switches this driver to the right-triangle rules.
  if (r != -1)
    return run_steps(isosceles, [&] {
      // Passes the right vertex first, then V1 when the right angle is at V0, otherwise V0.
      return right_triangle_consequences(tri, t, r == p.i0 ? p.i0 : r, r == p.i0 ? p.i1 : p.i0, 1, budget);
    });
  return run_steps(
      isosceles, [&] { return t.area_record == 0 ? apply_heron_formula(t, tri, budget) : result_nothing; },
      [&] { return apply_triangle_area_formula(tri, t, p.i0, p.i1, p.i2, budget); },
      [&] { return apply_area_formula_sine(tri, t, p.i0, p.i1, p.i2, budget); },
      [&] { return apply_area_formula_sine(tri, t, p.i0, p.i2, p.i1, budget); },
      [&] { return apply_cosine_law(tri, t, p.i1, budget, approximate); },
      [&] { return apply_cosine_law(tri, t, p.i2, budget, approximate); });
}

int triangle_driver_side_ratio(int tri, triangle_layer_rec& t, int i, int budget) {
  const positions p(i);
  // The sine law runs at V1 with V2 and V0; the third side ratio comes last.
  return run_steps([&] { return apply_isosceles_rules(tri, t, p.i0, p.i1, p.i2, budget); },
                   [&] { return apply_sine_law(tri, t, p.i1, p.i2, p.i0, budget); },
                   [&] { return third_side_ratio(tri, p); });
}

}  // namespace rules
