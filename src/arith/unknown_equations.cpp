#include "arith/unknown_equations.h"

#include "arith/arith.h"
#include "arith/detail.h"
#include "arith/flags.h"

namespace arith {

using namespace detail;

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A symbolic part that is one non-ASCII character (a sign of the input
// method); the collection removes it by squaring.
bool is_special_part(const std::string& part) {
  if (part.empty() || static_cast<unsigned char>(part[0]) < 0x80) return false;
  std::size_t length = 1;
  while (length < part.size() && (static_cast<unsigned char>(part[length]) & 0xC0) == 0x80) ++length;
  return length == part.size();
}

// Every sum handled here is short; a collection that has not finished after
// this many rounds is fed text it cannot take apart.
constexpr int kMostCollectionRounds = 64;

bool collect_quadratic(const std::string& value, std::string k[3]) {
  k[0] = k[1] = k[2] = "0";
  std::string e = value;
  for (int round = 0; round < kMostCollectionRounds; ++round) {
    if (!holds(e, "x")) {
      k[0] = add(k[0], e);
      return true;
    }
    const detail::split_parts t = split_value(e);
    if (t.kind == kind_fraction) return false;
    bool collect = false;
    if (holds(t.first, "x")) {
      if (holds(t.rest, "x")) {
        const detail::split_parts r = split_value(t.rest);
        if (!is_special_part(t.part) && !is_special_part(r.part)) {
          e = t.rest;
          collect = true;
        } else {
          e = subtract(multiply(t.first, t.first), multiply(t.rest, t.rest));
        }
      } else {
        k[0] = add(k[0], t.rest);
        e = "";
        if (!is_special_part(t.part)) {
          collect = true;
        } else {
          k[0] = multiply("-1", multiply(k[0], k[0]));
          e = multiply(t.first, t.first);
        }
      }
    } else {
      k[0] = add(k[0], t.first);
      const detail::split_parts r1 = split_value(t.rest);
      if (is_special_part(r1.part) && r1.rest.empty()) {
        k[0] = multiply("-1", multiply(k[0], k[0]));
        e = multiply(r1.first, r1.first);
      } else {
        if (t.rest.size() >= e.size()) return false;
        e = t.rest;
      }
    }
    if (!collect) continue;
    std::string factor;
    const int power = power_of_unknown(t.part, factor);
    if (power > 2) return false;
    k[power] = add(k[power], multiply(t.coefficient, factor));
  }
  return false;
}

}  // namespace

int solve_quadratic(const std::string& a, const std::string& b, const std::string& c, std::string& root1,
                    std::string& root2, int& approximate) {
  const std::string ac = multiply_value(a, c, unsimplified, approximate);
  const std::string discriminant =
      subtract_value(multiply_value(b, b, unsimplified, approximate),
                     multiply_value("4", ac, unsimplified, approximate), unsimplified, approximate);
  if (value_less_than(discriminant, "0")) return 0;
  const std::string root = square_root_value(discriminant, unsimplified, approximate);
  // The denominator is kept free of a leading minus.
  const bool negative_lead = !a.empty() && a[0] == '-';
  const std::string denominator = multiply_value(negative_lead ? "-2" : "2", a, simplified, approximate);
  const std::string first = negative_lead ? b : multiply_value("-1", b, simplified, approximate);
  const std::string r1 =
      divide_value(add_value(first, root, unsimplified, approximate), denominator, simplified, approximate);
  const std::string r2 =
      divide_value(subtract_value(first, root, unsimplified, approximate), denominator, simplified, approximate);
  // A root that could not be formed is no solution, whatever the discriminant
  // test said about it.
  if (holds(r1, "F") || holds(r2, "F")) return 0;
  root1 = r1;
  root2 = r2;
  return -1;
}

std::string solve_linear_for_unknown(const std::string& a, const std::string& b, const std::string& unknown) {
  if (a.empty() || b.empty() || unknown.empty()) return "F";
  if (holds(a, "F") || holds(b, "F") || holds(unknown, "F")) return "F";
  // A difference that comes out as one fraction n/d is zero where n is: read
  // as a single term, its unknown could not be collected.
  std::string difference = subtract(a, b);
  const detail::split_parts d = split_value(difference);
  if (d.kind == kind_fraction) difference = d.coefficient;
  std::string coefficient, constant;
  collect_terms_in_unknown(difference, unknown, coefficient, constant);
  // A coefficient that still holds the unknown (x*x, or x over x after the
  // fractions were cleared) means the equation is not linear in it: a
  // "solution" holding the unknown would be no value.
  if (coefficient.find(unknown) != std::string::npos || constant.find(unknown) != std::string::npos) return "F";
  return divide(multiply("-1", constant), coefficient);
}

void collect_terms_in_unknown(const std::string& sum, const std::string& unknown, std::string& coefficient,
                              std::string& constant) {
  coefficient = "0";
  constant = "0";
  if (holds(sum, "F")) {
    coefficient = constant = "F";
    return;
  }
  std::string rest = sum;
  while (!rest.empty()) {
    const detail::split_parts t = split_value(rest);
    if (holds(t.first, unknown)) {
      coefficient = add(coefficient, divide(t.first, unknown, unsimplified));
    } else {
      constant = add(constant, t.first);
    }
    // The rest is always shorter than the text it was cut from; text that
    // breaks the grammar must not keep the loop going.
    if (t.rest.size() >= rest.size()) break;
    rest = t.rest;
  }
}

namespace {

std::string solve_fresh(const std::string& a, const std::string& b, const std::string& unknown) {
  const detail::split_parts left = split_value(a);
  const detail::split_parts right = split_value(b);
  std::string difference;
  if (left.kind == kind_fraction && right.kind == kind_fraction) {
    difference = subtract(multiply(left.coefficient, right.part, unsimplified),
                          multiply(right.coefficient, left.part, unsimplified));
  } else if (left.kind == kind_fraction) {
    difference = subtract(left.coefficient, multiply(left.part, b, unsimplified));
  } else if (right.kind == kind_fraction) {
    difference = subtract(multiply(a, right.part, unsimplified), right.coefficient);
  } else {
    difference = subtract(a, b);
  }
  return solve_linear_for_unknown(difference, "0", unknown);
}

}  // namespace

std::string solve_equation_for_unknown(const std::string& a, const std::string& b, const std::string& unknown) {
  int approximate = 0;
  return remembered('=', {a, b, unknown}, 0, approximate, [&] { return solve_fresh(a, b, unknown); });
}

bool quadratic_coefficients_in_x(const std::string& value, std::string& a, std::string& b, std::string& c) {
  // The arithmetic writes a sum with a fractional coefficient as one fraction
  // ("x+1/2" is "(1+2x)/2"); over a denominator without x, value = 0 is the
  // same equation as numerator = 0.
  std::string equation = value;
  const detail::split_parts whole = split_value(value);
  if (whole.kind == kind_fraction && !holds(whole.part, "x")) equation = whole.coefficient;
  std::string k[3];
  if (!collect_quadratic(equation, k)) return false;
  for (const std::string& coefficient : k) {
    if (holds(coefficient, "F")) return false;
  }
  a = k[2].empty() ? "0" : k[2];
  b = k[1].empty() ? "0" : k[1];
  c = k[0].empty() ? "0" : k[0];
  return true;
}

int solve_quadratic_in_x(const std::string& value, std::string& root1, std::string& root2) {
  std::string a, b, c;
  if (!quadratic_coefficients_in_x(value, a, b, c)) return 0;
  int approximate = -1;
  return solve_quadratic_or_linear(a, b, c, root1, root2, approximate);
}

int power_of_unknown(const std::string& part, std::string& factor) {
  factor = "1";
  int count = 0;
  std::size_t from = 0;
  for (std::size_t at = part.find('x'); at != std::string::npos; at = part.find('x', from)) {
    std::string piece = part.substr(from, at - from);
    if (piece == "-") piece = "-1";
    if (!piece.empty()) factor = multiply(factor, piece);
    from = at + 1;
    ++count;
  }
  // The letters after the last "x" belong to the coefficient as much as those
  // before it: the coefficient of x in "2xy" is 2y.
  if (count > 0 && from < part.size()) factor = multiply(factor, part.substr(from));
  return count;
}

int count_unknown_in_term(const std::string& term) {
  const std::size_t bracket = term.find('[');
  if (bracket == std::string::npos) return holds(term, "x") ? 1 : 0;
  // The text of a reference holds no letter, so "x" in the term is outside
  // its radicands. Radicands hold no reference; a "[" left in the rest is one
  // without its "]", read as plain text so that the counting ends.
  auto plain_count = [](const std::string& text) { return holds(text, "x") ? 1 : 0; };
  std::string rest;
  const std::string radicands = radicands_of_term(term.substr(bracket), rest);
  const int count = plain_count(term) + plain_count(radicands);
  if (count == 2) return 2;
  return count + (rest.find('[') == std::string::npos ? count_unknown_in_term(rest) : plain_count(rest));
}

int count_unknown_in_value(const std::string& value) {
  const detail::split_parts s = split_value(value);
  if (s.kind == kind_fraction) {
    return count_unknown_in_term(s.coefficient) == 1 || count_unknown_in_term(s.part) == 1 ? 1 : 0;
  }
  const int first = count_unknown_in_term(s.first);
  if (first != 0) return first;
  if (s.rest.empty()) return 0;
  return count_unknown_in_term(split_value(s.rest).first) == 1 ? 1 : 0;
}

}  // namespace arith
