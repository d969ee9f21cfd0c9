/*
 * Reduces a new equation by a stored one that has a constant and whose terms are exactly the given
 * ones. Both are scaled so a shared term has the same coefficient, then the stored coefficients
 * and constant are subtracted from the new ones, and the stored equation becomes a premise.
 */
#include "facts/terms/equation_check.h"

#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/stores/equation_store.h"

namespace facts {

namespace {

const std::string zero = "0";

bool is_zero(const std::string& value) { return value == zero; }

}  // namespace

int check_equation(const std::array<int, 4>& terms, const equation_layer_rec& fresh, reason_head_rec& reason,
                   equation_layer_rec& out) {
  out = fresh;
  equation_layer_rec key;
  key.term_numbers = terms;
  int q = 0;
  // Anything but -1 from the lookup, or no record, means no stored equation over exactly these
  // terms.
  if (equations_table::find(key, 0, q, give_record) != -1 || q <= 0) return 0;
  equation_layer_rec stored = equations_table::live(q);
  if (stored.constant.empty()) return 0;

  // The last term of the stored equation that the new one holds carries
  // the scale.
  int pivot_stored = -1, pivot_fresh = -1;
  for (int x = 3; x >= 0 && pivot_stored < 0; --x)
    for (int y = 3; y >= 0; --y)
      if (stored.term_numbers[x] > 0 && stored.term_numbers[x] == out.term_numbers[y]) {
        pivot_stored = x;
        pivot_fresh = y;
        break;
      }
  if (pivot_stored < 0) return 0;
  const std::string scale_stored = stored.coefficients[pivot_stored];
  const std::string scale_fresh = out.coefficients[pivot_fresh];
  // Cross-multiplying makes both pivot coefficients equal. Stored 2·t5 + 3·t7 = 6 with pivot t7,
  // and fresh 4·t5 + 1·t7 + 1·t9, make the fresh 12·t5 + 3·t7 + 3·t9, so subtracting leaves 10·t5
  // + 3·t9 and drops t7.
  if (scale_stored != scale_fresh) {
    for (auto& k : stored.coefficients) k = arith::multiply(k, scale_fresh, arith::simplified);
    stored.constant = arith::multiply(stored.constant, scale_fresh, arith::simplified);
    for (auto& k : out.coefficients) k = arith::multiply(k, scale_stored, arith::simplified);
    if (!out.constant.empty()) out.constant = arith::multiply(out.constant, scale_stored, arith::simplified);
  }
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      if (stored.term_numbers[x] <= 0 || stored.term_numbers[x] != out.term_numbers[y]) continue;
      if (out.coefficients[y].empty() || is_zero(out.coefficients[y])) continue;
      out.coefficients[y] = arith::subtract(out.coefficients[y], stored.coefficients[x], arith::simplified);
      // Clearing the stored slot keeps it from being subtracted twice.
      stored.term_numbers[x] = 0;
      stored.coefficients[x] = zero;
      if (is_zero(out.coefficients[y])) out.term_numbers[y] = 0;
    }
  }
  if (!is_zero(stored.constant)) out.constant = arith::subtract(out.constant, stored.constant, arith::simplified);
  add_premise(kind_equations, q, 0, 0, reason);
  return -1;
}

}  // namespace facts
