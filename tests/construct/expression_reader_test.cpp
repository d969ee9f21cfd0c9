// A typed expression read into signed terms: segments, angles and their
// trigonometric values, products, ratios, reciprocals and constants, with
// what cannot be read refused rather than read as something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/expression_reader.h"
#include "facts/data/terms_table.h"
#include "facts/lines/line_vectors.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "statement/characters.h"
#include "statement/sentences.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class ExpressionReader : public ::testing::Test {
 protected:
  void SetUp() override {
    figure::reset_for_new_problem();
    a = placed("A", 100, 100);
    b = placed("B", 400, 100);
    c = placed("C", 250, 300);
    d = placed("D", 100, 300);
  }
  void TearDown() override { figure::settings.proof_method = figure::proof_method_traditional; }

  // The row's letters as typed, each capital bound to the point of that
  // name (0 when none has it), as typing binds them.
  static void type(const std::u32string& text) {
    auto& sentence = statement::statement_data.sentences[0];
    sentence = statement::sentence_rec{};
    sentence.kind = -49;
    sentence.letters.fill(statement::blank_letter);
    for (size_t i = 0; i < text.size(); ++i) {
      sentence.letters[i] = text[i];
      sentence.slots[i] = 0;
      if (text[i] >= U'A' && text[i] <= U'Z')
        sentence.slots[i] = figure::find_point_by_letter(std::string(1, static_cast<char>(text[i])));
    }
  }

  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }

  // One term as the cases write it: coefficient, operator, factors.
  struct term {
    std::string coefficient;
    char op;
    std::array<int, 2> f1;
    std::array<int, 2> f2;
  };

  struct read_case {
    std::u32string typed;
    std::vector<term> terms;
  };
  // Each case reads as its terms: coefficients, operators and factors.
  static void expect_reads(const std::vector<read_case>& cases);

  static std::vector<term> read(const std::u32string& text, bool& unreadable) {
    type(text);
    construct::expression_terms out;
    const int n = construct::read_expression_terms(0, 0, static_cast<int>(text.size()) - 1, "1", out);
    unreadable = out.unreadable;
    std::vector<term> terms;
    for (int i = 0; i < n; ++i)
      terms.push_back({out.coefficients[i], out.terms[i].operator_char, out.terms[i].factor1, out.terms[i].factor2});
    return terms;
  }

  int a = 0, b = 0, c = 0, d = 0;
};

bool operator==(const std::array<int, 2>& x, const std::array<int, 2>& y) { return x[0] == y[0] && x[1] == y[1]; }

void ExpressionReader::expect_reads(const std::vector<read_case>& cases) {
  for (const read_case& rc : cases) {
    bool unreadable = true;
    const std::vector<term> terms = read(rc.typed, unreadable);
    const std::string typed(rc.typed.begin(), rc.typed.end());
    EXPECT_FALSE(unreadable) << typed;
    ASSERT_EQ(terms.size(), rc.terms.size()) << typed;
    for (size_t i = 0; i < terms.size(); ++i) {
      EXPECT_EQ(terms[i].coefficient, rc.terms[i].coefficient) << typed << " term " << i;
      EXPECT_EQ(terms[i].op, rc.terms[i].op) << typed << " term " << i;
      EXPECT_TRUE(terms[i].f1 == rc.terms[i].f1) << typed << " term " << i;
      if (terms[i].op == '*' || terms[i].op == '/') EXPECT_TRUE(terms[i].f2 == rc.terms[i].f2) << typed << " term " << i;
    }
  }
}

TEST_F(ExpressionReader, ASideGivesItsSignedTerms) {
  const int abc = angle(a, b, c);
  expect_reads({
      {U"AB+2CD", {{"1", '~', {a, b}, {}}, {"2", '~', {c, d}, {}}}},
      {U"-AB+CD", {{"-1", '~', {a, b}, {}}, {"1", '~', {c, d}, {}}}},
      {U"-AB", {{"-1", '~', {a, b}, {}}}},
      {U"AB+CD+BC", {{"1", '~', {a, b}, {}}, {"1", '~', {c, d}, {}}, {"1", '~', {b, c}, {}}}},
      {U"3,ABC", {{"3", '~', {abc, -6}, {}}}},
      {U"2*,ABC", {{"2", '~', {abc, -6}, {}}}},
      // Letters after an angle's three are not read.
      {U",ABCD", {{"1", '~', {abc, -6}, {}}}},
      {U"$ABC", {{"1", '~', {abc, -1}, {}}}},
      {U"2&ABC", {{"2", '~', {abc, -2}, {}}}},
      {U"AB*CD", {{"1", '*', {a, b}, {c, d}}}},
      {U"AB^2", {{"1", '*', {a, b}, {a, b}}}},
      {U"AB/CD", {{"1", '/', {a, b}, {c, d}}}},
      {U"1/AB", {{"1", '/', {0, 0}, {a, b}}}},
      {U"AB/2", {{"1/2", '~', {a, b}, {}}}},
      {U"2CD", {{"2", '~', {c, d}, {}}}},
      {U"2*CD", {{"2", '~', {c, d}, {}}}},
      {U"2(AB+CD)", {{"2", '~', {a, b}, {}}, {"2", '~', {c, d}, {}}}},
      {U"AB-2(CD+BC)", {{"1", '~', {a, b}, {}}, {"-2", '~', {c, d}, {}}, {"-2", '~', {b, c}, {}}}},
      {U"12", {{"12", 'F', {}, {}}}},
      {U"5", {{"5", 'F', {}, {}}}},
      {U"3:4", {{"3/4", 'F', {}, {}}}},
      {U"3/4", {{"3/4", 'F', {}, {}}}},
      {U"3/0", {{"3", 'F', {}, {}}}},
      {U"2x*y", {{"2xy", 'F', {}, {}}}},
  });
}

