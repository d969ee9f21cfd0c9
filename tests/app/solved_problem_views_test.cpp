// A problem typed and solved in the real main window, then read back: the
// information base lists the facts by category and shows a chosen fact's
// proof rows, and the reason tree of the conclusion keeps its own nodes
// while the information window builds another tree.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/info_base.h"
#include "app/problem_window.h"
#include "app/reason_tree.h"
#include "app/settings_form.h"
#include "app/toolbar.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/solving.h"
#include "support/ink.h"

#include <QAction>
#include <algorithm>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/windows/main_window.h"
#include "app/windows/wenti_form.h"

namespace {

constexpr int angle_relation = facts::kind_angle_relations;
constexpr int equal_segments = facts::kind_equal_segments;
constexpr const char* base_angles = "等腰三角形的两个底角相等.";

class SolvedProblem : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
    window->show();
    // A (200,100), B (100,300), C (300,300); "AB＝AC" given, "∠ABC=∠ACB" to prove.
    ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {30, U"ABCACB"}},
                                   {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
    item("solve")->trigger();
    ASSERT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
    proved = facts::goal_registry.conclusion_status[0][0];
    ASSERT_GT(proved, 0);
  }
  void TearDown() override {
    window.reset();
    app::problem_window = app::problem_window_rec{};
    ShellTest::TearDown();
  }

  QAction* item(const std::string& name) const { return window->findChild<QAction*>(QString::fromStdString(name)); }
  QMenu* menu(const std::string& name) const { return window->menu(name); }
  QWidget* inform() const { return window->findChild<QWidget*>(app::inform_window_name); }
  QListWidget* list() const { return window->findChild<QListWidget*>(app::inform_list_name); }
  QTreeWidget* inform_tree() const { return window->findChild<QTreeWidget*>(app::inform_tree_name); }
  app::Wenti_form* problem() const { return window->findChild<app::Wenti_form*>(); }
  void open_base() const { menu("dbase")->aboutToShow(); }

  // A left press on a picture of the windows, as its widget hands it on.
  static void press(const std::string& picture, int x, int y) {
    platform::input_event e{platform::input_kind::mouse_down};
    e.button = 1;
    e.x = x;
    e.y = y;
    platform::deliver_input(picture, e);
    QApplication::processEvents();
  }
  // The list row standing for fact (kind, number); -1 when none.
  static int listed_row(int kind, int number) {
    const auto& facts = app::info_state.listed_facts;
    for (std::size_t r = 0; r < facts.size(); ++r)
      if (facts[r] == facts::premise_rec{kind, number}) return int(r);
    return -1;
  }
  static int board_pixels_in(int colour_number) {
    const platform::canvas& board = figure::board();
    const platform::colour wanted = platform::palette_colour(colour_number);
    int n = 0;
    for (int y = 0; y < platform::canvas_height(board); ++y)
      for (int x = 0; x < platform::canvas_width(board); ++x) n += platform::pixel(board, x, y) == wanted;
    return n;
  }

  std::unique_ptr<app::main_window> window;
  int proved = 0;  // the base-angle relation that proves the conclusion
};

TEST_F(SolvedProblem, TheSolveCommandWritesTheProofUnderTheStatement) {
  const auto& st = statement::statement_data;
  ASSERT_EQ(figure::table_counts.statement_rows_count, 2);
  ASSERT_GE(figure::table_counts.problem_rows_count, figure::table_counts.statement_rows_count + 2);
  std::vector<statement::display_row_rec> rows;
  for (int r = figure::table_counts.statement_rows_count; r < figure::table_counts.problem_rows_count; ++r) rows.push_back(statement::display_row(r));
  EXPECT_EQ(rows.back().text, "(证毕)");
  const auto& last = rows[rows.size() - 2];
  EXPECT_EQ(last.conclusion, 1);
  const auto by_theorem = std::find_if(rows.begin(), rows.end(), [](const statement::display_row_rec& r) {
    return r.fact_kind == angle_relation && r.rule == resources::rule_isosceles_base_angles;
  });
  ASSERT_NE(by_theorem, rows.end());
  EXPECT_TRUE(by_theorem->text.ends_with("(1)")) << by_theorem->text;
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).used, 1);

  // "证明:" in black at the left, two rows below the conclusion.
  const platform::canvas& picture = platform::picture(statement::problem_picture_name);
  int black = 0;
  for (int y = 80; y < 100; ++y)
    for (int x = 0; x < 40; ++x) black += platform::pixel(picture, x, y) == platform::palette_colour(0);
  EXPECT_GT(black, 0);

  EXPECT_EQ(platform::status_text(1),
            "推理完成，共推出" + std::to_string(figure::table_counts.reported_facts_count) + "条信息。");
  EXPECT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
  EXPECT_EQ(st.proof_display_mode, 5);
  EXPECT_EQ(statement::entry.input_mode, statement::mode_information_base);
  EXPECT_EQ(facts::state.prover_phase, facts::phase_finished);
  EXPECT_FALSE(platform::is_visible("postpone"));
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_TRUE(platform::is_enabled("examp"));
  for (const char* menu : {"edit", "Draw", "mea_and_cal"}) EXPECT_FALSE(platform::is_enabled(menu)) << menu;

  // The row's "(1)" box names its theorem.
  const auto& boxes = statement::entry.proof_rule_marks;
  const auto box = std::find_if(boxes.begin(), boxes.end(), [](const statement::rule_mark_rec& b) {
    return b.rule == resources::rule_isosceles_base_angles;
  });
  ASSERT_NE(box, boxes.end());
  platform::set_status(1, "");
  press(statement::problem_picture_name, box->left + 1, (box->top + box->bottom) / 2);
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_isosceles_base_angles).statement);
}

