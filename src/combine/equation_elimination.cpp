/*
 * Eliminates a term shared by a new equation and an older stored one, and stores what is left.
 * combine_equation looks up, for each term of the new equation and each of the four columns, the
 * older records that hold that term there. It rotates both equations so that the shared
 * coefficient comes first and hands the pair to the elimination, which stores its result through
 * add_equation. An equation without a constant is an expression asked for, and its conclusion is
 * carried onto the result.
 */
#include "combine/equation_elimination.h"

#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/equation_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/stores/equation_store.h"
#include "facts/data/bisection.h"
#include "facts/data/equations.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::equations_table;

// One equation read from slot `slot` on: the shared term's coefficient
// first, then the other three entries.
struct rotated_equation {
  std::string shared;
  std::array<equation_entry, 3> others;
  std::string constant;
};

// The other entries are taken cyclically from slot+1 on, so for slot 2 they are slots 3, 0 and 1.
rotated_equation rotate(const facts::equation_layer_rec& e, int slot) {
  rotated_equation r;
  r.shared = e.coefficients[slot];
  for (int k = 1; k < 4; ++k) r.others[k - 1] = {e.term_numbers[(slot + k) % 4], e.coefficients[(slot + k) % 4]};
  r.constant = e.constant;
  return r;
}

// c0·T + Σ c·A = k1 (first) and d0·T + Σ d·B = k2 (second) without T. Both
// constants known: c0·(second) − d0·(first). One of them an expression
// asked for: T put in from the other, the other's constant carried as a
// number without a term, so that the expression keeps its value.
int eliminate_term_between_equations(const rotated_equation& first, const rotated_equation& second,
                                     int conclusion, const std::array<int, 2>& premises, int budget) {
  using arith::divide;
  using arith::multiply;
  const std::string &c0 = first.shared, &d0 = second.shared, &k1 = first.constant, &k2 = second.constant;
  // A zero coefficient on the shared term leaves nothing to scale or divide by.
  if (zero_coefficient(c0) || zero_coefficient(d0)) return facts::result_nothing;
  // Slots 0 to 2 take the first equation's other entries, slots 3 to 5 the second's, and slot 6
  // the carried number.
  std::array<equation_entry, 7> e{};
  std::string constant;
  const bool both_known = !k1.empty() && !k2.empty();
  for (int m = 0; m < 3; ++m) {
    const equation_entry &a = first.others[m], &b = second.others[m];
    if (both_known) {
      // Example: 2T + 3A = 10 and T + B = 4 give −3A + 2B = 2·4 − 1·10 = −2, which is T = 4 − B
      // put into the first.
      e[m] = {a.term, multiply("-1", multiply(d0, a.coefficient))};
      e[m + 3] = {b.term, multiply(c0, b.coefficient)};
    } else if (!k1.empty()) {
      // T = (k1 − Σa)/c0 is put into the second: the first's other entries are scaled by −d0/c0,
      // and d0·k1/c0 is left as a number in slot 6.
      e[m] = {a.term, multiply("-1", divide(multiply(a.coefficient, d0), c0))};
      e[m + 3] = b;
    } else {
      e[m] = a;
      e[m + 3] = {b.term, multiply("-1", divide(multiply(b.coefficient, c0), d0))};
    }
  }
  if (both_known)
    constant = arith::subtract(multiply(c0, k2), multiply(d0, k1));
  else if (!k1.empty())
    e[6] = {0, divide(multiply(d0, k1), c0)};
  else
    e[6] = {0, divide(multiply(c0, k2), d0)};
  // Of the two premises, the one without a constant is the expression
  // asked for: what is left of it answers its conclusion.
  facts::reason_rec reason;
  reason.head.rule = resources::rule_substitution;
  for (int record : premises) facts::add_premise(facts::kind_equations, record, 0, 0, reason.head);
  reason.tail.conclusion_number = conclusion;
  merge_and_compact(e);
  // The store takes four entries, so a fifth nonzero entry after merging means the result does not
  // fit and nothing is stored.
  if (!zero_coefficient(e[4].coefficient)) return facts::result_nothing;
  return facts::add_equation(equation_of(e.data(), constant, conclusion), reason, budget).result;
}

}  // namespace

int combine_equation(int equation, int budget) {
  // Records are numbered from 1, and an index outside the table gives nothing.
  if (equation < 1 || equation > figure::table_counts.equations_count) return facts::result_nothing;
  const facts::equation_layer_rec fresh = equations_table::live(equation);
  const int status = equations_table::kind.tail(equation).status;
  const int own_conclusion = equations_table::kind.tail(equation).conclusion_number;
  // A known equation that answers a conclusion, or one whose status has reached 5, is not
  // combined.
  if (status >= 5 || (!fresh.constant.empty() && own_conclusion != 0)) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int i = 0; i < 4; ++i) {
    const int term = fresh.term_numbers[i];
    if (term <= 0) continue;
    for (int column = 0; column < 4; ++column) {
      facts::equation_layer_rec low, high;
      // The two keys differ only in the column after `column`, set to the lowest and highest sort
      // keys, so the range spans the records with `term` in `column`.
      low.term_numbers[column] = high.term_numbers[column] = term;
      low.term_numbers[(column + 1) % 4] = facts::sort_key_low;
      high.term_numbers[(column + 1) % 4] = facts::sort_key_high;
      // Only older records whose status is a usable partner are paired with this one.
      const std::vector<int> older = records_in_range<equations_table>(low, high, column, [equation](int s) {
        return s < equation && usable_partner(equations_table::kind.tail(s).status);
      });
      for (int partner : older) {
        const facts::equation_layer_rec other = equations_table::live(partner);
        // The constant is read from the live record on each pass rather than from `fresh`, and it
        // replaces the rotated copy's constant below.
        const std::string own_constant = equations_table::live(equation).constant;
        // Two expressions asked for have no known value to put in, so the pair is skipped.
        if (own_constant.empty() && other.constant.empty()) continue;
        const bool partner_known = !other.constant.empty();
        const std::array<int, 2> premises{partner, equation};
        // The conclusion follows whichever of the two is an expression; with both known it stays
        // 0.
        int conclusion = 0;
        if (own_constant.empty()) conclusion = own_conclusion;
        if (other.constant.empty()) conclusion = equations_table::kind.tail(partner).conclusion_number;
        rotated_equation first = rotate(fresh, i), second = rotate(other, column);
        first.constant = own_constant;
        // With both constants known, the new equation is marked consumed before the elimination.
        // The partner is marked only afterwards, and only if both constants are still known then.
        if (!own_constant.empty() && partner_known)
          facts::set_fact_status(equations_table::kind.tail(equation).status, facts::status_flag::consumed);
        result = eliminate_term_between_equations(first, second, conclusion, premises, budget);
        if (!equations_table::live(equation).constant.empty() && !equations_table::live(partner).constant.empty())
          facts::set_fact_status(equations_table::kind.tail(partner).status, facts::status_flag::consumed);
        if (result > facts::result_stored) return result;
      }
    }
  }
  // When no elimination went past result_stored, this is the result of the last one tried.
  return result;
}

}  // namespace combine
