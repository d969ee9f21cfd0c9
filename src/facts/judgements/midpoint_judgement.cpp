/*
 * Decides whether M is known as the midpoint of AB. The three points go into a key in line order.
 * If M lies between A and B, the lengths of the two halves and of the whole are asked in tests and
 * may prove the fact; otherwise the midpoints table decides. While the prover runs forward, a new
 * midpoint with one known length is handed back as a length fact to store instead. Failing that,
 * insertion positions for a store come back in `out`. With M 0, a stored midpoint of AB is
 * searched for.
 */
#include "facts/judgements/midpoint_judgement.h"

#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/lines.h"

namespace facts {

namespace {

constexpr int forward_proving = 1;

struct known_length {
  int record = 0;
  std::string value;
};

// A test-only look-up of the key's segment between ends i and j. The value is kept only when a
// record stands behind it.
known_length length_of(const midpoint_layer_rec& key, int i, int j) {
  known_length known;
  int position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec length;
  judge_segment_length(key.ends[i], key.ends[j], key.positions[i], key.positions[j], key.line, known.value,
                       known.record, position, positions, length);
  if (known.record == 0) known.value.clear();
  return known;
}

// Example: pos_a 9 and pos_b 4 reverse the order, giving ends (b, m, a) and positions (4, pos_m,
// 9), so the ends always rise along the line.
void fill(midpoint_layer_rec& key, int a, int m, int b, int pos_a, int pos_m, int pos_b, int line) {
  if (pos_a >= pos_b)
    key.ends = {b, m, a}, key.positions = {pos_b, pos_m, pos_a};
  else
    key.ends = {a, m, b}, key.positions = {pos_a, pos_m, pos_b};
  key.line = line;
}

std::string doubled(const std::string& value) {
  int approximate = 0;
  return arith::multiply_value("2", value, arith::simplified, approximate);
}

}  // namespace

bool halves_in_line_order(int pos_a, int pos_m, int pos_b) {
  return (pos_a < pos_m && pos_m < pos_b) || (pos_b < pos_m && pos_m < pos_a);
}

bool judge_midpoint(int a, int& m, int b, int pos_a, int pos_m, int pos_b, int line, midpoint_judgement_rec& out,
                    reason_head_rec& reason) {
  // length1 and mode carry requests in and results out, so both are read before the outputs are
  // reset.
  const int length_request = out.length1;
  const int mode = out.mode;
  // Any mode in (-5000, -1000] counts as a test, including position_normal_form_only.
  const bool test_only = mode <= position_test_only && mode > position_store_unindexed;
  out.fact_number = out.length2 = 0;
  out.length1 = length_request < 0 ? 0 : length_request;
  out.positions = {};
  out.value.clear();
  if (figure::table_counts.midpoints_count == 0 && mode == position_test_only) return false;
  out.key = {};
  midpoint_layer_rec& key = out.key;

  if (line != 0 && state.prover_phase != construction_phase) {
    fill(key, a, m, b, pos_a, pos_m, pos_b, line);
  } else {
    int pa = 0, pb = 0, pa2 = 0, pm = 0;
    const int ab = (a != 0 && b != 0) ? figure::line_of_two_points(a, b, pa, pb) : 0;
    const int am = (a != 0 && m != 0) ? figure::line_of_two_points(a, m, pa2, pm) : 0;
    if (ab != 0 && am != 0) {
      // If A, B and M are not on one line, a test answers false and any other call answers true,
      // so nothing is stored.
      if (ab != am) return !test_only;
      fill(key, a, m, b, pa, pm, pb, ab);
    } else if (m != 0 || ab == 0) {
      return false;
    } else {
      fill(key, a, 0, b, pa, 0, pb, ab);
      midpoint_layer_rec partial = key;
      int q = 0;
      // The midpoint of AB: the first and last columns of order 2 lead.
      for (int r = 1; r <= figure::table_counts.midpoints_count && q == 0; ++r) {
        const auto& stored = midpoints_table::live(r);
        if (stored.ends[0] == partial.ends[0] && stored.ends[2] == partial.ends[2]) q = r;
      }
      if (q == 0) return false;
      key = midpoints_table::live(q);
      key.head = {};
      m = key.ends[1];
      out.fact_number = q;
      return true;
    }
  }

  const bool look_up_only = mode == position_store_unindexed;
  // A request for the normal form stops here with the key filled in, answering false.
  if (!look_up_only && length_request == midpoint_normal_form_only) return false;
  // A point the line's order puts outside its ends halves nothing: it is
  // neither stored nor turned into a length. The cleared key tells the
  // store so.
  if (!halves_in_line_order(key.positions[0], key.positions[1], key.positions[2])) {
    key = {};
    return false;
  }
  known_length l1, l2, l3;
  // The three lengths are the halves AM and MB and the whole AB. Equal halves, or a half that
  // doubled equals the whole, prove the midpoint: a half of "3" doubles to "6", which matches a
  // whole of "6".
  if (!look_up_only && length_request != midpoint_skip_lengths) {
    l1 = length_of(key, 0, 1);
    l2 = length_of(key, 1, 2);
    l3 = length_of(key, 0, 2);
    out.kind = kind_segment_lengths;
    const auto known_by = [&](const known_length& x, const known_length& y) {
      out.length1 = x.record;
      out.length2 = y.record;
      return true;
    };
    if (l1.record && l2.record && l1.value == l2.value) return known_by(l1, l2);
    if (l1.record && l3.record && doubled(l1.value) == l3.value) return known_by(l1, l3);
    if (l2.record && l3.record && doubled(l2.value) == l3.value) return known_by(l2, l3);
  }

  out.kind = kind_midpoints;
  int q = 0;
  if (midpoints_table::find(key, 0, q, give_record)) {
    out.fact_number = q;
    m = key.ends[1];
    return true;
  }

  // Forward proving turns a new midpoint into another segment's length. A known AM gives MB the
  // same value, with the key's first two ends shifted to M and B. A known MB gives AM its value,
  // and a known AB of "10" makes AM "5". The premise is added only when length1 came in
  // non-negative.
  if (state.prover_phase == forward_proving) {
    const auto to_length = [&](const known_length& used, const std::string& value) {
      out.kind = kind_segment_lengths;
      out.length1 = used.record;
      out.value = value;
      if (length_request >= 0) add_premise(kind_segment_lengths, used.record, 0, 0, reason);
      return false;
    };
    if (l1.record) {
      key.ends[0] = key.ends[1];
      key.ends[1] = key.ends[2];
      key.positions[0] = key.positions[1];
      key.positions[1] = key.positions[2];
      return to_length(l1, l1.value);
    }
    if (l2.record) return to_length(l2, l2.value);
    if (l3.record) {
      int approximate = 0;
      return to_length(l3, arith::divide_value(l3.value, "2", arith::simplified, approximate));
    }
  }

  // A test ends here. Otherwise the order-0 insertion position goes into mode, and those of orders
  // 1 and 2 into positions.
  if (test_only) return false;
  midpoints_table::find(key, 0, out.mode, give_position);
  for (int order = 1; order <= 2; ++order) midpoints_table::find(key, order, out.positions[order - 1], give_position);
  return false;
}

}  // namespace facts
