/*
 * Adds a form to a term's list of alternatives, with its two terms in a fixed order, and at once
 * puts that form into the equations that hold the term.
 */
#include "combine/term_alternatives.h"

#include <utility>

#include "combine/term_substitution.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/terms/terms.h"

namespace combine {

int add_term_alternative(int first, int second, const std::string& first_factor, const std::string& second_factor,
                         int subject, const facts::reason_head_rec& premises) {
  if (!facts::valid_term(subject) || first == subject) return facts::result_nothing;
  int a = first, b = second;
  std::string ka = first_factor, kb = second_factor;
  // The smaller nonzero term goes first and a zero term goes last, with the factors moved along:
  // (5, 3) becomes (3, 5), and (0, 4) becomes (4, 0).
  if (b > 0 && (b < a || a == 0)) {
    std::swap(a, b);
    std::swap(ka, kb);
  }
  auto& list = facts::term_at(subject).alternatives;
  // Only the pair of terms is compared, so a new factor over a pair already listed is dropped.
  for (const facts::term_alternative_rec& known : list)
    if (known.other_term == a && known.second_term == b) return facts::result_nothing;
  facts::term_alternative_rec entry;
  facts::merge_premises(premises, entry.premises);
  entry.other_term = a;
  entry.second_term = b;
  entry.factor = ka;
  entry.second_factor = kb;
  list.push_back(entry);
  // The new size of the list is the new form's number, counted from 1, which is the replacement
  // that is substituted.
  const int count = static_cast<int>(list.size());
  return combine::substitute_term_into_equations(subject, count);
}

}  // namespace combine
