// Angles divided into three equal parts, and the trisectors of the three
// angles of a triangle.
#include "rules/trisected_angles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "auxiliary/trial_log.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/angle_relation_tables.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "platform/platform.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class TrisectedAnglesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
  }
  void TearDown() override { platform::reset_platform(); }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  static void join(int p, int q) { figure::line_through(p, q); }
  static facts::reason_rec equality(int relation) {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_angle_relations, relation, 0, 0, reason.head);
    return reason;
  }
  // Rays from V at the given turns (degrees, as drawn), each a line.
  std::vector<int> rays(int v, std::initializer_list<double> turns) {
    std::vector<int> ends;
    const figure::place at = figure::place_of(v);
    for (const double t : turns) {
      const double r = t * std::numbers::pi / 180;
      ends.push_back(placed(std::string(1, char('P' + ends.size() + 4 * (v - 1))).c_str(),
                            at.x + int(std::lround(150 * std::cos(r))), at.y - int(std::lround(150 * std::sin(r)))));
      join(v, ends.back());
    }
    return ends;
  }
};

TEST_F(TrisectedAnglesTest, ThreeEqualAnglesFollowingOneAnotherRoundTheirVertexAreRecordedOnce) {
  const int v = placed("V", 300, 300);
  const std::vector<int> e = rays(v, {0, 20, 40, 60});
  const int p1 = angle(e[0], v, e[1]), p2 = angle(e[1], v, e[2]), p3 = angle(e[2], v, e[3]);
  // Given in any order.
  EXPECT_EQ(rules::register_trisected_angle(p2, p3, p1, equality(7)), facts::result_nothing);
  ASSERT_EQ(figure::table_counts.angle_list_count, 1);
  const rules::trisected_angle_layer_rec& division = rules::trisected_angle_at(1);
  EXPECT_EQ(division.whole_angle, angle(e[0], v, e[3]));
  EXPECT_EQ(division.vertex_point, v);
  EXPECT_EQ(division.head.premises[0].record, 7);
  // The same division again.
  rules::register_trisected_angle(p1, p2, p3, equality(8));
  EXPECT_EQ(figure::table_counts.angle_list_count, 1);
}

TEST_F(TrisectedAnglesTest, AnglesThatDoNotMakeUpOneAngleLessThanAStraightOneAreNotRecorded) {
  const int v = placed("V", 300, 300);
  // Not following one another: a gap between the second and the third.
  const std::vector<int> e = rays(v, {0, 20, 40, 60, 80});
  EXPECT_EQ(rules::register_trisected_angle(angle(e[0], v, e[1]), angle(e[1], v, e[2]), angle(e[3], v, e[4]), {}),
            facts::result_nothing);
  // One shares the first ray of another instead of following it.
  EXPECT_EQ(rules::register_trisected_angle(angle(e[0], v, e[1]), angle(e[0], v, e[2]), angle(e[1], v, e[2]), {}),
            facts::result_nothing);
  // Three angles of 80 following one another: 240 in all.
  const int w = placed("W", 600, 300);
  const std::vector<int> f = rays(w, {0, 80, 160, 240});
  EXPECT_EQ(rules::register_trisected_angle(angle(f[0], w, f[1]), angle(f[1], w, f[2]), angle(f[2], w, f[3]), {}),
            facts::result_nothing);
  // Three angles of 150: 450 in all, past a full turn, though the outer
  // rays bound an angle of 90.
  const int u = placed("U", 300, 500);
  const std::vector<int> g = rays(u, {0, 150, 300, 450});
  EXPECT_EQ(rules::register_trisected_angle(angle(g[0], u, g[1]), angle(g[1], u, g[2]), angle(g[2], u, g[3]), {}),
            facts::result_nothing);
  // Three angles at different vertices.
  EXPECT_EQ(rules::register_trisected_angle(angle(e[0], v, e[1]), angle(e[1], v, e[2]), angle(f[0], w, f[1]), {}),
            facts::result_nothing);
  EXPECT_EQ(figure::table_counts.angle_list_count, 0);
}

