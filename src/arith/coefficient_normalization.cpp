#include "arith/coefficient_normalization.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "arith/arith.h"
#include "arith/detail.h"
#include "arith/flags.h"

namespace arith {

using namespace detail;

namespace {

// Clearing a minus can only happen once, so one level of repetition is all
// the routine ever needs; the bound guards text outside the grammar.
constexpr int kDeepestNormalisation = 4;

// The general case: integer denominators cleared by their common multiple,
// then common numeric, root and letter factors taken out. False when a
// coefficient is not a single term over a whole number.
bool normalize_general(std::string* c[4], int simplify) {
  std::int64_t denominators[4];
  std::string numbers[4], parts[4];
  for (int i = 0; i < 4; ++i) {
    if (*c[i] == "0" || c[i]->empty()) {
      denominators[i] = 1;
      numbers[i] = "0";
      parts[i] = "0";
      continue;
    }
    detail::split_parts s = split_value(*c[i]);
    denominators[i] = 1;
    if (s.kind == kind_fraction) {
      const double d = std::nearbyint(value_to_double(s.part));
      if (d == 0 || std::fabs(d) > 2147483647.0) return false;
      denominators[i] = static_cast<std::int64_t>(d);
      s = split_value(s.coefficient);
      if (s.kind == kind_fraction) return false;
    }
    if (!s.rest.empty()) return false;
    numbers[i] = s.coefficient;
    parts[i] = s.part;
  }
  std::int64_t multiple = denominators[0];
  for (int i = 1; i < 4; ++i) {
    multiple = multiple / std::gcd(multiple, denominators[i]) * denominators[i];
    if (std::llabs(multiple) > 2147483647LL) return false;
  }
  for (int i = 0; i < 4; ++i) {
    int approximate = 0;
    numbers[i] =
        multiply_coefficients(numbers[i], std::to_string(multiple / denominators[i]), unsimplified, approximate);
  }
  std::string common = "1";
  if (!normalize_four_coefficients(numbers[0], numbers[1], numbers[2], numbers[3], common)) return false;
  // Zero coefficients have no letters to share; only the others take part.
  std::vector<std::string> present;
  for (int i = 0; i < 4; ++i) {
    if (numbers[i] != "0") present.push_back(parts[i]);
  }
  if (present.size() >= 2) {
    std::string letters;
    if (!cancel_common_symbolic_factor(present, letters)) return false;
    for (int i = 0, k = 0; i < 4; ++i) {
      if (numbers[i] != "0") parts[i] = present[static_cast<std::size_t>(k++)];
    }
  }
  for (int i = 0; i < 4; ++i) {
    if (*c[i] != "0" && !c[i]->empty()) *c[i] = multiply(numbers[i], parts[i], simplify);
  }
  return true;
}

int normalize(std::string& c1, std::string& c2, std::string& c3, std::string& c4, std::string& factor,
              int simplify, int depth) {
  if (depth > kDeepestNormalisation) return 0;
  if (factor.empty()) factor = "1";
  const std::string p = multiply(factor, c1);
  if (c1 != "0" && c2 == "0" && c3 == "0" && c4 == "0") {
    factor = p;
    c1 = "1";
    return has(p, 'F') ? 0 : -1;
  }
  if (c1 != "0" && c2 != "0" && c3 == "0" && c4 == "0") {
    // Two integers give the parts of their quotient as numbers, without
    // writing the quotient and cutting it again.
    int64_t n = 0, d = 0;
    if (read_written_integer(c2, n) && read_written_integer(c1, d) && reduce_integer_fraction(n, d)) {
      c1 = std::to_string(d);
      c2 = std::to_string(n);
    } else {
      const std::string quotient = divide(c2, c1, unsimplified);
      const detail::split_parts q = split_value(quotient);
      if (q.kind == kind_fraction) {
        c2 = q.coefficient;
        c1 = q.part;
      } else {
        c1 = "1";
        c2 = quotient;
      }
    }
    factor = divide(p, c1, simplify);
    return has(factor, 'F') || has(c1, 'F') || has(c2, 'F') ? 0 : -1;
  }
  std::string* c[4] = {&c1, &c2, &c3, &c4};
  for (int i = 0; i < 4; ++i) {
    // Only a text with a bar can be a fraction; unless it ends in a group to
    // expand, one without needs no splitting.
    if (!has(*c[i], '/') && !ends_with(*c[i], ')')) continue;
    const detail::split_parts s = split_value(*c[i]);
    if (s.kind != kind_fraction) continue;
    *c[i] = s.coefficient;
    for (int j = 0; j < 4; ++j) {
      if (j != i) *c[j] = multiply(*c[j], s.part, unsimplified);
    }
  }
  if (c1 == "1" || c1 == "0") {
    factor = p;
    return has(p, 'F') ? 0 : -1;
  }
  if (begins_negative(c1)) {
    for (std::string* ci : c) *ci = multiply(*ci, "-1", simplify);
    factor = divide(p, c1, simplify);
    return normalize(c1, c2, c3, c4, factor, simplify, depth + 1);
  }
  // A zero second coefficient takes the general route too, which keeps
  // factor*ci unchanged for the third and fourth as well.
  normalize_general(c, simplify);
  factor = divide(p, c1, simplify);
  for (std::string* ci : c) {
    if (has(*ci, 'F')) return 0;
  }
  return has(factor, 'F') ? 0 : -1;
}

}  // namespace

bool normalize_four_coefficients(std::string& c1, std::string& c2, std::string& c3, std::string& c4,
                                 std::string& multiplier) {
  std::string* c[4] = {&c1, &c2, &c3, &c4};
  for (std::string* ci : c) {
    if (ci->empty()) *ci = "0";
  }
  if (multiplier.empty()) multiplier = "1";

  // Fractions first: each pass clears one, so four passes clear them all.
  for (int pass = 0; pass < 4; ++pass) {
    bool cleared = false;
    for (int i = 0; i < 4 && !cleared; ++i) {
      std::string first, numerator, denominator, rest;
      if (split_fraction_parts(*c[i], first, numerator, denominator, rest) != kind_fraction) continue;
      *c[i] = numerator;
      int approximate = 0;
      for (int j = 0; j < 4; ++j) {
        if (j != i) *c[j] = multiply_coefficients(*c[j], denominator, unsimplified, approximate);
      }
      multiplier = divide_value(multiplier, denominator, unsimplified, approximate);
      cleared = true;
    }
    if (!cleared) break;
  }

  // Only whole numbers and single root terms k'r are reduced; any other form
  // is left as it stands.
  std::int32_t numbers[4], radicands[4];
  for (int i = 0; i < 4; ++i) {
    if (*c[i] == "0") {
      numbers[i] = 0;
      radicands[i] = 0;
      continue;
    }
    std::string first, coefficient, radicand, rest;
    const int kind = split_fraction_parts(*c[i], first, coefficient, radicand, rest);
    if (!rest.empty() || (kind != kind_sum && kind != kind_root_term)) return true;
    if (kind == kind_sum && radicand != "1") return true;
    if (!detail::read_int32(coefficient, numbers[i]) || !detail::read_int32(radicand, radicands[i])) return true;
    if (radicands[i] == 0) return true;
    if (numbers[i] == 0) radicands[i] = 0;
  }
  std::int32_t common_radicand = 1, common_number = 1;
  if (!reduce_integers_by_gcd(radicands, common_radicand)) return false;
  if (!reduce_integers_by_gcd(numbers, common_number)) return false;
  for (int i = 0; i < 4; ++i) {
    *c[i] = make_root_term(std::to_string(numbers[i]), std::to_string(radicands[i]));
  }
  // The multiplier is a value the callers multiply by, written as values are.
  int approximate = 0;
  multiplier =
      multiply_value(multiplier, make_root_term(std::to_string(common_number), std::to_string(common_radicand)),
                     simplified, approximate);
  return !has(multiplier, 'F');
}

int normalize_coefficients(std::string& c1, std::string& c2, std::string& c3, std::string& c4,
                           std::string& factor, int simplify) {
  return normalize(c1, c2, c3, c4, factor, simplify, 0);
}

}  // namespace arith
