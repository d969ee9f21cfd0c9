#include "facts/terms/term_factors.h"

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/parentheses.h"
#include "arith/subexpressions.h"
#include "arith/term_products.h"
#include "facts/data/store_protocol.h"
#include "facts/terms/solving_in_x.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

bool is_sign(char c) { return c == '+' || c == '-' || c == '#' || c == '@'; }

// `depth` guards against a term that names itself through its sub-terms.
int read_term(int term, std::vector<term_factor>& numerator, std::vector<term_factor>& denominator, int depth) {
  if (!valid_term(term) || depth > figure::table_counts.terms_count) return 0;
  const term_layer_rec t = term_at(term);
  if (t.operator_char == term_single) {
    numerator.push_back(t.factor1);
    return 1;
  }
  if (t.operator_char != term_product && t.operator_char != term_quotient) return 0;
  const bool quotient = t.operator_char == term_quotient;
  const auto is_term = [](const term_factor& f) { return f[1] == operand_is_term; };
  if (!is_term(t.factor1)) numerator.push_back(t.factor1);
  if (!is_term(t.factor2)) (quotient ? denominator : numerator).push_back(t.factor2);
  for (int side : {0, 1}) {
    const term_factor& f = side == 0 ? t.factor1 : t.factor2;
    if (!is_term(f)) continue;
    std::vector<term_factor> over, under;
    if (read_term(f[0], over, under, depth + 1) == 0) return 0;
    const bool flipped = side == 1 && quotient;
    auto& upper = flipped ? denominator : numerator;
    auto& lower = flipped ? numerator : denominator;
    upper.insert(upper.end(), over.begin(), over.end());
    lower.insert(lower.end(), under.begin(), under.end());
  }
  return 1;
}

// The first reference "[n]" at or after `from` (0-based) whose radicand
// holds x: its first and last character; npos when none.
std::pair<size_t, size_t> reference_with_x(const std::string& text, size_t from) {
  for (size_t open = text.find('[', from); open != std::string::npos; open = text.find('[', open + 1)) {
    int end = 0;
    std::string bracket;
    const std::string radicand = arith::get_subexpression(text, static_cast<int>(open) + 1, end, bracket);
    if (end == 0) break;
    if (!radicand.empty() && arith::value_contains_text(radicand, "x", 1)) return {open, static_cast<size_t>(end - 1)};
  }
  return {std::string::npos, std::string::npos};
}

// A product written as such: no sign outside parentheses past the first
// character. The arithmetic factors sums too, which must stay whole.
bool written_as_product(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (i > 0 && depth == 0 && (text[i] == '+' || text[i] == '-')) return false;
  }
  return true;
}

}  // namespace

int simplify_term_operands(int term, std::vector<term_factor>& numerator, std::vector<term_factor>& denominator) {
  return read_term(term, numerator, denominator, 0);
}

int solve_expression_in_x(const std::string& expression, const reason_rec& reason, std::string& result_text) {
  std::array<std::string, 4> factors;
  int count = 0;
  if (!arith::split_into_factors(expression, factors, count)) return 0;
  std::vector<int> in_x;
  for (int i = 0; i < count; ++i)
    if (arith::value_contains_text(factors[i], "x", 1)) in_x.push_back(i);
  if (in_x.size() > 1 && written_as_product(expression)) {
    // The first factor in x is made ready here for the caller to solve; the
    // solver takes each further one.
    int result = solve_expression_in_x(factors[in_x[0]], reason, result_text);
    if (result > result_stored) return result;
    for (size_t i = 1; i < in_x.size(); ++i) {
      int number = 0;
      result = solve_for_x(factors[in_x[i]], number, reason);
      if (result > result_stored) return result;
    }
    return result;
  }
  // A sum stays whole, as does a number times one factor in x: the equation
  // is the one the caller meant.
  std::string text = expression;
  arith::strip_outer_parentheses(text);
  const auto [open, close] = reference_with_x(text, 0);
  if (open == std::string::npos) {
    result_text = text;
    return 0;
  }
  const auto [second, second_close] = reference_with_x(text, close + 1);
  if (second != std::string::npos && text.find('[', second_close + 1) != std::string::npos) {
    result_text.clear();
    return 1;
  }
  std::vector<size_t> signs;
  for (size_t i = 1; i < text.size(); ++i)
    if (is_sign(text[i])) signs.push_back(i);
  size_t after = std::string::npos;
  for (size_t s : signs)
    if (s > close) {
      after = s;
      break;
    }
  if (after == std::string::npos) return 0;  // the root stands in the last term
  if (signs.size() > 1) return 1;
  // T + S = 0, the root in T: T·T = S·S.
  const std::string t = text.substr(0, after);
  const std::string s = text.substr(after);
  int approximate = 0;
  result_text = arith::subtract_value(arith::multiply_value(t, t, arith::simplified, approximate),
                                      arith::multiply_value(s, s, arith::simplified, approximate), arith::simplified,
                                      approximate);
  return 0;
}

}  // namespace facts
