// The board's tools driven through the real main window: a menu item
// chooses the tool, and mouse events on the board widget draw.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "shell_fixture.h"
#include "statement/sentences.h"

namespace {
// Reads slot `slot` of sentence `row` straight from the statement data.
int sentence_slot(int row, int slot) { return statement::statement_data.sentences[row].slots[slot]; }
}  // namespace

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "app/headless.h"
#include "app/windows/main_window.h"
#include "platform/ui.h"

namespace {

// Builds a real main window, finds its board widget and feeds it synthetic mouse events in widget
// coordinates, as a pupil's clicks and drags would arrive.
class BoardToolsWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
    // The board window and the picture it shows share the name; the picture
    // is the one inside.
    for (QWidget* widget : window->findChildren<QWidget*>("Draw_form"))
      if (widget->parentWidget() && widget->parentWidget()->objectName() == "Draw_form") board = widget;
    // A failed assertion here ends SetUp, so no test runs with a null board.
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    // The window is destroyed first, while the state that ShellTest::SetUp made still exists.
    window.reset();
    ShellTest::TearDown();
  }
  void choose(const char* name) { window->findChild<QAction*>(name)->trigger(); }
  // A move reports no changed button, and `held` carries the buttons still down; a press or
  // release reports the left button. The global position comes from the board's own mapping.
  void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, board->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  }
  // One move straight to the end point is the whole drag: press at the start, move with the left
  // button held, release at the end with nothing held.
  void drag(int x1, int y1, int x2, int y2) {
    mouse(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton);
    mouse(QEvent::MouseMove, x2, y2, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x2, y2, Qt::NoButton);
  }
  static int named(const char* name) { return figure::find_point_by_letter(name); }
  // True only when a figure line passes through both named points and has the kind line_kind_on.
  // The two found point indices are not used.
  static bool line_of(const char* a, const char* b) {
    int pa = 0, pb = 0;
    const int line = figure::find_figure_line(named(a), named(b), pa, pb);
    return line != 0 && figure::line_at(line).line_kind == figure::line_kind_on;
  }

  std::unique_ptr<app::main_window> window;
  QWidget* board = nullptr;
};

TEST_F(BoardToolsWindow, TheTriangleItsSidePointAndAMidpointBecomeConditions) {
  choose("pandline");
  EXPECT_EQ(platform::status_text(1), "画点或直线，鼠标点击画点，拖动画直线");
  // The three drags close the triangle A(100,60), B(40,160), C(160,160); the letters follow the
  // order in which the points are made.
  drag(100, 60, 40, 160);
  drag(40, 160, 160, 160);
  drag(160, 160, 100, 60);
  auto& st = statement::statement_data;
  EXPECT_EQ(figure::table_counts.points_count, 3);
  // Drawing alone enters no problem rows, and each free point keeps a freedom of 2.
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(figure::point_at(named(name)).freedom, 2) << name;
  EXPECT_TRUE(line_of("A", "B"));
  EXPECT_TRUE(line_of("B", "C"));
  EXPECT_TRUE(line_of("C", "A"));

  // The click at (100,160) lies on BC, which runs along y = 160 from x 40 to 160. It makes D,
  // bound to that line with freedom 1, and one sentence of kind 1 whose slots hold B, C, D and
  // 500.
  mouse(QEvent::MouseButtonPress, 100, 160, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 100, 160, Qt::NoButton);
  ASSERT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(figure::point_at(named("D")).freedom, 1);
  EXPECT_EQ(st.sentences[0].kind, 1);
  EXPECT_EQ(sentence_slot(0, 0), named("B"));
  EXPECT_EQ(sentence_slot(0, 1), named("C"));
  EXPECT_EQ(sentence_slot(0, 2), named("D"));
  EXPECT_EQ(sentence_slot(0, 3), 500);
  EXPECT_EQ(statement::display_row(0).text, "直线BC上任取一点D.");

  choose("midpoint");
  // The drag from A(100,60) to D(100,160) puts the midpoint E at (100,110).
  drag(100, 60, 100, 160);
  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(figure::place_of(named("E")).x, 100);
  EXPECT_EQ(figure::place_of(named("E")).y, 110);
  EXPECT_EQ(statement::display_row(1).text, "取线段AD的中点E.");
  for (int row : {0, 1}) EXPECT_EQ(statement::display_row(row).row_kind, statement::row_condition) << row;
  // Undo mark k holds the point count after k rows: 4 once D is entered, 5 once E is.
  EXPECT_EQ(st.undo_marks[1].points_count, 4);
  EXPECT_EQ(st.undo_marks[2].points_count, 5);
}

