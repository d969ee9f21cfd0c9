/*
 * Judges whether the ratio of two segments is known and, when it is not, where it would be filed.
 * The two segments are put in the normal form their line relation gives, and the asked value is
 * rewritten to that form. The answer is then sought in turn among stored ratios (through a
 * packed-key index when it answers), midpoints and equal segments for a ratio of one, and the
 * lengths of the two segments and of their whole. In a test nothing is filed; with mode 0 the
 * premises found go to `reason`, and a single known length can turn the ratio into the other
 * length to store.
 */
#include "facts/judgements/ratio_judgement.h"

#include <array>
#include <cstdint>
#include <utility>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/unknown_equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/flat_key_table.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_transforms.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"

namespace facts {

namespace {

constexpr const char* unknown = "y";

bool holds(const std::string& value, char c) { return value.find(c) != std::string::npos; }

std::string sub_by_code(int code, std::string x) {
  std::string y;
  ratio_value_by_code_sub(code, x, y);
  return y;
}

// The unknown ratio as each relation code rewrites it, worked out once:
// every ratio asked in a test starts from it.
const std::string& unknown_by_code(int code) {
  static const std::array<std::string, second_is_near_end_of_first + 1> forms = [] {
    std::array<std::string, second_is_near_end_of_first + 1> f;
    for (int c = 0; c < static_cast<int>(f.size()); ++c) f[c] = sub_by_code(c, unknown);
    return f;
  }();
  return forms[code];
}

// Rewrites a value in the key's form back to the asked pair's form, as the same-segment case does
// with 1.
std::string add_by_code(int code, std::string x) {
  std::string y;
  ratio_value_by_code_add(code, x, y);
  return y;
}

struct known_length {
  int record = 0;
  std::string value;
};

// A zero point gives no length; the value is cleared when no record is found, so a value never
// comes without its record.
known_length length_of(int p, int q, int pos_p, int pos_q, int line) {
  known_length known;
  if (p == 0 || q == 0) return known;
  int position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  judge_segment_length(p, q, pos_p, pos_q, line, known.value, known.record, position, positions, key);
  if (known.record == 0) known.value.clear();
  return known;
}

// The key of equal segments that the two segments of `key` would have.
equal_segments_layer_rec equal_segments_key(const segment_ratio_layer_rec& key) {
  equal_segments_layer_rec equal;
  equal.points = key.points;
  equal.positions = key.positions;
  equal.lines = key.lines;
  // AB = CD on one line with C between A and B holds exactly when AC = BD, so overlapping segments
  // are keyed apart: positions 1, 5, 3, 7 (AB = CD = 4) become 1, 3 and 5, 7 (AC = BD = 2).
  if (equal.lines[0] == equal.lines[1] && equal.positions[2] < equal.positions[1]) {
    std::swap(equal.points[1], equal.points[2]);
    std::swap(equal.positions[1], equal.positions[2]);
  }
  return equal;
}

// v from a ratio the lengths give: the unknown solved when asked for.
void take_ratio(std::string& v, std::string& value, const std::string& ratio) {
  // Only an asked value still holding the unknown gives v; the key's value takes the ratio in
  // every case.
  if (holds(value, 'y')) v = arith::solve_equation_for_unknown(value, ratio, unknown);
  value = ratio;
}

// Order 0's key of a ratio, its segments' and its whole's six ends, packed
// in one word a byte each (every point number lies below 256).
std::uint64_t packed_ratio_key(const segment_ratio_layer_rec& r) {
  std::uint64_t packed = 0;
  for (int point : r.points) packed = packed << 8 | static_cast<std::uint8_t>(point);
  for (int point : r.whole) packed = packed << 8 | static_cast<std::uint8_t>(point);
  return packed;
}

// Ratios are tested by the million in the chains of proportions.
often_filed_key_index<segment_ratios_table> ratios_by_key;

// Order 0 looked up for the key's record: -1 found with the record in `q`,
// 0 not (`q` then means nothing).
int find_ratio_record(const segment_ratio_layer_rec& key, int& q) {
  // A key with no first point, or an index that cannot answer for the table's present count, falls
  // back to the table's own bisection.
  if (key.points[0] < 1 || !ratios_by_key.answers(segment_ratios_traits::count(), packed_ratio_key))
    return segment_ratios_table::find(key, 0, q, give_record);
  const int* record = ratios_by_key.records.find(packed_ratio_key(key));
  if (!record) return 0;
  q = *record;
  return -1;
}

}  // namespace

int find_in_segment_ratios(const segment_ratio_layer_rec& key, int order, int& q, int position_flag) {
  return segment_ratios_table::find(key, order, q, position_flag);
}

int find_in_equal_segments(const equal_segments_layer_rec& key, int order, int& q, int position_flag) {
  return equal_segments_table::find(key, order, q, position_flag);
}

// The reasons gathered in `scratch` are dropped; the premises are rebuilt from the fact the
// judgement names, two length records or one stored fact.
std::optional<segment_ratio_found_rec> known_segment_ratio(int p0, int p1, int q0, int q1) {
  ratio_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec scratch;
  std::string value;
  if (!judge_segment_ratio(p0, p1, q0, q1, 0, 0, 0, 0, 0, 0, value, out, scratch)) return std::nullopt;
  // A value holding 'F' counts as unknown here.
  if (value.empty() || value.find('F') != std::string::npos) return std::nullopt;
  segment_ratio_found_rec found;
  found.value = value;
  if (out.kind == kind_segment_lengths)
    add_premise(out.kind, out.length1, out.length2, 0, found.premises);
  else
    add_premise(out.kind, out.fact_number, 0, 0, found.premises);
  reason_depth(found.premises);
  return found;
}

bool judge_segment_ratio(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                         std::string& v, ratio_judgement_rec& out, reason_head_rec& reason, bool keep_code) {
  const int mode = out.mode;
  // Test-only covers the modes from position_test_only down to just above
  // position_normal_form_only, position_skip_normal_form among them.
  const bool test_only = mode <= position_test_only && mode > position_normal_form_only;
  out.fact_number = out.length1 = out.length2 = out.kind = 0;
  out.positions = {};
  out.key = {};
  segment_ratio_layer_rec& key = out.key;

  // In a test the asked value is ignored, so the search answers with whatever value is stored.
  std::string w = (v.empty() || test_only) ? std::string(unknown) : v;
  segment_pair_rec pair;
  int code = 0;
  if (mode == 0) {
    // Only a ratio to be stored takes the premises of its ends' derived
    // collinearity.
    int premise_flag = 0;
    reason_head_rec premises;
    segments_on_line_relation(a, b, c, d, pos_a, pos_b, pos_c, pos_d, line1, line2, pair, code, premises, premise_flag);
    if (premise_flag == 1) merge_premises(premises, reason);
  } else {
    segments_on_line_relation(a, b, c, d, pos_a, pos_b, pos_c, pos_d, line1, line2, pair, code);
  }
  key.points = pair.points;
  key.positions = pair.positions;
  key.lines = pair.lines;
  // Without keep_code every code above segments_same is filed as second_follows_first, and the
  // others as 0.
  key.position_code = keep_code ? code : (code > segments_same ? second_follows_first : 0);
  // An empty or "0" asked value leaves the key's value as it was cleared.
  if (w == unknown)
    key.value = unknown_by_code(code);
  else if (!w.empty() && w != "0")
    key.value = sub_by_code(code, w);
  if (code > segments_same) fill_whole_segment(key);
  // The caller asked for the normal form only; the key stands built and nothing is looked up.
  if (mode == position_normal_form_only) return false;

  const bool same_segment = key.points[0] == key.points[2] && key.points[1] == key.points[3];
  if (same_segment) {
    v = add_by_code(code, "1");
    return true;
  }
  // A value holding 'F' answers known outside a test, so nothing is stored, and unknown in a test.
  if (holds(key.value, 'F')) return !test_only;

  int q = 0;
  const bool found = find_ratio_record(key, q);
  if (found) {
    out.fact_number = q;
    const auto& stored = segment_ratios_table::live(q);
    if (holds(key.value, 'y')) {
      v = arith::solve_equation_for_unknown(key.value, stored.value, unknown);
      // A stored value the asked one cannot match: in mode 0 it counts as known with no fact, so
      // nothing is stored; in other modes it is unknown.
      if (holds(v, 'F')) {
        if (mode != 0) return false;
        out.fact_number = 0;
        return true;
      }
    } else if (stored.value != key.value && stored.spare_text != key.value) {
      out.fact_number = 0;
    }
    if (mode != position_store_unindexed) {
      out.kind = kind_segment_ratios;
      // The key becomes the stored record, or an empty one when its value differs, and its head is
      // cleared.
      key = out.fact_number == 0 ? segment_ratio_layer_rec{} : stored;
      key.head = {};
      return true;
    }
    // An unindexed store goes on with the stored value to the insertion positions below.
    key.value = stored.value;
  } else if (mode != position_store_unindexed) {
    // A ratio of one: the halves of a whole, or two equal segments.
    if (holds(key.value, 'y') || key.value == "1") {
      if (code > segments_same) {
        midpoint_layer_rec midpoint;
        // The whole's ends with the shared point between them, as a midpoint record keeps them.
        midpoint.ends = {key.points[0], key.points[1], key.points[3]};
        int m = 0;
        if (midpoints_table::find(midpoint, 0, m, give_record)) {
          out.kind = kind_midpoints;
          out.fact_number = m;
          key.value = "1";
          v = add_by_code(code, "1");
          return true;
        }
        // A ratio of exactly one with no midpoint stored is filed as a midpoint, under
        // kind_midpoints.
        if (key.value == "1") {
          out.kind = kind_midpoints;
          return false;
        }
      }
      int e = 0;
      if (find_equal_segments_by_ends(equal_segments_key(key).points, e)) {
        out.kind = kind_equal_segments;
        out.fact_number = e;
        if (holds(key.value, 'y')) v = arith::solve_equation_for_unknown(key.value, "1", unknown);
        return true;
      }
      if (key.value == "1") {
        out.kind = kind_equal_segments;
        return false;
      }
    }

    // Lengths of the segments and of the whole.
    const auto& p = key.points;
    const auto& x = key.positions;
    const known_length l1 = length_of(p[0], p[1], x[0], x[1], key.lines[0]);
    const known_length l2 = length_of(p[2], p[3], x[2], x[3], key.lines[1]);
    known_length lw;
    if (code >= second_follows_first) lw = length_of(key.whole[0], key.whole[1], key.whole_positions[0],
                                                     key.whole_positions[1], key.whole_line);
    out.kind = kind_segment_lengths;
    const auto from_lengths = [&](const known_length& first, const known_length& second, const std::string& ratio,
                                  bool known_even_undefined) {
      take_ratio(v, key.value, ratio);
      add_premise(kind_segment_lengths, first.record, second.record, 0, reason);
      out.length1 = first.record;
      out.length2 = second.record;
      out.fact_number = 0;
      // In a test an undefined ratio answers unknown unless known_even_undefined is set, which
      // only the whole-minus-second case passes.
      return known_even_undefined || !(test_only && holds(v, 'F'));
    };
    if (l1.record && l2.record)
      return from_lengths(l1, l2, arith::divide(l1.value, l2.value, arith::simplified), false);
    if (l1.record && lw.record) {
      // First and whole: lengths 2 and 5 give part 2/5, then (2/5)/(3/5) = 2/3, the first over the
      // rest.
      const std::string part = arith::divide(l1.value, lw.value, arith::simplified);
      return from_lengths(l1, lw, arith::divide(part, arith::subtract("1", part, arith::simplified), arith::simplified),
                          false);
    }
    // Second and whole: whole 5 and second 3 give 5/3 - 1 = 2/3.
    if (l2.record && lw.record)
      return from_lengths(
          l2, lw, arith::subtract(arith::divide(lw.value, l2.value, arith::simplified), "1", arith::simplified), true);

    // In mode 0 one known length turns the key into the other length to store, and false is
    // returned.
    if (mode == 0 && (l1.record || l2.record || lw.record)) {
      const std::string r = sub_by_code(code, w);
      // First known: the key takes the second segment with length l1 / r; 6 and r = 2/3 give 9.
      if (l1.record) {
        add_premise(kind_segment_lengths, l1.record, 0, 0, reason);
        key.points[0] = key.points[2];
        key.points[1] = key.points[3];
        key.positions[0] = key.positions[2];
        key.positions[1] = key.positions[3];
        key.lines[0] = key.lines[1];
        key.value = arith::divide(l1.value, r, arith::simplified);
        out.length1 = l1.record;
      } else if (l2.record) {
        add_premise(kind_segment_lengths, l2.record, 0, 0, reason);
        // Second known: the first is l2 times r; 9 and 2/3 give 6.
        key.value = arith::multiply(l2.value, r, arith::simplified);
        out.length1 = l2.record;
      } else {
        add_premise(kind_segment_lengths, lw.record, 0, 0, reason);
        // Whole known: the first is lw r / (r + 1); 10 and 2/3 give 4.
        key.value = arith::divide(arith::multiply(lw.value, r, arith::simplified),
                                  arith::add(r, "1", arith::simplified), arith::simplified);
        out.length1 = lw.record;
      }
      return false;
    }
    out.kind = kind_segment_ratios;
    if (test_only) return false;
  }

  // Where a new ratio goes in.
  find_in_segment_ratios(key, 0, out.mode, give_position);
  for (int order = 1; order <= 3; ++order) find_in_segment_ratios(key, order, out.positions[order - 1], give_position);
  // Looked up only: a ratio found with another value is known.
  return found && out.fact_number == 0;
}

}  // namespace facts
