/*
 * Derives what one stored parallelogram brings, reading its vertices A, B, C, D from the
 * parallelograms table. parallelogram_consequences builds a reason whose premise is that record,
 * then runs its steps in a fixed order: triangle areas, rhombus, opposite sides, halved diagonals
 * with opposite angles, and midline rules on two vertex orders. Each store's result byte is kept,
 * and one above result_stored ends the run at once and is returned. diagonals_halved and
 * diagonal_midpoint turn the meeting point, or a known midpoint, of the diagonals into midpoint
 * facts that carry each point's position on the diagonal's line.
 */
#include "rules/parallelogram_consequences.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/lines/line_refs.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_relation;
using facts::add_area_relation_of_two_triangles;
using facts::add_equal_segments;
using facts::add_midpoint;
using facts::add_parallel_lines_checked;
using facts::add_rhombus;
using facts::apply_trapezoid_midline_rules;
using facts::budget_store_only;
using facts::find_or_add_triangle;
using facts::known_midpoint;
using facts::lines_known_perpendicular;
using facts::parallelograms_table;
using facts::quadrilateral_at;
using facts::reason_rec;
using facts::refresh_line_refs;
using facts::register_new_point;
using facts::result_nothing;
using facts::result_stored;
using facts::stored_midpoint;

using figure::line_through;

// O on the line of PQ halves PQ, with the positions of the three.
int diagonal_midpoint(int p, int o, int q, int line, const reason_rec& reason, int budget) {
  const auto& l = figure::line_at(line);
  int pos_p = 0, pos_o = 0, pos_q = 0;
  figure::point_position_on_line(p, l, pos_p);
  figure::point_position_on_line(o, l, pos_o);
  figure::point_position_on_line(q, l, pos_q);
  // The result byte of the midpoint store goes back unchanged, and the caller tests it against
  // result_stored.
  return add_midpoint({p, o, q, pos_p, pos_o, pos_q, line}, reason, budget).result;
}

// The diagonals AC and BD of a parallelogram halve each other: where their
// lines cross, or at the known midpoint of one, which then joins the other
// diagonal's line as a point of the figure. `halved` tells whether either
// applied.
int diagonals_halved(int a, int b, int c, int d, int ac, int bd, const reason_rec& own, int budget, bool& halved) {
  reason_rec work = own;
  work.head.rule = resources::rule_parallelogram_diagonals;
  int pos_ac = 0, pos_bd = 0;
  // When the two diagonal lines cross at a point O, O halves both diagonals; BD is stored only if
  // the store for AC stayed at or below result_stored.
  if (const int o = figure::common_point_of_lines(ac, bd, pos_ac, pos_bd); o > 0) {
    halved = true;
    const int result = diagonal_midpoint(a, o, c, ac, work, budget);
    if (result > result_stored) return result;
    return diagonal_midpoint(b, o, d, bd, work, budget);
  }
  // Otherwise a midpoint already stored for AC, or failing that for BD, is put on the other
  // diagonal's line; p, q and line then name that other diagonal.
  known_midpoint m = stored_midpoint(a, c);
  int p = b, q = d, line = bd;
  if (m.point <= 0) {
    m = stored_midpoint(b, d);
    p = a;
    q = c;
    line = ac;
  }
  int position = 0;
  // With no known midpoint, or a point that cannot be inserted on the line, halved stays false and
  // nothing is stored.
  if (m.point <= 0 || !figure::insert_point_on_line(m.point, line, position, 0)) return result_nothing;
  halved = true;
  // The midpoint fact joins the premises, since the new point's place on the line rests on it.
  facts::add_premise(facts::kind_midpoints, m.fact, 0, 0, work.head);
  figure::register_point_pairs_of_line(line);
  // The facts on the line keep their ends' positions in its point list.
  refresh_line_refs(line, 0);
  // The new point is registered with a store-only budget; only a result above result_stored stops
  // the run before the midpoint is stored.
  int new_point_budget = budget_store_only, marked = 0;
  const int result = register_new_point(m.point, work, line, 0, 0, 0, position, 0, new_point_budget, marked);
  if (result > result_stored) return result;
  return diagonal_midpoint(p, m.point, q, line, work, budget);
}


}  // namespace