TEST_F(BoardToolsWindow, ACircleDraggedFromItsCentreThroughTheDrawMenu) {
  QMenu* draw = window->menu("Draw");
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->title().toStdString(), "作图[&D]");
  QMenu* circles = window->menu("draw_circle");
  ASSERT_NE(circles, nullptr);
  EXPECT_EQ(circles->title().toStdString(), "画圆");
  EXPECT_TRUE(draw->actions().contains(circles->menuAction()));
  QAction* item = window->findChild<QAction*>("d_circle");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(circles->actions().contains(item));
  EXPECT_EQ(item->text().toStdString(), "画圆");
  item->trigger();
  EXPECT_EQ(platform::status_text(1), "作圆，从圆心拖动鼠标或点三点画过此三点的圆");

  const platform::canvas& picture = figure::board();
  mouse(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
  mouse(QEvent::MouseMove, 130, 100, Qt::LeftButton);
  mouse(QEvent::MouseMove, 150, 100, Qt::LeftButton);
  // Mid-drag, the preview circle about (100,100) with radius 50 already passes (100,150) in grey.
  EXPECT_EQ(platform::pixel(picture, 100, 150), 0xC0C0C0u);
  mouse(QEvent::MouseButtonRelease, 150, 100, Qt::NoButton);

  // On release the press point becomes centre A and the release point B. The radius is 150 − 100 =
  // 50, and both (100,150) and (50,100) lie 50 from A in the final colour.
  EXPECT_EQ(figure::place_of(named("A")), (figure::place{100, 100}));
  EXPECT_EQ(figure::place_of(named("B")), (figure::place{150, 100}));
  ASSERT_EQ(figure::table_counts.circles_count, 1);
  const auto& circle = figure::circle_at(1);
  EXPECT_EQ(circle.centre, named("A"));
  EXPECT_EQ(circle.radius, 50);
  ASSERT_EQ(circle.points_on.count, 1);
  EXPECT_EQ(circle.points_on.at(1), named("B"));
  EXPECT_EQ(platform::pixel(picture, 100, 150), 0x008080u);
  EXPECT_EQ(platform::pixel(picture, 50, 100), 0x008080u);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(platform::image_of("un_do"), 33);
}

// "撤消图形变换" puts back the figure saved when a transformation was set
// up; with none set up there is nothing to put back, and the figure stays.
TEST_F(BoardToolsWindow, UndoingATransformationThatNeverBeganKeepsEveryLine) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}}, {{"A", 100, 60}, {"B", 40, 160}, {"C", 160, 160}}));
  const int lines = figure::table_counts.lines_count;
  const platform::canvas& picture = figure::board();
  // (100,160) is the midpoint of B(40,160) and C(160,160); (70,110) below is the midpoint of A and
  // B.
  ASSERT_NE(platform::pixel(picture, 100, 160), 0xFFFFFFu);  // BC
  // The second round shows that repeating the command still leaves every side in place.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    window->toolbar_button("change")->click();
    choose("delete_picture_change");
    EXPECT_EQ(figure::table_counts.lines_count, lines);
    EXPECT_TRUE(line_of("A", "B"));
    EXPECT_TRUE(line_of("B", "C"));
    EXPECT_TRUE(line_of("C", "A"));
    EXPECT_NE(platform::pixel(picture, 100, 160), 0xFFFFFFu) << "BC is still drawn";
    EXPECT_NE(platform::pixel(picture, 70, 110), 0xFFFFFFu) << "AB is still drawn";
  }
}

}  // namespace
