/*
 * Reads text = 0 as a·x² + b·x + c = 0 after products are solved factor by factor, looks the three
 * coefficients up in the table's single sort order, and works out the roots only for an equation
 * not yet stored.
 */
#include "facts/terms/quadratic_equation_lookup.h"

#include "arith/quadratic.h"
#include "arith/unknown_equations.h"
#include "facts/data/bisection.h"
#include "facts/terms/term_factors.h"

namespace facts {

namespace {

// No real root.
const std::string undefined_root = "F";

}  // namespace

int find_quadratic_equation(const std::string& text, quadratic_equation_layer_rec& key, int& number, int& position,
                            const reason_rec& reason) {
  std::string equation = text;
  const int solved = solve_expression_in_x(text, reason, equation);
  if (solved != 0) return solved;
  number = 0;
  // An empty text, or one holding an undefined value, gives no equation: the answer is 1 with
  // `number` left at 0.
  if (equation.empty() || equation.find('F') != std::string::npos) return 1;
  if (!arith::quadratic_coefficients_in_x(equation, key.a, key.b, key.c)) return 1;
  int q = 0;
  // -1 means an equation with the same a, b and c is already stored, and q is its record.
  if (quadratic_equations_table::find(key, 0, q, give_record) == -1) {
    number = q;
    return 1;
  }
  // The place the failed bisection found keeps the order sorted.
  position = q;
  int approximate = 0;
  key.root1.clear();
  key.root2.clear();
  // Any answer from the solver other than -1 marks the first root undefined, which the caller
  // takes as no usable root.
  if (arith::solve_quadratic_or_linear(key.a, key.b, key.c, key.root1, key.root2, approximate) != -1)
    key.root1 = undefined_root;
  return 0;
}

}  // namespace facts
