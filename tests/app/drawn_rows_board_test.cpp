// What the board shows once a construction row is drawn: the line it draws
// through a point stays painted, and the touch point it offered but the
// user did not choose leaves no mark.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "figure/paint.h"
#include "shell_fixture.h"
#include "support/ink.h"

namespace {

using app::point_place;
using app::typed_row;

// A(200,200), B(450,450), C(150,450); ⊙A through B (radius 354) with E on
// it, ⊙C through A with F on it.
const std::vector<typed_row> circles{{-20, U"ABC"}, {7, U"ABE"}, {7, U"CAF"}};
const std::vector<point_place> circle_places{
    {"A", 200, 200}, {"B", 450, 450}, {"C", 150, 450}, {"E", 554, 200}, {"F", 330, 270}};

class DrawnRowsBoard : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // The board of the problem stated afresh.
  platform::canvas_ptr board_of(const typed_row& row, const std::vector<point_place>& own) {
    TearDown();
    SetUp();
    std::vector<typed_row> rows = circles;
    rows.push_back(row);
    std::vector<point_place> places = own;
    places.insert(places.end(), circle_places.begin(), circle_places.end());
    EXPECT_TRUE(app::state_problem(rows, places));
    return test_support::copy_of(figure::board());
  }
};

TEST_F(DrawnRowsBoard, TheLineThroughAPointMeetingACircleStaysPaintedToTheMeetingPoint) {
  struct {
    const char* name;
    typed_row row;
    point_place meeting;
    int x, y;  // a pixel half way from C to the meeting point
  } const cases[] = {
      {"parallel to AB", {10, U"CABABD"}, {"D", 250, 550}, 200, 500},
      {"perpendicular to AB", {16, U"CABABD"}, {"D", 529, 71}, 340, 260},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::canvas_ptr board = board_of(c.row, {c.meeting});
    EXPECT_NE(platform::pixel(*board, c.x, c.y), 0xFFFFFFu);
  }
}

TEST_F(DrawnRowsBoard, TheTouchPointNotChosenLeavesNoMark) {
  // The tangents from G (620,400) touch ⊙A at about (541,108) and
  // (344,523); the first is clicked.
  const platform::canvas_ptr tangent = board_of({-33, U"GABT"}, {{"G", 620, 400}, {"T", 541, 108}});
  EXPECT_EQ(test_support::ink_within(*tangent, 336, 515, 353, 532).count,
            test_support::ink_within(*board_of({0, U"G"}, {{"G", 620, 400}}), 336, 515, 353, 532).count);
}

}  // namespace