// A proof row's fact is drawn in colour over the whole figure, and the next
// toolbar click gives the board back as it was: right after the run, and
// again on a board grown larger than the pictures start.
TEST_F(SolvedProblem, AProofRowIsHighlightedOverTheWholeFigureAndTheToolbarPutsTheFigureBack) {
  platform::canvas& board = figure::board();
  const auto& boxes = statement::entry.proof_rule_marks;
  const auto box = std::find_if(boxes.begin(), boxes.end(), [](const statement::rule_mark_rec& b) {
    return b.rule == resources::rule_isosceles_base_angles;
  });
  ASSERT_NE(box, boxes.end());
  const int box_x = box->left + 1, box_y = (box->top + box->bottom) / 2;

  const auto highlight_and_put_back = [&](int x, int y) {
    const platform::canvas_ptr before =
        platform::make_canvas(platform::canvas_width(board), platform::canvas_height(board));
    platform::copy_picture(*before, board, platform::raster_op::source_copy);
    press(statement::problem_picture_name, x, y);
    EXPECT_GT(board_pixels_in(13), 0) << "the first element in its colour";
    int dark = 0, lost = 0;
    for (int y = 0; y < platform::canvas_height(*before); ++y)
      for (int x = 0; x < platform::canvas_width(*before); ++x) {
        if (platform::pixel(*before, x, y) == 0xFFFFFFu) continue;
        ++dark;
        lost += platform::pixel(board, x, y) == 0xFFFFFFu;
      }
    EXPECT_GT(dark, 0);
    EXPECT_EQ(lost, 0) << "points, letters and lines stay under the highlight";

    app::toolbar_button_click("measur");
    EXPECT_EQ(board_pixels_in(13), 0);
    int changed = 0;
    for (int y = 0; y < platform::canvas_height(*before); ++y)
      for (int x = 0; x < platform::canvas_width(*before); ++x)
        changed += platform::pixel(board, x, y) != platform::pixel(*before, x, y);
    EXPECT_EQ(changed, 0) << "the figure back as it was";
  };
  {
    SCOPED_TRACE("after the run");
    highlight_and_put_back(box_x, box_y);
  }
  window->resize(1600, 1200);
  QApplication::processEvents();
  window->tile_children();
  QApplication::processEvents();
  ASSERT_GT(platform::canvas_width(board), 700);
  ASSERT_GT(platform::canvas_height(board), 500);
  // A mark far out stands for figure drawn beyond the pictures' first size.
  platform::set_draw_mode(board, platform::draw_mode::copy_pen);
  platform::draw_line(board, 690, 520, 699, 520, platform::palette_colour(0));
  platform::set_draw_mode(board, platform::draw_mode::not_xor_pen);
  {
    SCOPED_TRACE("on a larger board");
    highlight_and_put_back(40, 30);  // the given row, AB=AC
  }
}

// Ink of the problem window's rows inside the box.
int problem_ink(int x0, int x1, int y0, int y1) {
  const platform::canvas& picture = platform::picture(statement::problem_picture_name);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += platform::pixel(picture, x, y) != 0xFFFFFFu;
  return n;
}

// The statement's two rows stand under "已知：" and "求证："; "证明:" follows
// at y 80, and every later row (a proof row or a further condition) lies
// under it.
constexpr int proof_heading_y = 80;
int later_row_ink(int row) { return problem_ink(0, 400, row * statement::row_height + 60, row * statement::row_height + 78); }

