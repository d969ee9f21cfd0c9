// A problem stated through the real main window, as a pupil states it: a
// sentence from the conditions menu, its letters typed, its points clicked
// on the board. A new problem or an example chosen while the board still
// waits for a click, and undo of the last row.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

#include <QAction>
#include <cmath>
#include <QCoreApplication>
#include <QMenu>
#include <filesystem>
#include <functional>

#include "app/example_library.h"
#include "app/windows/main_window.h"
#include "main_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/messages.h"

namespace {

class StatementSteps : public ExampleLibraryWindowTest {
 protected:
  QAction* item(const std::string& name) { return window->findChild<QAction*>(QString::fromStdString(name)); }

  // The sentence item `name` of the conditions menu, with the letters and
  // the board clicks (and anything else) queued before it.
  void state(const std::string& name) {
    window->menu("Inputcond")->aboutToShow();
    item(name)->trigger();
  }
  static void queue_keys(const std::string& keys) {
    for (char c : keys) {
      platform::input_event e{platform::input_kind::key_press};
      e.key = c;
      platform::script_input(statement::problem_picture_name, e);
    }
  }
  static void queue_click(int x, int y) {
    platform::input_event e{platform::input_kind::mouse_down};
    e.x = x;
    e.y = y;
    platform::script_input("Draw_form", e);
    e.kind = platform::input_kind::mouse_up;
    platform::script_input("Draw_form", e);
  }
  // Runs `act` when the queue reaches it, as a click on a menu or a list
  // would come while the board waits.
  void queue_act(std::function<void()> act) {
    acts.push_back(std::move(act));
    platform::set_input_receiver("test.act", [this](const platform::input_event& e) { acts[e.key](); });
    platform::input_event e;
    e.key = static_cast<int>(acts.size()) - 1;
    platform::script_input("test.act", e);
  }
  // What is left for the event loop once the handlers have returned.
  static void let_handlers_return() { QCoreApplication::processEvents(); }

  // Ink of the board image within 12 pixels of (x, y).
  static int board_ink_near(int x, int y) {
    const platform::canvas& board = figure::board();
    int count = 0;
    for (int v = y - 12; v <= y + 12; ++v)
      for (int u = x - 12; u <= x + 12; ++u) count += platform::pixel(board, u, v) != 0xFFFFFFu;
    return count;
  }
  static int problem_ink(int y0, int y1) {
    const platform::canvas& c = statement::problem_picture();
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 300; ++x) count += platform::pixel(c, x, y) != 0xFFFFFFu;
    return count;
  }
  // The triangle ABC typed and clicked at three places.
  void state_triangle() {
    queue_keys("abc");
    queue_click(150, 100);
    queue_click(60, 300);
    queue_click(320, 300);
    state("S61");
  }

  std::vector<std::function<void()>> acts;
};

TEST_F(StatementSteps, ANewProblemChosenWhileTheBoardWaitsForAClickStartsClean) {
  queue_keys("abc");
  queue_act([this] {
    ASSERT_EQ(statement::entry.input_mode, statement::mode_waiting_for_board_click);
    ASSERT_EQ(platform::status_text(1), "请在作图板上点出点A");
    platform::queue_reply(platform::box_reply::discard);
    item("new")->trigger();
  });
  state("S61");
  let_handlers_return();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(figure::table_counts.points_count, 0);
  EXPECT_EQ(statement::entry.input_mode, statement::mode_idle);
  EXPECT_TRUE(item("S61")->isEnabled());
  EXPECT_TRUE(platform::is_enabled("Inputcond"));
  EXPECT_TRUE(platform::is_enabled("conclusion"));
  EXPECT_EQ(problem_ink(0, 60), 0) << "the old row is gone";

  // The same sentence again: its row, its letters and its lettered points.
  state_triangle();
  EXPECT_EQ(statement::display_row(0).text, "任意△ABC.");
  ASSERT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::point_at(1).name, "A");
  EXPECT_EQ(figure::point_at(3).name, "C");
  EXPECT_GT(board_ink_near(150, 100), 0);
  EXPECT_TRUE(platform::is_enabled("Inputcond"));
  EXPECT_TRUE(platform::is_enabled("conclusion"));
  EXPECT_GT(problem_ink(20, 40), 0);
}

