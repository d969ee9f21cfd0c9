/*
 * Checks match_ratio_terms_pattern on equations written straight into the term and equation
 * tables. It gives code 1 for three single quantities and code 2 for three ratios sharing a
 * denominator. It gives 0 for anything else. On a match it fills the coefficient, the two matched
 * pairs, the shared denominator and the remaining term with its coefficient. Each test resets the
 * problem first, so terms and equations number from 1.
 */
#include "facts/terms/ratio_term_patterns.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "facts/data/equations.h"
#include "facts/terms/terms.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"

namespace facts {
namespace {

// Points are numbered by letter: A 1, B 2, C 3, D 4, E 5, F 6, G 7, H 8, M 9, N 10.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, M = 9, N = 10;

class RatioTermPatternsTest : public ::testing::Test {
 protected:
  void SetUp() override { figure::reset_for_new_problem(); }
  // Resizing to count + 1 and then pushing puts the new record at index count + 1, the number
  // returned.
  static int term(char op, std::array<int, 2> first, std::array<int, 2> second = {}) {
    term_rec rec;
    rec.layers[0].operator_char = op;
    rec.layers[0].factor1 = first;
    rec.layers[0].factor2 = second;
    terms.resize(figure::table_counts.terms_count + 1);
    terms.push_back(rec);
    return ++figure::table_counts.terms_count;
  }
  // The equation gets its conclusion number in its tail and is numbered the same way as terms.
  static int equation(std::array<int, 4> term_numbers, std::array<std::string, 4> coefficients,
                      const std::string& constant, int conclusion) {
    fact_rec<equation_layer_rec> rec;
    rec.layers[0].term_numbers = term_numbers;
    rec.layers[0].coefficients = coefficients;
    rec.layers[0].constant = constant;
    rec.tail.conclusion_number = conclusion;
    equations.resize(figure::table_counts.equations_count + 1);
    equations.push_back(rec);
    return ++figure::table_counts.equations_count;
  }
};

TEST_F(RatioTermPatternsTest, SingleQuantitiesSumToTwiceAThird) {
  // AB + CD − 2·MN with no constant, asked by conclusion 1, matches as code 1 with coefficient 2.
  // Term 3 remains with −2, and there is no denominator.
  const int e = equation({term('~', {A, B}), term('~', {C, D}), term('~', {M, N}), 0}, {"1", "1", "-2", ""}, "", 1);
  ratio_term_pattern_rec out;
  EXPECT_EQ(match_ratio_terms_pattern(e, out), 1);
  EXPECT_EQ(out.coefficient, "2");
  EXPECT_EQ(out.first_pair, (std::array{A, B}));
  EXPECT_EQ(out.second_pair, (std::array{C, D}));
  EXPECT_EQ(out.denominator, (std::array{0, 0}));
  EXPECT_EQ(out.remaining_term, 3);
  EXPECT_EQ(out.remaining_coefficient, "-2");
}

TEST_F(RatioTermPatternsTest, RatiosOverOneDenominatorWithCoefficientMinusTwo) {
  // FE counts as the denominator EF. The −2 term's CD becomes the first pair and AB the second,
  // with coefficient −1. The MN/GH term remains.
  const int e = equation({term('/', {A, B}, {E, F}), term('/', {C, D}, {F, E}), term('/', {M, N}, {G, H}), 0},
                         {"1", "-2", "1", ""}, "", 1);
  ratio_term_pattern_rec out;
  EXPECT_EQ(match_ratio_terms_pattern(e, out), 2);
  EXPECT_EQ(out.coefficient, "-1");
  EXPECT_EQ(out.first_pair, (std::array{C, D}));
  EXPECT_EQ(out.second_pair, (std::array{A, B}));
  EXPECT_EQ(out.denominator, (std::array{E, F}));
  EXPECT_EQ(out.remaining_term, 3);
  EXPECT_EQ(out.remaining_coefficient, "1");
}

TEST_F(RatioTermPatternsTest, MoreShapesOfTheCoefficients) {
  struct case_rec {
    std::array<std::string, 3> coefficients;
    int code;
    std::string t;
    std::array<int, 2> first, second;
    int remaining;
  };
  // AB/EF, CD/EF, MN/EF: every denominator shared.
  const case_rec cases[] = {
      {{"2", "@1", "-1"}, 1, "-2", {C, N}, {M, N}, 1},
      {{"2", "-1", "3"}, 2, "1", {A, B}, {C, D}, 3},
      {{"3", "1", "-2"}, 2, "-1", {M, N}, {C, D}, 1},
      {{"3", "@1", "2"}, 2, "1", {M, N}, {C, D}, 1},
      {{"3", "2", "-1"}, 2, "1", {C, D}, {M, N}, 1},
      {{"3", "@2", "1"}, 2, "-1", {C, D}, {M, N}, 1},
      {{"1", "3", "3"}, 0, "", {}, {}, 0},
      {{"3", "3", "3"}, 0, "", {}, {}, 0},
  };
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.coefficients[0] + " " + row.coefficients[1] + " " + row.coefficients[2]);
    // The reset keeps the three terms at numbers 1 to 3 and the equation at 1 in every row.
    figure::reset_for_new_problem();
    const int e = equation({term('/', {A, B}, {E, F}), term('/', {C, D}, {E, F}), term('/', {M, N}, {E, F}), 0},
                           {row.coefficients[0], row.coefficients[1], row.coefficients[2], ""}, "", 1);
    ratio_term_pattern_rec out;
    EXPECT_EQ(match_ratio_terms_pattern(e, out), row.code);
    if (row.code == 0) continue;
    EXPECT_EQ(out.coefficient, row.t);
    EXPECT_EQ(out.first_pair, row.first);
    EXPECT_EQ(out.second_pair, row.second);
    EXPECT_EQ(out.remaining_term, row.remaining);
  }
}

TEST_F(RatioTermPatternsTest, EquationsOutsideTheShapesGiveNone) {
  const int ab = term('~', {A, B}), cd = term('~', {C, D}), mn = term('~', {M, N});
  const int ratio = term('/', {M, N}, {E, F});
  struct case_rec {
    const char* name;
    std::array<int, 4> terms;
    std::array<std::string, 4> coefficients;
    std::string constant;
    int conclusion;
  };
  const case_rec cases[] = {
      {"a constant", {ab, cd, mn, 0}, {"1", "1", "-2", ""}, "0", 1},
      {"no conclusion", {ab, cd, mn, 0}, {"1", "1", "-2", ""}, "", 0},
      {"mixed terms", {ab, cd, ratio, 0}, {"1", "1", "-2", ""}, "", 1},
      {"third coefficient 0", {ab, cd, mn, 0}, {"1", "1", "0", ""}, "", 1},
      {"two terms", {ab, cd, 0, 0}, {"1", "1", "-2", ""}, "", 1},
  };
  for (const case_rec& row : cases) {
    const int e = equation(row.terms, row.coefficients, row.constant, row.conclusion);
    ratio_term_pattern_rec out;
    EXPECT_EQ(match_ratio_terms_pattern(e, out), 0) << row.name;
  }
  ratio_term_pattern_rec out;
  // Equation numbers past the table's count, and 0, also give 0.
  EXPECT_EQ(match_ratio_terms_pattern(figure::table_counts.equations_count + 1, out), 0);
  EXPECT_EQ(match_ratio_terms_pattern(0, out), 0);
}

}  // namespace
}  // namespace facts
