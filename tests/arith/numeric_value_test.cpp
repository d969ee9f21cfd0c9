// Every text an operation writes must stand for the right number and read as
// that one number whichever way it is cut. Results are read back as numbers
// (value_reader.h) and compared with the same operation done on the operands'
// numbers; refusals ("F") are counted, not failed.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "value_reader.h"

namespace arith {
namespace {

using reading::not_read;
using reading::number;
using reading::read_as_split;
using reading::read_as_written;

bool close(number got, number expected, number scale, number tolerance) {
  return std::fabs(got - expected) <= tolerance * std::max({1.0L, std::fabs(expected), scale});
}

// Whether a value holds letters, also behind its references.
bool has_letters(const std::string& value, int depth = 0) {
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c >= 'a' && c <= 'z') return true;
    if (c != '[' || depth > 20) continue;
    int n = std::atoi(value.c_str() + i + 1);
    const auto& entries = subexpression_tables.entries;
    if (n < 1 || static_cast<size_t>(n) > entries.size()) continue;
    if (has_letters(entries[static_cast<size_t>(n) - 1], depth + 1)) return true;
  }
  return false;
}

// What one call was asked and what it wrote; `fault` is empty when all holds.
struct verdict {
  bool refused = false;
  std::string fault;
};

// A written value: readable, read alike both ways, and (when expected is a
// number) that number. A lettered square root may stand with either sign.
verdict check_value(const std::string& result, number expected, number scale, bool approximate,
                    bool either_sign = false) {
  if (result.find('F') != std::string::npos) return {true, ""};
  const number tolerance = approximate ? 1e-4 : 1e-9;
  reading::root_of_negative() = false;
  const number got = read_as_written(result);
  if (reading::root_of_negative()) {
    if (has_letters(result)) return {};
    return {false, "\"" + result + "\" holds the root of a negative number"};
  }
  if (std::isnan(got)) return {false, "unreadable \"" + result + "\""};
  const number split = read_as_split(result);
  if (!close(split, got, std::fabs(got), 1e-9))
    return {false, "ambiguous \"" + result + "\": " + std::to_string(got) + " or " + std::to_string(split)};
  if (std::isnan(expected)) return {};
  if (close(got, expected, scale, tolerance)) return {};
  if (either_sign && close(-got, expected, scale, tolerance)) return {};
  return {false, "\"" + result + "\" is " + std::to_string(got) + ", not " + std::to_string(expected)};
}

enum class call { add, subtract, multiply, divide, square_root, cross, quadratic };

