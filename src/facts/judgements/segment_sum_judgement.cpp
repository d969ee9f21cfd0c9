/*
 * Decides whether a two-segment relation c1·AB + c2·CD = v is already known and, if it is not,
 * what should be stored for it. judge_segment_sum first puts each segment's ends in line order and
 * merges two identical segments. A relation with one term left becomes a length. Otherwise
 * order_segment_pair puts the pair in canonical form and the coefficients and value are scaled
 * together. The relation then goes to a length, to a ratio or equal-segments test (value "0"), to
 * a reduction by a known length, or to look_up in the segment sums table. The out record carries
 * the mode in and the found record, kind, key and insertion positions out.
 */
#include "facts/judgements/segment_sum_judgement.h"

#include <utility>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/shared_term_elimination.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/solving_in_x.h"
#include "figure/lines.h"

namespace facts {

namespace {

// Zero is recognised by its text alone, so only the exact string "0" counts as zero for is_zero.
const std::string zero = "0";

bool is_zero(const std::string& value) { return value == zero; }

// Compares by subtracting, so two texts that differ but simplify to the same value still match.
bool same_value(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::subtract_value(a, b, arith::simplified, approximate) == zero;
}

// Any value text containing 'F' counts as undefined here. holds_undefined and undefined_answer act
// on this test.
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

// A value that may be absent (empty) over a coefficient.
std::string value_over(const std::string& value, const std::string& coefficient) {
  // An empty value stays empty, so an unknown value is never divided.
  return value.empty() ? value : arith::divide(value, coefficient, arith::simplified);
}

// A segment of the relation: its ends in the order of their positions on
// its line.
struct segment_term {
  // p and q are the two ends, with pos_p and pos_q their positions on `line`.
  int p = 0, q = 0, pos_p = 0, pos_q = 0, line = 0;
};

// Ends are left as given when one is 0 or both are equal, since callers treat that term as
// missing. Line and positions are looked up only when a position is missing, and then the ends are
// swapped so that pos_p < pos_q. Example: A at 5 and B at 2 give p = B, q = A with positions 2 and
// 5.
segment_term resolved(int a, int b, int pos_a, int pos_b, int line) {
  segment_term s{a, b, pos_a, pos_b, line};
  if (a == 0 || b == 0 || a == b) return s;
  if (pos_a == 0 || pos_b == 0) {
    s.line = figure::line_of_two_points(a, b, s.pos_p, s.pos_q);
    if (s.pos_q < s.pos_p) {
      std::swap(s.p, s.q);
      std::swap(s.pos_p, s.pos_q);
    }
  }
  return s;
}

// Slots 0 and 1 of the key's arrays, with the first line.
segment_term first_of(const segment_sum_layer_rec& key) {
  return {key.points[0], key.points[1], key.positions[0], key.positions[1], key.lines[0]};
}
// Slots 2 and 3, with the second line.
segment_term second_of(const segment_sum_layer_rec& key) {
  return {key.points[2], key.points[3], key.positions[2], key.positions[3], key.lines[1]};
}

// The stored length of segment s, or 0; its value into `length`.
int known_length(const segment_term& s, std::string& length) {
  // Asked in test-only mode, so nothing is stored. A nonzero record means the length is known.
  length.clear();
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  judge_segment_length(s.p, s.q, s.pos_p, s.pos_q, s.line, length, record, position, positions, key);
  return record;
}

// The relation is the length of segment s = value: judged with the caller's
// record and mode, the normal form becoming that length.
int judge_as_length(const segment_term& s, const std::string& value, segment_sum_judgement_rec& out) {
  // Works on a copy so that the caller's value is not rewritten by judge_segment_length. The key
  // is then rebuilt as a one-term relation with coefficients "1" and "0", keeping only its head.
  std::string v = value;
  segment_length_layer_rec length;
  const int result = judge_segment_length(s.p, s.q, s.pos_p, s.pos_q, s.line, v, out.record, out.mode,
                                          out.positions, length);
  const auto head = out.key.head;
  out.key = {};
  out.key.head = head;
  out.key.points = {length.points[0], length.points[1], 0, 0};
  out.key.positions = {length.positions[0], length.positions[1], 0, 0};
  out.key.lines = {length.line, 0};
  out.key.coefficients = {"1", zero};
  out.key.value = value;
  out.kind = kind_segment_lengths;
  return result;
}

// One segment's length is known: the relation is the other's length. The
// known one's fact joins the reason.
int reduce_by_known_length(bool first_known, int length_record, const std::string& length,
                           segment_sum_judgement_rec& out, reason_head_rec& reason) {
  add_premise(kind_segment_lengths, length_record, 0, 0, reason);
  const auto& key = out.key;
  const std::string& known_coefficient = key.coefficients[first_known ? 0 : 1];
  const std::string& other_coefficient = key.coefficients[first_known ? 1 : 0];
  // Solves for the other segment. Example: 2·AB + 3·CD = 12 with AB = 3 gives CD = (12 − 2·3)/3 =
  // 2. An empty value stays empty.
  const std::string rest =
      key.value.empty()
          ? key.value
          : arith::divide(arith::subtract(key.value, arith::multiply(known_coefficient, length, arith::simplified),
                                          arith::simplified),
                          other_coefficient, arith::simplified);
  const segment_term other = first_known ? second_of(key) : first_of(key);
  return judge_as_length(other, rest, out);
}

// The relation's normal form has no value "0" and neither length is known:
// the reductions by a known length of either segment.
int try_length_reductions(segment_sum_judgement_rec& out, reason_head_rec& reason, bool& reduced) {
  std::string length;
  // `reduced` stays true whenever a length was found, which tells the caller that the returned
  // result is final.
  reduced = true;
  if (const int first = known_length(first_of(out.key), length))
    return reduce_by_known_length(true, first, length, out, reason);
  if (const int second = known_length(second_of(out.key), length))
    return reduce_by_known_length(false, second, length, out, reason);
  reduced = false;
  return 0;
}

}  // namespace

// segments_on_line_relation gives the canonical order of the four points and a code for how the
// two segments lie. The coefficients are then moved to match that code.
void order_segment_pair(segment_sum_layer_rec& pair, int mode, reason_head_rec& reason) {
  const auto& p = pair.points;
  const auto& s = pair.positions;
  segment_pair_rec ordered;
  int code = 0, premise_flag = 0;
  reason_head_rec premises;
  segments_on_line_relation(p[0], p[1], p[2], p[3], s[0], s[1], s[2], s[3], pair.lines[0], pair.lines[1], ordered,
                            code, premises, premise_flag);
  // The collinearity premises are kept only in mode 0, so a test does not grow the caller's
  // reason.
  if (premise_flag == 1 && mode == 0) merge_premises(premises, reason);
  // The coefficients are copied before `pair` is overwritten.
  const std::string c1 = pair.coefficients[0], c2 = pair.coefficients[1];
  pair.points = ordered.points;
  pair.positions = ordered.positions;
  pair.lines = ordered.lines;
  std::string k1 = c1, k2 = c2;
  switch (code) {
    case segments_apart_exchanged:
    // The segments traded places, so the coefficients trade places too.
    case first_follows_second: k1 = c2; k2 = c1; break;
    case segments_same:
      // Example: 2·AB + 3·AB becomes 5·AB, and the second term is dropped.
      k1 = arith::add(c1, c2, arith::simplified);
      k2 = zero;
      break;
    case second_is_far_end_of_first:
      // In the nested cases, one piece lies in both segments, so that piece carries c1 + c2.
      k2 = arith::add(c1, c2, arith::simplified);
      break;
    case first_is_far_end_of_second:
      k1 = c2;
      k2 = arith::add(c1, c2, arith::simplified);
      break;
    case first_is_near_end_of_second:
      k1 = arith::add(c1, c2, arith::simplified);
      break;
    case second_is_near_end_of_first:
      k1 = arith::add(c1, c2, arith::simplified);
      k2 = c1;
      break;
    default: break;
  }
  // Adjacent pieces with textually equal coefficients join into one segment. Example: c·AB + c·BD
  // becomes c·AD, running from slot 0 to slot 3.
  if ((code == second_follows_first || code == first_follows_second) && c1 == c2) {
    pair.points = {pair.points[0], pair.points[3], 0, 0};
    pair.positions = {pair.positions[0], pair.positions[3], 0, 0};
    k2 = zero;
  }
  if (is_zero(k2)) {
    pair.points[2] = pair.points[3] = 0;
    pair.positions[2] = pair.positions[3] = 0;
    pair.lines[1] = 0;
  }
  // A lone second term is moved to the first place, so a single term always sits first.
  if (is_zero(k1)) {
    pair.points = {pair.points[2], pair.points[3], 0, 0};
    pair.positions = {pair.positions[2], pair.positions[3], 0, 0};
    pair.lines = {pair.lines[1], 0};
    k1 = k2;
    k2 = zero;
  }
  pair.coefficients = {k1, k2};
}

namespace {

// The two segments as a ratio or equal segments, judged on a reason of its
// own so that what they rest on stays out of the relation's reason.
int judge_zero_sum(segment_sum_judgement_rec& out) {
  auto& key = out.key;
  const auto& p = key.points;
  const auto& s = key.positions;
  reason_head_rec scratch;
  // The second coefficient in either text form "-1" or "@1" asks for equal segments. A midpoint
  // answer keeps its own kind.
  if (key.coefficients[0] == "1" && (key.coefficients[1] == "-1" || key.coefficients[1] == "@1")) {
    equal_segments_layer_rec equal;
    int length1 = 0, length2 = 0, kind = 0;
    const int known = judge_equal_segments(p[0], p[1], p[2], p[3], s[0], s[1], s[2], s[3], key.lines[0], key.lines[1],
                                           out.record, out.mode, out.positions, equal, length1, length2, kind, scratch);
    out.kind = kind == kind_midpoints ? kind : kind_equal_segments;
    return known != 0 ? 1 : 0;
  }
  // The first coefficient is scaled to 1 before the ratio is taken. Example: 2·AB − 6·CD = 0 gives
  // coefficients 1 and −3, so the ratio is 3 (AB = 3·CD).
  key.coefficients[1] = arith::divide(key.coefficients[1], key.coefficients[0], arith::simplified);
  key.coefficients[0] = std::string(1, '1');
  std::string ratio = arith::multiply("-1", key.coefficients[1], arith::simplified);
  ratio_judgement_rec judgement;
  judgement.mode = out.mode;
  const bool known = judge_segment_ratio(p[0], p[1], p[2], p[3], s[0], s[1], s[2], s[3], key.lines[0], key.lines[1],
                                         ratio, judgement, scratch);
  out.record = judgement.fact_number;
  out.mode = judgement.mode;
  out.positions = judgement.positions;
  out.kind = judgement.kind == 0 ? kind_segment_ratios : judgement.kind;
  return known ? 1 : 0;
}

// Another sum over the same two segments, record R: the two are solved
// together and the second segment's length is stored.
int solve_with_stored_sum(int stored, segment_sum_judgement_rec& out, reason_head_rec& reason) {
  // The stored sum becomes a premise before the working copy is taken, so the stored length rests
  // on it.
  add_premise(kind_segment_sums, stored, 0, 0, reason);
  reason_rec working;
  copy_premises(reason, working.head);
  const auto& r = segment_sums_table::live(stored);
  const auto& key = out.key;
  std::array<std::string, 4> left;
  const bool solved = arith::eliminate_shared_term({key.coefficients[0], key.coefficients[1], zero, zero, key.value},
                                                   {r.coefficients[0], r.coefficients[1], zero, zero, r.value}, left);
  // A record of 0 tells the caller that there is nothing further to store for the relation itself.
  out.record = 0;
  if (!solved) {
    // The two sums agree only for the x that makes left[3] zero.
    const int result = solve_for_x(left[3], working.head);
    // The result is raised to at least result_stored.
    return result > result_stored ? result : result_stored;
  }
  // When elimination succeeds, the second segment's length is left[3]/left[0] and it is stored
  // without follow-ups.
  add_segment_length({key.points[2], key.points[3], arith::divide(left[3], left[0], arith::simplified)}, working,
                     budget_store_only);
  return 1;
}

// An undefined value in a test is not known, so that nothing (a goal
// above all) rests on it; elsewhere there is nothing to store.
int undefined_answer(int entry_mode, segment_sum_judgement_rec& out) {
  out.record = 0;
  // The test-only and unindexed lookups report "not known". Any other mode reports 1, so the
  // caller stores nothing.
  return entry_mode == position_test_only || entry_mode == position_store_unindexed ? 0 : 1;
}

bool holds_undefined(const segment_sum_layer_rec& key) {
  return undefined(key.coefficients[0]) || undefined(key.coefficients[1]) || undefined(key.value);
}

int look_up(int entry_mode, segment_sum_judgement_rec& out, reason_head_rec& reason) {
  auto& key = out.key;
  if (holds_undefined(key)) return undefined_answer(entry_mode, out);
  const bool test_only = entry_mode == position_test_only;
  out.kind = kind_segment_sums;
  int q = 0;
  // On a miss, q holds the order-0 insertion position, which is used further down.
  if (segment_sums_table::find(key, 0, q, give_record)) {
    const auto& r = segment_sums_table::live(q);
    // An empty query value matches any stored value.
    if (same_value(key.coefficients[0], r.coefficients[0]) && same_value(key.coefficients[1], r.coefficients[1]) &&
        (key.value.empty() || same_value(key.value, r.value))) {
      out.record = q;
      return 1;
    }
    // A differing sum over the same segments is used for solving only outside test mode.
    if (test_only) return 0;
    return solve_with_stored_sum(q, out, reason);
  }
  const int position = q;
  bool reduced = false;
  const segment_sum_judgement_rec before = out;
  const int result = try_length_reductions(out, reason, reduced);
  if (reduced) return result;
  out = before;
  // A zero value may be held as a stored ratio. Here the ratio's premises join the caller's reason
  // directly.
  if (key.value == zero) {
    std::string ratio = arith::divide(arith::multiply("-1", key.coefficients[1], arith::simplified),
                                      key.coefficients[0], arith::simplified);
    ratio_judgement_rec judgement;
    judgement.mode = position_test_only;
    const auto& p = key.points;
    const auto& s = key.positions;
    if (judge_segment_ratio(p[0], p[1], p[2], p[3], s[0], s[1], s[2], s[3], key.lines[0], key.lines[1], ratio,
                            judgement, reason))
      return 1;
  }
  if (test_only) {
    out.record = 0;
    return 0;
  }
  // For a new sum, `mode` takes the order-0 position and `positions` take those of orders 1 to 3.
  // The returned 0 asks the caller to store the sum.
  out.record = 0;
  out.mode = position;
  for (int order = 1; order <= 3; ++order) segment_sums_table::find(key, order, out.positions[order - 1], give_position);
  return 0;
}

}  // namespace

int judge_segment_sum(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                      const std::string& c1, const std::string& c2, const std::string& v,
                      segment_sum_judgement_rec& out, reason_head_rec& reason) {
  out.key = {};
  out.positions = {};
  out.kind = 0;
  // The entry mode is kept because `mode` is reused as a position on output.
  // position_normal_form_only is read as 0 after this point.
  const int entry_mode = out.mode;
  if (out.mode == position_normal_form_only) out.mode = 0;

  segment_term s1 = resolved(a, b, pos_a, pos_b, line1);
  segment_term s2 = resolved(c, d, pos_c, pos_d, line2);
  std::string k1 = c1, k2 = c2;
  // The same segment in both terms: the coefficients are added. If they cancel, the term vanishes,
  // so 2·AB − 2·AB = 0 returns 1 with record 0.
  if (s1.p == s2.p && s1.q == s2.q) {
    k1 = arith::add(k1, k2, arith::simplified);
    k2 = zero;
    s2 = {};
    if (is_zero(k1)) s1 = {};
  }

  // One term left: a length.
  if (!is_zero(k1) && (is_zero(k2) || s2.p == s2.q)) return judge_as_length(s1, value_over(v, k1), out);
  if (is_zero(k1) && (!is_zero(k2) || s1.p == s1.q)) return judge_as_length(s2, value_over(v, k2), out);
  if (is_zero(k1) && is_zero(k2) && is_zero(v)) {
    out.record = 0;
    return 1;
  }

  auto& key = out.key;
  key.points = {s1.p, s1.q, s2.p, s2.q};
  key.positions = {s1.pos_p, s1.pos_q, s2.pos_p, s2.pos_q};
  key.lines = {s1.line, s2.line};
  key.coefficients = {k1, k2};
  order_segment_pair(key, out.mode, reason);
  key.value = v;
  // A relation already in normal form is looked up as it stands, with no scaling.
  if (entry_mode == position_store_unindexed) {
    out.mode = 0;
    return look_up(entry_mode, out, reason);
  }

  if (is_zero(key.coefficients[0])) return 0;
  if (holds_undefined(key)) return undefined_answer(entry_mode, out);
  std::string factor;
  std::string unused3 = zero, unused4 = zero;
  arith::normalize_coefficients(key.coefficients[0], key.coefficients[1], unused3, unused4, factor, arith::simplified);
  // The value is divided by the same factor as the coefficients, so the equation holds.
  if (!key.value.empty() && !factor.empty()) key.value = arith::divide(key.value, factor, arith::simplified);

  // Ordering can join the pieces into one term, and that term is then a length.
  if (!key.value.empty() && is_zero(key.coefficients[1])) {
    const std::string value = arith::divide(key.value, key.coefficients[0], arith::simplified);
    return judge_as_length(first_of(key), value, out);
  }
  if (key.value == zero) return judge_zero_sum(out);
  if (!key.value.empty()) {
    bool reduced = false;
    const int result = try_length_reductions(out, reason, reduced);
    if (reduced) return result;
  } else if (is_zero(key.coefficients[1])) {
    return judge_as_length(first_of(key), std::string(), out);
  }
  return look_up(entry_mode, out, reason);
}

}  // namespace facts
