// A point and the line or circle it lies on list each other, or neither
// does: when one of the two lists is full the link is refused whole, the
// caller is told, and a point that would need the link is not made.
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"

#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

class IncidenceCapacity : public PaintedFigureTest {
 protected:
  // Puts p on `count` new circles; gives the last.
  int on_circles(int p, int count) {
    int c = 0;
    for (int i = 0; i < count; ++i) {
      c = add_circle(110, 80, 20 + 5 * i);
      EXPECT_TRUE(add_point_to_circle(p, c));
    }
    return c;
  }
  // Fills circle c with points away from every place the tests click.
  void fill_circle(int c) {
    while (!circle_at(c).points_on.full())
      ASSERT_TRUE(add_point_to_circle(point("", 5, 5 + 10 * circle_at(c).points_on.count), c));
  }
  // Puts p on figure lines to new points until it lies on `count` lines.
  void on_lines(int p, int count) {
    while (point_at(p).lines_through.count < count) {
      const int q = point("", 10 + 7 * point_at(p).lines_through.count, 150);
      int pa = 0, pq = 0, arrow = 0;
      ASSERT_NE(add_line(p, q, pa, pq, 0, arrow), 0);
    }
  }
};

TEST_F(IncidenceCapacity, APointOnSevenCirclesIsRefusedByAnEighthOnBothSides) {
  using put = bool (*)(int, int);
  const struct {
    const char* what;
    put routine;
  } routines[] = {{"add_point_to_circle", add_point_to_circle},
                  {"register_point_on_circle", register_point_on_circle}};
  for (const auto& r : routines) {
    figure::reset_for_new_problem();
    const int a = point("A", 150, 80);
    const int seventh = on_circles(a, 7);
    const int eighth = add_circle(110, 80, 60);
    const auto before = point_at(a).circles_through;

    EXPECT_FALSE(r.routine(a, eighth)) << r.what;
    EXPECT_EQ(circle_at(eighth).points_on.count, 0) << r.what;
    EXPECT_EQ(point_at(a).circles_through.count, 7) << r.what;
    EXPECT_FALSE(point_at(a).circles_through.contains(eighth)) << r.what;
    EXPECT_EQ(point_at(a).circles_through.entries, before.entries) << r.what;
    // A circle the point is on already still answers yes.
    EXPECT_TRUE(add_point_to_circle(a, seventh)) << r.what;
    EXPECT_EQ(circle_at(seventh).points_on.count, 1) << r.what;
  }
}

TEST_F(IncidenceCapacity, ACircleMadeForACentreAndPointIsListedByThePoint) {
  const int o = point("O", 110, 80);
  const int p = point("P", 150, 80);
  const int c = find_or_add_circle_by_centre(o, p, 0.0f);
  ASSERT_GT(c, 0);
  EXPECT_TRUE(circle_at(c).points_on.contains(p));
  EXPECT_TRUE(point_at(p).circles_through.contains(c));

  // A point on 7 circles gets no new circle that only one side would know.
  const int q = point("Q", 110, 20);
  on_circles(q, 7);
  const int circles_before = table_counts.circles_count;
  EXPECT_EQ(find_or_add_circle_by_centre(o, q, 0.0f), 0);
  EXPECT_EQ(table_counts.circles_count, circles_before);
  EXPECT_EQ(point_at(q).circles_through.count, 7);
}

TEST_F(IncidenceCapacity, AFullCircleRefusesAPointOnBothSides) {
  const int c = add_circle(110, 80, 40);
  fill_circle(c);
  const int a = point("A", 150, 80);
  EXPECT_FALSE(add_point_to_circle(a, c));
  EXPECT_FALSE(register_point_on_circle(a, c));
  EXPECT_FALSE(circle_at(c).points_on.contains(a));
  EXPECT_EQ(point_at(a).circles_through.count, 0);
}

TEST_F(IncidenceCapacity, AClickOnAFullCircleMakesNoPoint) {
  const int c = add_circle(110, 80, 40);
  fill_circle(c);
  const int points_before = table_counts.points_count;
  int first = 0, second = 0, made = 0;
  EXPECT_EQ(place_point_at_click(150, 80, first, second, made), click_none);
  EXPECT_EQ(table_counts.points_count, points_before);
  EXPECT_EQ(circle_at(c).points_on.count, circle_points_capacity);

  // With room on the circle the same click makes a point on it.
  circle_at(c).points_on.remove_at(1);
  EXPECT_EQ(place_point_at_click(150, 80, first, second, made), click_circle);
  ASSERT_GT(made, points_before);
  EXPECT_TRUE(circle_at(c).points_on.contains(made));
  EXPECT_TRUE(point_at(made).circles_through.contains(c));
}

TEST_F(IncidenceCapacity, TheMeetingPointOfTwoCirclesNeedsRoomOnBoth) {
  const struct {
    bool first_full, second_full;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& k : cases) {
    figure::reset_for_new_problem();
    const int c1 = add_circle(80, 80, 40);
    const int c2 = add_circle(140, 80, 40);
    if (k.first_full) fill_circle(c1);
    if (k.second_full) fill_circle(c2);
    const int points_before = table_counts.points_count;
    int made = 0;
    const int code = circles_intersection_at_click(c1, c2, 110, 54, made);
    const std::string what = std::string(k.first_full ? "first" : k.second_full ? "second" : "no") + " circle full";
    if (!k.first_full && !k.second_full) {
      EXPECT_EQ(code, 30) << what;  // the second meeting point, above the line of centres
      ASSERT_GT(made, 0) << what;
      EXPECT_EQ(point_at(made).circles_through.count, 2) << what;
      continue;
    }
    EXPECT_EQ(code, -1) << what;
    EXPECT_EQ(table_counts.points_count, points_before) << what;
  }
}

TEST_F(IncidenceCapacity, APointOnTwentySixLinesIsNotInsertedIntoAnother) {
  const auto [a, b, c] = points_in_a_row<3>();
  int pa = 0, pc = 0, arrow = 0;
  const int line = add_line(a, c, pa, pc, 0, arrow);
  on_lines(b, lines_through_capacity);
  const auto line_before = line_at(line).points_on;
  const auto through_before = point_at(b).lines_through;

  int position = -1;
  EXPECT_FALSE(insert_point_on_line(b, line, position, 0));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(line_at(line).points_on.entries, line_before.entries);
  EXPECT_EQ(line_at(line).points_on.count, 2);
  EXPECT_EQ(point_at(b).lines_through.entries, through_before.entries);

  // A line that lists the point while the point cannot list it is no
  // link the caller may rely on either.
  line_at(line).points_on.insert_at(2, b);
  EXPECT_FALSE(insert_point_on_line(b, line, position, 0));
  EXPECT_EQ(position, 0);
}

TEST_F(IncidenceCapacity, AMergeKeepsAPointOnTwentySixLines) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  const int low = shown_line({a, c});
  const int high = shown_line({b, c, d});
  on_lines(d, lines_through_capacity);

  EXPECT_EQ(mark_lines_parallel(high, low, -1), 0);
  EXPECT_EQ(entries(line_at(low)), (std::vector<int>{a, b, c, d}));
  EXPECT_TRUE(point_at(d).lines_through.contains(low));
  // The merged line took the entry of the line that went: still 26 lines,
  // each of which lists the point.
  const auto& through = point_at(d).lines_through;
  EXPECT_EQ(through.count, lines_through_capacity);
  for (int i = 1; i <= through.count; ++i)
    EXPECT_TRUE(line_at(through.at(i)).points_on.contains(d)) << "line " << through.at(i);
}

}  // namespace
}  // namespace figure::testing
