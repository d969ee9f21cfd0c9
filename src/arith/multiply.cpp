/*
 * Multiplies values and coefficient groups held as text, with "F" as the result of any product
 * that cannot be formed. multiply_value multiplies pairs of written integers at once and sends
 * other pairs through remembered, where multiply_value_fresh does the work: it settles trivial and
 * sign cases and hands the rest to multiply_parts. multiply_parts splits each operand into
 * fractions, sums and single terms, cancels shared factors across fractions, distributes over sums
 * and recurses into multiply_value, divide_value and add_value. The approximate flag is passed by
 * reference through all these calls and set to -1 once a decimal point is seen;
 * multiply_coefficients returns "F" for decimal coefficients unless it is -1.
 */
#include "arith/multiply.h"

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/square_root.h"
#include "arith/sum_factors.h"
#include "arith/term_products.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

// "P" or "N" times a value takes the sign of the value's leading number.
std::string sign_product(const std::string& sign, const std::string& other) {
  // Two sign markers multiply directly: equal markers give "P", different ones "N".
  if (other == "P" || other == "N") return sign == other ? "P" : "N";
  bool found = false;
  double v = leading_number(decimal_value_text(other), found);
  // A value with no readable leading number, or one whose leading number is zero, has no sign, so
  // the product is "F".
  if (!found || v == 0) return "F";
  // For sign "N" and a value whose decimal text leads with -3, v > 0 is false and sign == "P" is
  // false, so the two agree and the result is "P".
  return (v > 0) == (sign == "P") ? "P" : "N";
}

// Replaces x and y by their cofactors when they share a factor.
void cancel_pair(std::string& x, std::string& y) {
  std::string factor, x_reduced, y_reduced;
  // Nothing changes when no common factor is found or when the factor is "1".
  if (try_common_factor(x, y, factor, x_reduced, y_reduced) && factor != "1") {
    x.swap(x_reduced);
    y.swap(y_reduced);
  }
}

// A numerator or denominator in parentheses stands for the same value
// without them; passed through unchanged it would leave "(1+x)" as a result.
void strip_fraction_parts(std::string& numerator, std::string& denominator) {
  strip_outer_parentheses(numerator);
  strip_outer_parentheses(denominator);
}

// Splits each operand once and takes the first case that applies: squaring a, fraction times
// fraction, fraction times other, a sum on either side, then two single terms. Inner products are
// asked for unsimplified, so only the last divide, add or multiply applies simplify.
std::string multiply_parts(const std::string& a, const std::string& b, int simplify, int& approximate) {
  // For a fraction the coefficient and symbolic outputs hold numerator and
  // denominator.
  std::string a_first, a_c, a_t, a_rest;
  int a_kind = split_expression(a, a_first, a_c, a_t, a_rest);
  if (a_kind == kind_fraction) strip_fraction_parts(a_c, a_t);
  // Squaring is settled before b is split, reusing a's parts: a fraction squares numerator and
  // denominator, a sum multiplies a by its first term and by its rest, and a single term squares
  // coefficient and symbolic part separately.
  if (a == b) {
    if (a_kind == kind_fraction)
      return divide_value(multiply_value(a_c, a_c, unsimplified, approximate),
                          multiply_value(a_t, a_t, unsimplified, approximate), simplify, approximate);
    if (!a_rest.empty())
      return add_value(multiply_value(a, a_first, unsimplified, approximate),
                       multiply_value(a, a_rest, unsimplified, approximate), simplify, approximate);
    return multiply_value(multiply_coefficients(a_c, a_c, unsimplified, approximate), multiply_symbolic_parts(a_t, a_t),
                          simplify, approximate);
  }
  std::string b_first, b_c, b_t, b_rest;
  int b_kind = split_expression(b, b_first, b_c, b_t, b_rest);
  if (b_kind == kind_fraction) strip_fraction_parts(b_c, b_t);
  if (a_kind == kind_fraction && b_kind == kind_fraction) {
    // Cross-cancelling comes before the products: b's numerator against a's denominator, then a's
    // numerator against b's denominator. For 2/3 times 9/4, common factors 3 and 2 would leave 1
    // times 3 over 1 times 2.
    cancel_pair(b_c, a_t);
    cancel_pair(a_c, b_t);
    return divide_value(multiply_value(a_c, b_c, unsimplified, approximate),
                        multiply_value(a_t, b_t, unsimplified, approximate), simplify, approximate);
  }
  if (a_kind == kind_fraction || b_kind == kind_fraction) {
    std::string n = a_kind == kind_fraction ? a_c : b_c;
    std::string d = a_kind == kind_fraction ? a_t : b_t;
    // s is the whole non-fraction operand, so a sum is cancelled and multiplied into the numerator
    // as one piece rather than distributed.
    std::string s = a_kind == kind_fraction ? b : a;
    cancel_pair(s, d);
    return divide_value(multiply_value(s, n, unsimplified, approximate), d, simplify, approximate);
  }
  // Sums distribute, a's before b's: a sum times a sum first splits a, and each of those products
  // then splits b.
  if (!a_rest.empty())
    return add_value(multiply_value(a_first, b, unsimplified, approximate),
                     multiply_value(a_rest, b, unsimplified, approximate), simplify, approximate);
  if (!b_rest.empty())
    return add_value(multiply_value(a, b_first, unsimplified, approximate),
                     multiply_value(a, b_rest, unsimplified, approximate), simplify, approximate);
  // Decimal coefficients mark the product approximate before multiply_coefficients runs, since it
  // returns "F" for decimals unless the flag is -1.
  if (has(a_c, '.') || has(b_c, '.')) approximate = -1;
  std::string c = multiply_coefficients(a_c, b_c, simplify, approximate);
  std::string t = multiply_symbolic_parts(a_t, b_t);
  // When both terms carry a symbolic part, coefficient and symbolic product are joined by a
  // further multiply_value; otherwise the coefficient goes straight into the term.
  if (a_t != "1" && b_t != "1") return multiply_value(c, t, simplify, approximate);
  return multiply_coefficient_into_term(c, t, simplify);
}

}  // namespace