// Runs one operation with the simplify flag given and checks what it wrote.
verdict run_and_check(call what, const std::string& a, const std::string& b, const std::string& c, int simplify) {
  const number x = read_as_written(a), y = read_as_written(b), z = read_as_written(c);
  int approximate = 0;
  switch (what) {
    case call::add: {
      std::string r = add_value(a, b, simplify, approximate);
      return check_value(r, x + y, std::fabs(x) + std::fabs(y), approximate != 0);
    }
    case call::subtract: {
      std::string r = subtract_value(a, b, simplify, approximate);
      return check_value(r, x - y, std::fabs(x) + std::fabs(y), approximate != 0);
    }
    case call::multiply: {
      std::string r = multiply_value(a, b, simplify, approximate);
      return check_value(r, x * y, 0, approximate != 0);
    }
    case call::divide: {
      std::string r = divide_value(a, b, simplify, approximate);
      if (y == 0) return {r == "F", r == "F" ? "" : "\"" + r + "\" for a division by zero"};
      return check_value(r, x / y, 0, approximate != 0);
    }
    case call::square_root: {
      std::string r = square_root_value(a, simplify, approximate);
      const bool lettered = has_letters(a);
      if (x < 0 && !lettered) return {r == "F", r == "F" ? "" : "\"" + r + "\" for a negative radicand"};
      return check_value(r, x < 0 ? not_read : std::sqrt(x), 0, approximate != 0, lettered);
    }
    case call::cross: {
      // a*a - b*c, the cross difference of a fraction pair a/b, c/a.
      std::string r = cross_difference(a, b, c, a);
      const bool decimals = (a + b + c).find('.') != std::string::npos;
      return check_value(r, x * x - y * z, x * x + std::fabs(y * z), decimals);
    }
    case call::quadratic: {
      std::string root1, root2;
      if (!solve_quadratic_or_linear(a, b, c, root1, root2, approximate)) return {true, ""};
      const number discriminant = y * y - 4 * x * z;
      const bool numeric = !has_letters(a) && !has_letters(b) && !has_letters(c);
      const number scale = std::fabs(y * y) + std::fabs(4 * x * z);
      const bool clearly_positive = discriminant > 0 && !close(discriminant, 0, scale, 1e-9);
      const bool clearly_negative = discriminant < 0 && !close(discriminant, 0, scale, 1e-9);
      if (numeric && x != 0 && clearly_negative)
        return {false, "roots \"" + root1 + "\", \"" + root2 + "\" of a negative discriminant"};
      for (const std::string* root : {&root1, &root2}) {
        if (root->empty()) continue;
        verdict v = check_value(*root, not_read, 0, approximate != 0);
        if (!v.fault.empty()) return v;
        const number r = read_as_written(*root);
        if (std::isnan(r)) continue;  // a lettered discriminant negative at the letters' values
        const number residue = x * r * r + y * r + z;
        const number size = std::fabs(x * r * r) + std::fabs(y * r) + std::fabs(z);
        if (!close(residue, 0, size, approximate ? 1e-4 : 1e-9))
          return {false, "root \"" + *root + "\" leaves " + std::to_string(residue)};
      }
      if (numeric && !root2.empty() && clearly_positive &&
          close(read_as_written(root1), read_as_written(root2), 0, 1e-9))
        return {false, "a double root \"" + root1 + "\" though the discriminant is positive"};
      return {};
    }
  }
  return {false, "?"};
}

const char* call_name(call what) {
  switch (what) {
    case call::add: return "add";
    case call::subtract: return "subtract";
    case call::multiply: return "multiply";
    case call::divide: return "divide";
    case call::square_root: return "root";
    case call::cross: return "cross";
    case call::quadratic: return "quadratic";
  }
  return "?";
}

std::string describe(call what, const std::string& a, const std::string& b, const std::string& c, int simplify) {
  std::string d = std::string(call_name(what)) + "(\"" + a + "\"";
  if (what != call::square_root) d += ", \"" + b + "\"";
  if (what == call::quadratic || what == call::cross) d += ", \"" + c + "\"";
  return d + (simplify ? ")" : ", simplify 0)");
}

