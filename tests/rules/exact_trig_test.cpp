/*
 * Checks the functions that turn an exact sine, cosine or tangent text into an angle in degrees,
 * using a table of value texts and their expected angles. It also checks cosine_law_side, which
 * gives a triangle's third side from an angle or a cosine together with either a side ratio or two
 * stored lengths.
 */
#include "rules/exact_trig.h"

#include <gtest/gtest.h>

#include <string>

#include "facts/judgement_fixture.h"
#include "facts/stores/segment_stores.h"

namespace rules {
namespace {

using angle_of = std::string (*)(const std::string&);

// Each case runs one function on one value text and expects the angle text; "F" is expected where
// the function names no angle.
TEST(ExactTrig, SpecialValuesNameTheirAngles) {
  struct case_rec {
    const char* name;
    angle_of function;
    std::string value;
    std::string angle;
  };
  // Equal value texts can give different angles under different functions: "-1/2" has no sine
  // entry but is the cosine of 120.
  const case_rec cases[] = {
      {"sine", angle_of_sine_text, "1&2", "30"},       {"sine", angle_of_sine_text, "1/2", "30"},
      {"sine", angle_of_sine_text, "'3/2", "60"},      {"sine", angle_of_sine_text, "1", "90"},
      {"sine", angle_of_sine_text, "-1/2", "F"},       {"sine", angle_of_sine_text, "('6#'2)/4", "F"},
      {"cosine", angle_of_cosine_text, "-1/2", "120"}, {"cosine", angle_of_cosine_text, "'3/2", "30"},
      {"cosine", angle_of_cosine_text, "@1", "180"},   {"cosine", angle_of_cosine_text, "-1", "180"},
      {"cosine", angle_of_cosine_text, "-'2&2", "135"}, {"cosine", angle_of_cosine_text, "3/5", "F"},
      {"tangent", angle_of_tangent_text, "'3", "60"},  {"tangent", angle_of_tangent_text, "'3&3", "30"},
      {"tangent", angle_of_tangent_text, "-1", "F"},
  };
  // The failure message names the function and the value, so a bad row can be found in the table.
  for (const case_rec& c : cases) EXPECT_EQ(c.function(c.value), c.angle) << c.name << " " << c.value;
}

class CosineLawSideTest : public facts::testing::JudgementTest {};

// A is shared by the two stored sides, AB = 1 and AC = 2, so the cosine law gives 1 + 4 -
// 2·1·2·cos A for the square of the third side: 3 at 60 degrees and 5 at 90.
TEST_F(CosineLawSideTest, ThirdSideFromARatioOrTwoStoredLengths) {
  const int a = point("A", 200, 100), b = point("B", 120, 260), c = point("C", 280, 260);
  const int ab = facts::add_segment_length({a, b, "1"}, {}, facts::budget_store_only).record;
  const int ac = facts::add_segment_length({a, c, "2"}, {}, facts::budget_store_only).record;
  int approximate = 0;
  // With no records, the ratio "2" of the two sides gives the same text as the stored lengths 2
  // and 1 in the next line.
  EXPECT_EQ(cosine_law_side("60", "", 0, 0, "2", approximate), "'3");
  EXPECT_EQ(cosine_law_side("60", "", ac, ab, "", approximate), "'3");
  EXPECT_EQ(cosine_law_side("90", "", ac, ab, "", approximate), "'5");
  // A cosine handed over is used instead of the angle's.
  EXPECT_EQ(cosine_law_side("", "1/2", ac, ab, "", approximate), "'3");
  // An angle with neither a ratio nor records yields an empty text.
  EXPECT_EQ(cosine_law_side("60", "", 0, 0, "", approximate), "");
  // A ratio with neither an angle nor a cosine yields "F".
  EXPECT_EQ(cosine_law_side("", "", 0, 0, "2", approximate), "F");
}

}  // namespace
}  // namespace rules
