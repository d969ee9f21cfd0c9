// Inscribed angles: the angle in a semicircle is right, any other is half
// the central angle on its chord, counted from the side the centre lies on.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/collinear_points.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "rules/circle_rules.h"
#include "rules/points_on_circle.h"
#include "support/placed_points.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

// Each test starts from an empty figure with the centre O at (200, 200), and every circle made by
// circle_through has that centre.
class CircleRulesTest : public ::testing::Test {
 protected:
  // The looped test calls this again for each case, so no case sees the points or relations of the
  // one before.
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    o = placed("O", 200, 200);
  }
  void TearDown() override { platform::reset_platform(); }

  // The radius comes from the first listed point. The other points are only added to the circle,
  // so callers place them at that distance.
  int circle_through(std::initializer_list<int> points) const {
    const int c = figure::find_or_add_circle_by_centre(o, *points.begin(), 0);
    for (const int p : points) figure::add_point_to_circle(p, c);
    return c;
  }
  // The sign of angle_number's result is dropped, leaving the angle's table number.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // Whether k1·a1 + k2·a2 = v follows from the stored relations.
  static bool holds(int a1, int a2, const std::string& k1, const std::string& k2, std::string v) {
    // Only the first position is set, to position_test_only. A result of -1 counts as the relation
    // following from what is stored.
    std::array<int, 3> records{};
    std::array<int, 8> positions{};
    positions[0] = facts::position_test_only;
    facts::angle_relation_layer_rec normal;
    facts::reason_rec unused;
    return facts::judge_angle_relation(a1, a2, 0, k1, k2, "0", v, v, records, positions, normal, unused,
                                       facts::source_plain) == -1;
  }

  int o = 0;
};

TEST_F(CircleRulesTest, AnInscribedAngleIsHalfTheCentralAngleOnItsChord) {
  struct side_case {
    int bx, by;
    const char* k2;
    const char* value;
  };
  // Chord AC; B on the centre's side of it, then beyond it.
  for (const side_case& t : {side_case{100, 200, "-1", "0"}, side_case{271, 129, "1", "360"}}) {
    SetUp();
    const int a = placed("A", 300, 200), c = placed("C", 200, 100), b = placed("B", t.bx, t.by);
    const int circle = circle_through({a, b, c});
    EXPECT_EQ(rules::inscribed_angle_rules(a, b, c, circle), 1) << t.value;
    // Each side case stores exactly one angle relation.
    EXPECT_EQ(figure::table_counts.angle_relations_count, 1) << t.value;
    EXPECT_TRUE(holds(angle(a, b, c), angle(a, o, c), "2", t.k2, t.value)) << t.value;
  }
}

TEST_F(CircleRulesTest, TheAngleInASemicircleIsRight) {
  const test_support::theorem_choice semicircle{{resources::rule_angle_in_semicircle, true}};
  const int a = placed("A", 100, 200), c = placed("C", 300, 200), b = placed("B", 200, 100);
  const int circle = circle_through({a, b, c});
  facts::reason_rec given;
  // A, O and C are stored as collinear before the rule runs. This makes AC a diameter, and the
  // semicircle case depends on it.
  ASSERT_EQ(facts::add_collinear_points({a, o, c}, given, 0).result, 1);
  EXPECT_GE(rules::inscribed_angle_rules(a, b, c, circle), 1);
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "90");
  int pa = 0, pb = 0, record = 0;
  const int ab = figure::line_of_two_points(a, b, pa, pb), cb = figure::line_of_two_points(c, b, pa, pb);
  // A result of -1 means that AB and CB are already known to be perpendicular.
  EXPECT_EQ(facts::lines_known_perpendicular(ab, cb, record), -1);
}

TEST_F(CircleRulesTest, ACircleWithoutACentrePointGivesNothing) {
  const int a = placed("A", 300, 200), c = placed("C", 200, 100), b = placed("B", 100, 200);
  const int circle = circle_through({a, b, c});
  // Clearing the centre after the circle is built leaves its points in place but gives it no
  // centre point.
  figure::circle_at(circle).centre = 0;
  EXPECT_EQ(rules::points_on_circle_consequences(a, b, c, 0, circle, facts::reason_rec{}), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

}  // namespace