// The wrong numbers found first; each row is a call and what it must give.
TEST(NumericValues, FirstFoundFaultsGiveTheRightNumber) {
  enum expect { value, refusal, no_roots, roots };
  struct row {
    call what;
    const char* a;
    const char* b;
    const char* c;
    int simplify;
    expect outcome;
    number expected;
  };
  const number r2 = std::sqrt(2.0L), r3 = std::sqrt(3.0L), r5 = std::sqrt(5.0L), pi = reading::pi;
  const number x = reading::letter_value('x'), y = reading::letter_value('y');
  const row rows[] = {
      // A leading minus belongs to the first root term only.
      {call::divide, "-'2#1", "1+x", "", -1, value, (1 - r2) / (1 + x)},
      {call::divide, "-4'2#7", "1+3'2y", "", -1, value, (7 - 4 * r2) / (1 + 3 * r2 * y)},
      // An operand "F" gives "F", also where a same-text rule would give "0".
      {call::subtract, "F", "F", "", -1, refusal, 0},
      {call::add, "F", "F", "", -1, refusal, 0},
      {call::divide, "F", "F", "", -1, refusal, 0},
      {call::multiply, "F", "F", "", -1, refusal, 0},
      {call::square_root, "F", "", "", -1, refusal, 0},
      {call::square_root, "-23184'5#51841", "", "", -1, value, std::sqrt(51841 - 23184 * r5)},
      {call::quadratic, "4'7/3", "9", "4", -1, roots, 0},
      // A square root is never negative.
      {call::square_root, "1-2\\+\\\\", "", "", -1, value, pi - 1},
      // A negative discriminant has no roots, whatever its form.
      {call::quadratic, "'2", "17/72", "8'3", -1, no_roots, 0},
      // Roots of groups are written in the form every reader reads one way.
      {call::square_root, "42@9'3", "", "", -1, value, std::sqrt(42 - 9 * r3)},
      {call::square_root, "(-3'3#14)/3", "", "", -1, value, std::sqrt((14 - 3 * r3) / 3)},
      // A group over a bar is one number, all of it over the bar.
      {call::multiply, "-'6#9'2&2", "2", "", -1, value, 9 * r2 - std::sqrt(6.0L)},
      // A negative divisor's sign goes to the numerator.
      {call::divide, "('2#1)/4", "-0.5", "", -1, value, -(r2 + 1) / 2},
      {call::divide, "('2#1)/4", "-0.5", "", 0, value, -(r2 + 1) / 2},
      // A fraction coefficient scales every root term of a group.
      {call::multiply, "1&2x", "('3#'2@1+x)/2", "", -1, value, x / 2 * (r3 + r2 - 1 + x) / 2},
      {call::multiply, "(2'3@2'2#1+2\\)/2", "1&2\\", "", -1, value, (2 * r3 - 2 * r2 + 1 + 2 * pi) / 2 * pi / 2},
      // Values the notation can write are given, not refused.
      {call::multiply, "(-5'2#8)/3", "1&3\\", "", -1, value, (8 - 5 * r2) / 3 * pi / 3},
      {call::quadratic, "-'2@'10@3", "0", "3", -1, roots, 0},
      // A leading minus on a root group followed by further terms.
      {call::divide, "-2'2#3+xx", "1+\\", "", -1, value, (3 - 2 * r2 + x * x) / (1 + pi)},
      // A group over a number, met in approximate division, reads one way.
      {call::divide, "(-'2#4)/5", "0.4", "", 0, value, (4 - r2) / 2},
      {call::divide, "(-'2#4)/5", "2/5", "", 0, value, (4 - r2) / 2},
      // A coefficient that holds the unknown makes no quadratic in it.
      {call::quadratic, "-R+(56(-2'2@1))xx", "2", "1", -1, no_roots, 0},
  };
  for (const row& r : rows) {
    const std::string what = describe(r.what, r.a, r.b, r.c, r.simplify);
    int approximate = 0;
    if (r.what == call::quadratic) {
      std::string root1, root2;
      const bool solved = solve_quadratic_or_linear(r.a, r.b, r.c, root1, root2, approximate) != 0;
      EXPECT_EQ(solved, r.outcome == roots) << what;
      if (solved) {
        EXPECT_EQ(run_and_check(r.what, r.a, r.b, r.c, r.simplify).fault, "") << what;
      }
      continue;
    }
    const std::string result = r.what == call::add           ? add_value(r.a, r.b, r.simplify, approximate)
                               : r.what == call::subtract    ? subtract_value(r.a, r.b, r.simplify, approximate)
                               : r.what == call::multiply    ? multiply_value(r.a, r.b, r.simplify, approximate)
                               : r.what == call::divide      ? divide_value(r.a, r.b, r.simplify, approximate)
                                                             : square_root_value(r.a, r.simplify, approximate);
    if (r.outcome == refusal) {
      EXPECT_EQ(result, "F") << what;
      continue;
    }
    // The value the row states, and one reading whichever way it is cut.
    EXPECT_TRUE(close(read_as_written(result), r.expected, 0, approximate ? 1e-4 : 1e-9))
        << what << " gave \"" << result << "\"";
    EXPECT_EQ(check_value(result, r.expected, 0, approximate != 0).fault, "") << what;
  }
}

