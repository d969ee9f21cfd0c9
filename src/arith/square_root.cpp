#include "arith/square_root.h"

#include <cmath>

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/subexpressions.h"
#include "arith/support.h"
#include "arith/terms.h"
#include "arith/unknown_steps.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

std::string root_of_sum(const std::string& value, int simplify, int& approximate) {
  term_list_rec terms;
  if (!split_sum_terms(value, terms)) return "F";
  if (terms.count != 3) return root_term_of_expression(value);
  // aa + 2ab + bb and aa - 2ab + bb are perfect squares.
  int own = 0;
  std::string r0 = square_root_value(terms.texts[0], simplified, own);
  std::string r2 = square_root_value(terms.texts[2], simplified, own);
  if (!has(r0, 'F') && !has(r2, 'F')) {
    std::string m = multiply_value(multiply_value(r0, r2, unsimplified, approximate), "2", simplified, approximate);
    if (subtract_value(terms.texts[1], m, simplified, approximate) == "0")
      return add_value(r0, r2, simplify, approximate);
    if (add_value(terms.texts[1], m, simplified, approximate) == "0") {
      // The root is |r0 - r2|; of a number the sign is known (pi - 1, not
      // 1 - pi), of a root in the unknown x the figure that x is measured
      // on knows it, and any other lettered root keeps r0 - r2.
      std::string root = subtract_value(r0, r2, simplify, approximate);
      double v = 0;
      int sign = 1;
      if (numeric_value(root, v))
        sign = v < 0 ? -1 : 1;
      else if (value_contains_text(root, "x", 1) != 0 && unknown_steps.sign_in_drawing != nullptr) {
        answer_asks_figure();
        sign = unknown_steps.sign_in_drawing(root).value_or(1);
      }
      if (sign == 0) return "F";
      return sign < 0 ? subtract_value(r2, r0, simplify, approximate) : root;
    }
  }
  return root_term_of_expression(value);
}

// Root of a group of one rational and one root term, a +- c'r, as the sum or
// difference of two roots.
std::string denest(const std::string& rational, const std::string& root_term, int& approximate) {
  double a = 0;
  if (!read_number(rational, a) || a < 0) return "F";
  std::string first, c, r, rest;
  split_fraction_parts(root_term, first, c, r, rest);
  std::string sign = begins_negative(c) ? "-" : "+";
  std::string s = multiply_coefficients(rational, "@1", unsimplified, approximate);
  std::string half = divide_coefficients(c, "2", unsimplified, approximate);
  std::string p =
      multiply_coefficients(multiply_coefficients(half, half, unsimplified, approximate), r, unsimplified, approximate);
  std::string result = denest_square_root(s, p, sign);
  return result.empty() ? "F" : result;
}

}  // namespace

std::string square_root_value(const std::string& value, int simplify, int& approximate) {
  if (has(value, '.')) approximate = -1;
  if (has(value, 'F') || value.empty()) return "F";
  if (value == "1" || value == "+1" || value == "#1") return "1";
  if (value == "0") return "0";
  if (has(value, '[')) return "F";
  op_guard guard;
  if (guard.exhausted()) return "F";
  // A negative number has no root, whether it is written with roots or pi.
  // Without a minus sign no value is negative.
  double number = 0;
  if (has_any_from(value, "-@", 0) && numeric_value(value, number) && number < 0) return "F";
  std::string first, c, t, rest;
  int kind = split_expression(value, first, c, t, rest);
  if (kind == kind_fraction) {
    std::string rd = square_root_value(t, simplify, approximate);
    if (!has(rd, '[') && !has(rd, '\''))
      return divide_value(square_root_value(c, unsimplified, approximate), rd, simplify, approximate);
    // The root moves into the numerator: sqrt(n/d) = sqrt(n*d)/d.
    std::string nd = multiply_value(c, t, unsimplified, approximate);
    return divide_value(square_root_value(nd, unsimplified, approximate), t, simplify, approximate);
  }
  if (!rest.empty()) return root_of_sum(value, simplify, approximate);
  std::string factor, radicand;
  std::string root_c = square_root_of_coefficient(c, approximate, factor, radicand);
  if (root_c == "F") return "F";
  if (root_c == "I") return root_term_of_expression(value);
  std::string root_t = square_root_of_letters(t);
  if (root_t == "F") return "F";
  // A root group such as "-'6#9'2&2" is written as the value it stands for.
  if (root_t == "1" && !root_c.empty()) return normalize_value(pass_through(root_c));
  return multiply_value(root_c, root_t, simplified, approximate);
}

