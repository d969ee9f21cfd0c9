// Angles of the figure: one record per angle whatever points name it, with
// the turning sense in the sign; the groups of two lines; measured angles
// numbered by the record they measure.
#include "figure/angles.h"

#include <cstdlib>

#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "figure/data/measure_tables.h"
#include "figure/figure.h"
#include "figure/flags.h"
#include "figure/point_pair_lines.h"
#include "figure_fixture.h"

namespace figure {
namespace {

class AnglesTest : public FigureTest {
 protected:
  static int number(int a, int b, int c) {
    std::string text = "unset";
    return angle_number(a, b, c, text, 0);
  }
  static std::string text_of(int a, int b, int c) {
    std::string text = "unset";
    angle_number(a, b, c, text, 0);
    return text;
  }
  // Puts p on the figure line through a and b.
  static void put_on_line(int p, int a, int b) {
    int pa = 0, pb = 0, position = 0;
    ASSERT_TRUE(insert_point_on_line(p, line_of_two_points(a, b, pa, pb), position, 0));
  }
};

TEST_F(AnglesTest, OneRecordForEveryNamingOfAnAngle) {
  const int a = add_point("A", 20, 100);
  const int b = add_point("B", 100, 100);
  const int c = add_point("C", 60, 30);
  const int n = number(a, b, c);
  ASSERT_NE(n, 0);
  EXPECT_EQ(text_of(a, b, c), "1000");
  EXPECT_EQ(number(c, b, a), -n);
  // Other points of the same two rays name the same angle.
  const int d = add_point("D", 0, 100);  // beyond A
  const int e = add_point("E", 40, -5);  // beyond C
  put_on_line(d, b, a);
  put_on_line(e, b, c);
  EXPECT_EQ(number(d, b, e), n);
  EXPECT_EQ(number(e, b, a), -n);
  EXPECT_EQ(table_counts.angles_count, 1);
  // The angle on the other side of line B-C is another record.
  const int f = add_point("F", 140, 100);
  put_on_line(f, a, b);
  const int other = number(f, b, c);
  EXPECT_NE(std::abs(other), std::abs(n));
  EXPECT_NE(other, 0);
}

TEST_F(AnglesTest, AFanOfRaysKeepsEveryAngleFindable) {
  // Six rays from one vertex make fifteen angles; each is found again under
  // its number, so both sorted orders stay in order as records are added.
  const int v = add_point("V", 100, 100);
  std::vector<int> ends;
  const int places[6][2] = {{180, 100}, {160, 40}, {110, 20}, {40, 50}, {20, 150}, {60, 170}};
  for (int i = 0; i < 6; ++i) ends.push_back(add_point(std::string(1, char('A' + i)), places[i][0], places[i][1]));
  std::vector<int> numbers;
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j) numbers.push_back(std::abs(number(ends[i], v, ends[j])));
  std::vector<int> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(sorted.front(), 1);
  EXPECT_EQ(table_counts.angles_count, 15);
  std::size_t k = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j) EXPECT_EQ(std::abs(number(ends[j], v, ends[i])), numbers[k++]);
  EXPECT_EQ(table_counts.angles_count, 15);
}

