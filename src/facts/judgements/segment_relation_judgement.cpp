/*
 * Decides whether c1·AB + c2·CD + c3·EF = v is known and builds the normal form that would be
 * stored. normalize_segment_relation places each term on its line and merges a segment written
 * twice. A relation with fewer than three live terms goes to the two-segment sum judgement. With
 * three terms, they are ordered pairwise and their coefficients normalized, and the relation is
 * then reduced by a known length, matched against the relations table, or reduced by a known
 * relation of two of its segments. Every helper adds the facts it relies on to the shared reason
 * record and rewrites out.key on its path.
 */
#include "facts/judgements/segment_relation_judgement.h"

#include <utility>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/shared_term_elimination.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relations.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/terms/solving_in_x.h"
#include "figure/lines.h"

namespace facts {

namespace {

const std::string zero = "0";

bool is_zero(const std::string& value) { return value == zero; }
// A coefficient or value containing 'F' counts as undefined: it is not normalized and not looked
// up in the relations table.
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

// Two values are equal when their difference simplifies to exactly "0"; the approximate flag
// written by the subtraction is ignored.
bool same_value(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::subtract_value(a, b, arith::simplified, approximate) == zero;
}

// One term of the relation: a segment (ends in the order of their positions
// on its line) and its coefficient.
struct term {
  int p = 0, q = 0, pos_p = 0, pos_q = 0, line = 0;
  std::string coefficient = zero;