TEST_F(ExpressionReader, TheRightSideTakesTheSignMinusOne) {
  type(U"AB=CD+5");
  construct::expression_terms out;
  EXPECT_EQ(construct::read_expression_terms(0, 0, 1, "1", out), 1);
  EXPECT_EQ(construct::read_expression_terms(0, 3, 6, "-1", out), 2);
  EXPECT_EQ(out.coefficients, (std::vector<std::string>{"1", "-1", "-5"}));
  EXPECT_FALSE(out.unreadable);
}

TEST_F(ExpressionReader, WhatNamesNoQuantityIsUnreadable) {
  // A cube, an unknown point letter, a vector without the vector method, a
  // power inside a product or
  // of only one side of a ratio, a bare mark, an open group, an unknown
  // character and a sign at a term's end.
  for (const std::u32string typed : {U"AB^3", U"EF", U"AE", U"?AB}", U"AB^2/CD", U"AB^2*CD", U"$AB", U"2(AB+CD",
                                     U"AB#", U"AB*", U"(AB)^2"}) {
    bool unreadable = false;
    read(typed, unreadable);
    EXPECT_TRUE(unreadable) << std::string(typed.begin(), typed.end());
  }
}

// A vector is its line vector, taken from the vector's first point to its
// second: typed the other way, its coefficient turns round.
TEST_F(ExpressionReader, WithTheVectorMethodAVectorIsItsLineVector) {
  figure::settings.proof_method = figure::proof_method_vector;
  int ab_sign = 0, dc_sign = 0;
  const int ab = facts::find_or_add_line_vector(a, b, ab_sign);
  const int dc = facts::find_or_add_line_vector(d, c, dc_sign);
  ASSERT_NE(ab, 0);
  ASSERT_NE(dc, 0);
  const auto times = [](int sign, const std::string& k) { return sign == 1 ? k : k == "1" ? "-1" : "-" + k; };
  expect_reads({
      {U"?AB}", {{times(ab_sign, "1"), '~', {ab, -10}, {}}}},
      {U"?BA}", {{times(-ab_sign, "1"), '~', {ab, -10}, {}}}},
      {U"2?AB}-?DC}", {{times(ab_sign, "2"), '~', {ab, -10}, {}}, {times(-dc_sign, "1"), '~', {dc, -10}, {}}}},
      {U"?DC}/2", {{times(dc_sign, "1/2"), '~', {dc, -10}, {}}}},
  });
  // Unclosed, squared, in a product, one point twice, a point unknown.
  for (const std::u32string typed : {U"?AB", U"?AB}^2", U"?AB}*CD", U"?AA}", U"?AE}"}) {
    bool unreadable = false;
    read(typed, unreadable);
    EXPECT_TRUE(unreadable) << std::string(typed.begin(), typed.end());
  }
}

TEST_F(ExpressionReader, ARatioOfEqualPowersIsThePowerOfAnUnknownRatio) {
  type(U"3AB^2/CD^2");
  construct::expression_terms out;
  ASSERT_EQ(construct::read_expression_terms(0, 0, 9, "1", out), 1);
  EXPECT_FALSE(out.unreadable);
  EXPECT_EQ(out.terms[0].operator_char, construct::term_constant);
  EXPECT_EQ(out.coefficients[0], "3kk");
  EXPECT_EQ(out.ratio_unknowns, (std::vector<std::array<int, 4>>{{a, b, c, d}}));
}

TEST_F(ExpressionReader, AnEmptySideHasNoTerm) {
  type(U"AB");
  construct::expression_terms out;
  EXPECT_EQ(construct::read_expression_terms(0, 2, 1, "1", out), 0);
  EXPECT_FALSE(out.unreadable);
}

TEST_F(ExpressionReader, AFactorIsASegmentOrAMarkedAngleWithItsPower) {
  type(U"AB^2");
  std::array<int, 2> factor{};
  int exponent = 0;
  ASSERT_TRUE(construct::read_factor(0, 0, 3, factor, exponent));
  EXPECT_TRUE(factor == (std::array{a, b}));
  EXPECT_EQ(exponent, 2);
  ASSERT_TRUE(construct::read_factor(0, 0, 1, factor, exponent));
  EXPECT_EQ(exponent, 1);
  type(U"`BCD");
  ASSERT_TRUE(construct::read_factor(0, 0, 3, factor, exponent));
  EXPECT_TRUE(factor == (std::array{angle(b, c, d), -3}));
  EXPECT_FALSE(construct::read_factor(0, 0, 2, factor, exponent));
}

}  // namespace