// A typed expression of up to four terms: small integers, fractions, roots,
// letters, pi, and a group over a number or under a root.
std::string random_typed_expression(std::mt19937& rng) {
  auto pick = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
  static const char* const letters[] = {"x", "y", "a", "b", "\\", "x*y", "x*x"};
  static const char* const radicands[] = {"2", "3", "5", "6", "7", "8", "10", "12"};
  auto simple = [&]() {
    std::string t;
    switch (pick(0, 5)) {
      case 0: return std::to_string(pick(1, 12));
      case 1: return std::to_string(pick(1, 9)) + "/" + std::to_string(pick(2, 9));
      case 2: t = pick(0, 1) ? std::to_string(pick(2, 9)) : ""; return t + "'" + radicands[pick(0, 7)];
      case 3: t = pick(0, 1) ? std::to_string(pick(2, 9)) + "*" : ""; return t + letters[pick(0, 6)];
      case 4: return std::to_string(pick(1, 5)) + "'" + radicands[pick(0, 7)] + "*" + letters[pick(0, 4)];
      default: return std::to_string(pick(1, 9)) + "/" + std::to_string(pick(2, 6)) + "*" + letters[pick(0, 4)];
    }
  };
  std::string e;
  const int terms = pick(1, 4);
  for (int k = 0; k < terms; ++k) {
    std::string term = simple();
    // A group counts as two terms: the sum stays within four.
    const int shape = terms <= 2 ? pick(0, 9) : 9;
    if (shape == 0) term = "(" + term + "+" + simple() + ")/" + std::to_string(pick(2, 7));
    if (shape == 1) term = "'(" + std::to_string(pick(1, 9)) + "+" + simple() + ")";
    if (k > 0 || pick(0, 2) == 0) e += pick(0, 1) ? "-" : (k > 0 ? "+" : "");
    e += term;
  }
  return e;
}

TEST(NumericValues, SeededRandomCallsGiveTheRightNumbers) {
  std::mt19937 rng(20261213);
  std::vector<std::string> operands, faults;
  while (operands.size() < 600) {
    const std::string typed = random_typed_expression(rng);
    const std::string v = parse_typed_expression(typed);
    if (v.find('F') != std::string::npos) continue;
    // The parser writes values too.
    const std::string fault = check_value(v, not_read, 0, false).fault;
    if (!fault.empty()) faults.push_back("parse(\"" + typed + "\"): " + fault);
    operands.push_back(v);
  }
  // Plain numbers among them as well, so that numeric rules are met often.
  for (const char* v : {"0", "1", "-1", "2", "1/2", "'2", "-'3", "'2#1", "-'2#1", "('6@'2)/4"}) operands.push_back(v);
  std::uniform_int_distribution<size_t> any(0, operands.size() - 1);
  std::vector<std::string> numbers;
  for (const std::string& v : operands)
    if (!has_letters(v)) numbers.push_back(v);
  std::uniform_int_distribution<size_t> pick_number(0, numbers.size() - 1);

  int calls = 0, refused = 0;
  auto check = [&](call what, const std::string& a, const std::string& b, const std::string& c, int simplify) {
    const verdict v = run_and_check(what, a, b, c, simplify);
    ++calls;
    refused += v.refused;
    if (!v.fault.empty()) faults.push_back(describe(what, a, b, c, simplify) + ": " + v.fault);
  };
  for (int round = 0; calls < 100000; ++round) {
    const std::string &a = operands[any(rng)], &b = operands[any(rng)], &c = operands[any(rng)];
    for (call what : {call::add, call::subtract, call::multiply, call::divide})
      for (int simplify : {-1, 0}) check(what, a, b, c, simplify);
    check(call::square_root, a, b, c, -1);
    if (round % 8 == 0) check(call::cross, a, b, c, -1);
    // With a lettered leading coefficient the roots are long fractions of
    // sums, milliseconds each; equations with a numeric one are solved in an
    // eighth of the rounds, as are cross differences (products of two sums).
    if (round % 8 == 0) check(call::quadratic, numbers[pick_number(rng)], b, c, -1);
  }
  for (size_t k = 0; k < faults.size() && k < 40; ++k) ADD_FAILURE() << faults[k];
  EXPECT_EQ(faults.size(), 0u) << "of " << calls << " calls, " << refused << " refused";
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace arith