// A solved problem saved and opened again shows its proof under the
// statement as it was; a condition added then takes the proof away and is
// numbered after the statement, and solving again writes a new proof.
TEST_F(SolvedProblem, ASolvedDocumentOpensWithItsProofAndANewConditionStartsTheProblemAgain) {
  auto& st = statement::statement_data;
  ASSERT_EQ(figure::table_counts.statement_rows_count, 2);
  std::vector<statement::display_row_rec> solved;
  for (int r = 0; r < figure::table_counts.problem_rows_count; ++r) solved.push_back(statement::display_row(r));
  const std::string path = (folder / "iso.tvk").string();
  platform::queue_file_reply(path);
  app::menu_item_clicked("save");
  app::menu_item_clicked("new");
  ASSERT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(problem_ink(0, 400, 0, 400), 0);

  platform::queue_file_reply(path);
  app::menu_item_clicked("Open");
  ASSERT_EQ(figure::table_counts.problem_rows_count, int(solved.size()));
  EXPECT_EQ(figure::table_counts.statement_rows_count, 2);
  EXPECT_EQ(st.proof_display_mode, statement::proof_display_solved);
  for (int r = 0; r < figure::table_counts.problem_rows_count; ++r) {
    SCOPED_TRACE(r);
    const auto& row = statement::display_row(r);
    EXPECT_EQ(row.text, solved[r].text);
    EXPECT_EQ(row.rule, solved[r].rule);
    EXPECT_EQ(row.row_kind, solved[r].row_kind);
    EXPECT_EQ(row.conclusion, solved[r].conclusion);
  }
  EXPECT_GT(problem_ink(0, 40, proof_heading_y, proof_heading_y + 18), 0) << "证明:";
  for (int r = 2; r < figure::table_counts.problem_rows_count; ++r) EXPECT_GT(later_row_ink(r), 0) << "proof row " << r;

  // AC=AB, which holds in the figure, typed as a further condition.
  for (char c : std::string("acab")) {
    platform::input_event e{platform::input_kind::key_press};
    e.key = c;
    platform::script_input(statement::problem_picture_name, e);
  }
  menu("Inputcond")->aboutToShow();
  item("S12")->trigger();
  ASSERT_EQ(figure::table_counts.problem_rows_count, 3);
  EXPECT_EQ(statement::display_row(2).text, "AC=AB.");
  EXPECT_GT(later_row_ink(2), 0);
  EXPECT_EQ(problem_ink(0, 400, 3 * statement::row_height + 60, 400), 0) << "the old proof is gone";
  EXPECT_NE(st.proof_display_mode, statement::proof_display_solved);

  item("solve")->trigger();
  ASSERT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
  EXPECT_EQ(figure::table_counts.statement_rows_count, 3);
  ASSERT_GT(figure::table_counts.problem_rows_count, 4);
  EXPECT_EQ(statement::display_row(figure::table_counts.problem_rows_count - 1).text, "(证毕)");
  for (int r = 3; r < figure::table_counts.problem_rows_count; ++r) EXPECT_GT(later_row_ink(r), 0) << "proof row " << r;
  EXPECT_GT(problem_ink(0, 40, proof_heading_y, proof_heading_y + 18), 0) << "证明:";
}

TEST_F(SolvedProblem, TheBaseListsTheGivenLegsAndShowsTheProvedAnglesWithTheirTheorem) {
  open_base();
  EXPECT_EQ(statement::entry.input_mode, statement::mode_information_base);
  EXPECT_TRUE(item("eline")->isEnabled());
  EXPECT_TRUE(item("eangle")->isEnabled());
  EXPECT_FALSE(menu("inform_circle")->menuAction()->isEnabled());

  item("eline")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(inform()->isVisible());
  EXPECT_EQ(inform()->windowTitle(), QStringLiteral("信息库·相等线段(共 1条)"));
  ASSERT_EQ(list()->count(), 1);
  // The given legs, each segment's ends in their order on its line.
  EXPECT_EQ(list()->item(0)->text(), QStringLiteral("(1)BA=CA"));

  item("eangle")->trigger();
  const int row = listed_row(angle_relation, proved);
  ASSERT_GE(row, 0);
  ASSERT_FALSE(inform_tree()->isVisible());
  EXPECT_EQ(board_pixels_in(13), 0);
  emit list()->itemClicked(list()->item(row));
  EXPECT_GT(board_pixels_in(13), 0) << "the angles shown on the board";

  const auto& rows = app::info_state.info_display_rows;
  const auto proof_row = std::find_if(rows.begin(), rows.end(), [this](const statement::display_row_rec& r) {
    return r.fact_kind == angle_relation && r.fact_index == proved;
  });
  ASSERT_NE(proof_row, rows.end());
  EXPECT_EQ(proof_row->rule, resources::rule_isosceles_base_angles);
  const auto& boxes = statement::entry.info_rule_marks;
  const auto box = std::find_if(boxes.begin(), boxes.end(), [](const statement::rule_mark_rec& b) {
    return b.rule == resources::rule_isosceles_base_angles;
  });
  ASSERT_NE(box, boxes.end());
  press(statement::inform_picture_name, box->left + 1, (box->top + box->bottom) / 2);
  EXPECT_EQ(platform::status_text(1), base_angles);
}

