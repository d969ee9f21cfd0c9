// Equations in one unknown: roots, linear solutions, collected coefficients
// and the counts that choose a solver.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// result is the solver's return code, and root1 and root2 are the roots expected.
struct quadratic_case {
  const char *a, *b, *c;
  int result;
  const char *root1, *root2;
};

// -1 means roots were found, given + root then - root: 2 then 1 for xx-3x+2, even with the signs
// flipped. Irrational roots are written over 2, as (1±√5)/2. A result of 0 leaves both outputs
// untouched, for xx+1, which has no real roots, and for an "F" coefficient.
TEST(SolveQuadratic, GivesBothRootsWithThePositiveRootFirst) {
  const quadratic_case cases[] = {
      {"1", "-3", "2", -1, "2", "1"},
      {"-1", "3", "-2", -1, "2", "1"},
      {"1", "2", "1", -1, "-1", "-1"},
      {"1", "0", "-4", -1, "2", "-2"},
      {"1", "-1", "-1", -1, "('5#1)/2", "(-'5#1)/2"},
      {"1", "0", "1", 0, "kept", "kept"},
      {"F", "1", "1", 0, "kept", "kept"},
  };
  for (const quadratic_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
    // "kept" shows whether the solver wrote its outputs.
    std::string root1 = "kept", root2 = "kept";
    int approximate = 0;
    EXPECT_EQ(arith::solve_quadratic(c.a, c.b, c.c, root1, root2, approximate), c.result);
    EXPECT_EQ(root1, c.root1);
    EXPECT_EQ(root2, c.root2);
  }
}

// The solver the equations in x hand their coefficients to.
TEST(SolveQuadraticOrLinear, GivesTheRootsOfCollectedEquations) {
  std::string root1 = "kept", root2 = "kept";
  int approximate = 0;
  EXPECT_EQ(arith::solve_quadratic_or_linear("1", "-3", "2", root1, root2, approximate), -1);
  EXPECT_EQ(root1, "2");
  EXPECT_EQ(root2, "1");
  root1 = root2 = "kept";
  // The same return codes as solve_quadratic: 0 when xx+1 has no real roots.
  EXPECT_EQ(arith::solve_quadratic_or_linear("1", "0", "1", root1, root2, approximate), 0);
}

// Each case solves a = b for unknown, and value is the expected solution.
struct linear_case {
  const char *a, *b, *unknown, *value;
};

// An empty unknown or side, an "F" side, a side with no unknown (5 = 6), or an xx term all give
// "F".
TEST(SolveLinearForUnknown, SolvesForTheNamedUnknown) {
  const linear_case cases[] = {
      {"2x", "6", "x", "3"},
      {"3y+1", "7", "y", "2"},
      {"x/2", "3", "x", "6"},
      {"2x", "6", "", "F"},
      {"", "6", "x", "F"},
      {"F", "6", "x", "F"},
      {"5", "6", "x", "F"},
      {"xx+x", "3", "x", "F"},
  };
  for (const linear_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " = " + c.b);
    EXPECT_EQ(arith::solve_linear_for_unknown(c.a, c.b, c.unknown), c.value);
  }
}

// Fractions are cleared before solving: 1/x = 2 gives 1/2. For x/2 = x/3+1, multiplying by 6 gives
// 3x = 2x+6, so x is 6.
TEST(SolveEquationForUnknown, ClearsFractionsFirst) {
  const linear_case cases[] = {
      {"x/2", "3", "x", "6"},
      {"1/x", "2", "x", "1/2"},
      {"3", "6/x", "x", "2"},
      {"x/2", "x/3+1", "x", "6"},
      {"2x+1", "x+4", "x", "3"},
  };
  for (const linear_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " = " + c.b);
    EXPECT_EQ(arith::solve_equation_for_unknown(c.a, c.b, c.unknown), c.value);
  }
}

// Terms without the unknown go to the constant, other letters included. A value with no x gives
// coefficient "0".
TEST(CollectTermsInUnknown, SeparatesTheCoefficientFromTheConstant) {
  std::string coefficient, constant;
  arith::collect_terms_in_unknown("1+2x+3y", "x", coefficient, constant);
  EXPECT_EQ(coefficient, "2");
  EXPECT_EQ(constant, "1+3y");
  arith::collect_terms_in_unknown("5", "x", coefficient, constant);
  EXPECT_EQ(coefficient, "0");
  EXPECT_EQ(constant, "5");
}

// Each case gives a value and whether it collects; when found is true, a, b and c are the expected
// coefficients of xx, x and the constant.
struct coefficients_case {
  const char* value;
  bool found;
  const char *a, *b, *c;
};

// Terms may come in any order, and other letters stay in the coefficients (2xy+y gives b 2y, c y).
// A constant denominator is dropped: (-x+2xx)/2 gives a 2, b -1. A cube or an x in a denominator
// fails.
TEST(QuadraticCoefficientsInX, CollectsByPowers) {
  const coefficients_case cases[] = {
      {"xx-5x+6", true, "1", "-5", "6"},
      {"6-5x+xx", true, "1", "-5", "6"},
      {"2x", true, "0", "2", "0"},
      {"7", true, "0", "0", "7"},
      {"2xy+y", true, "0", "2y", "y"},
      {"(-x+2xx)/2", true, "2", "-1", "0"},
      {"xxx", false, "", "", ""},
      {"x/2", true, "0", "1", "0"},
      {"1/x", false, "", "", ""},
  };
  for (const coefficients_case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string a, b, k;
    ASSERT_EQ(arith::quadratic_coefficients_in_x(c.value, a, b, k), c.found);
    if (!c.found) continue;
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(k, c.c);
  }
}

