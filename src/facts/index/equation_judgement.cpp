/*
 * Reduces a linear equation over up to four terms and a constant to a normal key, then judges the
 * key against the equations table. Terms with a stored value are multiplied out and, when a
 * constant is given, moved into it. Slots are then sorted, like terms summed, and the coefficients
 * normalised by a factor that also divides the constant. The key is judged trivial, left alone
 * when any value holds 'F', matched to a stored record, or given the positions where it would be
 * filed. Premises of every stored value used are merged into the reason.
 */
#include "facts/index/equation_judgement.h"

#include <utility>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/divide.h"
#include "arith/multiply.h"
#include "facts/index/line_judgements.h"
#include "facts/tables2/terms.h"
#include "prover/reasons.h"

namespace facts {

namespace {

// Zero tests compare against the exact text "0", so any other spelling of zero is not zero here.
const std::string zero = "0";

bool is_zero(const std::string& value) { return value == zero; }
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

struct slot {
  int term = 0;
  std::string coefficient;
};

// Occupied slots first, in increasing term number; of two slots of one
// term the one with a coefficient first.
void order_slots(std::array<slot, 4>& s) {
  // Six compare-exchanges of neighbours sort four slots fully. Example: terms 0,5,0,3 become
  // 5,0,0,3, then 5,0,3,0, then 5,3,0,0 and finally 3,5,0,0.
  static constexpr std::array<std::pair<int, int>, 6> exchanges{{{0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {0, 1}}};
  for (const auto& [l, r] : exchanges) {
    const bool smaller = s[r].term > 0 && (s[l].term == 0 || s[r].term < s[l].term);
    const bool fuller = s[r].term == s[l].term && is_zero(s[l].coefficient) && !is_zero(s[r].coefficient);
    if (smaller || fuller) std::swap(s[l], s[r]);
  }
}

// Adds neighbours of one term; a sum of 0 empties its slot.
void add_like_terms(std::array<slot, 4>& s) {
  for (int i = 0; i < 3; ++i) {
    // A slot is merged with its neighbour only while both name the same positive term and the
    // neighbour's coefficient is not "0". After each shift the new neighbour is tested again.
    while (s[i].term > 0 && s[i].term == s[i + 1].term && !is_zero(s[i + 1].coefficient)) {
      int approximate = 0;
      s[i].coefficient = arith::add_value(s[i].coefficient, s[i + 1].coefficient, 1, approximate);
      for (int j = i + 1; j < 3; ++j) s[j] = s[j + 1];
      s[3] = {0, zero};
      if (is_zero(s[i].coefficient)) s[i].term = 0;
    }
  }
  // A slot emptied in the middle must not hide the terms behind it.
  order_slots(s);
}

}  // namespace

int judge_equation(const std::array<int, 4>& term_numbers, const std::array<std::string, 4>& coefficients,
                   const std::string& constant, equation_judgement_rec& out, prover::reason_head_rec& reason) {
  // The mode is read first because out.mode is overwritten on the paths that return 0.
  const int entry_mode = out.mode;
  const bool test_only = entry_mode == position_test_only;
  out.positions = {};
  out.kind = 0;
  prover::reason_head_rec working = reason;
  std::array<slot, 4> s;
  for (int i = 0; i < 4; ++i) s[i] = {term_numbers[i], coefficients[i]};
  std::string c = constant;
  int approximate = 0;

  for (auto& x : s) {
    if (x.term <= 0 || !valid_term(x.term) || term_at(x.term).value.empty()) continue;
    const auto& t = term_at(x.term);
    prover::merge_premises(t.value_premises, working);
    prover::merge_premises(t.value_premises, reason);
    x.coefficient = arith::multiply_value(x.coefficient, t.value, 1, approximate);
    x.term = 0;
    // Example: 2·t7 + 3·t9 = 10 with t7 stored as 4 gives the product 8, so c becomes 2 and the
    // slot keeps coefficient 0. Without a constant, the product stays in the emptied slot.
    if (!c.empty()) {
      c = arith::subtract_value(c, x.coefficient, 1, approximate);
      x.coefficient = zero;
    }
  }
  // Slots given with term 0 and a non-zero coefficient are moved into the constant as well, last
  // slot first.
  if (!c.empty()) {
    for (int i = 3; i >= 0; --i) {
      if (s[i].term != 0 || s[i].coefficient.empty() || is_zero(s[i].coefficient)) continue;
      c = arith::subtract_value(c, s[i].coefficient, 1, approximate);
      s[i].coefficient = zero;
    }
  }
  order_slots(s);
  add_like_terms(s);

  const std::string one(1, '1');
  std::string factor = one;
  // Normalisation runs only when the leading coefficient is neither "0" nor holds 'F'. A constant
  // that is present and non-zero is divided by the factor it reports.
  if (!is_zero(s[0].coefficient) && !undefined(s[0].coefficient)) {
    factor.clear();
    arith::normalize_coefficients(s[0].coefficient, s[1].coefficient, s[2].coefficient, s[3].coefficient, factor, 1);
    if (factor.empty()) factor = one;
    if (!c.empty() && !is_zero(c)) c = arith::divide_value(c, factor, 1, approximate);
  }
  auto& key = out.key;
  // Only the key's head survives the reset; every other field is rewritten from the reduced slots.
  const auto head = key.head;
  key = {};
  key.head = head;
  for (int i = 0; i < 4; ++i) {
    key.term_numbers[i] = s[i].term;
    key.coefficients[i] = s[i].coefficient;
  }
  key.constant = c;
  key.factor = factor;

  // With no term left, the equation is settled without a record when either the given or the
  // reduced constant is "0".
  if (is_zero(s[0].coefficient) && (is_zero(constant) || is_zero(c))) {
    out.record = 0;
    prover::reason_depth(working);
    return 1;
  }
  bool holds_undefined = undefined(c);
  for (const auto& x : s) holds_undefined = holds_undefined || undefined(x.coefficient);
  if (holds_undefined) {
    out.record = 0;
    return test_only ? 0 : 1;
  }

  int q = 0;
  if (equations_table::find(key, 0, q, give_record)) {
    const auto& r = equations_table::live(q);
    if (entry_mode == position_normal_form_only) {
      // The normal form of a stored equation, with where it stands.
      out.record = 0;
      for (int position = 1; position <= figure::table_counts.equations_count; ++position)
        if (equations_table::live(position).head.sort_slots[0] == q) out.mode = position;
      reason = working;
      // Positions for orders 1 to 3 go into out.positions[0..2].
      for (int order = 1; order <= 3; ++order)
        equations_table::find(key, order, out.positions[order - 1], give_position);
      out.kind = prover::kind_equations;
      return 0;
    }
    if (!c.empty() && (key.coefficients != r.coefficients || c != r.constant)) {
      // Another equation over the same terms: solving the two together is
      // the equation store's affair.
      out.record = 0;
      return test_only ? 0 : 1;
    }
    // Any match without a constant, or a match whose coefficients and constant agree, is returned
    // as the record.
    out.record = q;
    out.kind = prover::kind_equations;
    prover::reason_depth(working);
    return 1;
  }
  out.record = 0;
  // Outside test-only mode, an unmatched key returns 0 with out.mode, out.positions and the merged
  // reason ready for filing it.
  if (test_only) return 0;
  out.mode = q;
  reason = working;
  for (int order = 1; order <= 3; ++order) equations_table::find(key, order, out.positions[order - 1], give_position);
  out.kind = prover::kind_equations;
  return 0;
}

}  // namespace facts