TEST_F(AnglesTest, PointsOnOneLineAndExcludedPointsMakeNoAngle) {
  const int a = add_point("A", 20, 50);
  const int b = add_point("B", 80, 50);
  const int c = add_point("C", 140, 50);
  put_on_line(b, a, c);
  struct Case {
    int p, vertex, q;
    const char* text;
  };
  for (const Case& k : {Case{a, b, c, "180"}, Case{b, a, c, "0"}, Case{c, a, b, "0"}}) {
    EXPECT_EQ(number(k.p, k.vertex, k.q), 0);
    EXPECT_EQ(text_of(k.p, k.vertex, k.q), k.text);
  }
  // A vertex 5 pixels off the line between two points: a straight angle,
  // whichever way round the points are named.
  const int e = add_point("E", 80, 55);
  EXPECT_EQ(number(a, e, c), 0);
  EXPECT_EQ(number(c, e, a), 0);
  // Within 6 pixels of the foot on each axis: on the slanted F-G a vertex 7
  // pixels off the line still makes a straight angle, 6 pixels straight
  // below A-C none.
  const int f = add_point("F", 20, 220);
  const int g = add_point("G", 220, 20);
  struct Off {
    const char* name;
    int p, x, y, q;
    bool straight;
  };
  for (const Off& k : {Off{"V", f, 125, 125, g, true}, Off{"W", f, 126, 126, g, false},
                       Off{"X", a, 80, 56, c, false}, Off{"Y", a, 80, 70, c, false}})
    EXPECT_EQ(number(k.p, add_point(k.name, k.x, k.y), k.q) == 0, k.straight) << k.name;
  const int d = add_point("D", 80, 120);
  point_at(b).exclusion = exclusion_prover;
  EXPECT_EQ(number(a, b, d), 0);  // a vertex added by the prover
  EXPECT_NE(number(b, d, a), 0);  // a ray point added by the prover
  EXPECT_EQ(number(a, add_point("", 200, 10), d), 0);  // an unnamed vertex
  EXPECT_EQ(number(a, d, a), 0);
}

TEST_F(AnglesTest, AGroupOfKnownSizeGivesItToItsNewAngles) {
  // Two lines crossing at O: P1 O P2 and Q1 O Q2.
  const int o = add_point("O", 100, 100);
  const int p1 = add_point("P", 20, 100), p2 = add_point("R", 180, 100);
  const int q1 = add_point("Q", 60, 160), q2 = add_point("S", 140, 40);
  put_on_line(o, p1, p2);
  put_on_line(o, q1, q2);
  const int first = std::abs(number(p2, o, q2));
  const int group = angle_at(first).group;
  ASSERT_NE(group, 0);
  auto& g = facts::angle_group_at(group);
  EXPECT_EQ(g.quadrant_angles[angle_at(first).angle_case], first);
  EXPECT_EQ(g.representative_quadrant, angle_at(first).angle_case);
  EXPECT_EQ(angle_at(first).value, "");

  // The group learns its size (as the angle store will tell it).
  g.group_value = angle_at(first).angle_case % 2 == 0 ? "50" : "130";
  g.value_relation = 7;
  const int adjacent = std::abs(number(p1, o, q2));
  const int vertical = std::abs(number(p1, o, q1));
  EXPECT_EQ(angle_at(adjacent).group, group);
  EXPECT_EQ(angle_at(vertical).group, group);
  EXPECT_EQ(angle_at(vertical).value, "50");
  EXPECT_EQ(angle_at(adjacent).value, "130");
  EXPECT_EQ(angle_at(adjacent).value_relation, 7);
  EXPECT_EQ(figure::table_counts.angle_groups_count, 1);
  // The order by size puts the angle of unknown size first.
  int q = 0;
  ASSERT_EQ(facts::find_in_angles(angle_at(vertical), 1, q, 0), -1);
  EXPECT_EQ(angle_at(facts::angle_sort_slot(1, 1)).value, "");
}

