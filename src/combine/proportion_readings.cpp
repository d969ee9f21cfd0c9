/*
 * Reads stored proportions for the combiners: segment k comes from the record's ends and positions
 * at 2k and 2k+1 and its line at k. The arrangement table gives the four readings of a/b = c/d
 * that keep it true, so any slot can lead. Lengths are found by a test-only judgement, and
 * proportions by bisecting the sorted column that holds the wanted segment. Derived proportions
 * are packed back into the same layout for the store.
 */
#include "combine/proportion_readings.h"

#include <utility>

#include "combine/combination_protocol.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"

namespace combine {

segment_rec proportion_segment(int proportion, int k) {
  const auto& r = facts::proportional_segments_table::live(proportion);
  return {r.ends[2 * k], r.ends[2 * k + 1], r.positions[2 * k], r.positions[2 * k + 1], r.lines[k]};
}

bool in_three_point_form(int proportion) {
  const auto& codes = facts::proportional_segments_table::live(proportion).position_codes;
  // The proportion is in three-point form only when the first two position codes are both 3 or 5.
  const auto meets = [](int code) { return code == 3 || code == 5; };
  return meets(codes[0]) && meets(codes[1]);
}

arrangement arrangement_led_by(int q) {
  // Each reading keeps the proportion true: {1,0,3,2} inverts both ratios, {2,3,0,1} swaps them,
  // and {3,2,1,0} does both. q must be 0 to 3.
  static constexpr std::array<arrangement, 4> readings{{{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}}};
  return readings[q];
}

bool same_segment_either_way(const segment_rec& a, const segment_rec& b) {
  // A segment without a first end never matches, not even another segment without ends.
  return a.p >= 1 && ((a.p == b.p && a.q == b.q) || (a.p == b.q && a.q == b.p));
}

int known_length(const segment_rec& s, std::string& value) {
  value.clear();
  if (s.p < 1 || s.q < 1) return 0;
  // position_test_only makes the judgement look without storing. A record of 0 means no length,
  // and the value is then cleared so callers see an empty string.
  int record = 0, position = facts::position_test_only;
  std::array<int, 3> positions{};
  facts::segment_length_layer_rec key;
  facts::judge_segment_length(s.p, s.q, s.pos_p, s.pos_q, s.line, value, record, position, positions, key);
  if (record == 0) value.clear();
  return record;
}

std::vector<int> proportions_leading_with(int p, int q, int column) {
  std::vector<int> records;
  append_proportions_leading_with(p, q, column, records);
  return records;
}

void append_proportions_leading_with(int p, int q, int column, std::vector<int>& records) {
  using table = facts::proportional_segments_table;
  const std::pair<int, int> wanted(p, q);
  const auto leading = [column](int record) {
    const auto& ends = table::live(record).ends;
    return std::pair<int, int>(ends[2 * column], ends[2 * column + 1]);
  };
  const auto record_at = [column](int position) { return table::sort_slot(position, column); };
  // Every point number lies below sort_key_high, so that the records led by
  // PQ stand side by side in the column: one bisection finds where they
  // start, a walk where they end.
  const auto compare = [&](int record) { return wanted <= leading(record) ? 1 : -1; };
  const facts::search_start start = facts::proportional_segments_traits::start(column);
  int first = 0;
  facts::bisect_sort_column(facts::proportional_segments_traits::count(), start.low, start.skip_empty, record_at,
                            compare, first, facts::give_position);
  // The walk starts one past the position the bisection gives and stops at the first record led by
  // another pair; positions holding a record below 1 are passed over.
  for (int position = first + 1; position <= facts::proportional_segments_traits::count(); ++position) {
    const int record = record_at(position);
    if (leading(record) != wanted) break;
    if (record >= 1) records.push_back(record);
  }
}

int store_proportion(const std::array<segment_rec, 4>& s, const facts::reason_rec& reason, int shown_as_products,
                     int budget) {
  facts::proportion_operands operands;
  for (int k = 0; k < 4; ++k) {
    operands.points[2 * k] = s[k].p;
    operands.points[2 * k + 1] = s[k].q;
    operands.positions[2 * k] = s[k].pos_p;
    operands.positions[2 * k + 1] = s[k].pos_q;
    operands.lines[k] = s[k].line;
  }
  operands.product_form = shown_as_products;
  return facts::add_proportional_segments(operands, reason, budget).result;
}

}  // namespace combine
