#include "arith/term_factoring.h"

#include "arith/arith.h"
#include "arith/detail.h"
#include "arith/flags.h"

namespace arith {

using namespace detail;

bool factor_two_or_three_terms(std::string c1, std::string c2, std::string c3, std::string c4, std::string t1,
                               std::string t2, std::string t3, std::string t4, int count, std::string& f,
                               std::string& g, std::string& h, std::string& l) {
  f = g = h = l = "1";
  if (count < 2 || count > 3) return false;
  std::string parts[3] = {t1, t2, t3};
  if (!cancel_common_symbolic_factor(std::span<std::string>(parts, static_cast<std::size_t>(count)), g)) return false;
  t1 = parts[0];
  t2 = parts[1];
  t3 = parts[2];
  if (!normalize_four_coefficients(c1, c2, c3, c4, f)) return false;

  // A coefficient's sign is its value's: a leading minus belongs to the
  // first root term alone ("-2'2#3" is 3 - 2'2, which is positive).
  auto negative = [](const std::string& c) { return value_less_than(c, "0"); };
  auto unsigned_part = [&negative](const std::string& c) { return negative(c) ? multiply(c, "-1") : c; };
  int approximate = 0;

  // Factors are written as canonical sums, so that a factor of a numerator
  // and the equal factor of a denominator are equal texts and cancel.
  auto linear = [&approximate](const std::string& a, const std::string& x, const std::string& b, const std::string& y) {
    return add_value(multiply(a, x), multiply(b, y), simplified, approximate);
  };
  if (count == 2) {
    std::string x, y;
    if (nth_root_of_letters(t1, 2, x) && nth_root_of_letters(t2, 2, y) && negative(c1) != negative(c2)) {
      const std::string a = square_root_value(unsigned_part(c1), simplified, approximate);
      const std::string b = square_root_value(unsigned_part(c2), simplified, approximate);
      // A root that needs a reference (the root of 2'2) is no exact root in
      // this notation: the sum stays whole.
      if (has(a, 'F') || has(b, 'F') || has(a, '[') || has(b, '[')) return false;
      const std::string sum = linear(a, x, b, y);
      if (negative(c1)) {
        h = sum;
        l = linear(b, y, multiply(a, "-1"), x);
      } else {
        l = sum;
        h = linear(a, x, multiply(b, "-1"), y);
      }
      return !has(h, 'F') && !has(l, 'F');
    }
  } else {
    std::string x, y;
    if (nth_root_of_letters(t1, 2, x) && nth_root_of_letters(t3, 2, y) && t2 == multiply(x, y)) {
      if (c1 == "1" && c3 == "1" && (c2 == "2" || c2 == "-2")) {
        h = l = linear("1", x, c2 == "2" ? "1" : "-1", y);
        return !has(h, 'F');
      }
      const std::string discriminant = subtract_value(
          multiply_value(c2, c2, unsimplified, approximate),
          multiply_value(multiply_value("4", c1, unsimplified, approximate), c3, unsimplified, approximate),
          unsimplified, approximate);
      if (!value_less_than(discriminant, "0")) {
        const std::string s = square_root_value(discriminant, simplified, approximate);
        if (has(s, 'F') || has(s, '\'')) return false;
        const std::string twice = multiply("2", c1);
        const std::string r1 =
            divide_value(add_value(c2, s, unsimplified, approximate), twice, simplified, approximate);
        const std::string r2 =
            divide_value(subtract_value(c2, s, unsimplified, approximate), twice, simplified, approximate);
        if (c1 == "1") {
          h = linear("1", x, r1, y);
          l = linear("1", x, r2, y);
        } else {
          // Each root written as a fraction p/q gives the factor qX + pY.
          std::string pair1[2] = {"1", r1}, pair2[2] = {"1", r2}, common;
          if (!cancel_common_coefficient_factor(pair1, common, simplified, 0) ||
              !cancel_common_coefficient_factor(pair2, common, simplified, 0)) {
            return false;
          }
          h = linear(pair1[0], x, pair1[1], y);
          l = linear(pair2[0], x, pair2[1], y);
          // a(X + r1 Y)(X + r2 Y) = a / (q1 q2) * (q1 X + p1 Y)(q2 X + p2 Y):
          // the numeric factor keeps what clearing the denominators took out.
          f = multiply(f, divide_value(c1, multiply(pair1[0], pair2[0]), simplified, approximate));
        }
        return !has(h, 'F') && !has(l, 'F');
      }
    }
  }
  // Nothing to factor: the reduced sum stands whole, in its canonical order.
  const std::string products[3] = {multiply(c1, t1), multiply(c2, t2), multiply(c3, t3)};
  h = "0";
  for (int i = 0; i < count; ++i) h = add_value(h, products[i], simplified, approximate);
  return !has(h, 'F');
}

void split_root(const std::string& term, std::string& coefficient, std::string& radicand) {
  const std::size_t root = term.find('\'');
  if (root == std::string::npos) {
    coefficient = term;
    radicand = "1";
    return;
  }
  coefficient = root == 0 ? "1" : term.substr(0, root);
  radicand = term.substr(root + 1);
}

}  // namespace arith
