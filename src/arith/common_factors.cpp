/*
 * Takes the common factor out of a group of coefficients, symbolic parts or terms, reducing each
 * entry and returning the factor as the first entry's old value divided by its new one.
 * cancel_common_term_factor splits terms into coefficient and symbolic part, reduces each side
 * with the routines above and below it, then multiplies them back together. The symbolic side
 * walks the first part piece by piece and erases a piece only when every other part holds it;
 * divide_symbolic_parts then gives what was removed. Integer spans are divided by their gcd, which
 * takes the sign of the first entry.
 */
#include "arith/common_factors.h"

#include <algorithm>
#include <vector>

#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/subexpressions.h"
#include "arith/support.h"
#include "arith/term_products.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

bool cancel_common_coefficient_factor(std::span<std::string> groups, std::string& factor, int simplify,
                                      int mode) {
  // An empty span leaves factor as it was; a single group is its own factor and stays unchanged.
  if (groups.empty()) return true;
  factor = groups[0];
  if (groups.size() < 2) return true;
  op_guard guard;
  if (guard.exhausted()) return false;
  int approximate = -1;
  const std::string old_first = groups[0];
  // In mode -1 or with a decimal first group, every group is divided by the first, which becomes
  // "1", and factor stays the old first group.
  if (mode == -1 || has(old_first, '.')) {
    groups[0] = "1";
    for (size_t i = 1; i < groups.size(); ++i) {
      groups[i] = divide_coefficients(groups[i], old_first, simplified, approximate);
      if (has(groups[i], 'F')) return false;
    }
    return true;
  }
  approximate = 0;
  // Each fraction passes its denominator to all the other groups, so the ratios between groups are
  // kept while that group becomes its numerator.
  for (size_t i = 0; i < groups.size(); ++i) {
    std::string first, numerator, denominator, rest;
    if (split_fraction_parts(groups[i], first, numerator, denominator, rest) != kind_fraction) continue;
    groups[i] = numerator;
    for (size_t j = 0; j < groups.size(); ++j)
      if (j != i) groups[j] = multiply_coefficients(groups[j], denominator, unsimplified, approximate);
  }
  // "@1" is the factor subtract_coefficients negates with, so the first group stops beginning
  // negative.
  if (begins_negative(groups[0]))
    for (auto& g : groups) g = multiply_coefficients(g, "@1", unsimplified, approximate);
  std::vector<term_list_rec> lists(groups.size());
  int32_t g = 0, r = 0;
  // Every term must have an integer coefficient and an integer part, or the call fails. g collects
  // the gcd of the coefficients and r the gcd of the parts: coefficients 4 and 6 give g = 2.
  for (size_t i = 0; i < groups.size(); ++i) {
    split_coefficient_terms(groups[i], lists[i]);
    for (int k = 0; k < lists[i].count; ++k) {
      int32_t c = 0, q = 0;
      if (!read_int32(lists[i].coefficients[k], c) || !read_int32(lists[i].parts[k], q)) return false;
      g = gcd_long(g, c);
      r = gcd_long(r, q);
    }
  }
  // If everything is zero, the gcd is 0; it is read as 1 so nothing is divided by zero.
  if (g == 0) g = 1;
  if (r == 0) r = 1;
  for (size_t i = 0; i < groups.size(); ++i) {
    term_list_rec& list = lists[i];
    for (int k = 0; k < list.count; ++k) {
      int32_t c = 0, q = 0;
      // These reads already succeeded in the loop above, so their results go unchecked.
      read_int32(list.coefficients[k], c);
      read_int32(list.parts[k], q);
      list.coefficients[k] = std::to_string(c / g);
      list.parts[k] = std::to_string(q / r);
    }
    groups[i] = join_root_terms(list);
  }
  approximate = 0;
  // Multiplying the reduced first group by this factor gives back the old first group.
  factor = divide_coefficients(old_first, groups[0], simplify, approximate);
  return !has(factor, 'F');
}

