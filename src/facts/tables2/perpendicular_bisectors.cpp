/*
 * Stores the fact that a line is the perpendicular bisector of a segment and derives what it
 * brings. A new or known fact is first judged against the tables; the store then keeps the shorter
 * reason. `consequences` adds the perpendicular and the midpoint once each, recording their fact
 * numbers in the bisector record so that later runs skip them. When the rule is selected, it also
 * adds equal distances to both ends for the points on the bisector.
 */
#include "facts/tables2/perpendicular_bisectors.h"

#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/index/figure_predicates.h"
#include "facts/index/line_judgements.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/data/tables.h"
#include "prover/data/fact_kinds.h"
#include "prover/data/prover_state.h"
#include "prover/reasons.h"
#include "prover/shortening.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

using prover::reason_rec;

// Budget for rerunning the consequences of a known fact whose reason was just replaced by a
// shorter one.
constexpr int rerun_budget = 2;


perpendicular_bisector_layer_rec& bisector_at(int record) { return perpendicular_bisectors_table::live(record); }

int consequences(int q, int budget) {
  reason_rec reason;
  // Every consequence rests on this one premise, the bisector fact itself.
  prover::add_premise(prover::kind_perpendicular_bisectors, q, 0, 0, reason.head);
  int result = result_nothing;
  if (bisector_at(q).perpendicular_fact == 0) {
    reason_rec work = reason;
    int fact = 0;
    result = add_perpendicular_lines(bisector_at(q).line, bisector_at(q).bisector, work, fact, budget);
    // Any result above result_stored ends the run at once and is passed back.
    if (result > result_stored) return result;
    bisector_at(q).perpendicular_fact = fact;
  }
  if (bisector_at(q).midpoint_fact == 0) {
    auto& r = bisector_at(q);
    // Without a known foot, the foot of the stored perpendicular is used, but only if it lies on
    // the segment's line; its position there fills positions[1].
    if (r.foot == 0 && r.perpendicular_fact > 0) {
      const int foot = perpendicular_lines_table::live(r.perpendicular_fact).foot;
      if (foot > 0 && point_position_on_line(foot, figure::line_at(r.line), r.positions[1]) != 0) r.foot = foot;
    }
    if (r.foot > 0) {
      int fact = 0, kind = 0;
      length_records lengths;
      result = add_midpoint(r.end1, r.foot, r.end2, r.positions[0], r.positions[1], r.positions[2], r.line, false,
                            reason, fact, kind, lengths, budget);
      if (result > result_stored) return result;
      bisector_at(q).midpoint_fact = fact;
    }
  }
  // Equal distances from the bisector's points come only with this rule selected; otherwise the
  // result of the earlier steps is returned.
  if (!resources::rule_selected(resources::rule_perpendicular_bisector_points)) return result;
  reason.head.rule = resources::rule_perpendicular_bisector_points;
  // Points joining the line later are listed by then too.
  const auto points = figure::line_at(bisector_at(q).bisector).points_on;
  for (int i = 1; i <= points.count; ++i) {
    // A negative entry in the point list still names the point by its absolute value.
    const int at = points.at(i) < 0 ? -points.at(i) : points.at(i);
    const auto& r = bisector_at(q);
    int fact = 0, kind = 0;
    length_records lengths;
    result = add_equal_segments(at, r.end1, at, r.end2, {}, {}, reason, fact, kind, lengths, budget);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int add_point_on_perpendicular_bisector(int a, int m, int b, int bisector, const reason_rec& reason, int& q,
                                        int budget) {
  if (budget == budget_nothing) return result_nothing;
  // A record number past the table's count gives nothing.
  if (q >= 1) return q <= figure::table_counts.perpendicular_bisectors_count ? consequences(q, budget) : result_nothing;
  if (refused_point(a) || refused_point(b) || a == b || !figure::valid_line(bisector)) return result_nothing;
  reason_rec local = reason;
  prover::reason_depth(local.head);
  int record = 0, position = 0, position1 = 0;
  perpendicular_bisector_layer_rec key;
  if (judge_perpendicular_bisector(a, m, b, 0, record, position, position1, key)) {
    q = record;
    const int phase = prover::state.prover_phase;
    // A known fact is left alone in prover phase 3 or in any phase above 9.
    if (record < 1 || phase > 9 || phase == 3) return result_nothing;
    auto& head = bisector_at(record).head;
    const int old_depth = head.depth;
    // A shorter reason replaces the stored one, and the facts derived from it have their depths
    // shortened; the consequences then run again with rerun_budget.
    if (prover::keep_shorter_reason(prover::kind_perpendicular_bisectors, record, local.head, head) != 0) {
      prover::shorten_dependent_derivations(prover::kind_perpendicular_bisectors, record, head.depth, old_depth);
      if (budget == budget_store_only) return result_nothing;
      perpendicular_bisectors_table::kind.tail(record).status = prover::status_new;
      return consequences(record, rerun_budget);
    }
    if (budget == budget_store_only) return result_nothing;
    return consequences(record, budget);
  }
  // The judgement fills `key`; without a valid segment line nothing is stored.
  if (!figure::valid_line(key.line)) return result_nothing;
  key.bisector = bisector;
  const int added = append_fact(perpendicular_bisectors_table::kind, local, prover::status_new, {position, position1},
                                [&key](int r) { bisector_at(r) = key; });
  if (added == 0) return result_nothing;
  q = added;
  if (budget == budget_store_only) return result_nothing;
  // A budget from 1 up to below budget_nothing drops by one for the consequences, so budget 3 runs
  // them at 2; other budgets pass unchanged.
  return consequences(added, budget >= 1 && budget < budget_nothing ? budget - 1 : budget);
}

}  // namespace facts