  // A term with a zero coefficient or a degenerate segment (p == q) counts as absent, which sends
  // the relation to the two-term path.
  bool present() const { return !is_zero(coefficient) && p != q; }
  bool same_segment(const term& other) const { return p == other.p && q == other.q; }
  void clear() { *this = term{}; }
};

// The term is returned as given when an end is missing, both ends are one point, or both positions
// are known. Otherwise the line through a and b is found with their positions, and the ends are
// swapped so the smaller position comes first: positions 7 and 3 give the ends as q, p with
// positions 3, 7.
term resolved(int a, int b, int pos_a, int pos_b, int line, const std::string& coefficient) {
  term t{a, b, pos_a, pos_b, line, coefficient};
  if (a == 0 || b == 0 || a == b || (pos_a != 0 && pos_b != 0)) return t;
  t.line = figure::line_of_two_points(a, b, t.pos_p, t.pos_q);
  if (t.pos_q < t.pos_p) {
    std::swap(t.p, t.q);
    std::swap(t.pos_p, t.pos_q);
  }
  return t;
}

using terms3 = std::array<term, 3>;

// Two terms ordered as a pair, written back into their places.
void order_places(term& first, term& second, int mode, reason_head_rec& reason) {
  // Both terms are packed into a sum record so order_segment_pair orders them by the rules for
  // two-segment sums. A coefficient that comes back "0" empties its term.
  segment_sum_layer_rec pair;
  pair.points = {first.p, first.q, second.p, second.q};
  pair.positions = {first.pos_p, first.pos_q, second.pos_p, second.pos_q};
  pair.lines = {first.line, second.line};
  pair.coefficients = {first.coefficient, second.coefficient};
  order_segment_pair(pair, mode, reason);
  first = {pair.points[0], pair.points[1], pair.positions[0], pair.positions[1], pair.lines[0], pair.coefficients[0]};
  second = {pair.points[2], pair.points[3], pair.positions[2], pair.positions[3], pair.lines[1], pair.coefficients[1]};
  if (is_zero(first.coefficient)) first.clear();
  if (is_zero(second.coefficient)) second.clear();
}

void write_key(const terms3& t, const std::string& value, segment_relation_layer_rec& key) {
  // Everything but the head is reset, so points or positions from an earlier judgement cannot
  // survive in unused slots.
  const auto head = key.head;
  key = {};
  key.head = head;
  for (int i = 0; i < 3; ++i) {
    key.points[2 * i] = t[i].p;
    key.points[2 * i + 1] = t[i].q;
    key.positions[2 * i] = t[i].pos_p;
    key.positions[2 * i + 1] = t[i].pos_q;
    key.lines[i] = t[i].line;
    key.coefficients[i] = t[i].coefficient;
  }
  key.value = value;
}

// The two-term judgement of terms x and y, its normal form becoming the
// relation's (c3 "0").
int judge_two_terms(const term& x, const term& y, const std::string& value, int& record, int& mode,
                    segment_relation_judgement_rec& out, reason_head_rec& reason) {
  // record and mode go in and come back through the sum record, so the caller sees the record or
  // insertion position the sum judgement chose.
  segment_sum_judgement_rec sum;
  sum.record = record;
  sum.mode = mode;
  const int result = judge_segment_sum(x.p, x.q, y.p, y.q, x.pos_p, x.pos_q, y.pos_p, y.pos_q, x.line, y.line,
                                       x.coefficient, y.coefficient, value, sum, reason);
  record = sum.record;
  mode = sum.mode;
  const auto& k = sum.key;
  // The third term stays default, with coefficient "0", and an empty second coefficient is written
  // as "0", giving the two- or one-term form.
  terms3 t;
  t[0] = {k.points[0], k.points[1], k.positions[0], k.positions[1], k.lines[0], k.coefficients[0]};
  t[1] = {k.points[2], k.points[3], k.positions[2], k.positions[3], k.lines[1], k.coefficients[1]};
  if (t[1].coefficient.empty()) t[1].coefficient = zero;
  write_key(t, k.value, out.key);
  out.kind = sum.kind;
  return result;
}

int known_length(const term& t, std::string& length) {
  // length is cleared so judge_segment_length writes the stored value into it. The judgement runs
  // test-only and returns the record found, or 0 when there is none.
  length.clear();
  if (!t.present()) return 0;
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  judge_segment_length(t.p, t.q, t.pos_p, t.pos_q, t.line, length, record, position, positions, key);
  return record;
}

// A known length of one term removes it; the two-term rest is judged
// test-only and becomes the normal form. `reduced` false when no term's
// length is known.
int reduce_by_length(const terms3& t, const std::string& value, segment_relation_judgement_rec& out,
                     reason_head_rec& reason, bool& reduced) {
  // Only the first term with a known length is used. Its length record becomes a premise, the kind
  // switches to segment sums, and eliminate_known_segment rewrites out.key to the two remaining
  // terms; its -1, meaning the rest already holds, is reported as 1.
  reduced = false;
  for (int i = 0; i < 3; ++i) {
    std::string length;
    const int record = known_length(t[i], length);
    if (record == 0) continue;
    reduced = true;
    add_premise(kind_segment_lengths, record, 0, 0, reason);
    write_key(t, value, out.key);
    out.record = 0;
    out.kind = kind_segment_sums;
    return eliminate_known_segment(out.key, i, position_test_only, record, reason) == -1 ? 1 : 0;
  }
  return 0;
}

// A stored relation of two of the terms (first at `lead`, second one of the
// other two) removes the lead term; the rest is judged test-only.
int reduce_by_pair(const terms3& t, const std::string& value, int lead, const segment_sum_layer_rec& pair,
                   segment_relation_judgement_rec& out, reason_head_rec& reason) {
  // The lead term goes first; the other two keep their order.
  terms3 arranged;
  arranged[0] = t[lead];
  int k = 1;
  for (int i = 0; i < 3; ++i)
    if (i != lead) arranged[k++] = t[i];
  // The relation is scaled by the pair's first coefficient p1 and the pair by the lead
  // coefficient, then the pair is subtracted, cancelling the lead. Example: 2·AB + 3·CD + EF = 10
  // with AB − CD = 0 gives p1 = 1 and p2 = −2, so CD's coefficient becomes 3 − (−2) = 5, leaving
  // 5·CD + EF = 10.
  const std::string p1 = pair.coefficients[0];
  const std::string lead_coefficient = arranged[0].coefficient;
  for (auto& x : arranged) x.coefficient = arith::multiply(x.coefficient, p1, arith::simplified);
  const std::string scaled_value = arith::multiply(value, p1, arith::simplified);
  const std::string p2 = arith::multiply(pair.coefficients[1], lead_coefficient, arith::simplified);
  const std::string pair_value = arith::multiply(pair.value, lead_coefficient, arith::simplified);
  const term pair_second{pair.points[2], pair.points[3], 0, 0, 0, zero};
  term second = arranged[1], third = arranged[2];
  // The pair's second segment is matched by its ends only. When neither remaining term is that
  // segment, nothing is reduced and 0 is returned.
  if (second.same_segment(pair_second))
    second.coefficient = arith::subtract(second.coefficient, p2, arith::simplified);
  else if (third.same_segment(pair_second))
    third.coefficient = arith::subtract(third.coefficient, p2, arith::simplified);
  else
    return 0;
  // found starts at 0 and the mode is test-only, so the two-term judgement only looks up;
  // out.record is cleared afterwards whatever it found.
  int found = 0, mode = position_test_only;
  const int result = judge_two_terms(second, third, arith::subtract(scaled_value, pair_value, arith::simplified), found,
                                     mode, out, reason);
  out.record = 0;
  return result;
}

// Two relations over the same three segments: the first segment is
// eliminated and the sum of the other two stored.
int solve_with_stored_relation(int stored, const segment_relation_layer_rec& key, segment_relation_judgement_rec& out,
                               reason_head_rec& reason) {
  // The stored relation becomes a premise before the copy, so working carries it into whatever
  // solve_for_x or add_segment_sum records.
  add_premise(kind_segment_relations, stored, 0, 0, reason);
  reason_rec working;
  copy_premises(reason, working.head);
  const auto& r = segment_relations_table::live(stored);
  const auto& c = key.coefficients;
  std::array<std::string, 4> left;
  // Both relations are passed as five entries with a zero fourth coefficient and the value last.
  // left[0] and left[1] are then read as the coefficients of the key's second and third segments,
  // and left[3] as the value.
  const bool solved =
      arith::eliminate_shared_term({c[0], c[1], c[2], zero, key.value},
                                   {r.coefficients[0], r.coefficients[1], r.coefficients[2], zero, r.value}, left);
  out.record = 0;
  // The two relations agree only for the x that makes left[3] zero.
  if (!solved) {
    const int result = solve_for_x(left[3], working.head);
    // A result below result_stored is raised to result_stored.
    return result > result_stored ? result : result_stored;
  }
  std::array<int, 4> points{key.points[2], key.points[3], key.points[4], key.points[5]};
  // A segment whose coefficient came out "0" is dropped by zeroing its ends before the sum is
  // stored.
  if (is_zero(left[0])) points[0] = points[1] = 0;
  if (is_zero(left[1])) points[2] = points[3] = 0;
  // The sum is stored with budget_store_only, and 1 reports the relation as settled.
  add_segment_sum({points[0], points[1], points[2], points[3], left[0], left[1], left[3]}, working, budget_store_only);
  return 1;
}

}  // namespace

// The out fields are reset first; out.mode and out.record are the only ones read as input.
int normalize_segment_relation(const std::array<int, 6>& points, const std::array<int, 6>& positions,
                               const std::array<int, 3>& lines, const std::array<std::string, 3>& coefficients,
                               const std::string& v, segment_relation_judgement_rec& out,
                               reason_head_rec& reason) {
  out.key = {};
  out.positions = {};
  out.kind = 0;
  const int entry_mode = out.mode;
  const bool test_only = entry_mode == position_test_only;
  // In position_store_unindexed mode the relation is taken as already normal, so the moving of
  // empty terms, the coefficient normalization and the first length check are skipped.
  const bool look_up_only = entry_mode == position_store_unindexed;
  terms3 t;
  for (int i = 0; i < 3; ++i)
    t[i] = resolved(points[2 * i], points[2 * i + 1], positions[2 * i], positions[2 * i + 1], lines[i],
                    coefficients[i]);

  // One merge of a segment written twice.
  const auto merge = [&t](int into, int from) {
    t[into].coefficient = arith::add(t[into].coefficient, t[from].coefficient, arith::simplified);
    t[from].clear();
    if (is_zero(t[into].coefficient)) t[into].clear();
  };
  // Only the first matching pair is merged. For 2·AB + CD − 2·AB, terms 0 and 2 merge to nothing,
  // so slot 0 is cleared and CD is judged alone on the two-term path.
  if (t[0].same_segment(t[1]))
    merge(0, 1);
  else if (t[0].same_segment(t[2]))
    merge(0, 2);
  else if (t[1].same_segment(t[2]))
    merge(1, 2);

  if (!t[2].present() || !t[1].present() || !t[0].present()) {
    // Picks the two slots that can still hold terms: slots 0 and 1 when t2 is absent, 0 and 2 when
    // t1 is absent, and 1 and 2 when t0 is absent.
    int lead = 0, other = 1;
    if (t[0].present() && !t[1].present()) other = 2;
    if (!t[0].present()) lead = 1, other = 2;
    int record = out.record, mode = out.mode;
    const int result = judge_two_terms(t[lead], t[other], v, record, mode, out, reason);
    out.record = record;
    out.mode = mode;
    return result;
  }

  // A three-slot bubble pass orders slots (0,1), then (1,2), then (0,1) again, each step using
  // order_segment_pair's rule.
  order_places(t[0], t[1], out.mode, reason);
  order_places(t[1], t[2], out.mode, reason);
  order_places(t[0], t[1], out.mode, reason);
  std::string value = v;
  if (!look_up_only) {
    // Terms emptied by the ordering move to the back so the live terms fill the first slots. If t0
    // is still empty, the key is written as it stands and 0 is returned.
    if (is_zero(t[1].coefficient)) std::swap(t[1], t[2]);
    if (is_zero(t[0].coefficient)) {
      t[0] = t[1];
      t[1] = t[2];
      t[2].clear();
    }
    if (is_zero(t[0].coefficient)) {
      write_key(t, value, out.key);
      return 0;
    }
    // Coefficients are normalized only when none is undefined. The value is divided by the
    // returned factor only when both are non-empty.
    if (!undefined(t[0].coefficient) && !undefined(t[1].coefficient) && !undefined(t[2].coefficient)) {
      std::string factor, unused = zero;
      arith::normalize_coefficients(t[0].coefficient, t[1].coefficient, t[2].coefficient, unused, factor,
                                    arith::simplified);
      if (!value.empty() && !factor.empty()) value = arith::divide(value, factor, arith::simplified);
    }
    bool reduced = false;
    const int result = reduce_by_length(t, value, out, reason, reduced);
    if (reduced) return result;
  }
  write_key(t, value, out.key);
  out.kind = kind_segment_relations;
  auto& key = out.key;
  // In test and look-up modes the result is 0; otherwise it is 1, so nothing is stored.
  if (undefined(key.coefficients[0]) || undefined(key.coefficients[1]) || undefined(key.coefficients[2]) ||
      undefined(value)) {
    out.record = 0;
    return test_only || look_up_only ? 0 : 1;
  }
  int q = 0;
  // A stored relation with the same key counts as this one only when its value (or an empty given
  // value) and all three coefficients agree numerically. A differing one is solved together with
  // this one unless only testing.
  if (segment_relations_table::find(key, 0, q, give_record)) {
    const auto& r = segment_relations_table::live(q);
    bool same = value.empty() || same_value(value, r.value);
    for (int i = 0; i < 3; ++i) same = same && same_value(key.coefficients[i], r.coefficients[i]);
    if (same) {
      out.record = q;
      return 1;
    }
    if (test_only) return 0;
    return solve_with_stored_relation(q, key, out, reason);
  }
  // When the key is not found, q holds its order-0 insertion position, kept for the store path
  // below.
  const int position = q;

  bool reduced = false;
  // In look-up-only mode this is the first length check.
  const int by_length = reduce_by_length(t, value, out, reason, reduced);
  if (reduced) return by_length;
  // Pairs are tried in this order, and the first pair with a known relation decides; its first
  // term is the one eliminated.
  const std::array<std::pair<int, int>, 3> pairs{{{0, 1}, {1, 2}, {0, 2}}};
  for (const auto& [i, j] : pairs) {
    if (!t[i].present() || !t[j].present()) continue;
    segment_sum_layer_rec pair;
    if (segment_pair_relation(t[i].p, t[i].q, t[j].p, t[j].q, t[i].pos_p, t[i].pos_q, t[j].pos_p, t[j].pos_q,
                              t[i].line, t[j].line, reason, pair) == 0)
      continue;
    return reduce_by_pair(t, value, i, pair, out, reason);
  }
  out.record = 0;
  if (test_only) return 0;
  // For a new relation, out.mode carries the order-0 insertion position and positions[0..4] hold
  // those of orders 1 to 5; returning 0 tells the caller to store the key.
  out.mode = position;
  for (int order = 1; order <= 5; ++order)
    segment_relations_table::find(key, order, out.positions[order - 1], give_position);
  return 0;
}

}  // namespace facts