namespace {

// Position of candidate in part, not directly after a root sign.
size_t find_unrooted(const std::string& part, const std::string& candidate) {
  // An occurrence directly after a root sign belongs to that root and is skipped.
  for (size_t at = part.find(candidate); at != std::string::npos; at = part.find(candidate, at + 1))
    if (at == 0 || part[at - 1] != '\'') return at;
  return std::string::npos;
}

// The root factor of part starting at the root sign at: the sign and the
// letters under it.
size_t root_factor_end(const std::string& part, size_t at) {
  size_t end = at + 1;
  if (end < part.size() && part[end] == '(') {
    // A parenthesised radicand runs to its closing parenthesis. When none is found (close == 0),
    // it runs to the end of the part.
    int close = find_closing_parenthesis(part, static_cast<int>(end) + 2);
    return close == 0 ? part.size() : static_cast<size_t>(close);
  }
  while (end < part.size() && part[end] != '\'' && part[end] != '[') ++end;
  return end;
}

}  // namespace

bool cancel_common_symbolic_factor(std::span<std::string> parts, std::string& factor) {
  factor = "1";
  if (parts.size() < 2) return false;
  for (const auto& p : parts)
    if (p == "1") return true;
  const std::string old_first = parts[0];
  size_t pos = 0;
  // pos does not advance after a shared piece is erased, because the next piece has moved to pos.
  // The loop stops once the first part is "1".
  while (pos < parts[0].size() && parts[0] != "1") {
    std::string& t1 = parts[0];
    std::string candidate;
    bool root = false;
    if (t1[pos] == '[') {
      size_t close = t1.find(']', pos);
      if (close == std::string::npos) break;
      candidate = t1.substr(pos, close - pos + 1);
    } else if (t1[pos] == '\'') {
      candidate = t1.substr(pos, root_factor_end(t1, pos) - pos);
      root = true;
    } else {
      candidate = t1.substr(pos, 1);
    }
    std::vector<size_t> found(parts.size(), std::string::npos);
    bool all = true;
    for (size_t i = 1; i < parts.size() && all; ++i) {
      // A root candidate is compared only against the first root factor of each other part, taken
      // whole.
      if (root) {
        size_t at = parts[i].find('\'');
        if (at == std::string::npos || parts[i].substr(at, root_factor_end(parts[i], at) - at) != candidate)
          all = false;
        else
          found[i] = at;
      } else {
        found[i] = find_unrooted(parts[i], candidate);
        all = found[i] != std::string::npos;
      }
    }
    if (!all) {
      pos += candidate.size();
      continue;
    }
    t1.erase(pos, candidate.size());
    for (size_t i = 1; i < parts.size(); ++i) parts[i].erase(found[i], candidate.size());
    // A part that the erasure empties reads as "1".
    for (auto& p : parts)
      if (p.empty()) p = "1";
  }
  std::string a_left, b_left;
  // The leftover outputs are discarded; only the quotient of the old first part by its reduced
  // form is kept.
  factor = divide_symbolic_parts(old_first, parts[0], a_left, b_left);
  return !has(factor, 'F');
}

bool cancel_common_term_factor(std::span<std::string> terms, std::string& factor, int simplify,
                               int& approximate) {
  // Fewer than two terms, or any fraction term, returns false before any term is changed.
  if (terms.size() < 2) return false;
  std::vector<std::string> coefficients(terms.size()), symbolic(terms.size());
  for (size_t i = 0; i < terms.size(); ++i) {
    std::string first, rest;
    if (split_expression(terms[i], first, coefficients[i], symbolic[i], rest) == kind_fraction) return false;
  }
  std::string c_factor, s_factor;
  // Mode 0 clears fractions among the coefficients and keeps the first coefficient from beginning
  // negative.
  if (!cancel_common_coefficient_factor(coefficients, c_factor, simplified, 0)) return false;
  if (!cancel_common_symbolic_factor(symbolic, s_factor)) return false;
  for (size_t i = 0; i < terms.size(); ++i)
    terms[i] = multiply_coefficient_into_term(coefficients[i], symbolic[i], simplified);
  factor = multiply_coefficient_into_term(c_factor, s_factor, simplified);
  (void)simplify;
  (void)approximate;
  return !has(factor, 'F');
}