// An equilateral triangle ABC with its trisectors: the two next to each
// side meet in a point of the figure (the corners of its Morley triangle).
class TrisectedTriangleTest : public TrisectedAnglesTest {
 protected:
  void SetUp() override {
    TrisectedAnglesTest::SetUp();
    const double side = 400, height = side * std::sqrt(3.0) / 2;
    const double ax = 100, ay = 500, cx = ax + side / 2, cy = ay - height;
    a = placed("A", int(ax), int(ay));
    b = placed("B", int(ax + side), int(ay));
    c = placed("C", int(std::lround(cx)), int(std::lround(cy)));
    const double gx = ax + side / 2, gy = ay - height / 3;
    // The meeting point over side PQ lies on its perpendicular bisector,
    // side/2 · tan 20° from the side towards the centre.
    const auto meeting = [&](const char* name, double px, double py, double qx, double qy) {
      const double mx = (px + qx) / 2, my = (py + qy) / 2;
      const double dx = gx - mx, dy = gy - my, d = std::hypot(dx, dy);
      const double reach = side / 2 * std::tan(20 * std::numbers::pi / 180);
      return placed(name, int(std::lround(mx + dx / d * reach)), int(std::lround(my + dy / d * reach)));
    };
    mab = meeting("X", ax, ay, ax + side, ay);
    mbc = meeting("Y", ax + side, ay, cx, cy);
    mca = meeting("Z", cx, cy, ax, ay);
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}, std::pair{a, mab}, std::pair{b, mab},
                               std::pair{b, mbc}, std::pair{c, mbc}, std::pair{c, mca}, std::pair{a, mca}})
      join(p, q);
  }
  // The three parts at `v` from the side towards `first` to the side
  // towards `last`, their trisectors through m1, then m2.
  int divide(int v, int first, int m1, int m2, int last) {
    return rules::register_trisected_angle(angle(first, v, m1), angle(m1, v, m2), angle(m2, v, last),
                                           equality(++relation));
  }
  int a = 0, b = 0, c = 0, mab = 0, mbc = 0, mca = 0;
  int relation = 0;
};

TEST_F(TrisectedTriangleTest, OnePartOfEachOfTheThreeTrisectedAnglesMakeSixty) {
  EXPECT_EQ(divide(a, b, mab, mca, c), facts::result_nothing);
  EXPECT_EQ(divide(b, c, mbc, mab, a), facts::result_nothing);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);  // two divisions only
  auxiliary::trial_log.clear();
  // The last answer is that of the meeting points tried for the trisectors
  // that meet inside the triangle, one pair for each corner.
  EXPECT_LT(divide(c, a, mca, mbc, b), facts::result_conclusions_reached);
  EXPECT_EQ(std::count_if(auxiliary::trial_log.begin(), auxiliary::trial_log.end(),
                          [](const auxiliary::trial_rec& t) { return t.routine == "aux_intersect_two_lines"; }),
            3);
  ASSERT_EQ(figure::table_counts.angle_list_count, 3);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 27);
  for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r)
    EXPECT_EQ(facts::angle_relation_at(r).head.premise_count, 3) << r;
  // Every choice of parts, as the store keeps it (some folded over the
  // angles two parts of one corner compose).
  for (const int u : rules::trisected_angle_at(1).part_angles)
    for (const int v : rules::trisected_angle_at(2).part_angles)
      for (const int w : rules::trisected_angle_at(3).part_angles) {
        std::array<int, 3> records{};
        std::array<int, 8> positions{};
        positions[0] = facts::position_test_only;
        facts::angle_relation_layer_rec normal;
        facts::reason_rec unused;
        std::string value = "60";
        EXPECT_EQ(facts::judge_angle_relation(u, v, w, "1", "1", "1", value, value, records, positions, normal, unused,
                                              facts::source_plain),
                  -1)
            << u << " " << v << " " << w;
      }
}

TEST_F(TrisectedTriangleTest, WithoutThePointsWhereTheTrisectorsMeetNothingIsStored) {
  // The trisectors at A are drawn to points of their own.
  const int u = placed("U", 241, 449), w = placed("W", 215, 404);
  join(a, u);
  join(a, w);
  divide(a, b, u, w, c);
  divide(b, c, mbc, mab, a);
  divide(c, a, mca, mbc, b);
  EXPECT_EQ(figure::table_counts.angle_list_count, 3);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(TrisectedTriangleTest, ADivisionThatLosesATrisectorIsEmptiedAndTheOthersFollowTheRenumbering) {
  divide(a, b, mab, mca, c);
  divide(b, c, mbc, mab, a);
  divide(c, a, mca, mbc, b);
  figure::delete_point(mbc, figure::tables_only, figure::take_point_off_lines);
  // Z moved down into Y's number.
  const int z = figure::find_point_by_letter("Z");
  ASSERT_GT(z, 0);
  ASSERT_EQ(figure::table_counts.angle_list_count, 3);
  const rules::trisected_angle_layer_rec& at_a = rules::trisected_angle_at(1);
  EXPECT_EQ(at_a.vertex_point, a);
  EXPECT_EQ(at_a.ray_lines, (std::array<int, 4>{figure::line_through(a, b), figure::line_through(a, mab),
                                                figure::line_through(a, z), figure::line_through(a, c)}));
  // The trisectors at B and C through Y went.
  EXPECT_EQ(rules::trisected_angle_at(2).vertex_point, 0);
  EXPECT_EQ(rules::trisected_angle_at(3).vertex_point, 0);
}

}  // namespace
