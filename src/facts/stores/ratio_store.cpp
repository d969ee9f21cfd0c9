#include <algorithm>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/exact_values.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_texts.h"
#include "figure/lines.h"

namespace facts {

namespace {


// The consequences of a new ratio: the triangle and area rules
// (`ratio_consequences_in_triangle`), then the combiners with lengths,
// terms, midpoints, ratios, proportions, equal segments, segment sums and
// segment relations, in this order; those built so far stand in the list
// below, the others take their places in it as they are built.
constinit store_rec ratio_store_description = [] {
  store_rec store;
  store.table = &segment_ratios_table::kind;
  store.known.rerun = rerun_after_shorter::rules_again;
  store.text = ratio_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& p = segment_ratios_table::live(record).points;
    return std::all_of(p.begin(), p.end(), [&level](int point) { return point <= level.points_count; });
  };
  return store;
}();

bool open_ratio_goal(const segment_ratio_layer_rec& key) {
  for (int i = 0; i < goal_capacity; ++i)
    if (open_goal(i, kind_segment_ratios) &&
        goal_registry.conclusion_segment_ratios[i][goal_normal_layer].points == key.points)
      return true;
  return false;
}

// M the midpoint of AB while AM : MB is another ratio than 1.
bool halves_of_a_midpoint(const segment_ratio_layer_rec& key) {
  if (key.whole_line <= 0 || key.points[1] != key.points[2]) return false;
  midpoint_layer_rec midpoint;
  midpoint.ends = {key.points[0], key.points[1], key.points[3]};
  int q = 0;
  return midpoints_table::find(midpoint, 0, q, give_record) != 0;
}

std::array<int, sort_slot_capacity> insertion_positions(const segment_ratio_layer_rec& key) {
  std::array<int, sort_slot_capacity> after{};
  for (int order = 0; order <= 3; ++order) find_in_segment_ratios(key, order, after[order], give_position);
  return after;
}

}  // namespace

store_rec& segment_ratio_store() { return ratio_store_description; }

segment_store_result add_segment_ratio(const ratio_operands& ratio, const reason_rec& reason, int budget) {
  const auto& a = ratio.a;
  const auto& b = ratio.b;
  const auto& c = ratio.c;
  const auto& d = ratio.d;
  const auto& v = ratio.value;
  const auto& positions = ratio.positions;
  const auto& lines = ratio.lines;
  ratio_judgement_rec out;
  length_records lengths;
  store_call call;
  call.refuse = [&]() -> store_result {
    // Approximate ratios are never stored; an empty one says nothing.
    if (refused_value(v) || v.find('.') != std::string::npos) return {result_nothing};
    if (a == b || c == d) return {result_nothing};
    for (int p : {a, b, c, d})
      if (refused_point(p)) return {result_nothing};
    if (v != "1") return {go_on};
    const segment_store_result equal = add_equal_segments({a, b, c, d, positions, lines}, reason, budget);
    lengths = equal.lengths;
    return equal;
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    std::string value = v;
    out.mode = 0;
    const bool known = judge_segment_ratio(a, b, c, d, positions[0], positions[1], positions[2], positions[3],
                                           lines[0], lines[1], value, out, local.head);
    lengths = {out.length1, out.length2};
    reason_depth(local.head);
    if (known) {
      const bool running = state.prover_phase < construction_phase && out.fact_number >= 1;
      if (running && (out.kind == kind_equal_segments || out.kind == kind_midpoints)) {
        // Found as another kind: a shorter reason reruns that fact.
        const int found = out.fact_number;
        const bool equal = out.kind == kind_equal_segments;
        auto& head = equal ? equal_segments_table::live(found).head : midpoints_table::live(found).head;
        if (keep_shorter_reason(out.kind, found, local.head, head) == 0)
          return pass_up({result_nothing, found, out.kind});
        const store_rec& store = equal ? equal_segments_store() : midpoint_store();
        return pass_up({store.expand(found, reason, budget), found, out.kind});
      }
      judgement.verdict = judged::known;
      judgement.found_record = out.kind == kind_segment_ratios ? out.fact_number : 0;
      judgement.found_kind = out.kind;
      return judgement;
    }
    const segment_ratio_layer_rec& key = out.key;
    if (key.lines[0] == 0 || key.lines[1] == 0) return pass_up({result_nothing, 0, out.kind});
    // A ratio an open goal states is kept as stated; what amounts to a length,
    // equal segments or a midpoint keeps its own kind, so that no ratio of 1
    // or of a length's value is stored.
    if (out.kind == kind_segment_ratios && open_ratio_goal(key)) {
      judgement.after = insertion_positions(key);
      return judgement;
    }
    // The halves of a midpoint have the ratio 1: another value contradicts
    // the conditions, while one the arithmetic cannot tell from 1 adds
    // nothing to the midpoint.
    if (halves_of_a_midpoint(key)) {
      if (exact_values_differ(key.value, "1")) state.diagnosis = 1;
      return pass_up({result_nothing, 0, out.kind});
    }
    const auto& p = key.points;
    const auto& x = key.positions;
    if (out.kind == kind_segment_lengths) {
      const store_result length = add_segment_length({p[0], p[1], key.value, x[0], x[1], key.lines[0]}, local, budget);
      lengths.second = length.record;
      return pass_up(length);
    }
    if (out.kind == kind_equal_segments)
      return pass_up(add_equal_segments({p[0], p[1], p[2], p[3], x, key.lines}, local, budget));
    if (out.kind == kind_midpoints)
      return pass_up(add_midpoint({p[0], p[1], p[3], x[0], x[1], x[3], key.lines[0]}, local, budget));
    judgement.after[0] = out.mode;
    for (int order = 1; order <= 3; ++order) judgement.after[order] = out.positions[order - 1];
    return judgement;
  };
  call.write = [&](int record) { segment_ratios_table::live(record) = out.key; };
  return {run_store(ratio_store_description, call, reason, budget), lengths};
}

store_result insert_segment_ratio(int a, int b, int c, int d, const std::string& v, const reason_rec& reason) {
  if (v == "1") return {};
  segment_ratio_layer_rec key;
  const auto segment = [](int p, int q, int& line, std::array<int, 2>& points, std::array<int, 2>& places) {
    int pos_p = 0, pos_q = 0;
    line = figure::line_of_two_points(p, q, pos_p, pos_q);
    if (pos_q < pos_p) {
      std::swap(p, q);
      std::swap(pos_p, pos_q);
    }
    points = {p, q};
    places = {pos_p, pos_q};
  };
  std::array<int, 2> first{}, second{}, first_places{}, second_places{};
  segment(a, b, key.lines[0], first, first_places);
  segment(c, d, key.lines[1], second, second_places);
  key.points = {first[0], first[1], second[0], second[1]};
  key.positions = {first_places[0], first_places[1], second_places[0], second_places[1]};
  key.value = v;
  const int kind = kind_segment_ratios;
  int q = 0;
  if (find_in_segment_ratios(key, 0, q, give_record)) return {result_stored, q, kind};
  reason_rec filed;
  filed.head = reason.head;
  const int record = append_fact(segment_ratios_table::kind, filed, status_new, insertion_positions(key),
                                 [&key](int r) { segment_ratios_table::live(r) = key; });
  return {record != 0 ? result_stored : result_nothing, record, kind};
}

}  // namespace facts