std::string square_root_of_coefficient(const std::string& group, int& approximate, std::string& factor,
                                       std::string& radicand) {
  std::string g = group;
  strip_outer_parentheses(g);
  factor = "1";
  radicand = "1";
  if (has(g, 'F') || has(g, '[')) return "F";
  if (g == "1" || g == "+1" || g == "#1") return "1";
  if (g == "0") {
    factor = "0";
    return "0";
  }
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string first, k, r, rest;
  int kind = split_fraction_parts(g, first, k, r, rest);
  if (has(k, 'F')) return "";
  if (kind == kind_fraction) {
    std::string nf, nr, df, dr;
    std::string rn = square_root_of_coefficient(k, approximate, nf, nr);
    std::string rd = square_root_of_coefficient(r, approximate, df, dr);
    if (rn.empty() || rd.empty()) return "";
    if (rn == "F" || rd == "F") return "F";
    if (rn == "I" || rd == "I") return "I";
    if (dr != "1") {
      double f = 0, q = 0;
      if (!read_number(df, f) || !read_number(dr, q)) return "F";
      return divide_coefficients(multiply_coefficients(rn, "'" + dr, unsimplified, approximate), format_number(f * q),
                                 simplified, approximate);
    }
    return divide_coefficients(rn, df, simplified, approximate);
  }
  if (kind == kind_decimal) {
    // An approximate value keeps its decimals: the root of 1.44 is 1.2.
    double v = 0;
    if (!read_number(g, v) || v < 0) return "F";
    factor = format_number(std::sqrt(v));
    return factor;
  }
  // A group with roots that is negative has no root; one that is positive
  // but has no simpler form is kept whole as a sub-expression ("I").
  bool negative = false;
  if (!rest.empty() || r != "1") {
    double v = 0;
    std::string text = coefficient_decimal_text(g);
    negative = text != "F" && read_number(text, v) && v < 0;
  }
  if (!rest.empty()) {
    if (negative) return "F";
    std::string second, k2, r2, rest2;
    split_fraction_parts(rest, second, k2, r2, rest2);
    if (!rest2.empty()) return "I";
    if (r != "1" && r2 != "1") return "I";
    if (r == "1" && r2 == "1") {
      // Two rational terms do not arise; their sum is one rational term.
      int own = 0;
      return square_root_of_coefficient(add_coefficients(k, k2, unsimplified, own), approximate, factor, radicand);
    }
    std::string root = r == "1" ? denest(first, second, approximate) : denest(second, first, approximate);
    return root == "F" ? "I" : root;
  }
  if (r != "1") return negative ? "F" : "I";
  double v = 0;
  if (!read_number(k, v)) return "F";
  double n = std::nearbyint(v);  // halves go to the even neighbour
  if (n <= 0) return "F";
  if (n > 2147483647.0) return "";
  int32_t q = 1, s = 1;
  largest_square_factor(static_cast<int32_t>(n), q, s);
  factor = std::to_string(q);
  radicand = std::to_string(s);
  if (s == 1) return factor;
  if (q == 1) return "'" + radicand;
  return factor + "'" + radicand;
}

std::string square_root_of_letters(const std::string& part) {
  if (part.size() == 1 && (part[0] == 'F' || static_cast<unsigned char>(part[0]) >= 0x80)) return "F";
  if (has_any_from(part, "+-", 1)) return root_term_of_expression(part);
  std::string outside, inside;
  for (size_t i = 0; i < part.size(); ++i) {
    if (i + 1 < part.size() && part[i] == part[i + 1]) {
      outside += part[i];
      ++i;
    } else {
      inside += part[i];
    }
  }
  if (inside.empty()) return outside;
  std::string rooted = root_term_of_expression(inside);
  if (has(rooted, 'F')) return "F";
  if (outside.empty()) return rooted;
  if (rooted == "1") return outside;
  return outside + rooted;
}

}  // namespace arith
