/*
 * Files the fact that a line is the perpendicular bisector of a segment, and runs its consequences
 * itself rather than through the store skeleton. The consequences store the perpendicular between
 * the segment's line and the bisector, then the midpoint at the foot, then equal distances from
 * each bisector point to the two ends. The record keeps the perpendicular and midpoint fact
 * numbers, so later runs skip those two steps. add_point_on_perpendicular_bisector judges the
 * fact, keeps the shorter reason of a known one or appends a new one, and then calls the
 * consequences.
 */
#include "facts/stores/perpendicular_bisectors.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/reasons/shortening.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


perpendicular_bisector_layer_rec& bisector_at(int record) { return perpendicular_bisectors_table::live(record); }

// Each step stops the run as soon as a store gives more than result_stored, returning that result;
// otherwise the last store's result comes back.
int consequences(int q, int budget) {
  reason_rec reason;
  add_premise(kind_perpendicular_bisectors, q, 0, 0, reason.head);
  int result = result_nothing;
  if (bisector_at(q).perpendicular_fact == 0) {
    const store_result perpendicular =
        add_perpendicular_lines({bisector_at(q).line, bisector_at(q).bisector}, reason, budget);
    result = perpendicular.result;
    if (result > result_stored) return result;
    bisector_at(q).perpendicular_fact = perpendicular.record;
  }
  if (bisector_at(q).midpoint_fact == 0) {
    auto& r = bisector_at(q);
    // Without a foot, the perpendicular fact's foot is taken when it lies on the segment's line,
    // and its position there goes into positions[1].
    if (r.foot == 0 && r.perpendicular_fact > 0) {
      const int foot = perpendicular_lines_table::live(r.perpendicular_fact).foot;
      if (foot > 0 && figure::point_position_on_line(foot, figure::line_at(r.line), r.positions[1]) != 0) r.foot = foot;
    }
    if (r.foot > 0) {
      const store_result midpoint =
          add_midpoint({r.end1, r.foot, r.end2, r.positions[0], r.positions[1], r.positions[2], r.line}, reason, budget);
      result = midpoint.result;
      if (result > result_stored) return result;
      // add_midpoint may file a different kind, such as a segment length, so only a midpoints
      // record is kept.
      bisector_at(q).midpoint_fact = midpoint.kind == kind_midpoints ? midpoint.record : 0;
    }
  }
  if (!resources::rule_selected(resources::rule_perpendicular_bisector_points)) return result;
  reason.head.rule = resources::rule_perpendicular_bisector_points;
  // Points joining the line later are listed by then too.
  const auto points = figure::line_at(bisector_at(q).bisector).points_on;
  for (int i = 1; i <= points.count; ++i) {
    // List entries may be negative; their magnitude is the point number.
    const int at = points.at(i) < 0 ? -points.at(i) : points.at(i);
    const auto& r = bisector_at(q);
    result = add_equal_segments({at, r.end1, at, r.end2}, reason, budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

// The consequences do not run through the store skeleton: the bisector
// keeps the perpendicular and midpoint it stored.
const store_rec bisector_store = [] {
  store_rec s;
  s.table = &perpendicular_bisectors_table::kind;
  s.own_expansion = [](int record, const reason_rec&, int budget) {
    // Expansion is refused at budget_nothing and for a record past the table's count.
    if (budget == budget_nothing || record > figure::table_counts.perpendicular_bisectors_count)
      return int{result_nothing};
    return consequences(record, budget);
  };
  return s;
}();

}  // namespace

const store_rec& perpendicular_bisector_store() { return bisector_store; }

store_result add_point_on_perpendicular_bisector(const perpendicular_bisector_operands& fact, const reason_rec& reason,
                                                 int budget) {
  const auto [a, m, b, bisector] = fact;
  if (budget == budget_nothing) return {};
  if (refused_point(a) || refused_point(b) || a == b || !figure::valid_line(bisector)) return {};
  reason_rec local = reason;
  reason_depth(local.head);
  int record = 0, position = 0, position1 = 0;
  perpendicular_bisector_layer_rec key;
  const auto given = [&record](int result) {
    return store_result{result, record, record >= 1 ? kind_perpendicular_bisectors : 0};
  };
  if (judge_perpendicular_bisector(a, m, b, 0, record, position, position1, key)) {
    const int phase = state.prover_phase;
    // A known fact in phase 3 or above 9, or one without a record, only reports the record.
    if (record < 1 || phase > 9 || phase == 3) return given(result_nothing);
    auto& head = bisector_at(record).head;
    const int old_depth = head.depth;
    // A shorter reason replaces the stored one. Dependants are then shortened from the old depth,
    // and the record is marked new and rerun.
    if (keep_shorter_reason(kind_perpendicular_bisectors, record, local.head, head) != 0) {
      shorten_dependent_derivations(kind_perpendicular_bisectors, record, head.depth, old_depth);
      if (budget == budget_store_only) return given(result_nothing);
      perpendicular_bisectors_table::kind.tail(record).status = status_new;
      return given(consequences(record, budget_rerun));
    }
    if (budget == budget_store_only) return given(result_nothing);
    return given(consequences(record, budget));
  }
  if (!figure::valid_line(key.line)) return {};
  key.bisector = bisector;
  record = append_fact(perpendicular_bisectors_table::kind, local, status_new, {position, position1},
                       [&key](int r) { bisector_at(r) = key; });
  if (record == 0) return {};
  if (budget == budget_store_only) return given(result_nothing);
  // A new fact runs its consequences with one less budget when the budget lies from 1 up to
  // budget_nothing minus one; any other budget passes unchanged.
  return given(consequences(record, budget >= 1 && budget < budget_nothing ? budget - 1 : budget));
}

}  // namespace facts
