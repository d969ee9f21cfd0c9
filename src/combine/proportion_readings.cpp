#include "combine/proportion_readings.h"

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
  const auto meets = [](int code) { return code == 3 || code == 5; };
  return meets(codes[0]) && meets(codes[1]);
}

arrangement arrangement_led_by(int q) {
  static constexpr std::array<arrangement, 4> readings{{{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}}};
  return readings[q];
}

bool same_segment_either_way(const segment_rec& a, const segment_rec& b) {
  return a.p >= 1 && ((a.p == b.p && a.q == b.q) || (a.p == b.q && a.q == b.p));
}

int known_length(const segment_rec& s, std::string& value) {
  value.clear();
  if (s.p < 1 || s.q < 1) return 0;
  int record = 0, position = facts::position_test_only;
  std::array<int, 3> positions{};
  facts::segment_length_layer_rec key;
  facts::judge_segment_length(s.p, s.q, s.pos_p, s.pos_q, s.line, value, record, position, positions, key);
  if (record == 0) value.clear();
  return record;
}

std::vector<int> proportions_leading_with(int p, int q, int column) {
  // The segment the column compares after its leading one.
  static constexpr std::array<int, 6> next{1, 2, 3, 0, 5, 4};
  const auto key = [&](int bound) {
    facts::proportion_layer_rec k;
    k.ends[2 * column] = p;
    k.ends[2 * column + 1] = q;
    k.ends[2 * next[column]] = bound;
    return k;
  };
  return records_in_range<facts::proportional_segments_table>(key(facts::sort_key_low), key(facts::sort_key_high),
                                                              column, [](int) { return true; });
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
