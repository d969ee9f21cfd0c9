/*
 * Chooses which triangle theorem drivers run on a triangle's layer record and runs them. A right
 * angle at any vertex sends the triangle straight to the right-triangle consequences. Otherwise
 * single mode hands the caller's selectors to `run_single`, which runs only the first one set. Any
 * other mode scans the three positions, and at each position it tries every element the record
 * holds, one selector at a time. The scan stops at the first result that reaches
 * `result_conclusions_reached`, and the area rule is tried last.
 */
#include "facts/follow_ups/triangle_dispatch.h"

#include "facts/terms/term_factor_values.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/area_steps.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/triangle_dispatch_steps.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

// -1 marks a selector as unset. `area_selector` is the position the area rule is given, since area
// belongs to no single vertex.
constexpr int none = -1;
constexpr int single_mode = 1;
constexpr int area_selector = 3;

struct selectors {
  int b = none, c = none, d = none, e = none, f = none, g = none, h = none, m = none;
};

// The `angle > 0` test keeps 0, which means no angle, away from the table lookup.
bool is_right_angle(int angle) { return angle > 0 && figure::angle_at(angle).value == "90"; }

// The first position whose angle has a size or trigonometric values; -1
// none.
int angle_known_at(const triangle_layer_rec& t) {
  // A position counts when a trigonometric record is stored for it, or when its angle has a stored
  // value.
  for (int k = 0; k < 3; ++k)
    if (trig_record_at(t, k) > 0 ||
        (t.vertex_angles[k] > 0 && !figure::angle_at(t.vertex_angles[k]).value.empty()))
      return k;
  return none;
}

// The rules of the first selector set, each driver on its own copy of the
// record.
int run_single(int triangle, const triangle_layer_rec& t, const selectors& s, int budget) {
  int approximate = 0;
  // The drivers that take a mutable record get `copy`, so the caller's `t` is left untouched. The
  // cosine law reads `t` directly.
  triangle_layer_rec copy = t;
  if (s.f != none) {
    const int at = angle_known_at(t);
    // The product of sides needs a known angle, so without one nothing is stored.
    return at == none ? result_nothing : area_rules.product_of_sides_from_area(triangle, copy, at, budget);
  }
  // Only the cosine law is run with `budget_store_only`.
  if (s.m != none) return triangle_rules.cosine_law(triangle, t, s.m, budget_store_only, approximate);
  if (s.d != none) return triangle_rules.midline_median(triangle, copy, s.d, budget);
  if (s.g != none) return triangle_rules.area_orthocentre(triangle, copy, s.g, budget);
  if (s.h != none) return triangle_rules.angle_bisector(triangle, copy, s.h, budget);
  if (s.b != none) return triangle_rules.isosceles_special(triangle, copy, s.b, budget);
  if (s.c != none) return triangle_rules.lengths(triangle, copy, s.c, budget);
  if (s.e != none) {
    const int result = triangle_rules.side_ratio(triangle, copy, s.e, budget);
    // The cosine law runs on the same position only when the side-ratio rule has not already
    // reached conclusions.
    if (result >= result_conclusions_reached) return result;
    return triangle_rules.cosine_law(triangle, t, s.e, budget, approximate);
  }
  return result_nothing;
}

}  // namespace

int triangle_rules_dispatch(int triangle, const triangle_layer_rec& t, int b, int c, int d, int e, int f, int g, int h,
                            int m, int single, int budget) {
  // A right triangle goes to rules of its own, the median to the
  // hypotenuse first whatever element brought it here: a midpoint known
  // before the right angle is met only this way.
  constexpr int with_median = 0;
  // The right angle's position and the next one round are passed on. A right angle at 2 passes 2
  // and 0.
  for (int k = 0; k < 3; ++k)
    if (is_right_angle(t.vertex_angles[k]))
      return triangle_rules.right_triangle_consequences(triangle, t, k, (k + 1) % 3, with_median, budget_store_only);
  if (single == single_mode) return run_single(triangle, t, {b, c, d, e, f, g, h, m}, budget);

  int result = result_nothing;
  // The lambda keeps the latest result and reports whether the scan must stop.
  const auto ends_scan = [&](const selectors& s) {
    result = run_single(triangle, t, s, budget);
    return result >= result_conclusions_reached;
  };
  for (int k = 0; k < 3; ++k) {
    // A positive `angle_trig` runs both the cosine law and the isosceles rule (`.b`). A negative
    // one runs only the isosceles rule.
    if (t.angle_trig[k] > 0 && ends_scan({.m = k})) return result;
    if (t.side_midpoints[k] > 0 && ends_scan({.d = k})) return result;
    if (t.side_lengths[k] > 0 && ends_scan({.c = k})) return result;
    if (t.angle_trig[k] != 0 && ends_scan({.b = k})) return result;
    // A ratio premise counts as present when the first one has a nonzero kind.
    if (t.ratio_premises[k][0].kind != 0 && ends_scan({.e = k})) return result;
    if (t.bisector_relations[k] > 0 && ends_scan({.h = k})) return result;
    if (t.altitude_facts[k] > 0 && ends_scan({.g = k})) return result;
  }
  // The area result is returned whatever it is, because nothing is tried after it.
  if (t.area_record > 0) ends_scan({.f = area_selector});
  return result;
}

}  // namespace facts
