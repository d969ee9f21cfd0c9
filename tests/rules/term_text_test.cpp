// The texts of the prover's terms, as equations and the information base
// show them.
#include "facts/texts/term_text.h"

#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/data/fact_kinds.h"

namespace rules {
namespace {

// Adds D at (200, 20) to the base figure and stores the triangle, so the angle ABC used below is
// available.
class TermTextTest : public facts::testing::AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    d = point("D", 200, 20);
    triangle();
  }
  // Each factor is two points for a segment, or an angle record and a quantity code. `{0, 0}`
  // stands for an empty factor.
  static facts::term_layer_rec term(std::array<int, 2> first, char op, std::array<int, 2> second) {
    facts::term_layer_rec t;
    t.factor1 = first;
    t.factor2 = second;
    t.operator_char = op;
    return t;
  }
};

TEST_F(TermTextTest, TermsByOperatorAndQuantity) {
  const int abc = angle(a, b, c);
  const struct {
    facts::term_layer_rec t;
    std::string text;
  } cases[] = {
      {term({a, b}, '*', {c, d}), "AB*CD"},
      {term({a, b}, '*', {a, b}), "AB^2"},
      {term({abc, facts::quantity_cosine}, '*', {abc, facts::quantity_cosine}), "(cos∠CBA)^2"},
      {term({0, 0}, '/', {a, b}), "1/AB"},
      {term({a, b}, '/', {c, d}), "AB/CD"},
      {term({a, b}, '-', {c, d}), "(AB-CD)"},
      {term({a, b}, '+', {c, d}), "(AB+CD)"},
      {term({a, b}, '~', {0, 0}), "AB"},
      {term({abc, facts::quantity_sine}, '~', {0, 0}), "sin∠CBA"},
      {term({abc, facts::quantity_tangent}, '/', {abc, facts::quantity_cotangent}), "tan∠CBA/ctan∠CBA"},
      {term({abc, facts::quantity_angle}, '~', {0, 0}), "∠CBA"},
      {term({1, facts::quantity_triangle_area}, '/', {2, facts::quantity_triangle_area}), "/"},
      {term({a, b}, '?', {c, d}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(facts::term_text(c.t), c.text) << c.text;
}

TEST_F(TermTextTest, APosedValueIsNamedAsPosedADerivedOneIsNot) {
  // A value with no premises is a posed one and is named with 设. Once it has a premise, it is
  // derived and the plain term is shown.
  facts::term_layer_rec t = term({a, b}, '*', {c, d});
  t.value = "x";
  EXPECT_EQ(facts::term_text(t), "设AB*CD=x");
  t.value_premises.premise_count = 1;
  t.value_premises.premises[0] = {facts::kind_segment_lengths, 1};
  EXPECT_EQ(facts::term_text(t), "AB*CD");
  facts::term_layer_rec sum = term({a, b}, '+', {c, d});
  sum.value = "x";
  EXPECT_EQ(facts::term_text(sum), "(AB+CD)") << "a sum keeps its text";
}

TEST_F(TermTextTest, AStoredTermByNumber) {
  // Slot 0 is left unused, so term 1 is at index 1. With the count set to 1, term 2 is past the
  // count and prints empty.
  facts::terms.resize(2);
  facts::terms[1].layers[0] = term({a, b}, '*', {a, b});
  figure::table_counts.terms_count = 1;
  EXPECT_EQ(facts::term_text(1), "AB^2");
  EXPECT_EQ(facts::term_text(2), "") << "no such term";
}

}  // namespace
}  // namespace rules
