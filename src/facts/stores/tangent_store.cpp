/*
 * Stores tangent facts through the shared store skeleton. add_tangent builds a store call whose
 * judgement looks the tangent up, and run_store, driven by tangent_description, adds, reports or
 * re-reasons it. A tangent stored for one circle that the lookup extends into a common tangent is
 * not stored again: its kind is measured, the call passes up nothing, and add_tangent expands the
 * extended record itself while its status is still new. Each record's rules run in a single pass,
 * on the main loop's pass too through own_expansion.
 */
#include "facts/stores/tangent_store.h"

#include <cstdlib>

#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

tangent_layer_rec& tangent(int record) { return tangents_table::live(record); }

int centre_of(int circle) { return circle >= 1 ? figure::circle_at(circle).centre : 0; }

int signed_angle(int a, int vertex, int b) {
  std::string text;
  return figure::angle_number(a, vertex, b, text, 0);
}

// Both centres on one side of the tangent give 1, else 2.
int common_tangent_kind(const tangent_layer_rec& t) {
  // A tangent to one circle has no common-tangent kind and gives 0; a zero signed angle at either
  // centre falls to 2.
  if (t.circles[1] < 1) return 0;
  const int o1 = centre_of(t.circles[0]), o2 = centre_of(t.circles[1]);
  const int a1 = signed_angle(t.touch_points[0], o1, t.touch_points[1]);
  const int a2 = signed_angle(t.touch_points[0], o2, t.touch_points[1]);
  return (a1 > 0 && a2 > 0) || (a1 < 0 && a2 < 0) ? 1 : 2;
}

// The known path gives the found record back at budget_store_only too, and from budget 2 a shorter
// reason reruns the rules whatever the record's status.
constinit store_rec tangent_description = [] {
  store_rec store;
  store.table = &tangents_table::kind;
  store.consequences = consequence_style::single_pass;
  store.known.record_at_store_only = true;
  store.known.rerun = rerun_after_shorter::rules_again_store_only;
  store.known.rerun_min_budget = 2;
  store.text = tangent_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& t = tangent(record);
    // An absent circle's centre reads as 0 through centre_of, and 0 never passes the level's point
    // count.
    for (int point : {centre_of(t.circles[0]), t.touch_points[0], t.touch_points[1], centre_of(t.circles[1])})
      if (point > level.points_count) return false;
    return true;
  };
  // Nothing runs at budget_nothing, on the main loop's pass too.
  store.own_expansion = [](int record, const reason_rec&, int budget) {
    return budget == budget_nothing ? result_nothing : run_pending_consequences(tangent_description, record, budget);
  };
  return store;
}();

}  // namespace

std::string tangent_text(int record) {
  const auto& t = tangent(record);
  const auto& line = figure::line_at(t.line);
  const auto name = [](int point) { return point > 0 ? figure::point_at(point).name : std::string(); };
  std::string text = name(line.end1) + name(line.end2) + "是⊙" + name(centre_of(t.circles[0]));
  if (t.circles[1] >= 1) return text + "和⊙" + name(centre_of(t.circles[1])) + " 的切线";
  return text + "的切线";
}

store_rec& tangent_store() { return tangent_description; }

store_result add_tangent(const tangent_operands& tangent_line, const reason_rec& reason, int budget) {
  const auto& line = tangent_line.line;
  const auto& t1 = tangent_line.t1;
  const auto& c1 = tangent_line.c1;
  const auto& t2 = tangent_line.t2;
  const auto& c2 = tangent_line.c2;
  tangent_layer_rec key;
  int extended = 0;
  store_call call;
  // An invalid line refuses the call with result 0; go_on lets run_store continue.
  call.refuse = [&]() -> store_result { return {figure::valid_line(line) ? go_on : result_nothing}; };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    int record = 0;
    int found = judge_tangent(line, t1, c1, t2, c2, key, record, local.head);
    if (found == tangent_not_known) {
      // The kind of a new tangent is measured before it takes its place:
      // measuring may add angles and lines, and through them tangents.
      const int tangent_kind = common_tangent_kind(key);
      // Looked up again, so that a tangent the measuring added is found rather than stored twice.
      found = judge_tangent(line, t1, c1, t2, c2, key, record, local.head);
      if (found == tangent_not_known) {
        key.common_tangent_kind = tangent_kind;
        return judgement;
      }
    }
    if (found == tangent_known) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_tangents;
      return judgement;
    }
    // Grown into a common tangent: it is judged by its kind from now on.
    const int tangent_kind = common_tangent_kind(tangent_layer_rec{tangent(record)});
    tangent(record).common_tangent_kind = tangent_kind;
    extended = record;
    // Passing up result 0 keeps run_store from storing or reporting; extended tells the code after
    // run_store which record to expand.
    return pass_up({result_nothing});
  };
  call.write = [&](int record) {
    // The kind is measured again at write time, replacing the value the judgement set.
    key.common_tangent_kind = common_tangent_kind(key);
    tangent(record) = key;
  };
  const store_result stored = run_store(tangent_description, call, reason, budget);
  if (extended == 0) return stored;
  const int kind = kind_tangents;
  // An extended record whose status is no longer new has run its consequences and is given back
  // with result 0; otherwise it is expanded now with the call's budget.
  if (tangents_table::kind.tail(extended).status != status_new) return {result_nothing, extended, kind};
  return {tangent_description.expand(extended, reason, budget), extended, kind};
}

}  // namespace facts
