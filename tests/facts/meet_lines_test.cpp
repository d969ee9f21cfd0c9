// Where the parallel or perpendicular through a point meets another line.
#include "facts/judgements/line_judgements.h"
#include "facts/lines/related_line_meeting.h"
#include "figure/data/registry.h"
#include "figure/figure.h"
#include "figure/figure_fixture.h"
#include "figure/place_printer.h"
#include "figure/point_pair_lines.h"

namespace figure {
namespace {

// Line r runs along y = 100, line s stands at x = 120, line t along
// x + y = 200; X is a lettered point on r and s, P lies above r, Q on r.
class MeetLinesTest : public FigureTest {
 protected:
  // Resets the figure after the fixture's own set-up, so the points and lines added below are the
  // only ones present; P and Z are put on no line.
  void SetUp() override {
    FigureTest::SetUp();
    figure::reset_for_new_problem();
    p = add_point("P", 50, 30);
    q = add_point("Q", 40, 100);
    x = add_point("X", 120, 100);
    const int r1 = add_point("A", 20, 100), r2 = add_point("B", 180, 100);
    const int s1 = add_point("C", 120, 20), s2 = add_point("D", 120, 180);
    r = line(r1, r2);
    s = line(s1, s2);
    t = line(add_point("E", 20, 180), add_point("F", 180, 20));
    // Q and X go onto r, and X also onto s, so X is the lettered point where r and s cross; P
    // stays off r at y = 30.
    insert(q, r);
    insert(x, r);
    insert(x, s);
    z = add_point("Z", 0, 60);  // a place with a coordinate 0
  }
  // Returns the line through a and b; the two positions the call fills are thrown away.
  static int line(int a, int b) {
    int pa = 0, pb = 0;
    return line_of_two_points(a, b, pa, pb);
  }
  static void insert(int point, int on) {
    int position = 0;
    // ASSERT_TRUE inside a void helper ends only this helper on failure, not the calling test.
    ASSERT_TRUE(insert_point_on_line(point, on, position, 0));
  }
  int p = 0, q = 0, x = 0, z = 0, r = 0, s = 0, t = 0;
};

TEST_F(MeetLinesTest, ComputedOrFoundOrRefused) {
  struct Case {
    const char* what;
    int point;
    bool parallel;
    int relative_to;
    int cut_with;
    int result;
    place want;  // (-1, -1): nothing written
  };
  const place untouched{-1, -1};
  // Traced: the parallel to r (y = 100) through P (50, 30) is y = 30 and meets s (x = 120) at
  // (120, 30); the perpendicular to r is x = 50, meeting t (x + y = 200) at (50, 150); the
  // perpendicular to s is y = 30, meeting t at (170, 30). The perpendicular to r through P runs
  // alongside s, and result -1 still writes a place, far along x = 50.
  const Case cases[] = {
      {"parallel to r through P meets s", p, true, r, s, -1, {120, 30}},
      {"perpendicular to r through P meets t", p, false, r, t, -1, {50, 150}},
      {"perpendicular to s through P meets t", p, false, s, t, -1, {170, 30}},
      {"perpendicular to r through P runs along s: a far point", p, false, r, s, -1, {50, -19970}},
      {"the parallel through a point of r is r: its point X", q, true, r, s, 0, {120, 100}},
      {"a point on s", x, true, r, s, 0, untouched},
      {"no point", 0, true, r, s, 0, untouched},
      {"a coordinate 0 cannot be computed", z, true, r, s, 0, untouched},
  };
  for (const Case& c : cases) {
    // Reset for each case, so a case that writes nothing reads back as (-1, -1) rather than a
    // place left by the case before.
    exact_place out = exact(untouched);
    EXPECT_EQ(facts::meet_parallel_or_perpendicular_with_line(c.point, c.parallel, c.relative_to, c.cut_with, out), c.result)
        << c.what;
    EXPECT_EQ(pixel_place(out), c.want) << c.what;
  }
  exact_place out = exact(untouched);
  // With 0 as the line to cut, the call returns 0 and leaves the place as it was.
  EXPECT_EQ(facts::meet_parallel_or_perpendicular_with_line(p, true, r, 0, out), 0);
  EXPECT_EQ(pixel_place(out), untouched);
}

TEST_F(MeetLinesTest, TestOnlyJudgementsOfLines) {
  // Starts at 5 so the test can see the judgement write 0 into the record.
  int record = 5;
  // A line counts as parallel to itself (-1) with record 0, while r and s, and two absent lines,
  // give 0.
  EXPECT_EQ(facts::lines_known_parallel(r, r, record), -1);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(facts::lines_known_parallel(r, s, record), 0);
  EXPECT_EQ(facts::lines_known_parallel(0, 0, record), 0);
  EXPECT_EQ(facts::lines_known_perpendicular(r, r, record), 0);  // not to itself
}

}  // namespace
}  // namespace figure
