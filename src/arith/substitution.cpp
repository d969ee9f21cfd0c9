/*
 * Replaces an unknown inside a value string with a replacement text, rebuilds the result with the
 * library's exact add, multiply, divide and square-root operations, and finds numerically where a
 * value reaches a target. substitute_unknown splits a value into a first term and a rest. It hands
 * the term's coefficient to substitute_in_coefficient and its symbolic part to
 * substitute_in_symbolic_part, and both fall back to substitute_in_letters for plain products of
 * letters. "F" is returned where text does not split as the grammar expects. unknown_values_giving
 * calls substitute_unknown with numbers from a fixed grid and bisects wherever the sign changes.
 */
#include "arith/substitution.h"

#include "arith/arith.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/numeric.h"

#include <cmath>
#include <optional>

namespace arith {

using namespace detail;

namespace {

// Searching starts at the first character, and any nonzero result from value_contains_text counts
// as found.
bool contains(const std::string& value, const std::string& unknown) {
  return value_contains_text(value, unknown, 1) != 0;
}

// The unknowns tried for a crossing: 16 to a power of ten, of both signs,
// and 0 between them.
std::vector<double> crossing_grid() {
  std::vector<double> grid;
  // Exponents step by sixteenths of a decade, so neighbours differ by a factor of about 1.155. k =
  // 64 gives -10000 and k = -48 gives -0.001, so the 227 points rise in order from -10000 to
  // 10000.
  for (int k = 64; k >= -48; --k) grid.push_back(-std::pow(10.0, k / 16.0));
  grid.push_back(0);
  for (int k = -48; k <= 64; ++k) grid.push_back(std::pow(10.0, k / 16.0));
  return grid;
}

}  // namespace

std::string substitute_unknown(const std::string& value, const std::string& unknown,
                               const std::string& replacement) {
  // A value without the unknown comes back as the same text, and nothing is recomputed.
  if (unknown.empty() || !contains(value, unknown)) return value;
  if (value == unknown) return replacement;
  std::string first, coefficient, part, rest;
  const int kind = split_expression(value, first, coefficient, part, rest);
  int approximate = 0;
  if (kind == kind_fraction) {
    // For a fraction, the two pieces split off are substituted on their own and then divided
    // again.
    return divide_value(substitute_unknown(coefficient, unknown, replacement),
                        substitute_unknown(part, unknown, replacement), simplified, approximate);
  }
  const std::string term = multiply(substitute_in_coefficient(coefficient, unknown, replacement),
                               substitute_in_symbolic_part(part, unknown, replacement));
  if (rest.empty()) return term;
  // Text outside the grammar could split into a rest no shorter than itself.
  if (rest.size() >= value.size()) return "F";
  // The guard above makes each recursive call work on a strictly shorter rest, so the recursion
  // ends.
  return add_value(term, substitute_unknown(rest, unknown, replacement), simplified, approximate);
}

std::string substitute_in_symbolic_part(const std::string& part, const std::string& unknown,
                                        const std::string& replacement) {
  if (unknown.empty() || !contains(part, unknown)) return part;
  if (part.find('[') == std::string::npos) return substitute_in_letters(part, unknown, replacement);
  std::string letters;
  // The referenced radicands come back as the result, and what remains of the part is left in
  // letters.
  const std::string radicands = radicands_of_term(part, letters);
  // A "[" without its "]" stays in the letters: such text breaks the grammar.
  if (letters.find('[') != std::string::npos || radicands.find('[') != std::string::npos) return "F";
  int approximate = 0;
  // After substitution the radicand has changed, so its root is computed afresh.
  const std::string root =
      square_root_value(substitute_unknown(radicands, unknown, replacement), simplified, approximate);
  return multiply(substitute_unknown(letters, unknown, replacement), root);
}

std::string substitute_in_letters(const std::string& letters, const std::string& unknown,
                                  const std::string& replacement) {
  if (unknown.empty()) return letters;
  std::size_t at = letters.find(unknown);
  if (at == std::string::npos) return letters;
  if (letters == unknown) return replacement;
  // Every occurrence of the original letters is replaced in one pass, so a
  // replacement that holds the unknown itself is put in once, not forever.
  std::string product = "1";
  std::size_t from = 0;
  // Each find searches the original letters, not product, so the loop stops after the last
  // original occurrence. For "-xyx" with unknown "x" and replacement "3", the piece "-" (read as
  // -1) and the piece "y" are multiplied in, with a 3 after each, and nothing is left after the
  // final x.
  for (; at != std::string::npos; at = letters.find(unknown, from)) {
    std::string piece = letters.substr(from, at - from);
    if (piece == "-") piece = "-1";
    if (!piece.empty()) product = multiply(product, piece);
    product = multiply(product, replacement);
    from = at + unknown.size();
  }
  if (from < letters.size()) product = multiply(product, letters.substr(from));
  return product;
}

std::string substitute_in_coefficient(const std::string& coefficient, const std::string& unknown,
                                      const std::string& replacement) {
  if (unknown.empty() || coefficient.find(unknown) == std::string::npos) return coefficient;
  std::string first, number, radicand, rest;
  // The kind decides the path: a fraction is divided again, a root term is its number times the
  // re-taken root, and a decimal is returned unchanged.
  const int kind = split_fraction_parts(coefficient, first, number, radicand, rest);
  int approximate = 0;
  switch (kind) {
    case kind_fraction:
      return divide_coefficients(substitute_in_coefficient(number, unknown, replacement),
                                 substitute_in_coefficient(radicand, unknown, replacement), simplified, approximate);
    case kind_root_term:
      return multiply_value(
          substitute_in_coefficient(number, unknown, replacement),
          square_root_value(substitute_in_coefficient(radicand, unknown, replacement), simplified, approximate),
          simplified, approximate);
    case kind_decimal:
      return coefficient;
    default:
      break;
  }
  if (!rest.empty()) {
    if (rest.size() >= coefficient.size()) return "F";
    // The first root term is rebuilt from number and radicand, substituted, and added to the
    // substituted rest, which the size guard keeps shorter.
    return add_coefficients(substitute_in_coefficient(make_root_term(number, radicand), unknown, replacement),
                            substitute_in_coefficient(rest, unknown, replacement), simplified, approximate);
  }
  // With no rest, every root term's coefficient and part is treated as a product of letters.
  term_list_rec terms;
  split_coefficient_terms(coefficient, terms);
  for (int i = 0; i < terms.count; ++i) {
    terms.coefficients[i] = substitute_in_letters(terms.coefficients[i], unknown, replacement);
    terms.parts[i] = substitute_in_letters(terms.parts[i], unknown, replacement);
  }
  return join_root_terms(terms);
}

std::vector<double> unknown_values_giving(const std::string& value, const std::string& unknown, double target) {
  // How far the value is above the target at an unknown; none where it
  // cannot be computed there.
  const auto off = [&](double at) -> std::optional<double> {
    double number = 0;
    // A failed conversion (a zero return) or an infinite or NaN result marks this point as
    // unusable.
    if (value_to_number(substitute_unknown(value, unknown, format_number(at)), number) == 0 || !std::isfinite(number))
      return std::nullopt;
    return number - target;
  };
  // The grid is built once and then reused by every call.
  static const std::vector<double> grid = crossing_grid();
  std::vector<double> roots;
  std::optional<double> low_off = off(grid[0]);
  for (size_t i = 1; i < grid.size(); ++i) {
    const std::optional<double> high_off = off(grid[i]);
    // A crossing needs both neighbours to be computable and to lie on opposite sides. Exactly zero
    // counts as the non-negative side.
    if (low_off && high_off && (*low_off < 0) != (*high_off < 0)) {
      double a = grid[i - 1], b = grid[i];
      std::optional<double> middle_off;
      // Forty halvings shrink even the widest interval, from about 8660 to 10000, to about 1.2e-9.
      for (int step = 0; step < 40; ++step) {
        middle_off = off((a + b) / 2);
        // If the midpoint cannot be computed, middle_off stays empty, so this interval gives no
        // root.
        if (!middle_off) break;
        ((*middle_off < 0) == (*low_off < 0) ? a : b) = (a + b) / 2;
      }
      // A pole changes the sign too, but the value grows towards it.
      if (middle_off && std::abs(*middle_off) <= std::min(std::abs(*low_off), std::abs(*high_off)))
        roots.push_back((a + b) / 2);
    }
    // The upper end is reused as the next lower end, so each grid point is evaluated once.
    low_off = high_off;
  }
  return roots;
}

}  // namespace arith