TEST_F(SolvedProblem, TheConclusionsTreeKeepsItsNodesWhileTheBaseShowsAnotherTree) {
  problem()->SSTab1()->setCurrentIndex(1);
  press(app::conclusions_picture_name, 10, 30);
  QTreeWidget* tree = problem()->TreeView1();
  ASSERT_TRUE(tree->isVisible());
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->child(0)->text(0), QStringLiteral("BA=CA"));
  const auto& nodes = app::reason_trees.problem_tree.nodes;
  ASSERT_GE(nodes.size(), 3u);
  EXPECT_EQ(nodes[1], (facts::premise_rec{angle_relation, proved}));
  EXPECT_EQ(nodes[2], (facts::premise_rec{equal_segments, 1}));

  // "信息树显示": the information window shows trees instead of proof rows.
  auto* tree_box = window->settings_form()->findChild<QCheckBox*>(
      QString::fromStdString(app::settings_check_name(app::settings_info_tree)));
  ASSERT_NE(tree_box, nullptr);
  tree_box->setChecked(true);
  open_base();
  item("eline")->trigger();
  emit list()->itemClicked(list()->item(0));
  ASSERT_EQ(inform_tree()->topLevelItemCount(), 1);
  EXPECT_EQ(inform_tree()->topLevelItem(0)->text(0), QStringLiteral("BA=CA"));

  platform::set_status(1, "");
  emit tree->itemClicked(root, 0);
  EXPECT_EQ(platform::status_text(1), base_angles);
  EXPECT_EQ(app::reason_trees.problem_tree.nodes[1], (facts::premise_rec{angle_relation, proved}));
}

}  // namespace
namespace {

// The ink of the conclusions' picture on tab 1 in rows y0..y1.
int conclusions_ink(int y0, int y1) {
  const platform::canvas& c = platform::picture(app::conclusions_picture_name);
  return test_support::ink_within(c, 0, y0, platform::canvas_width(c), y1).count;
}

TEST_F(SolvedProblem, AReopenedDocumentListsNoConclusionForItsProofHasNoFactsBehindIt) {
  // Solved here, the conclusion is listed and its tree shown.
  problem()->SSTab1()->setCurrentIndex(1);
  ASSERT_GT(conclusions_ink(0, statement::row_height), 0) << "结论:(请用鼠标点击以下结论）";
  ASSERT_GT(conclusions_ink(statement::row_height, 2 * statement::row_height), 0);
  problem()->SSTab1()->setCurrentIndex(0);

  // The document keeps the statement, the figure and the proof's rows, but
  // no facts and no reasons: opened again, its conclusion has no proving
  // fact and the tab lists nothing to click, before Solve and after it
  // (which shows the saved proof again).
  const std::string path = (folder / "iso.tvk").string();
  platform::queue_file_reply(path);
  app::menu_item_clicked("save");
  app::menu_item_clicked("new");
  platform::queue_file_reply(path);
  app::menu_item_clicked("Open");
  ASSERT_EQ(statement::statement_data.proof_display_mode, statement::proof_display_solved);
  for (const bool solved_again : {false, true}) {
    SCOPED_TRACE(solved_again ? "after Solve" : "opened");
    if (solved_again) item("solve")->trigger();
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
    problem()->SSTab1()->setCurrentIndex(1);
    EXPECT_GT(conclusions_ink(0, statement::row_height), 0) << "the heading";
    EXPECT_EQ(conclusions_ink(statement::row_height, 5 * statement::row_height), 0);
    press(app::conclusions_picture_name, 10, 30);
    EXPECT_FALSE(problem()->TreeView1()->isVisible());
    problem()->SSTab1()->setCurrentIndex(0);
  }
}

}  // namespace
