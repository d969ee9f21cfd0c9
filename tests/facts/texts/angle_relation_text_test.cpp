// The texts of angle relations: sizes, equal angles, ratios, sums and
// relations of three angles.
#include "facts/texts/angle_relation_text.h"

#include "facts/angle_figure_fixture.h"
#include "facts/data/angle_relation_tables.h"

namespace facts::testing {
namespace {

// Fixture: a triangle with its three angles numbered abc, acb and bac.
class AngleRelationTextTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    triangle();
    abc = angle(a, b, c);
    acb = angle(a, c, b);
    bac = angle(b, a, c);
  }
  // The text of a relation written straight into record 1.
  static std::string text_of(std::array<int, 3> angles, std::array<std::string, 3> k, const std::string& v) {
    // Size 2 makes record 1 exist; the relation is written in place and the count set to 1,
    // bypassing the store.
    angle_relation_data.angle_relations.resize(2);
    auto& r = angle_relation_at(1);
    r.angle1 = angles[0];
    r.angle2 = angles[1];
    r.angle3 = angles[2];
    r.coefficients = k;
    r.value = v;
    figure::table_counts.angle_relations_count = 1;
    return angle_relation_text(1);
  }
  int abc = 0, acb = 0, bac = 0;
};

// In these cases "@1" prints like −1 and "'" prints as √. Coefficients 3 and −2 with value 0
// become the ratio 2/3. With value 0, a lone angle whose sign differs from the other two stands
// alone on one side.
TEST_F(AngleRelationTextTest, EveryFormOfRelation) {
  struct text_case {
    std::array<int, 3> angles;
    std::array<std::string, 3> k;
    std::string v, text;
  };
  const text_case cases[] = {
      {{abc, 0, 0}, {"1", "0", "0"}, "30", "∠CBA=30°"},
      {{abc, 0, 0}, {"1", "0", "0"}, "x", "∠CBA=x"},
      {{abc, 0, 0}, {"1", "0", "0"}, "2'3", "∠CBA=2√3°"},
      {{abc, acb, 0}, {"1", "-1", "0"}, "0", "∠CBA=∠ACB"},
      {{abc, acb, 0}, {"1", "@1", "0"}, "0", "∠CBA=∠ACB"},
      {{abc, acb, 0}, {"3", "-2", "0"}, "0", "∠CBA/∠ACB=2/3"},
      {{abc, acb, 0}, {"2", "1", "0"}, "90", "2∠CBA+∠ACB=90°"},
      {{abc, acb, 0}, {"1", "-1", "0"}, "20", "∠CBA-∠ACB=20°"},
      {{abc, acb, 0}, {"1", "1", "0"}, "0", "∠CBA+∠ACB = 0"},
      {{abc, acb, bac}, {"1", "1", "1"}, "180", "∠CBA+∠ACB+∠BAC=180°"},
      {{abc, acb, bac}, {"1", "-1", "-1"}, "0", "∠CBA=∠ACB+∠BAC"},
      {{abc, acb, bac}, {"1", "-1", "1"}, "0", "∠ACB=∠CBA+∠BAC"},
      {{abc, acb, bac}, {"1", "1", "-1"}, "0", "∠BAC=∠CBA+∠ACB"},
  };
  for (const auto& t : cases) EXPECT_EQ(text_of(t.angles, t.k, t.v), t.text) << t.text;
}

TEST_F(AngleRelationTextTest, SizesAndNames) {
  // Numeric sizes get a degree sign and a symbolic one does not; angle 0 has an empty name after
  // ∠.
  EXPECT_EQ(angle_value_text("30"), "30°");
  EXPECT_EQ(angle_value_text("0"), "0°");
  EXPECT_EQ(angle_value_text("x"), "x");
  EXPECT_EQ(angle_name(bac), "∠BAC");
  EXPECT_EQ(angle_name(0), "∠");
}

}  // namespace
}  // namespace facts::testing
