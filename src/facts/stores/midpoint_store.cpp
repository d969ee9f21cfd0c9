#include <algorithm>

#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/exact_values.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/tables/tried_constructions.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/texts/segment_texts.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

// The consequences of a new midpoint: the midpoint rules (so far the
// triangles whose side it halves), then the midpoints of quadrilaterals and
// the combiners with terms, midpoints, equal segments, ratios, proportions,
// segment sums, segment relations and lengths, in this order; those built
// so far stand in the lists below, the others take their places in them as
// they are built.
constinit store_rec midpoint_store_description = [] {
  store_rec store;
  store.table = &midpoints_table::kind;
  store.known.rerun = rerun_after_shorter::from_status_test;
  store.text = midpoint_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& e = midpoints_table::live(record).ends;
    return std::all_of(e.begin(), e.end(), [&level](int p) { return p <= level.points_count; });
  };
  return store;
}();

// A stored ratio of the two halves surely other than 1, which a midpoint
// contradicts. A stored ratio is never written 1, but the arithmetic may
// leave a ratio of 1 written otherwise (roots nested in roots); that one
// stands beside the midpoint.
bool halves_have_another_ratio(const midpoint_layer_rec& midpoint) {
  segment_ratio_layer_rec key;
  const auto& e = midpoint.ends;
  const auto& x = midpoint.positions;
  key.points = {e[0], e[1], e[1], e[2]};
  key.positions = {x[0], x[1], x[1], x[2]};
  key.lines = {midpoint.line, midpoint.line};
  fill_whole_segment(key);
  int q = 0;
  if (find_in_segment_ratios(key, 0, q, give_record) == 0) return false;
  return exact_values_differ(segment_ratios_table::live(q).value, "1");
}

}  // namespace

store_rec& midpoint_store() { return midpoint_store_description; }

segment_store_result add_midpoint(const midpoint_operands& midpoint, const reason_rec& reason, int budget) {
  const auto& a = midpoint.a;
  const auto& m = midpoint.m;
  const auto& b = midpoint.b;
  const auto& pos_a = midpoint.pos_a;
  const auto& pos_m = midpoint.pos_m;
  const auto& pos_b = midpoint.pos_b;
  const auto& line = midpoint.line;
  const auto& hidden = midpoint.hidden;
  midpoint_judgement_rec out;
  length_records lengths;
  store_call call;
  call.refuse = [&]() -> store_result {
    if (a == b || m == a || m == b || refused_point(a) || refused_point(m) || refused_point(b)) return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    out.mode = hidden ? position_store_unindexed : 0;
    out.length1 = 0;
    int middle = m;
    const bool known = judge_midpoint(a, middle, b, pos_a, pos_m, pos_b, line, out, local.head);
    lengths = {out.length1, out.length2};
    if (known) {
      judgement.verdict = judged::known;
      judgement.found_record = out.kind == kind_midpoints ? out.fact_number : 0;
      judgement.found_kind = out.kind;
      return judgement;
    }
    if (out.key.ends[1] == 0) return pass_up({result_nothing, 0, out.kind});
    if (halves_have_another_ratio(out.key)) {
      state.diagnosis = 1;
      return pass_up({result_nothing, 0, out.kind});
    }
    if (out.kind == kind_segment_lengths)
      return pass_up(add_segment_length({out.key.ends[0], out.key.ends[1], out.value}, local, budget));
    judgement.after[0] = out.mode;
    judgement.after[1] = out.positions[0];
    judgement.after[2] = out.positions[1];
    judgement.hidden = hidden;
    return judgement;
  };
  call.write = [&](int record) { midpoints_table::live(record) = out.key; };
  const store_result stored = run_store(midpoint_store_description, call, reason, budget);
  // A midpoint that a construction brought is not tried as a construction
  // again: the point of the element under trial stands as the one to make.
  auto& aid = aid_state;
  if (stored.result >= result_stored && stored.kind == kind_midpoints && stored.record >= 1 &&
      state.prover_phase == construction_phase && aid.aid_level > 0) {
    auto ends = midpoints_table::live(stored.record).ends;
    const int saved_points = aid.aid_snapshots[aid.aid_level].points_count;
    if (std::any_of(ends.begin(), ends.end(), [saved_points](int p) { return p > saved_points; })) {
      const int element = figure::table_counts.auxiliary_elements_count;
      const auto made = element > 0 ? auxiliary_element_data.auxiliary_elements[element].layers[0].element_points
                                    : std::array<int, 2>{};
      for (int& p : ends)
        if (p != 0 && (p == made[0] || p == made[1])) {
          p = 0;
          break;
        }
      register_point_triple(ends[0], ends[1], ends[2]);
    }
  }
  return {stored, lengths};
}

}  // namespace facts
