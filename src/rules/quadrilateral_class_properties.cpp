/*
 * Derives what a quadrilateral's class brings, and promotes stored quadrilaterals once equal
 * segments are known. apply_special_quadrilateral_properties raises the recorded class, then
 * stores in turn equal and parallel opposite sides, the diagonals' common midpoint, trapezoid
 * midline facts, congruent triangles, equal adjacent sides, equal opposite angles, perpendicular
 * diagonals, diagonals halving angles and, under the Pythagoras rule, missing lengths;
 * rhombus_properties feeds it rhombus records. equal_segments_in_parallelograms reacts to one new
 * equality by walking stored parallelograms, rhombi and rectangles.
 * recheck_quadrilaterals_for_equal_sides sweeps the tables for equalities already known, taking
 * the least deep reason. Each chain ends at the first store result above result_stored and gives
 * it back.
 */
#include "rules/quadrilateral_class_properties.h"

#include <array>
#include <cstdlib>
#include <string>

#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/square_consequences.h"

namespace rules {

namespace {

using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
// Every store in this file passes this budget, so it only records the fact and runs none of its
// consequences; the square and recheck paths below are the exceptions.
constexpr int no_budget = facts::budget_store_only;

// The two angles equal: 1·α − 1·β = 0.
int equal_angles(int alpha, int beta, const reason_rec& reason) {
  // An angle number of 0 or below means the angle was not found, so nothing is stored.
  if (alpha <= 0 || beta <= 0) return result_nothing;
  return facts::add_angle_relation({{alpha, beta, 0}, {"1", "-1", "0"}, "0"}, reason, no_budget).result;
}

// The squared length is kept as a value string, so the arithmetic below runs on strings from the
// arith library.
const std::string& squared_length(int record) { return facts::segment_lengths_table::live(record).squared_value; }

std::string root_of(const std::string& value) {
  int approximate = 0;
  // The approximation flag written by the root is not looked at; the simplified root string is
  // used as the exact length.
  return arith::square_root_value(value, arith::simplified, approximate);
}

// The rhombus's sides are halves of the hypotenuses of the right triangles
// its diagonals make: s² = (d₁² + d₂²) / 4. From a side and a diagonal the
// other diagonal, from both diagonals the four sides; nothing from fewer
// than two lengths.
int lengths_by_pythagoras(const std::array<int, 4>& v, const reason_rec& reason) {
  const auto [a, b, c, d] = v;
  // Only the reason's first premise survives, then the length facts used are appended as further
  // premises under the substitution rule.
  reason_rec work = reason;
  work.head.premise_count = 1;
  work.head.rule = resources::rule_substitution;
  std::string value;
  const int side = facts::known_segment_length(a, b, value);
  const int ac = facts::known_segment_length(a, c, value);
  const int bd = facts::known_segment_length(b, d, value);
  const auto length_fact = [&work](int record) {
    facts::add_premise(facts::kind_segment_lengths, record, 0, 0, work.head);
  };
  // The side AB wins over the diagonals: with AB and at least one diagonal known, the other
  // diagonal is found even when both are known.
  if (side > 0 && (ac > 0 || bd > 0)) {
    const int known = ac > 0 ? ac : bd;
    length_fact(side);
    length_fact(known);
    // From s² = (d₁² + d₂²) / 4 the missing diagonal is √(4s² − d²): side 5 and AC 6 give √(100 −
    // 36) = 8.
    const std::string other =
        root_of(arith::subtract(arith::multiply(squared_length(side), "4"), squared_length(known)));
    // A known AC gives BD, otherwise BD is the known one and AC is given.
    const auto [p, q] = ac > 0 ? std::array{b, d} : std::array{a, c};
    return facts::add_segment_length({p, q, other}, work, no_budget).result;
  }
  // Reached with AB known only when neither diagonal is; both diagonals are needed from here on.
  if (side > 0 || ac <= 0 || bd <= 0) return result_nothing;
  length_fact(ac);
  length_fact(bd);
  // Diagonals 6 and 8 give √(36 + 64) / 2 = 5 for every side.
  const std::string s = arith::divide(root_of(arith::add(squared_length(ac), squared_length(bd))), "2");
  int result = result_nothing;
  // Sides AB, BC, CD and DA, the last wrapping round by the modulo; the loop ends early on a
  // result above result_stored.
  for (int k = 0; k < 4; ++k) {
    result = facts::add_segment_length({v[k], v[(k + 1) % 4], s}, work, no_budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

bool same_segments(const std::array<int, 4>& x, int a, int b, int c, int d) {
  // True when the two segments of `x` are AB and CD in either order, each compared by same_pair.
  return (figure::same_pair(x[0], x[1], a, b) && figure::same_pair(x[2], x[3], c, d)) ||
         (figure::same_pair(x[0], x[1], c, d) && figure::same_pair(x[2], x[3], a, b));
}

// X and Y both neighbours of V among the corners: XV and VY are adjacent
// sides.
bool adjacent_sides(const std::array<int, 4>& corners, int x, int v, int y) {
  int px = -1, pv = -1, py = -1;
  for (int k = 0; k < 4; ++k) {
    if (corners[k] == x) px = k;
    if (corners[k] == v) pv = k;
    if (corners[k] == y) py = k;
  }
  // X and Y must sit two places apart in the corner order, so V found at either other place
  // neighbours both: with corners ABCD, X = A and Y = C pass, X = A and Y = B fail.
  return px >= 0 && pv >= 0 && py >= 0 && std::abs(px - py) == 2;
}

reason_rec with_rule(const reason_rec& reason, int rule) {
  reason_rec work = reason;
  work.head.rule = rule;
  return work;
}

}  // namespace

int apply_special_quadrilateral_properties(int quadrilateral, int class_code, const reason_rec& reason) {
  // No class or no quadrilateral index gives nothing before any store.
  if (class_code == 0 || quadrilateral <= 0) return result_nothing;
  auto& record = facts::quadrilateral_at(quadrilateral);
  // A class only rises: a square stays one. The class fact is the reason's
  // first premise.
  if (record.class_code < class_code && reason.head.premise_count > 0) {
    record.class_code = class_code;
    record.class_number = reason.head.premises[0].record;
  }
  // Vertices and angles are read from a copy made after the class update.
  const facts::quadrilateral_layer_rec q = record;
  const auto [a, b, c, d] = q.vertices;
  const reason_rec& r = reason;
  int result = result_nothing;
  // Each outcome replaces the result, so the function gives back the last store's outcome unless
  // an earlier one was above result_stored.
  const auto stop = [&result](int outcome) {
    result = outcome;
    return outcome > result_stored;
  };
  const auto equal = [&r](int p1, int p2, int p3, int p4) {
    return facts::add_equal_segments({p1, p2, p3, p4}, r, no_budget).result;
  };
  // Opposite sides AB = CD and BC = DA.
  if (stop(equal(a, b, c, d)) || stop(equal(b, c, d, a))) return result;
  // Lines AB ∥ CD, then BC ∥ DA.
  for (const auto& [p1, p2, p3, p4] : {std::array{a, b, c, d}, std::array{b, c, d, a}})
    if (stop(facts::add_parallel_lines({figure::line_through(p1, p2), figure::line_through(p3, p4)}, r, no_budget)
                 .result))
      return result;
  const int ac = figure::line_through(a, c), bd = figure::line_through(b, d);
  int on_ac = 0, on_bd = 0;
  // The diagonals meet at O only when both lines exist and have a common point; otherwise O stays
  // 0 and the midpoint step is skipped.
  const int o = ac > 0 && bd > 0 ? figure::common_point_of_lines(ac, bd, on_ac, on_bd) : 0;
  if (o > 0 && (stop(facts::store_midpoint_of(a, o, c, r, no_budget)) ||
                stop(facts::store_midpoint_of(b, o, d, r, no_budget))))
    return result;
  if (stop(facts::apply_trapezoid_midline_rules(a, b, c, d, r, no_budget)) ||
      stop(facts::apply_trapezoid_midline_rules(b, c, d, a, r, no_budget)))
    return result;
  // Each diagonal cuts the figure into two congruent triangles: ABC ≅ CDA and BCD ≅ DAB.
  if (stop(facts::add_congruent_triangles_by_points({a, b, c, c, d, a}, r, no_budget).result) ||
      stop(facts::add_congruent_triangles_by_points({b, c, d, d, a, b}, r, no_budget).result))
    return result;
  // All four adjacent pairs of sides equal, the rhombus property.
  if (stop(equal(a, b, b, c)) || stop(equal(b, c, c, d)) || stop(equal(c, d, d, a)) || stop(equal(d, a, a, b)))
    return result;
  // Opposite vertex angles, corners 0 with 2 and 1 with 3.
  if (stop(equal_angles(q.vertex_angles[0], q.vertex_angles[2], r)) ||
      stop(equal_angles(q.vertex_angles[1], q.vertex_angles[3], r)))
    return result;
  if (ac > 0 && bd > 0 && stop(facts::add_perpendicular_lines({ac, bd}, r, no_budget).result)) return result;
  // Diagonal DB halves the angle at D (CDB = ADB) and AC the angle at A (DAC = BAC).
  if (stop(equal_angles(figure::positive_angle_number(c, d, b), figure::positive_angle_number(a, d, b), r)) ||
      stop(equal_angles(figure::positive_angle_number(d, a, c), figure::positive_angle_number(b, a, c), r)))
    return result;
  // The length step runs only when no diagonal crossing point was found and the Pythagoras rule is
  // selected.
  if (o > 0 || !resources::rule_selected(resources::rule_pythagoras)) return result;
  const int lengths = lengths_by_pythagoras(q.vertices, r);
  // A length step that stores nothing leaves the earlier outcome as the result.
  return lengths == result_nothing ? result : lengths;
}

int equal_segments_in_parallelograms(int a, int b, int c, int d, const reason_rec& reason) {
  // A shared end V of AB and CD makes XV and VY the two segments; with no shared end V stays 0 and
  // they are taken as diagonals.
  int v = 0, x = 0, y = 0;
  if (a == c) {
    v = a, x = b, y = d;
  } else if (a == d) {
    v = a, x = b, y = c;
  } else if (b == c) {
    v = b, x = a, y = d;
  } else if (b == d) {
    v = b, x = a, y = c;
  }
  int result = result_nothing;
  // Unlike `stop` above, an outcome of result_nothing keeps the result from an earlier walk.
  const auto kept = [&result](int outcome) {
    if (outcome != result_nothing) result = outcome;
    return outcome > result_stored;
  };
  using facts::walk_class_records;
  if (v == 0) {
    // Equal diagonals.
    const auto diagonals = [a, b, c, d](const std::array<int, 4>& p) {
      return same_segments({p[0], p[2], p[1], p[3]}, a, b, c, d);
    };
    // A parallelogram whose diagonals are these two segments becomes a rectangle; the walk stops
    // only on a result above result_stored.
    if (kept(walk_class_records<facts::parallelograms_table>(
            facts::kind_parallelograms, with_rule(reason, resources::rule_rectangle_by_diagonals),
            [&diagonals](int q, const std::array<int, 4>& corners, const reason_rec& work) {
              return diagonals(corners) ? facts::mark_quadrilateral_rectangle(q, work, 1).result : result_nothing;
            })))
      return result;
    // A rhombus with equal diagonals is marked a square.
    kept(walk_class_records<facts::rhombi_table>(
        facts::kind_rhombi, with_rule(reason, resources::rule_square_by_rhombus_diagonals),
        [&diagonals](int q, const std::array<int, 4>& corners, const reason_rec& work) {
          return diagonals(corners) ? facts::add_square(q, work).result : result_nothing;
        }));
    return result;
  }
  // Two adjacent sides XV and VY equal.
  const auto adjacent = [x, v, y](const std::array<int, 4>& p) { return adjacent_sides(p, x, v, y); };
  // A parallelogram with equal adjacent sides XV and VY becomes a rhombus.
  if (kept(walk_class_records<facts::parallelograms_table>(
          facts::kind_parallelograms, with_rule(reason, resources::rule_rhombus_definition),
          [&adjacent](int q, const std::array<int, 4>& corners, const reason_rec& work) {
            return adjacent(corners) ? facts::mark_quadrilateral_rhombus(q, work).result
                               : result_nothing;
          })))
    return result;
  // A rectangle with equal adjacent sides becomes a square.
  kept(walk_class_records<facts::rectangles_table>(
      facts::kind_rectangles, with_rule(reason, resources::rule_square_by_rhombus_angle),
      [&adjacent](int q, const std::array<int, 4>& corners, const reason_rec& work) {
        return adjacent(corners) ? facts::add_square(q, work).result : result_nothing;
      }));
  return result;
}

int rhombus_properties(int record, const reason_rec& reason, int&) {
  // The budget argument is not used; the rhombus record's quadrilateral is handled with the
  // rhombus class code.
  return apply_special_quadrilateral_properties(facts::rhombi_table::live(record).quadrilateral, facts::class_rhombus,
                                                reason);
}

namespace {

// A square found here derives its consequences with this budget.
constexpr int square_budget = 1;

// The shallowest of `start` plus a known equality PQ = RS among `pairs`.
bool shallowest_equality(std::initializer_list<std::array<int, 4>> pairs, const reason_rec& start,
                         reason_rec& best) {
  bool found = false;
  for (const auto& [p, q, r, s] : pairs) {
    reason_rec candidate = start;
    // Each pair starts from a fresh copy of `start`, so a failed or deeper candidate leaves
    // nothing in `best`.
    if (!facts::equal_segments_known(p, q, r, s, candidate)) continue;
    facts::reason_depth(candidate.head);
    // The strictly smaller depth wins, so among equally deep reasons the first pair listed is
    // kept.
    if (!found || candidate.head.depth < best.head.depth) best = candidate;
    found = true;
  }
  return found;
}

// A stored trapezoid whose consequences have not run: equal legs or
// diagonals with alike base angles make it isosceles; equal bases make it
// a parallelogram.
int recheck_trapezoid(int r, int budget) {
  // Looked up through the table on each call, so a status set below is seen by the later check.
  const auto status = [r]() -> int& { return facts::trapezoids_table::kind.tail(r).status; };
  const auto [a, b, c, d] = facts::trapezoids_table::live(r).vertices;
  reason_rec own;
  facts::add_premise(facts::kind_trapezoids, r, 0, 0, own.head);
  reason_rec equal;
  // Equal legs DA = BC or equal diagonals DB = AC count only together with alike base angles.
  if (shallowest_equality({{d, a, b, c}, {d, b, a, c}}, own, equal) && facts::base_angles_alike(a, b, c, d)) {
    equal.head.rule = resources::rule_isosceles_trapezoid_definition;
    const int result = facts::add_trapezoid({a, b, c, d, facts::class_isosceles_trapezoid}, equal, budget).result;
    // The record is marked consumed once the isosceles store has run, whatever its outcome.
    facts::set_fact_status(status(), facts::status_flag::consumed);
    if (result > result_stored) return result;
  }
  // A status above 1 here, including one just set by the consumed mark, ends before the
  // parallelogram step.
  if (status() > 1) return result_nothing;
  reason_rec stored;
  // This reason starts from the trapezoid's own stored reason head, not from a premise pointing at
  // the record.
  stored.head = facts::trapezoids_table::kind.head(r);
  reason_rec bases;
  // Equal bases AB = CD, with the parallel sides of the trapezoid, give a parallelogram.
  if (!shallowest_equality({{a, b, c, d}}, stored, bases)) return result_nothing;
  bases.head.rule = resources::rule_parallelogram_by_parallel_equal_sides;
  const int result = facts::add_parallelogram({a, b, c, d}, bases, budget).result;
  facts::set_fact_status(status(), facts::status_flag::consumed);
  return result;
}

}  // namespace

int recheck_quadrilaterals_for_equal_sides(int budget) {
  int result = result_nothing;
  // Trapezoid records with a status above 1 are skipped.
  for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r) {
    if (facts::trapezoids_table::kind.tail(r).status > 1) continue;
    result = recheck_trapezoid(r, budget);
    if (result > result_stored) return result;
  }
  // A rectangle with two equal adjacent sides is a square, a parallelogram
  // a rhombus.
  const auto with_equal_adjacent_sides = [](int kind, int r, int quadrilateral, reason_rec& best) {
    const auto [a, b, c, d] = facts::quadrilateral_at(quadrilateral).vertices;
    reason_rec own;
    facts::add_premise(kind, r, 0, 0, own.head);
    // The four pairs are the sides meeting at A, B, C and D.
    return shallowest_equality({{d, a, a, b}, {a, b, b, c}, {b, c, c, d}, {c, d, d, a}}, own, best);
  };
  for (int r = 1; r <= figure::table_counts.rectangles_count; ++r) {
    // Rectangles and parallelograms with a status at or above status_combined are skipped.
    if (facts::rectangles_table::kind.tail(r).status >= facts::status_combined) continue;
    const int quadrilateral = facts::rectangles_table::live(r).quadrilateral;
    reason_rec best;
    if (!with_equal_adjacent_sides(facts::kind_rectangles, r, quadrilateral, best)) continue;
    const auto [a, b, c, d] = facts::quadrilateral_at(quadrilateral).vertices;
    int stored = 0;
    // A rectangle with equal adjacent sides is a square, whose consequences run with square_budget
    // rather than the caller's budget.
    result = square_consequences(a, b, c, d, stored, best, square_budget);
    // The rectangle is marked consumed whenever an equality was found, before the result is
    // checked.
    facts::set_fact_status(facts::rectangles_table::kind.tail(r).status, facts::status_flag::consumed);
    if (result > result_stored) return result;
  }
  for (int r = 1; r <= figure::table_counts.parallelograms_count; ++r) {
    if (facts::parallelograms_table::kind.tail(r).status >= facts::status_combined) continue;
    const int quadrilateral = facts::parallelograms_table::live(r).quadrilateral;
    reason_rec best;
    if (!with_equal_adjacent_sides(facts::kind_parallelograms, r, quadrilateral, best)) continue;
    const auto [a, b, c, d] = facts::quadrilateral_at(quadrilateral).vertices;
    // A parallelogram with equal adjacent sides is stored as a rhombus under the caller's budget,
    // then marked consumed.
    result = facts::add_rhombus({a, b, c, d}, best, budget).result;
    facts::set_fact_status(facts::parallelograms_table::kind.tail(r).status, facts::status_flag::consumed);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace rules
