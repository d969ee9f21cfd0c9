// A stated figure dragged by hand until a condition's triangle,
// quadrilateral or circle through three points lies flat: every way of
// starting Solve refuses it with the message typing gives, and nothing is
// proved or stored; dragged off the line again, Solve runs.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include <functional>
#include <string>
#include <vector>

#include "app/headless.h"
#include "construct/collinear_corners.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/points.h"
#include "statement/sentences.h"
#include "statement/solving.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include "main_window_fixture.h"

namespace {

using app::point_place;
using app::typed_row;

class FlatShapeSolveWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    for (QWidget* widget : window->findChildren<QWidget*>("Draw_form"))
      if (widget->parentWidget() && widget->parentWidget()->objectName() == "Draw_form") board = widget;
    ASSERT_NE(board, nullptr);
  }

  void mouse(QEvent::Type type, figure::place at, Qt::MouseButtons held) {
    const QPointF p(at.x, at.y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, board->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  }
  // 作图 → 作动态图 → 手动, then the point under the mouse dragged to `to`
  // in small steps, as a hand moves it.
  void drag(const char* name, figure::place to) {
    window->findChild<QAction*>("by_hand")->trigger();
    const figure::place from = figure::place_of(figure::find_point_by_letter(name));
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i)
      mouse(QEvent::MouseMove, {from.x + (to.x - from.x) * i / 20, from.y + (to.y - from.y) * i / 20}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    ASSERT_EQ(figure::place_of(figure::find_point_by_letter(name)), to) << name;
  }
  void choose(const char* item) {
    QAction* action = window->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  static int asked(const std::string& text) {
    int count = 0;
    for (const auto& q : platform::questions_asked()) count += q.text == text ? 1 : 0;
    return count;
  }

  QWidget* board = nullptr;
};

TEST_F(FlatShapeSolveWindow, SolveIsRefusedWhileACornerLiesOnTheLineOfTwoOthers) {
  const struct {
    const char* what;
    std::vector<typed_row> rows;
    std::vector<point_place> places;
    figure::place flat;  // where C lies on line AB
    const char* refusal;
  } cases[] = {
      // O would stay where the last triangle put it, and OA = OC be proved.
      {"circumcentre", {{-20, U"ABC"}, {19, U"OABC"}, {25, U"OAOC"}},
       {{"A", 100, 300}, {"B", 300, 300}, {"C", 220, 120}}, {200, 300}, construct::collinear_triangle_text},
      // D follows C onto the line; the diagonals' crossing E would be given
      // on both.
      {"parallelogram", {{-11, U"ABCD"}, {9, U"ACBDE"}, {25, U"AECE"}},
       {{"A", 100, 300}, {"B", 300, 300}, {"C", 350, 150}}, {400, 300}, construct::collinear_quadrilateral_text},
      {"circle through three points", {{0, U"ABC"}, {8, U"ABCO"}, {5, U"ABM"}, {25, U"AMMB"}},
       {{"A", 100, 300}, {"B", 300, 300}, {"C", 220, 120}}, {200, 300}, construct::collinear_circle_text},
  };
  const struct {
    const char* how;
    std::function<void()> start;
  } solves[] = {
      {"toolbar 解", [this] { window->toolbar_button("run")->click(); }},
      {"menu 解题", [this] { choose("solve"); }},
      {"整体显示", [this] { choose("method0"); }},
      {"单步显示", [this] { choose("method1"); }},
      {"without a window", [] { EXPECT_EQ(app::solve_stated_problem().result, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(app::state_problem(c.rows, c.places)) << statement::statement_data.clash_message;
    const figure::place stated = figure::place_of(figure::find_point_by_letter("C"));
    drag("C", c.flat);
    const int rows = figure::table_counts.problem_rows_count;
    const int facts = figure::table_counts.reported_facts_count;
    for (const auto& solve : solves) {
      SCOPED_TRACE(solve.how);
      const int messages = asked(c.refusal);
      solve.start();
      EXPECT_EQ(asked(c.refusal), messages + 1);
      EXPECT_EQ(figure::table_counts.problem_rows_count, rows) << "no proof row";
      EXPECT_EQ(figure::table_counts.reported_facts_count, facts);
      EXPECT_EQ(statement::solving.solve_state, statement::solve_none);
      EXPECT_EQ(facts::state.prover_phase, 0);
      EXPECT_TRUE(platform::is_visible("run")) << "Solve is still offered";
    }

    // Dragged back off the line, the figure is solved.
    drag("C", stated);
    const int messages = asked(c.refusal);
    choose("solve");
    EXPECT_EQ(asked(c.refusal), messages);
    EXPECT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
    EXPECT_GT(figure::table_counts.problem_rows_count, rows) << "the proof is shown";
  }
}

}  // namespace
