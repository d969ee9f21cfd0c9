// The texts of linear equations over terms and of the pieces they are
// written with.
#include "facts/texts/equation_text.h"

#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/data/equations.h"

namespace facts::testing {
namespace {

// Fixture: points D to H, plus four single-segment terms AB, CD, EF and GH filed straight into the
// table as terms 1 to 4.
class EquationTextTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    d = point("D", 200, 20);
    e = point("E", 40, 20);
    f = point("F", 60, 20);
    g = point("G", 80, 20);
    h = point("H", 100, 20);
    // Terms 1 to 4: the segments AB, CD, EF and GH.
    for (auto [p, q] : {std::pair{a, b}, std::pair{c, d}, std::pair{e, f}, std::pair{g, h}}) {
      term_layer_rec t;
      t.factor1 = {p, q};
      t.operator_char = term_single;
      file_term(t);
    }
  }
  static int file_term(const term_layer_rec& t) {
    // Writes layer 0 of a new term record directly, growing the table so that index n is valid,
    // and returns n.
    const int n = ++figure::table_counts.terms_count;
    terms.resize(n + 1);
    terms[n].layers[0] = t;
    return n;
  }
  // Equation 1: coefficients `k` of terms 1 to 4 (a "0" leaves the slot
  // empty) and the constant `v`.
  static void equation(std::array<std::string, 4> k, const std::string& v, int conclusion = 0) {
    // Record 1 is rewritten in place on each call; slot i refers to term i+1 unless its
    // coefficient is "0".
    equations.resize(2);
    figure::table_counts.equations_count = 1;
    equation_layer_rec& r = equations[1].layers[0];
    r = {};
    for (int i = 0; i < 4; ++i) r.term_numbers[i] = k[i] == "0" ? 0 : i + 1;
    r.coefficients = k;
    r.constant = v;
    equations[1].tail.conclusion_number = conclusion;
  }
  int d = 0, e = 0, f = 0, g = 0, h = 0;
};

// An empty term or a "0" coefficient gives nothing, and an empty term gives the coefficient alone.
// A leading 1 is dropped, a non-leading 1 becomes "+", and a non-leading 3 has no sign; "@1"
// prints as a minus sign and "'" as √.
TEST_F(EquationTextTest, CoefficientAndTerm) {
  const struct {
    bool leading;
    std::string t, c, text;
  } cases[] = {
      {true, "AB", "", ""},      {true, "AB", "0", ""},     {true, "", "5", "5"},      {true, "AB", "1", "AB"},
      {true, "AB", "2", "2AB"},  {true, "AB", "'2", "√2AB"}, {false, "AB", "1", "+AB"}, {false, "AB", "-1", "-AB"},
      {false, "AB", "@1", "-AB"}, {false, "AB", "3", "3AB"},
  };
  for (const auto& c : cases) EXPECT_EQ(coefficient_term_text(c.leading, c.t, c.c), c.text) << c.t << " " << c.c;
}

// With constant 0 a side with a single term goes on the left, as in GH=AB+CD+EF, while two against
// two keep the positive pair on the left. All four positive gives no text, and three positive give
// "= 0"; "#" joins a sum inside a coefficient, which is written in brackets.
TEST_F(EquationTextTest, EquationsOfValueZeroPutEveryTermWhereItIsAdded) {
  const struct {
    std::array<std::string, 4> k;
    std::string text;
  } cases[] = {
      {{"1", "-1", "-1", "0"}, "AB=CD+EF"},
      {{"1", "1", "-1", "-1"}, "AB+CD=EF+GH"},
      {{"1", "-1", "-1", "-1"}, "AB=CD+EF+GH"},
      {{"1", "-1", "1", "-1"}, "AB+EF=CD+GH"},
      {{"1", "1", "1", "-1"}, "GH=AB+CD+EF"},
      {{"1", "1", "1", "1"}, ""},
      {{"1", "1", "-1", "0"}, "EF=AB+CD"},
      {{"1", "-1", "1", "0"}, "CD=AB+EF"},
      {{"1", "1", "1", "0"}, "AB+CD+EF= 0"},
      {{"1", "-1", "0", "0"}, "AB=CD"},
      {{"1", "-2", "0", "0"}, "AB=2CD"},
      {{"1", "1", "0", "0"}, "AB+CD= 0"},
      {{"1#'2", "-1", "0", "0"}, "(1+√2)AB=CD"},
  };
  for (const auto& c : cases) {
    equation(c.k, "0");
    EXPECT_EQ(equation_text(1, true), c.text) << c.text;
  }
}

// With natural false every sign flips, so 1, 1 = 5 reads -AB-CD=5. An equation tied to a
// conclusion, or one with an empty constant, is written as its expression only, whatever its
// value.
TEST_F(EquationTextTest, EquationsWithAValueOrAConclusion) {
  const struct {
    std::array<std::string, 4> k;
    std::string v;
    int conclusion;
    bool natural;
    std::string text;
  } cases[] = {
      {{"2", "3", "0", "0"}, "5", 0, true, "2AB+3CD=5"},
      {{"1", "-1", "0", "0"}, "1", 0, true, "AB-CD=1"},
      {{"1", "1", "0", "0"}, "5", 0, false, "-AB-CD=5"},
      {{"1", "-1", "0", "0"}, "0", 1, true, "AB-CD"},
      {{"1", "1", "0", "0"}, "", 1, true, "AB+CD"},
      {{"1", "1", "0", "0"}, "", 0, true, "AB+CD"},
      {{"1", "1", "0", "0"}, "12", 1, true, "AB+CD"},
  };
  for (const auto& c : cases) {
    equation(c.k, c.v, c.conclusion);
    EXPECT_EQ(equation_text(1, c.natural), c.text) << c.text;
  }
  // A record number beyond the count gives empty text.
  EXPECT_EQ(equation_text(2, true), "") << "no such equation";
}

// line_relation selects how the term is written through its third segment. For '*', 4 and 8 give
// AB*(AB-EF) and 6 gives AB*(AB+EF); for '/', 4 gives (CD+EF)/CD and 7 gives (CD-EF)/CD; code 3
// and operator '+' give nothing.
TEST_F(EquationTextTest, ATermOfSegmentsOnOneLineIsWrittenOutThroughTheirPieces) {
  const auto term = [this](char op, int code) {
    term_layer_rec t;
    t.factor1 = {a, b};
    t.factor2 = {c, d};
    t.third = {e, f};
    t.operator_char = op;
    t.line_relation = code;
    return t;
  };
  const struct {
    char op;
    int code;
    std::string text;
  } cases[] = {
      {'*', 4, "AB*(AB-EF)"}, {'*', 8, "AB*(AB-EF)"}, {'/', 4, "(CD+EF)/CD"}, {'*', 6, "AB*(AB+EF)"},
      {'/', 7, "(CD-EF)/CD"}, {'*', 3, ""},           {'+', 4, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(term_expansion_text(term(c.op, c.code)), c.text) << c.op << c.code;

  // An equation of that one term states the term written out first.
  const int product = file_term(term('*', 4));
  equation({"1", "0", "0", "0"}, "6");
  // Slot 0 now points at the new product, term 5, instead of term 1, so the text reads expansion =
  // product = constant.
  equations[1].layers[0].term_numbers = {product, 0, 0, 0};
  EXPECT_EQ(equation_text(1, true), "AB*(AB-EF)=AB*CD=6");
}

}  // namespace
}  // namespace facts::testing