TEST_F(StatementSteps, KeysTypedWhileTheBoardWaitsLeaveTheWaitToTheClick) {
  state_triangle();
  // "AD是∠BAC的平分线" (the vertex A is written in for the pupil) asks for D
  // on the dotted bisector; the start of the next sentence typed meanwhile
  // changes nothing, and the click places D.
  queue_keys("adbc");
  std::string asked;
  queue_act([&] { asked = platform::status_text(1); });
  queue_keys("acfg");
  int mode_after_keys = 0;
  std::string asked_after_keys;
  queue_act([&] {
    mode_after_keys = statement::entry.input_mode;
    asked_after_keys = platform::status_text(1);
  });
  // A (150,100), B (60,300), C (320,300): the bisector from A heads for
  // (171,249).
  queue_click(171, 249);
  state("s1D");
  EXPECT_EQ(asked, "请在作图板上点出点D");
  EXPECT_EQ(mode_after_keys, statement::mode_waiting_for_board_click);
  EXPECT_EQ(asked_after_keys, asked);

  const int d = figure::find_point_by_letter("D");
  ASSERT_NE(d, 0);
  EXPECT_EQ(figure::table_counts.points_count, 4);
  const auto angle = [](figure::place from, figure::place to) { return std::atan2(to.y - from.y, to.x - from.x); };
  const figure::place a = figure::place_of(1);
  EXPECT_NEAR(angle(a, figure::place_of(d)) - angle(a, figure::place_of(3)),
              angle(a, figure::place_of(2)) - angle(a, figure::place_of(d)), 0.02)
      << "D on the bisector of ∠BAC";
  EXPECT_EQ(statement::display_row(1).text.rfind("AD是∠BAC的平分线", 0), 0u) << statement::display_row(1).text;
  EXPECT_GT(board_ink_near(figure::place_of(d).x, figure::place_of(d).y), 0);
  EXPECT_EQ(platform::status_text(1), "") << "the prompt goes with the wait";
  EXPECT_TRUE(platform::is_enabled("Inputcond"));
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
}

TEST_F(StatementSteps, AnExampleChosenWhileTheBoardWaitsForAClickReplacesTheProblemWhole) {
  queue_keys("abc");
  queue_act([] {
    platform::queue_reply(platform::box_reply::discard);
    app::example_list_double_click(0);
  });
  state("S61");
  let_handlers_return();
  EXPECT_EQ(statement::display_row(0).text, "AB∥CD.");
  EXPECT_EQ(statement::display_row(3).text, "∠AGH=∠GHD.");
  EXPECT_EQ(figure::point_at(1).name, "A");
  EXPECT_EQ(statement::entry.input_mode, statement::mode_idle);
  EXPECT_FALSE(platform::is_enabled("Inputcond")) << "as an example leaves them";
  EXPECT_EQ(platform::status_text(1).find("请在作图板上点出点"), std::string::npos);
}

TEST_F(StatementSteps, TheThirdVertexOfAParallelogramOrARectangleIsAskedForInTheStatusBar) {
  for (const char* item_name : {"S6A", "S68"}) {  // □□□□是平行四边形, □□□□是长方形
    SCOPED_TRACE(item_name);
    queue_keys("abcd");
    queue_click(100, 300);
    queue_click(300, 300);
    std::string asked;
    queue_act([&] { asked = platform::status_text(1); });
    queue_click(350, 150);
    state(item_name);
    EXPECT_EQ(asked, "请在作图板上点出点C");
    EXPECT_EQ(platform::status_text(1), "") << "the prompt goes with the wait";
    EXPECT_EQ(figure::table_counts.points_count, 4);
    platform::queue_reply(platform::box_reply::discard);
    item("new")->trigger();
  }
}

TEST_F(StatementSteps, UndoTakesBackTheLastRowAndOnlyThePointsItMade) {
  state_triangle();
  queue_keys("bcd");
  state("S31");  // 取线段□□的中点□
  ASSERT_EQ(statement::display_row(1).text, "取线段BC的中点D.");
  ASSERT_EQ(figure::table_counts.points_count, 4);
  const figure::place d = figure::place_of(4);
  ASSERT_GT(board_ink_near(d.x, d.y), 0);
  ASSERT_GT(problem_ink(40, 60), 0);

  item("delete_last_op")->trigger();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(figure::table_counts.points_count, 3);
  for (const char* name : {"A", "B", "C"}) EXPECT_NE(figure::find_point_by_letter(name), 0) << name;
  EXPECT_EQ(figure::find_point_by_letter("D"), 0);
  EXPECT_EQ(problem_ink(40, 60), 0) << "the midpoint row is no longer listed";
  EXPECT_GT(problem_ink(20, 40), 0) << "the triangle row stays";
  EXPECT_GT(board_ink_near(150, 100), 0) << "A stays on the board";
  EXPECT_EQ(board_ink_near(d.x, d.y), board_ink_near(110, 300)) << "D's dot and letter are gone from BC";

  // The row typed next in its place is drawn: "AC∥FG" asks for F, then for
  // G on the parallel through F.
  queue_keys("acfg");
  queue_click(100, 420);
  queue_click(151, 480);
  state("S22");  // □□∥□□
  EXPECT_EQ(statement::display_row(1).text, "AC∥FG.");
  ASSERT_NE(figure::find_point_by_letter("G"), 0) << "the parallel row is drawn";
  EXPECT_EQ(figure::place_of(figure::find_point_by_letter("F")), (figure::place{100, 420}));
  EXPECT_GT(board_ink_near(151, 480), 0);
  item("delete_last_op")->trigger();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);

  // The next undo takes the triangle.
  item("delete_last_op")->trigger();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(figure::table_counts.points_count, 0);
  EXPECT_EQ(board_ink_near(150, 100), 0);
}

}  // namespace