bool divide_by_signed_gcd(std::span<int32_t> integers, int32_t& divisor) {
  if (integers.empty()) return false;
  const int32_t first = integers[0];
  // A negative first entry negates every entry, so divisor carries the minus: {-4, -6} becomes {2,
  // 3} with divisor -2.
  if (first < 0)
    for (auto& v : integers) {
      if (v == INT32_MIN) return false;  // its negation does not fit
      v = -v;
    }
  int32_t g = 0;
  for (auto v : integers) g = gcd_long(g, v);
  // A span of all zeros has no gcd and fails.
  if (g == 0) return false;
  for (auto& v : integers) v /= g;
  divisor = first < 0 ? -g : g;
  return true;
}

bool reduce_integers_by_gcd(std::span<int32_t> integers, int32_t& factor) {
  if (integers.empty()) return false;
  // A zero first entry leaves the integers unchanged with factor 1.
  if (integers[0] == 0) {
    factor = 1;
    return true;
  }
  return divide_by_signed_gcd(integers, factor);
}

namespace {

// A symbolic part read as the pieces that cancel one against another: a
// reference "[n]" whole, a root sign with everything under it, or one letter.
std::vector<std::string> symbolic_pieces(const std::string& part) {
  std::vector<std::string> pieces;
  size_t i = 0;
  while (i < part.size()) {
    size_t length = 1;
    if (part[i] == '[') {
      size_t close = part.find(']', i);
      length = close == std::string::npos ? part.size() - i : close - i + 1;
    } else if (part[i] == '\'') {
      // Unlike root_factor_end, a root sign here takes the whole rest of the part.
      length = part.size() - i;
    }
    pieces.push_back(part.substr(i, length));
    i += length;
  }
  return pieces;
}

}  // namespace

std::string divide_symbolic_parts(const std::string& a, const std::string& b, std::string& a_left,
                                  std::string& b_left) {
  std::string x = a, y = b;
  strip_outer_parentheses(x);
  strip_outer_parentheses(y);
  if (y == "1") {
    a_left = x;
    b_left = y;
    return x;
  }
  // With a bar on either side, p/q over r/s becomes (p*s)/(q*r) and is divided again. A product
  // that is empty or still has a bar gives "F".
  size_t x_bar = x.find('/'), y_bar = y.find('/');
  if (x_bar != std::string::npos || y_bar != std::string::npos) {
    op_guard guard;
    if (guard.exhausted()) return "F";
    std::string p = x, q = "1", r = y, s = "1";
    if (x_bar != std::string::npos) {
      p = x.substr(0, x_bar);
      q = x.substr(x_bar + 1);
    }
    if (y_bar != std::string::npos) {
      r = y.substr(0, y_bar);
      s = y.substr(y_bar + 1);
    }
    std::string top = multiply_symbolic_parts(p, s), bottom = multiply_symbolic_parts(q, r);
    if (top.empty() || bottom.empty() || has(top, '/') || has(bottom, '/')) return "F";
    return divide_symbolic_parts(top, bottom, a_left, b_left);
  }
  // A reference cancels only against the same whole reference ("[1]" is no
  // part of "[12]"), and a root sign only together with what stands under it.
  std::vector<std::string> top = symbolic_pieces(x), bottom = symbolic_pieces(y);
  // Each top piece cancels one equal bottom piece, so repeats cancel pairwise: "ab" over "bc"
  // leaves "(a/c)".
  for (size_t i = 0; i < top.size();) {
    auto match = std::find(bottom.begin(), bottom.end(), top[i]);
    if (match == bottom.end()) {
      ++i;
      continue;
    }
    top.erase(top.begin() + static_cast<std::ptrdiff_t>(i));
    bottom.erase(match);
  }
  x.clear();
  y.clear();
  for (const std::string& piece : top) x += piece;
  for (const std::string& piece : bottom) y += piece;
  a_left = x;
  b_left = y;
  if (x.empty() && y.empty()) return "1";
  if (y.empty()) return x;
  // A top that cancels completely gives "(1/y)".
  if (x.empty()) return "(1/" + y + ")";
  return "(" + x + "/" + y + ")";
}

}  // namespace arith