// The larger root comes first (3, then 2). A linear value still returns -1 with its one root, and
// a cube returns 0.
TEST(SolveQuadraticInX, SolvesTheCollectedEquation) {
  std::string root1, root2;
  EXPECT_EQ(arith::solve_quadratic_in_x("xx-5x+6", root1, root2), -1);
  EXPECT_EQ(root1, "3");
  EXPECT_EQ(root2, "2");
  EXPECT_EQ(arith::solve_quadratic_in_x("2x-4", root1, root2), -1);
  EXPECT_EQ(root1, "2");
  EXPECT_EQ(arith::solve_quadratic_in_x("xxx", root1, root2), 0);
}

// Each x anywhere in the part counts, so "axbx" gives 2 with the factor "ab". The sign stays in
// the factor, and a part without x gives 0 with factor "1".
TEST(PowerOfUnknown, CountsXAndKeepsTheOtherFactors) {
  struct {
    const char* part;
    int power;
    const char* factor;
  } cases[] = {{"2xx", 2, "2"}, {"x", 1, "1"}, {"-x", 1, "-1"}, {"y", 0, "1"}, {"xy", 1, "y"}, {"axbx", 2, "ab"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::string factor;
    EXPECT_EQ(arith::power_of_unknown(c.part, factor), c.power);
    EXPECT_EQ(factor, c.factor);
  }
}

// "3+4+x" counts 1 but "3+y+x" counts 0, so an x that comes after another letter's term is not
// found. Radicands are looked into, so x times the root of 1+xx counts 2.
TEST(CountUnknown, LooksAtTheFirstTwoTermsAndIntoRadicands) {
  struct {
    const char* value;
    int count;
  } values[] = {{"2x+1", 1}, {"xx", 1}, {"3+x", 1}, {"3+4+x", 1}, {"3+y+x", 0}, {"5", 0}, {"x/2", 1}};
  for (const auto& c : values) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(arith::count_unknown_in_value(c.value), c.count);
  }
  const std::string root_of_xx1 = arith::root_term_of_expression("1+xx");
  EXPECT_EQ(arith::count_unknown_in_term(root_of_xx1), 1);
  EXPECT_EQ(arith::count_unknown_in_term("x" + root_of_xx1), 2);
  EXPECT_EQ(arith::count_unknown_in_term("2y"), 0);
}

}  // namespace

namespace {

// Coefficients typed in come back out of the collection.
TEST(QuadraticCoefficientsInX, GivesBackTheTypedCoefficients) {
  // The coefficients include 0, negatives and roots, so a term can vanish or carry a sign or root.
  const char* const numbers[] = {"0", "1", "-1", "3", "-5", "'2", "2'3"};
  for (const char* a : numbers) {
    for (const char* b : numbers) {
      for (const char* c : numbers) {
        // Each coefficient is parenthesised so it reads as one factor; for example -1, 0, '2 gives
        // "(-1)x^2+(0)x+('2)".
        const std::string typed = std::string("(") + a + ")x^2+(" + b + ")x+(" + c + ")";
        SCOPED_TRACE(typed);
        std::string ka, kb, kc;
        // Both sides go through parse_typed_expression, so the comparison is between canonical
        // texts.
        ASSERT_TRUE(arith::quadratic_coefficients_in_x(arith::parse_typed_expression(typed), ka, kb, kc));
        EXPECT_EQ(ka, arith::parse_typed_expression(a));
        EXPECT_EQ(kb, arith::parse_typed_expression(b));
        EXPECT_EQ(kc, arith::parse_typed_expression(c));
      }
    }
  }
}

// The value found for the unknown makes both sides equal.
TEST(SolveEquationForUnknown, SolutionMakesBothSidesEqual) {
  // The sides mix fractions, x in a denominator, a second letter and a root coefficient.
  const char* const sides[] = {"2x+1", "x/3-2", "5", "(x+1)/2", "3/x", "1-x", "y+x", "'2x"};
  for (const char* left : sides) {
    for (const char* right : sides) {
      const std::string a = arith::parse_typed_expression(left), b = arith::parse_typed_expression(right);
      SCOPED_TRACE(a + " = " + b);
      const std::string x = arith::solve_equation_for_unknown(a, b, "x");
      // Pairs with no single solution come back "F" and are skipped.
      if (x == "F") continue;
      int approximate = 0;
      // Putting the solution into both sides and subtracting must give exactly "0".
      EXPECT_EQ(arith::subtract_value(arith::substitute_unknown(a, "x", x), arith::substitute_unknown(b, "x", x),
                                      arith::simplified, approximate),
                "0")
          << "x = " << x;
    }
  }
}

}  // namespace
