#include <algorithm>
#include <utility>

#include "arith/add.h"
#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/coincidences.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_texts.h"
#include "figure/points.h"
#include "facts/stores/value_conflict.h"
#include "resources/theorem_list.h"

namespace facts {

namespace {

bool older_points(std::initializer_list<int> points, const aid_snapshot_rec& level) {
  return std::all_of(points.begin(), points.end(), [&level](int p) { return p <= level.points_count; });
}

// A length of 0: its two ends are one point. The store lets such a length
// through only where the figure draws its ends together.
int record_coincidence(int record, int) {
  const auto& r = segment_lengths_table::live(record);
  if (r.value != "0") return result_stored;
  reason_rec reason;
  reason.head = r.head;
  reason.head.sort_slots = {};
  reason.head.premise_count = 0;
  reason.head.premises = {};
  add_premise(kind_segment_lengths, record, 0, 0, reason.head);
  reason.head.rule = resources::rule_none;
  int coincidence = 0;
  return find_or_add_coincidence(r.points[0], r.points[1], coincidence, reason);
}

// The consequences of a new length: the regular-polygon lengths and the
// triangle and quadrilateral rules (`regular_polygon_lengths`,
// `length_consequences`), then the combiners with lengths on its line,
// midpoints, ratios, proportions, equal segments, terms, segment relations
// and sums, in this order; those built so far stand in the list below, the
// others take their places in it as they are built. The length is marked
// combined only once all of them went on.
constinit store_rec length_store_description = [] {
  store_rec store;
  store.table = &segment_lengths_table::kind;
  store.consequences = consequence_style::rules_then_combiners_flagged_after;
  store.known.rerun = rerun_after_shorter::from_status_test;
  store.known.replaces_pair_reasons = true;
  // A length found again while auxiliary points are tried still keeps the
  // shorter reason.
  store.known.in_construction_phase = true;
  store.first_rule_lowers_budget = true;
  store.text = length_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& p = segment_lengths_table::live(record).points;
    return older_points({p[0], p[1]}, level);
  };
  store.after_report = record_coincidence;
  return store;
}();

// The stored value and v as they are compared: values shown with roots
// through their squares.
std::pair<std::string, std::string> compared_values(const segment_length_layer_rec& stored, const std::string& v) {
  if (!arith::has_double_byte_char(v) && !arith::has_double_byte_char(stored.current_value))
    return {stored.current_value, v};
  int approximate = 0;
  return {stored.squared_value, arith::multiply_value(v, v, arith::simplified, approximate)};
}

}  // namespace

bool other_length_value(int record, const std::string& value) {
  const auto& stored = segment_lengths_table::live(record);
  if (stored.current_value == value) return false;
  const auto [old_value, new_value] = compared_values(stored, value);
  int approximate = 0;
  return old_value != new_value && arith::subtract_value(old_value, new_value, arith::simplified, approximate) != "0";
}

store_rec& segment_length_store() { return length_store_description; }

store_result add_segment_length(const length_operands& length, const reason_rec& reason, int budget) {
  const auto& a = length.a;
  const auto& b = length.b;
  const auto& v = length.value;
  const auto& pos_a = length.pos_a;
  const auto& pos_b = length.pos_b;
  const auto& line = length.line;
  segment_length_layer_rec key;
  std::array<int, 3> positions{};
  store_call call;
  call.refuse = [&]() -> store_result {
    if (refused_value(v) || a == b || refused_point(a) || refused_point(b)) return {result_nothing};
    // A length of 0 between two points the figure draws apart contradicts
    // the figure: what gave it is not so, and the two points are not made
    // one.
    if (v == "0" && !figure::drawn_together(a, b)) return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec&) {
    judgement_rec judgement;
    std::string value = v;
    int record = 0, position = 0;
    if (judge_segment_length(a, b, pos_a, pos_b, line, value, record, position, positions, key) != 0) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_segment_lengths;
      return judgement;
    }
    judgement.after[0] = position;
    for (int order = 1; order <= 3; ++order) judgement.after[order] = positions[order - 1];
    return judgement;
  };
  call.check_value = [&](int record, int budget_now) {
    const auto& stored = segment_lengths_table::live(record);
    if (stored.current_value == v) return result_nothing;
    reason_rec copy = reason;
    const auto [old_value, new_value] = compared_values(stored, v);
    return check_value_conflict(old_value, new_value, kind_segment_lengths, record, copy.head, budget_now);
  };
  call.other_value = [&](int record) { return other_length_value(record, v); };
  call.write = [&](int record) {
    auto& r = segment_lengths_table::live(record);
    r = key;
    r.value = r.current_value = v;
    int approximate = 0;
    r.squared_value = arith::multiply_value(v, v, arith::simplified, approximate);
  };
  return run_store(length_store_description, call, reason, budget);
}

}  // namespace facts
