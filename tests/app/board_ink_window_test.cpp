// What the drawing board shows after the commands that take something back:
// an undo, a run that ends open, the removal of a point, and the step
// display's repainting of the segments the prover shows.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/toolbar.h"
#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "figure/point_pairs.h"
#include "figure/points.h"
#include "shell_fixture.h"
#include "statement/problem_rows.h"
#include "support/ink.h"

#include <QAction>

#include "main_window_fixture.h"

namespace {

class BoardInk : public MainWindowTest {
 protected:
  void choose(const std::string& name) {
    QAction* action = window->findChild<QAction*>(QString::fromStdString(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  // The board as a statement of `rows` leaves it, on a fresh window.
  platform::canvas_ptr board_of(const std::vector<app::typed_row>& rows, const std::vector<app::point_place>& places) {
    TearDown();
    SetUp();
    EXPECT_TRUE(app::state_problem(rows, places));
    return test_support::copy_of(figure::board());
  }
};

TEST_F(BoardInk, UndoOfAConclusionGivesTheBoardBackAsItWasBeforeTheRow) {
  // The conclusion's segments are drawn in their own colour over the sides;
  // taking the row back shows the sides again.
  const std::vector<app::point_place> places = {{"A", 300, 100}, {"B", 150, 400}, {"C", 520, 380}};
  const std::vector<app::typed_row> triangle = {{-20, U"ABC"}};
  const platform::canvas_ptr before = board_of(triangle, places);
  ASSERT_GT(test_support::ink(*before), 0);
  struct {
    const char* name;
    app::typed_row conclusion;
  } const cases[] = {{"AB=AC", {25, U"ABAC"}}, {"求线段BC的长", {35, U"BC"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<app::typed_row> rows = triangle;
    rows.push_back(c.conclusion);
    const platform::canvas_ptr with_row = board_of(rows, places);
    ASSERT_GT(test_support::pixels_differing(*with_row, *before), 0) << "the row's segments are drawn";
    choose("delete_last_op");
    ASSERT_EQ(figure::table_counts.problem_rows_count, 1);
    EXPECT_EQ(test_support::pixels_differing(figure::board(), *before), 0);
  }
}

TEST_F(BoardInk, BothProofDisplaysPaintTheRegisteredSegmentsAgain) {
  // A segment the prover asked to show, AD, drawn over since: either
  // display paints it again before the run.
  const std::vector<app::point_place> places = {{"A", 300, 100}, {"B", 150, 400}, {"C", 520, 380}};
  const std::vector<app::typed_row> rows = {{-20, U"ABC"}, {5, U"BCD"}, {25, U"ABAC"}};
  const platform::colour red = platform::palette_colour(12);
  // Red pixels within a pixel of the segment AD, row by row.
  const auto red_on_ad = [&] {
    const figure::place a = {300, 100};
    const figure::place d = {figure::point_at(figure::find_point_by_letter("D")).x,
                             figure::point_at(figure::find_point_by_letter("D")).y};
    int count = 0;
    for (int y = a.y + 10; y < d.y - 10; ++y) {
      const int x = a.x + (d.x - a.x) * (y - a.y) / (d.y - a.y);
      for (int dx = -1; dx <= 1; ++dx) count += platform::pixel(figure::board(), x + dx, y) == red;
    }
    return count;
  };
  for (const char* display : {"method0", "method1"}) {
    SCOPED_TRACE(display);
    board_of(rows, places);
    int pair = 0;
    ASSERT_NE(figure::add_point_pair(figure::find_point_by_letter("A"), figure::find_point_by_letter("D"), 12, pair, 1),
              0);
    ASSERT_EQ(red_on_ad(), 0);
    choose(display);
    EXPECT_GT(red_on_ad(), 50);
  }
}

TEST_F(BoardInk, ARunThatEndsOpenLeavesTheBoardAsItFoundIt) {
  // The trapezoid's area from its base and height alone cannot be found:
  // the search extends DC beyond C and D to meet the lines it tries, and
  // none of that is drawn.
  const platform::canvas_ptr before =
      board_of({{-15, U"ABCD"}, {14, U"DABE"}, {-6, U"AB8\r"}, {-6, U"DE3\r"}, {57, U"ABCD"}},
               {{"A", 50, 350}, {"B", 450, 350}, {"C", 400, 200}, {"D", 100, 200}});
  app::toolbar_button_click("run");
  ASSERT_EQ(facts::goal_registry.conclusion_status[0][0], 0) << "the area stays open";
  ASSERT_GT(figure::table_counts.points_count, 5) << "the search made points";
  EXPECT_EQ(test_support::pixels_differing(figure::board(), *before), 0);
}

}  // namespace
