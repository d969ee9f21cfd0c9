/*
 * Copies the first four entries of a working row, with the constant and conclusion, into the
 * operands the equation store takes; `e` must hold at least four entries.
 */
#include "combine/equation_rows.h"

#include "facts/stores/equation_store.h"

namespace combine {

facts::equation_operands equation_of(const equation_entry* e, const std::string& constant, int conclusion) {
  facts::equation_operands out;
  for (int k = 0; k < 4; ++k) {
    out.term_numbers[k] = e[k].term;
    out.coefficients[k] = e[k].coefficient;
  }
  out.constant = constant;
  out.conclusion_number = conclusion;
  return out;
}

}  // namespace combine
