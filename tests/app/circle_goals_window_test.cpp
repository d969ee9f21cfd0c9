// A circle's area, a sector's area and a circumference asked in the real
// main window: the conclusion typed is filed, the Solve command answers it
// under the statement, and the information base lists the circle areas.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/info_base.h"
#include "app/problem_window.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "platform/ui.h"
#include "shell_fixture.h"
#include "statement/problem_rows.h"
#include "statement/solving.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/main_window.h"

namespace {

class CircleGoalsWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
    window->show();
  }
  void TearDown() override {
    window.reset();
    app::problem_window = app::problem_window_rec{};
    ShellTest::TearDown();
  }
  QAction* item(const std::string& name) const { return window->findChild<QAction*>(QString::fromStdString(name)); }
  QListWidget* list() const { return window->findChild<QListWidget*>(app::inform_list_name); }
  // The rows Solve wrote under the statement.
  static std::vector<statement::display_row_rec> proof_rows() {
    std::vector<statement::display_row_rec> rows;
    for (int r = figure::table_counts.statement_rows_count; r < figure::table_counts.problem_rows_count; ++r)
      rows.push_back(statement::display_row(r));
    return rows;
  }
  static const statement::display_row_rec* conclusion_row(const std::vector<statement::display_row_rec>& rows) {
    for (const auto& row : rows)
      if (row.conclusion == 1) return &row;
    return nullptr;
  }
  // Solves the problem of the acceptance figure with `rows` after the
  // triangle and the circle about B through A.
  void solve(std::vector<app::typed_row> rows, const std::vector<app::point_place>& places) {
    rows.insert(rows.begin(), {{-20, U"ABC"}, {-6, U"BA3\r"}, {7, U"BAD"}});
    ASSERT_TRUE(app::state_problem(rows, places));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1);
    item("solve")->trigger();
    ASSERT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
  }

  std::unique_ptr<app::main_window> window;
};

const std::vector<app::point_place> board{{"A", 200, 100}, {"B", 300, 300}, {"C", 420, 300}, {"D", 300, 180}};

TEST_F(CircleGoalsWindow, SolveAnswersTheCircleAreaAndTheBaseListsIt) {
  solve({{58, U"BA"}}, board);
  const auto rows = proof_rows();
  const auto* answer = conclusion_row(rows);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->fact_kind, facts::kind_circle_areas);
  EXPECT_EQ(answer->text.rfind("⊙B(A)的面积=!9π~", 0), 0u) << answer->text;
  EXPECT_EQ(platform::status_text(1),
            "推理完成，共推出" + std::to_string(figure::table_counts.reported_facts_count) + "条信息。");

  window->menu("dbase")->aboutToShow();
  ASSERT_TRUE(item("area_of_circle")->isEnabled());
  EXPECT_TRUE(platform::is_enabled("inform_circle"));
  item("area_of_circle")->trigger();
  EXPECT_EQ(platform::caption_of(app::inform_window_name), "信息库·圆的面积(共 1条)");
  ASSERT_EQ(list()->count(), 1);
  EXPECT_EQ(list()->item(0)->text().toStdString(), "(1)⊙B面积=9π");
}

TEST_F(CircleGoalsWindow, SolveAnswersTheSectorAreaAndTheCircumference) {
  struct case_rec {
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;
    int kind;
    const char* text;
  };
  const std::vector<case_rec> cases{
      // A placed so that the angle ABC is 60 degrees.
      {{{-5, U"ABC60\r"}, {59, U"ABC"}},
       {{"A", 400, 127}, {"B", 300, 300}, {"C", 420, 300}, {"D", 300, 180}},
       facts::kind_sector_areas,
       "扇形ABC的面积=!(3π/2)~"},
      {{{61, U"BA"}}, board, facts::kind_circle_circumferences, "⊙B(A)的周长=!18.8495~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    // A circumference asked leaves the automatic solving as it was.
    platform::set_checked("method", false);
    solve(c.rows, c.places);
    const auto rows = proof_rows();
    const auto* answer = conclusion_row(rows);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->fact_kind, c.kind);
    EXPECT_EQ(answer->text.rfind(c.text, 0), 0u) << answer->text;
    EXPECT_EQ(platform::is_checked("method"), c.kind != facts::kind_circle_circumferences);
  }
}

}  // namespace
