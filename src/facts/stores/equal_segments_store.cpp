#include <algorithm>

#include "facts/data/aid_state.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/lines/line_refs.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_texts.h"
#include "figure/data/table_counts.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {


// The consequences of a new equality: the rule driver of equal segments
// (`angle_rules`), then the combiners with lengths, terms, equal segments,
// midpoints, ratios, segment sums, segment relations and proportions, in
// this order; those built so far stand in the list below, the others take
// their places in it as they are built.
constinit store_rec equal_segments_store_description = [] {
  store_rec store;
  store.table = &equal_segments_table::kind;
  store.known.rerun = rerun_after_shorter::rules_again;
  store.known.replaces_pair_reasons = true;
  store.known.record_at_store_only = true;
  store.text = equal_segments_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& p = equal_segments_table::live(record).points;
    return std::all_of(p.begin(), p.end(), [&level](int point) { return point <= level.points_count; });
  };
  return store;
}();

}  // namespace

void fill_shared_end(equal_segments_layer_rec& r) {
  const auto& p = r.points;
  const auto share = [&r](int shared, int x, int y) {
    r.shared_end = shared;
    r.other_ends = {std::min(x, y), std::max(x, y)};
  };
  if (p[0] == p[2])
    share(p[0], p[1], p[3]);
  else if (p[0] == p[3])
    share(p[0], p[1], p[2]);
  else if (p[1] == p[2])
    share(p[1], p[0], p[3]);
  else if (p[1] == p[3])
    share(p[1], p[0], p[2]);
}

namespace {

bool open_equal_segments_goal(const equal_segments_layer_rec& key) {
  for (int i = 0; i < goal_capacity; ++i)
    if (open_goal(i, kind_equal_segments) &&
        goal_registry.conclusion_equal_segments[i][goal_normal_layer].points == key.points)
      return true;
  return false;
}

}  // namespace

store_rec& equal_segments_store() { return equal_segments_store_description; }

namespace {

// A new equality on the newest point, found while a construction is tried:
// the copy of the other segment onto the line through that point is filed
// among the constructions tried, so that it is not made again.
void note_copy_onto_newest_point(int record) {
  const auto& aid = aid_state;
  if (state.prover_phase != construction_phase || aid.aid_level <= 0) return;
  const auto fact = equal_segments_table::live(record);
  const auto& p = fact.points;
  const int saved_points = aid.aid_snapshots[aid.aid_level].points_count;
  if (std::all_of(p.begin(), p.end(), [saved_points](int point) { return point <= saved_points; })) return;
  const int newest = figure::table_counts.points_count;
  for (int i = 0; i < 4; ++i) {
    if (p[i] != newest) continue;
    const int segment = i / 2, other = 1 - segment;
    const int other_end = p[segment * 2 + (1 - i % 2)];
    insert_sorted_pair(p[other * 2], p[other * 2 + 1], other_end, fact.lines[segment], i % 2 == 0 ? 1 : 0);
    return;
  }
}

}  // namespace

segment_store_result add_equal_segments(const equal_segments_operands& segments, const reason_rec& reason,
                                        int budget) {
  const auto& a = segments.a;
  const auto& b = segments.b;
  const auto& c = segments.c;
  const auto& d = segments.d;
  const auto& positions = segments.positions;
  const auto& lines = segments.lines;
  equal_segments_layer_rec key;
  length_records lengths;
  store_call call;
  call.refuse = [&]() -> store_result {
    if (a == b || c == d || figure::same_pair(a, b, c, d) != 0) return {result_nothing};
    for (int p : {a, b, c, d})
      if (refused_point(p)) return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    reason_head_rec judged_head = local.head;
    int record = 0, position = 0, kind = 0;
    std::array<int, 3> after{};
    const int known = judge_equal_segments(a, b, c, d, positions[0], positions[1], positions[2], positions[3],
                                           lines[0], lines[1], record, position, after, key, lengths.first,
                                           lengths.second, kind, judged_head);
    if (known != 0) {
      if (kind == kind_midpoints && record >= 1 && state.prover_phase < construction_phase) {
        // The halves of a whole: a shorter reason reruns the midpoint.
        auto& stored = midpoints_table::live(record).head;
        if (keep_shorter_reason(kind_midpoints, record, local.head, stored) == 0)
          return pass_up({result_nothing, 0, kind});
        return pass_up({midpoint_store().expand(record, reason, budget), record, kind});
      }
      judgement.verdict = judged::known;
      judgement.found_record = kind == kind_equal_segments ? record : 0;
      judgement.found_kind = kind;
      return judgement;
    }
    local.head = judged_head;
    if (kind == kind_midpoints) {
      if (!open_equal_segments_goal(key)) {
        const auto& k = key;
        return pass_up(add_midpoint({k.points[0], k.points[1], k.points[3], k.positions[0], k.positions[1],
                                     k.positions[3], k.lines[0]},
                                    reason, budget));
      }
      // Kept as the goal states it: where it goes in each order.
      for (int order = 0; order <= 3; ++order)
        equal_segments_table::find(key, order, judgement.after[order], give_position);
      return judgement;
    }
    judgement.after[0] = position;
    for (int order = 1; order <= 3; ++order) judgement.after[order] = after[order - 1];
    return judgement;
  };
  call.write = [&](int record) {
    auto& r = equal_segments_table::live(record);
    r = key;
    fill_shared_end(r);
  };
  const store_result stored = run_store(equal_segments_store_description, call, reason, budget);
  if (stored.result >= result_stored && stored.kind == kind_equal_segments && stored.record >= 1)
    note_copy_onto_newest_point(stored.record);
  return {stored, lengths};
}

}  // namespace facts
