// The board's tools driven through the real main window: a menu item
// chooses the tool, and mouse events on the board widget draw.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "board/tool_state.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/tables.h"
#include "shell_fixture.h"
#include "statement/sentences.h"

namespace {
int sentence_slot(int row, int slot) { return statement::statement_data.sentences[row].slots[slot]; }
}  // namespace

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "app/windows/main_window.h"
#include "platform/ui.h"

namespace {

class BoardToolsWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
    // The board window and the picture it shows share the name; the picture
    // is the one inside.
    for (QWidget* widget : window->findChildren<QWidget*>("Draw_form"))
      if (widget->parentWidget() && widget->parentWidget()->objectName() == "Draw_form") board = widget;
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    window.reset();
    ShellTest::TearDown();
  }
  void choose(const char* name) { window->findChild<QAction*>(name)->trigger(); }
  void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, board->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  }
  void drag(int x1, int y1, int x2, int y2) {
    mouse(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton);
    mouse(QEvent::MouseMove, x2, y2, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x2, y2, Qt::NoButton);
  }
  static int named(const char* name) { return figure::find_point_by_letter(name); }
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
  drag(100, 60, 40, 160);
  drag(40, 160, 160, 160);
  drag(160, 160, 100, 60);
  auto& st = statement::statement_data;
  EXPECT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(st.problem_rows_count, 0);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(figure::point_at(named(name)).freedom, 2) << name;
  EXPECT_TRUE(line_of("A", "B"));
  EXPECT_TRUE(line_of("B", "C"));
  EXPECT_TRUE(line_of("C", "A"));

  mouse(QEvent::MouseButtonPress, 100, 160, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 100, 160, Qt::NoButton);
  ASSERT_EQ(st.problem_rows_count, 1);
  EXPECT_EQ(figure::point_at(named("D")).freedom, 1);
  EXPECT_EQ(st.sentences[0].kind, 1);
  EXPECT_EQ(sentence_slot(0, 0), named("B"));
  EXPECT_EQ(sentence_slot(0, 1), named("C"));
  EXPECT_EQ(sentence_slot(0, 2), named("D"));
  EXPECT_EQ(sentence_slot(0, 3), 500);
  EXPECT_EQ(statement::display_row(0).text, "直线BC上任取一点D.");

  choose("midpoint");
  drag(100, 60, 100, 160);
  ASSERT_EQ(st.problem_rows_count, 2);
  EXPECT_EQ(figure::place_of(named("E")).x, 100);
  EXPECT_EQ(figure::place_of(named("E")).y, 110);
  EXPECT_EQ(statement::display_row(1).text, "取线段AD的中点E.");
  for (int row : {0, 1}) EXPECT_EQ(statement::display_row(row).row_kind, statement::row_condition) << row;
  EXPECT_EQ(st.undo_marks[1].points_count, 4);
  EXPECT_EQ(st.undo_marks[2].points_count, 5);
}

}  // namespace