namespace {

// Computes the product without remembered. "F" and empty operands are checked before 0, so "F"
// times "0" is "F".
std::string multiply_value_fresh(const std::string& a, const std::string& b, int simplify, int& approximate) {
  if (has(a, '.') || has(b, '.')) approximate = -1;
  if (has(a, 'F') || has(b, 'F') || a.empty() || b.empty()) return "F";
  if (a == "1") return pass_through(b);
  if (a == "0") return "0";
  if (b == "1") return pass_through(a);
  if (b == "0") return "0";
  if (a == "P" || a == "N") return sign_product(a, b);
  int64_t x = 0, y = 0;
  if (read_plain_integer(a, x) && read_plain_integer(b, y)) {
    // A product within the 32-bit range is exact in a double.
    double p = static_cast<double>(x) * static_cast<double>(y);
    // For example, 50000 times 50000 is 2.5e9, outside the 32-bit range, and gives "F"; 300 times
    // -7 gives "-2100".
    return fits_int32(p) ? std::to_string(static_cast<int64_t>(p)) : "F";
  }
  // The guard is taken only after the cheap cases; once exhausted, the product is "F".
  op_guard guard;
  if (guard.exhausted()) return "F";
  // A sign marker on the right is moved to the left for sign_product. That call gets its own flag,
  // so it leaves the caller's approximate as it is.
  if (b == "P" || b == "N") {
    int fresh = 0;
    return multiply_value(b, a, simplified, fresh);
  }
  std::string result = multiply_parts(a, b, simplify, approximate);
  // Any nonzero simplify, simplified (-1) included, normalizes the result.
  return simplify ? normalize_value(result) : result;
}

}  // namespace

// Pairs of written integers are multiplied before any other check. Trivial operands and pairs of
// plain integers skip remembered and are computed every time.
std::string multiply_value(const std::string& a, const std::string& b, int simplify, int& approximate) {
  int64_t x = 0, y = 0;
  if (read_written_integer(a, x) && read_written_integer(b, y)) return integer_text(x * y);
  if (a == "1" || a == "0" || b == "1" || b == "0" || both_plain_integers(a, b))
    return multiply_value_fresh(a, b, simplify, approximate);
  return remembered('*', {a, b}, simplify, approximate,
                    [&] { return multiply_value_fresh(a, b, simplify, approximate); });
}

// Unlike multiply_value, an empty operand here counts as "0", not "F". The "1" identity still
// passes the other operand through coefficient_content, even when simplify is unsimplified.
std::string multiply_coefficients(const std::string& a, const std::string& b, int simplify,
                                  int& approximate) {
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a == "1") return coefficient_content(pass_through(b));
  if (b == "1") return coefficient_content(pass_through(a));
  if (a == "0" || a.empty() || b == "0" || b.empty()) return "0";
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string a_first, a_k, a_r, a_rest, b_first, b_k, b_r, b_rest;
  int a_kind = split_fraction_parts(a, a_first, a_k, a_r, a_rest);
  int b_kind = split_fraction_parts(b, b_first, b_k, b_r, b_rest);
  std::string result;
  // Decimal coefficients are multiplied as doubles and written by format_number, cut to four
  // decimals; without the approximate flag at -1 they give "F".
  if (a_kind == kind_decimal || b_kind == kind_decimal) {
    if (approximate != -1) return "F";
    double x, y;
    if (!coefficients_as_numbers(a, b, x, y)) return "F";
    return format_number(x * y);
  }
  // A fraction on the left has b multiplied into its numerator and is then divided by its
  // denominator. A fraction only on the right swaps the operands so that this branch handles it.
  if (a_kind == kind_fraction) {
    result = divide_coefficients(multiply_coefficients(b, a_k, unsimplified, approximate), a_r, simplify, approximate);
  } else if (b_kind == kind_fraction) {
    result = multiply_coefficients(b, a, simplify, approximate);
  } else if (!a_rest.empty()) {
    // Partial products of sums are added unsimplified; simplify is applied once at the end.
    result = add_coefficients(multiply_coefficients(a_first, b, unsimplified, approximate),
                              multiply_coefficients(a_rest, b, unsimplified, approximate), unsimplified, approximate);
  } else if (!b_rest.empty()) {
    result = add_coefficients(multiply_coefficients(a, b_first, unsimplified, approximate),
                              multiply_coefficients(a, b_rest, unsimplified, approximate), unsimplified, approximate);
  } else {
    double k1 = 0, k2 = 0, r1 = 0, r2 = 0;
    if (!read_number(a_k, k1) || !read_number(b_k, k2) || !read_number(a_r, r1) || !read_number(b_r, r2))
      return "F";
    // Equal r texts multiply to k1 times k2 times r1. With k1 3, k2 5 and both r "2", the result
    // is "30".
    if (a_r == b_r) {
      result = format_number(k1 * k2 * r1);
    } else {
      std::string out, stays;
      // Otherwise the product of the two r numbers goes to square_root_of_coefficient. Its out
      // part joins the k product and its stays part becomes the root term; an empty or "F" root,
      // or an unreadable out, gives "F".
      std::string root = square_root_of_coefficient(format_number(r1 * r2), approximate, out, stays);
      double o = 0;
      if (root.empty() || root == "F" || !read_number(out, o)) return "F";
      result = make_root_term(format_number(k1 * k2 * o), stays);
    }
  }
  return simplify ? coefficient_content(result) : result;
}

}  // namespace arith
