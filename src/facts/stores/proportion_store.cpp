/*
 * Stores proportions of four segments through the store skeleton. add_proportional_segments
 * refuses calls with no budget or with a refused point, copies the reason with the product form,
 * checks the depth limit, and judges the proportion once before any store call is built. A
 * proportion that is already known goes straight to known_fact. For a new one, the judge either
 * hands the known ratios to add_segment_ratio, or turns S0:S1 = S1:S0 into equal segments, or
 * gives the insertion positions; the write then copies the judged key and the similar pair into
 * the new record.
 */
#include <algorithm>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_texts.h"

namespace facts {

namespace {

// The consequences of a new proportion: its equations, bisectors,
// parallels, similar triangles and equal areas, then the combiners with
// midpoints, lengths, equal segments, ratios, proportions and terms, in
// this order.
constinit store_rec proportion_store_description = [] {
  store_rec store;
  store.table = &proportional_segments_table::kind;
  // A known proportion that arrives with a shorter reason runs the rules again.
  store.known.rerun = rerun_after_shorter::rules_again;
  store.known.record_at_store_only = true;
  store.text = proportion_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& e = proportional_segments_table::live(record).ends;
    // Only the first eight ends are checked against the snapshot's point count.
    return std::all_of(e.begin(), e.begin() + 8, [&level](int point) { return point <= level.points_count; });
  };
  return store;
}();

// True when an open goal's normal-layer conclusion has the same first eight ends, in the same
// order.
bool open_proportion_goal(const proportion_layer_rec& key) {
  const auto same_ends = [&key](const proportion_layer_rec& goal) {
    return std::equal(key.ends.begin(), key.ends.begin() + 8, goal.ends.begin());
  };
  for (int i = 0; i < goal_capacity; ++i)
    if (open_goal(i, kind_proportional_segments) &&
        same_ends(goal_registry.conclusion_proportional_segments[i][goal_normal_layer]))
      return true;
  return false;
}

// What each case of known ratios stores: the ratio S(i) : S(j) takes the
// value of known ratio `from` (0 the first, 1 the second).
struct derived_ratio {
  // i and j are segment indexes 0 to 3; -1 marks an unused entry.
  int i, j, from;
};
// Indexed by case_code from 0 to 8; case 0 stores nothing. For example, case 5 stores S2:S3 from
// the first known ratio and S1:S3 from the second.
constexpr std::array<std::array<derived_ratio, 2>, 9> derived_ratios{{
    {},
    {{{2, 3, 0}, {-1, -1, -1}}},
    {{{0, 1, 0}, {-1, -1, -1}}},
    {{{1, 3, 0}, {-1, -1, -1}}},
    {{{0, 2, 0}, {-1, -1, -1}}},
    {{{2, 3, 0}, {1, 3, 1}}},
    {{{2, 3, 0}, {0, 2, 1}}},
    {{{0, 1, 0}, {1, 3, 1}}},
    {{{0, 1, 0}, {0, 2, 1}}},
}};

store_result store_derived_ratios(const proportion_judgement_rec& out, const reason_rec& reason, int budget) {
  store_result result;
  for (const derived_ratio& r : derived_ratios[out.case_code]) {
    // The loop stops at the -1 marker, or once a store gives a result above result_stored; the
    // result returned is the last store's.
    if (r.i < 0 || result.result > result_stored) break;
    const known_ratio_rec& known = out.ratios[r.from];
    // Each derived ratio gets its own copy of the reason plus the known ratio's fact: a length
    // ratio names both length records, and any other kind names its fact number.
    reason_rec derived = reason;
    if (known.kind == kind_segment_lengths)
      add_premise(known.kind, known.length1, known.length2, 0, derived.head);
    else
      add_premise(known.kind, known.fact_number, 0, 0, derived.head);
    const auto& k = out.key;
    const auto& x = k.positions;
    result = add_segment_ratio({k.ends[2 * r.i], k.ends[2 * r.i + 1], k.ends[2 * r.j], k.ends[2 * r.j + 1], known.value,
                                {x[2 * r.i], x[2 * r.i + 1], x[2 * r.j], x[2 * r.j + 1]},
                                {k.lines[r.i], k.lines[r.j]}},
                               derived, budget);
  }
  return result;
}

// True only when both ends match in the same order.
bool same_segment(const proportion_layer_rec& k, int i, int j) {
  return k.ends[2 * i] == k.ends[2 * j] && k.ends[2 * i + 1] == k.ends[2 * j + 1];
}

}  // namespace