TEST_F(AnglesTest, TheGroupOfTwoLinesIsOneWhicheverOrderTheyAreGiven) {
  const int a = add_point("A", 20, 100), b = add_point("B", 180, 100);
  const int c = add_point("C", 100, 20), d = add_point("D", 100, 180);
  int pa = 0, pb = 0;
  const int ab = line_of_two_points(a, b, pa, pb);
  const int cd = line_of_two_points(c, d, pa, pb);
  facts::angle_group_layer_rec templ;
  templ.group_lines = {ab, cd};
  int first = 0, second = 0;
  facts::find_or_add_angle_group(templ, 0, first, 0);
  templ.group_lines = {cd, ab};
  facts::find_or_add_angle_group(templ, 0, second, 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(figure::table_counts.angle_groups_count, 1);
  const auto& g = facts::angle_group_at(first);
  EXPECT_EQ(g.representative_quadrant, -1);
  // A-B runs right and C-D, in its list's order, up: that order stands
  // (given the other way round, the lines are swapped).
  EXPECT_EQ(g.group_lines, (std::array<int, 2>{ab, cd}));
}

TEST_F(AnglesTest, AnglesFollowTheLinesWhenALineGoes) {
  const int x = add_point("X", 20, 180), y = add_point("Y", 180, 180);
  int px = 0, py = 0;
  const int first = line_of_two_points(x, y, px, py);
  const int v = add_point("V", 100, 100);
  const int p = add_point("P", 20, 100), q = add_point("Q", 100, 20);
  const int r = add_point("R", 180, 20);
  const int pvq = number(p, v, q);
  const int qvr = number(q, v, r);
  const int angles = table_counts.angles_count;
  ASSERT_EQ(angles, 2);

  // A line before the angles' lines leaves the table: their numbers follow.
  delete_line_record(first);
  EXPECT_EQ(number(p, v, q), pvq);
  EXPECT_EQ(number(q, v, r), qvr);
  EXPECT_EQ(table_counts.angles_count, angles);
  const auto& g = facts::angle_group_at(angle_at(std::abs(pvq)).group);
  EXPECT_TRUE(same_pair(g.group_lines[0], g.group_lines[1], angle_at(std::abs(pvq)).first_line,
                        angle_at(std::abs(pvq)).second_line));

  // A line emptied: its angles name no line any more, the others are still
  // found, and the angle is made again on a new line.
  int pv = 0, pp = 0;
  const int line_pv = line_of_two_points(p, v, pp, pv);
  clear_line(line_pv);
  EXPECT_EQ(angle_at(std::abs(pvq)).first_line, 0);
  EXPECT_EQ(angle_at(std::abs(pvq)).second_line, 0);
  EXPECT_EQ(number(q, v, r), qvr);
  EXPECT_NE(std::abs(number(p, v, q)), std::abs(pvq));
}

TEST_F(AnglesTest, AnglesFollowThePointsWhenAPointIsDeleted) {
  const int gone = add_point("G", 10, 10);
  const int v = add_point("V", 100, 100);
  const int p = add_point("P", 20, 100), q = add_point("Q", 100, 20);
  const int pvq = std::abs(number(p, v, q));
  const int pgq = std::abs(number(p, gone, q));
  delete_point(gone, tables_only, take_point_off_lines);
  // V, P and Q now bear the numbers 1, 2 and 3; their angle is found again.
  EXPECT_EQ(std::abs(number(2, 1, 3)), pvq);
  EXPECT_EQ(angle_at(pvq).vertex, 1);
  EXPECT_EQ(angle_at(pgq).vertex, 0);
  EXPECT_EQ(angle_at(pgq).first_line, 0);
  EXPECT_EQ(table_counts.angles_count, 2);
}

TEST_F(AnglesTest, MeasuredAnglesAreNumberedByTheAngleTheyMeasure) {
  const int a = add_point("A", 20, 100);
  const int b = add_point("B", 100, 100);
  const int c = add_point("C", 100, 20);
  const int d = add_point("D", 0, 100);
  put_on_line(d, b, a);
  measured_angle_rec first, second;
  first.points = {a, b, c};
  second.points = {c, b, d};
  EXPECT_EQ(angle_measure_text(first), -1);
  EXPECT_EQ(angle_measure_text(second), -1);
  EXPECT_GT(first.value, 0);
  EXPECT_EQ(second.value, first.value);
  EXPECT_EQ(first.text, " 90° 0'");
  // A value already given is kept.
  measured_angle_rec given;
  given.points = {a, b, c};
  given.value = 9;
  angle_measure_text(given);
  EXPECT_EQ(given.value, 9);
}

}  // namespace
}  // namespace figure