int parallelogram_consequences(int record, int budget) {
  const auto [a, b, c, d] = quadrilateral_at(parallelograms_table::live(record).quadrilateral).vertices;
  reason_rec own;
  facts::add_premise(facts::kind_parallelograms, record, 0, 0, own.head);
  int result = result_nothing;
  // stop records every result, so the function returns the last one even when no step halts it.
  const auto stop = [&result](int r) {
    result = r;
    return r > result_stored;
  };
  if (facts::state.derive_areas == -1) {
    int code = 0;
    // Triangle k leaves out vertex k, so pairing k with k+1 gives BCD–ACD, ACD–ABD, ABD–ABC and
    // ABC–BCD, each pair sharing one side: CD, AD, AB and BC.
    const std::array triangles{find_or_add_triangle(b, c, d, code), find_or_add_triangle(a, c, d, code),
                               find_or_add_triangle(a, b, d, code), find_or_add_triangle(a, b, c, code)};
    for (int k = 0; k < 4; ++k) {
      if (stop(add_area_relation_of_two_triangles(triangles[k], triangles[(k + 1) % 4], own, budget_store_only)
                   .result))
        return result;
    }
  }
  const int ac = line_through(a, c), bd = line_through(b, d);
  int perpendicular = 0;
  // A rhombus is stored only when a perpendicular fact between the two diagonal lines is known;
  // that fact's record joins the premises.
  if (ac > 0 && bd > 0 && lines_known_perpendicular(ac, bd, perpendicular) == -1 && perpendicular > 0) {
    reason_rec work = own;
    facts::add_premise(facts::kind_perpendicular_lines, perpendicular, 0, 0, work.head);
    if (stop(add_rhombus({a, b, c, d}, work, budget_store_only).result)) return result;
  }
  if (resources::rule_selected(resources::rule_parallelogram_sides)) {
    reason_rec work = own;
    work.head.rule = resources::rule_parallelogram_sides;
    // AB with CD and BC with DA are the two pairs of opposite sides, and each parallel store gets
    // its own copy of work.
    for (const auto& [p, q, r, s] : {std::array{a, b, c, d}, std::array{b, c, d, a}}) {
      reason_rec parallel = work;
      if (stop(add_parallel_lines_checked(p, q, r, s, parallel, budget))) return result;
    }
    for (const auto& [p, q, r, s] : {std::array{a, b, c, d}, std::array{b, c, d, a}})
      if (stop(add_equal_segments({p, q, r, s}, work, budget).result)) return result;
  }
  if (resources::rule_selected(resources::rule_parallelogram_diagonals) && ac > 0 && bd > 0) {
    bool halved = false;
    if (stop(diagonals_halved(a, b, c, d, ac, bd, own, budget, halved))) return result;
    // Opposite angles are stored as equal only when the diagonals were halved here.
    if (halved && resources::rule_selected(resources::rule_parallelogram_angles)) {
      reason_rec work = own;
      work.head.rule = resources::rule_parallelogram_angles;
      for (const auto& [p1, v1, q1, p2, v2, q2] : {std::array{a, b, c, c, d, a}, std::array{b, c, d, d, a, b}}) {
        std::string text;
        // The absolute value of each angle number is used, and 0 means the angle has no number, so
        // that pair is skipped.
        const int g1 = std::abs(figure::angle_number(p1, v1, q1, text, 0));
        const int g2 = std::abs(figure::angle_number(p2, v2, q2, text, 0));
        if (g1 == 0 || g2 == 0) continue;
        // Coefficients 1 and -1 with value 0 state that angle ABC minus angle CDA is 0; the second
        // tuple does the same for BCD and DAB.
        if (stop(add_angle_relation({{g1, g2, 0}, {"1", "-1", "0"}, "0"}, work, budget).result)) return result;
      }
    }
  }
  // The midline rules run on the vertices ABCD and again rotated to BCDA; the result of the second
  // run is returned whatever it is.
  if (stop(apply_trapezoid_midline_rules(a, b, c, d, own, budget_store_only))) return result;
  stop(apply_trapezoid_midline_rules(b, c, d, a, own, budget_store_only));
  return result;
}


}  // namespace rules
