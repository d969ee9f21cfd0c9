/*
 * Stores the equality of two segments through the shared store driver. `refuse` rejects degenerate
 * input. `judge` decides whether the equality is known, belongs to the midpoint store or is new,
 * and where it sorts. `write` fills the record. The judgement may hand the whole call to the
 * midpoint store, whose result is passed up unchanged. Each written record also notes a shared
 * endpoint when the segments have one.
 */
#include <algorithm>

#include "construct/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/index/line_judgements.h"
#include "facts/index/point_pair_lines.h"
#include "facts/index/segment_judgements.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/angle_rules.h"
#include "facts/tables2/new_fact_report.h"
#include "facts/tables2/segment_texts.h"
#include "prover/data/fact_kinds.h"
#include "prover/data/prover_state.h"
#include "prover/reasons.h"

namespace facts {

namespace {

using prover::construction_phase;

// The consequences of a new equality: the rule driver of equal segments
// (`angle_rules`), then the combiners with lengths, terms, equal segments,
// midpoints, ratios, segment sums, segment relations and proportions, join
// the lists below as they are built.
store_rec equal_segments_store_description = [] {
  store_rec store;
  store.table = &equal_segments_table::kind;
  store.rerun = rerun_after_shorter::rules_again;
  store.replaces_pair_reasons = true;
  store.known_keeps_fact_number = true;
  store.text = equal_segments_text;
  store.rules[0] = equal_segments_rule_step;
  // A record counts as older than a snapshot when every one of its points already existed there,
  // that is, is numbered no higher than the snapshot's point count.
  store.uses_older_objects = [](int record, const auxiliary::aid_snapshot_rec& level) {
    const auto& p = equal_segments_table::live(record).points;
    return std::all_of(p.begin(), p.end(), [&level](int point) { return point <= level.points_count; });
  };
  return store;
}();

}  // namespace

// When the two segments share an end, notes it and the other two ends, smaller first. For example,
// points (1, 2, 1, 5) give shared end 1 and other ends (2, 5). With no shared end, both fields
// keep what the record held.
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

// True when an open equal-segments goal states exactly these four points in this order, compared
// on each goal slot's normal layer.
bool open_equal_segments_goal(const equal_segments_layer_rec& key) {
  for (int i = 0; i < construct::goal_capacity; ++i)
    if (construct::open_goal(i, prover::kind_equal_segments) &&
        construct::goal_registry.conclusion_equal_segments[i][construct::goal_normal_layer].points == key.points)
      return true;
  return false;
}

}  // namespace

store_rec& equal_segments_store() { return equal_segments_store_description; }

int add_equal_segments(int a, int b, int c, int d, const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                       const prover::reason_rec& reason, int& fact_number, int& kind, length_records& lengths,
                       int budget) {
  kind = 0;
  equal_segments_layer_rec key;
  store_call call;
  call.refuse = [&] {
    // A zero-length segment, the same pair twice or any refused point ends the call with nothing
    // stored.
    if (a == b || c == d || same_pair(a, b, c, d) != 0) return result_nothing;
    for (int p : {a, b, c, d})
      if (refused_point(p)) return result_nothing;
    return go_on;
  };
  call.judge = [&](prover::reason_rec& local) {
    judgement_rec judgement;
    prover::reason_head_rec judged_head = local.head;
    int record = 0, position = 0;
    std::array<int, 3> after{};
    const int known = judge_equal_segments(a, b, c, d, positions[0], positions[1], positions[2], positions[3],
                                           lines[0], lines[1], record, position, after, key, lengths.first,
                                           lengths.second, kind, judged_head);
    const auto pass_up = [&judgement](int result) {
      judgement.verdict = judged::passed_up;
      judgement.result = result;
      return judgement;
    };
    if (known != 0) {
      // A known midpoint is revisited only before the construction phase, and only when the new
      // reason replaces the stored one as shorter; otherwise nothing is returned and fact_number
      // is cleared.
      if (kind == prover::kind_midpoints && record >= 1 && prover::state.prover_phase < construction_phase) {
        // The halves of a whole: a shorter reason reruns the midpoint.
        auto& stored = midpoints_table::live(record).head;
        if (prover::keep_shorter_reason(prover::kind_midpoints, record, local.head, stored) == 0) {
          fact_number = 0;
          return pass_up(result_nothing);
        }
        const auto& m = midpoints_table::live(record);
        fact_number = record;
        return pass_up(add_midpoint(m.ends[0], m.ends[1], m.ends[2], m.positions[0], m.positions[1], m.positions[2],
                                    m.line, false, reason, fact_number, kind, lengths, budget));
      }
      judgement.verdict = judged::known;
      judgement.found_record = kind == prover::kind_equal_segments ? record : 0;
      judgement.found_kind = kind;
      return judgement;
    }
    // The judge may have changed the head; the new fact keeps that version.
    local.head = judged_head;
    if (kind == prover::kind_midpoints) {
      // A new equality the judge classed as a midpoint goes to the midpoint store, its ends taken
      // from key points 0, 1 and 3, unless a goal asks for it as equal segments.
      if (!open_equal_segments_goal(key)) {
        fact_number = 0;
        return pass_up(add_midpoint(key.points[0], key.points[1], key.points[3], key.positions[0], key.positions[1],
                                    key.positions[3], key.lines[0], false, reason, fact_number, kind, lengths,
                                    budget));
      }
      // Kept as the goal states it: where it goes in each order.
      for (int order = 0; order <= 3; ++order) equal_segments_table::find(key, order, judgement.after[order], give_position);
      return judgement;
    }
    // The judge reports the insert position of order 0 separately from those of the other three
    // orders.
    judgement.after[0] = position;
    for (int order = 1; order <= 3; ++order) judgement.after[order] = after[order - 1];
    return judgement;
  };
  call.write = [&](int record) {
    auto& r = equal_segments_table::live(record);
    r = key;
    fill_shared_end(r);
  };
  // The driver works on a copy, so the judge's changes to the head never reach the caller's
  // reason.
  prover::reason_rec local = reason;
  return run_store(equal_segments_store_description, call, local, fact_number, kind, budget);
}

}  // namespace facts