store_rec& proportion_store() { return proportion_store_description; }

store_result add_proportional_segments(const proportion_operands& proportion, const reason_rec& reason,
                                       int budget) {
  const auto& points = proportion.points;
  const auto& positions = proportion.positions;
  const auto& lines = proportion.lines;
  const auto& product_form = proportion.product_form;
  const auto& similar_pair = proportion.similar_pair;
  if (budget == budget_nothing) return {};
  for (int p : points)
    if (refused_point(p)) return {result_nothing};
  // Most proportions the chains hand over are stored already: they are
  // judged before the store call is built, with the reason copied once.
  reason_rec local = reason;
  // Shown as products or as quotients: the form travels with the reason.
  local.head.product_form = product_form;
  if (!within_depth_limit(proportion_store_description, local.head)) return {};
  proportion_judgement_rec out;
  out.mode = 0;
  // The judgement writes its premises into this separate head; it replaces the reason's head only
  // when no ratios were known.
  reason_head_rec judged_head = local.head;
  if (judge_proportional_segments(points, positions, lines, out, judged_head)) {
    judgement_rec judgement;
    judgement.verdict = judged::known;
    // Only the proportion_stored case names a record, and that record is given the caller's
    // similar pair before it is reported as known.
    judgement.found_record = out.case_code == proportion_stored ? out.fact_number : 0;
    judgement.found_kind = kind_proportional_segments;
    if (judgement.found_record >= 1)
      proportional_segments_table::live(judgement.found_record).similar_pair = similar_pair;
    return known_fact(proportion_store_description, store_call{}, judgement, local, budget);
  }
  store_call call;
  call.judge = [&](reason_rec& judged) {
    judgement_rec judgement;
    const auto& k = out.key;
    const bool ratios_known = out.case_code >= 1 && out.case_code <= 8;
    // When the ratios are known and no open goal states these ends, the proportion itself is not
    // stored; only its derived ratios are, each built from the caller's reason.
    if (ratios_known && !open_proportion_goal(k)) return pass_up(store_derived_ratios(out, reason, budget));
    // S0 = S3 and S1 = S2 turn the proportion into S0:S1 = S1:S0, which holds only when S0 and S1
    // are equal.
    if (same_segment(k, 0, 3) && same_segment(k, 1, 2)) {
      const auto& x = k.positions;
      return pass_up(add_equal_segments({k.ends[0], k.ends[1], k.ends[2], k.ends[3], {x[0], x[1], x[2], x[3]},
                                         {k.lines[0], k.lines[1]}},
                                        judged, budget));
    }
    if (!ratios_known) judged.head = judged_head;
    reason_depth(judged.head);
    // Fills out.positions for sort orders 1 to 5; order 0 takes out.mode.
    find_proportion_positions(out);
    judgement.after[0] = out.mode;
    for (int order = 1; order <= 5; ++order) judgement.after[order] = out.positions[order - 1];
    judgement.after[6] = 0;  // newest first
    return judgement;
  };
  call.write = [&](int record) {
    auto& r = proportional_segments_table::live(record);
    // The judged key is stored, not the operands as they were given.
    r = out.key;
    r.similar_pair = similar_pair;
  };
  return run_store(proportion_store_description, call, local, budget);
}

}  // namespace facts
