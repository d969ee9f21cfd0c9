// The vector method in the real main window: chosen in the settings, it
// lets a conclusion about vectors be typed and solved, and the proof shows
// each vector with an arrow over its letters.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/problem_window.h"
#include "app/settings_form.h"
#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "statement/solving.h"

#include <QAction>
#include <QCheckBox>
#include <memory>
#include <vector>

#include "app/windows/main_window.h"

namespace {

class VectorMethodWindow : public ShellTest {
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
  QCheckBox* vector_box() const { return window->settings_form()->findChild<QCheckBox*>("set_form.Check8"); }

  std::unique_ptr<app::main_window> window;
};

// A horizontal run of `colour` at height y: its first and last x, or
// {-1, -1} when the longest run there is shorter than `least`.
std::pair<int, int> run_at(const platform::canvas& c, int y, platform::colour colour, int least) {
  std::pair<int, int> longest{-1, -1};
  for (int x = 0; x < platform::canvas_width(c);) {
    if (platform::pixel(c, x, y) != colour) {
      ++x;
      continue;
    }
    int end = x;
    while (end + 1 < platform::canvas_width(c) && platform::pixel(c, end + 1, y) == colour) ++end;
    if (end - x + 1 >= least && end - x > longest.second - longest.first) longest = {x, end};
    x = end + 1;
  }
  return longest;
}

TEST_F(VectorMethodWindow, AProofRowWithAVectorDrawsTheArrowOverItsLetters) {
  vector_box()->click();
  ASSERT_EQ(figure::settings.proof_method, figure::proof_method_vector);
  // Parallelogram ABCD; to prove: vector AB = vector DC.
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}, {38, U"?AB}=?DC}\r"}},
                                 {{"A", 100, 300}, {"B", 300, 300}, {"C", 380, 150}}));
  item("solve")->trigger();
  ASSERT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
  ASSERT_GT(facts::goal_registry.conclusion_status[0][0], 0);

  int row = -1;
  for (int r = figure::table_counts.statement_rows_count; r < figure::table_counts.problem_rows_count; ++r)
    if (statement::display_row(r).text.starts_with("?DC}=u")) row = r;
  ASSERT_GE(row, 0);
  const platform::canvas& picture = platform::picture(statement::problem_picture_name);
  const int y = row * 20 + 60 - statement::entry.problem_scroll_y;
  const platform::colour light_blue = platform::palette_colour(9);
  // The arrow's shaft 3 pixels below the row's top, as long as the letters
  // D and C, with its barb rising to its head.
  const auto [from, to] = run_at(picture, y + 3, light_blue, 12);
  ASSERT_GE(from, 0) << "no arrow shaft on row " << row;
  EXPECT_LE(to - from, 30);
  int barb = 0;
  for (int x = to - 9; x <= to - 5; ++x) barb += platform::pixel(picture, x, y + 1) == light_blue;
  EXPECT_GT(barb, 0);
  // The letters stand under the shaft.
  int ink_under = 0;
  for (int x = from; x <= to; ++x)
    for (int dy = 5; dy < 20; ++dy) ink_under += platform::pixel(picture, x, y + dy) != 0xFFFFFF;
  EXPECT_GT(ink_under, 20);
  // A row without a vector has no such shaft.
  for (int r = figure::table_counts.statement_rows_count; r < figure::table_counts.problem_rows_count; ++r)
    if (statement::display_row(r).text.find('?') == std::string::npos)
      EXPECT_EQ(run_at(picture, r * 20 + 60 - statement::entry.problem_scroll_y + 3, light_blue, 12).first, -1)
          << statement::display_row(r).text;
}

// The board's lines carry arrowheads under the vector method alone: the
// choice repaints the figure, and choosing back gives the board it had.
TEST_F(VectorMethodWindow, ChoosingTheMethodPutsArrowheadsOnTheLinesAndTakesThemOff) {
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}}, {{"A", 100, 300}, {"B", 300, 300}, {"C", 380, 150}}));
  const platform::canvas& board = figure::board();
  const auto snapshot = [&board] {
    std::vector<platform::colour> pixels;
    for (int y = 0; y < platform::canvas_height(board); ++y)
      for (int x = 0; x < platform::canvas_width(board); ++x) pixels.push_back(platform::pixel(board, x, y));
    return pixels;
  };
  const auto traditional = snapshot();
  vector_box()->click();
  const auto with_arrows = snapshot();
  int changed = 0;
  for (std::size_t i = 0; i < traditional.size(); ++i) changed += traditional[i] != with_arrows[i];
  EXPECT_GT(changed, 40) << "an arrowhead at the points of each of the four sides";
  window->settings_form()->findChild<QCheckBox*>("set_form.Check7")->click();
  EXPECT_EQ(figure::settings.proof_method, figure::proof_method_traditional);
  EXPECT_TRUE(snapshot() == traditional);
}

}  // namespace

#include "problem_window_fixture.h"

namespace app_test {
namespace {

// The method chosen for one test, the traditional one back after it.
struct method_for_test {
  explicit method_for_test(std::uint8_t method) { figure::settings.proof_method = method; }
  ~method_for_test() { figure::settings.proof_method = figure::proof_method_traditional; }
};

class VectorTyping : public ProblemWindowTest {
 protected:
  void SetUp() override {
    ProblemWindowTest::SetUp();
    for (const auto& [name, x, y] : {std::tuple{"A", 100, 300}, {"B", 300, 300}, {"C", 380, 150}, {"D", 180, 150}}) {
      const int p = figure::append_point();
      figure::point_at(p).name = name;
      figure::point_at(p).x = x;
      figure::point_at(p).y = y;
      figure::point_at(p).freedom = figure::freedom_free;
    }
  }
};

TEST_F(VectorTyping, WithoutTheVectorMethodEnterRefusesAVectorAndSaysWhy) {
  queue_keys("?AB}=?DC}\r");
  choose(38);
  EXPECT_EQ(mode(), statement::mode_clash_shown);
  EXPECT_EQ(platform::caption_of(statement::clash_label_name), "向量只能在向量法中使用：请先在“设置”中选择“向量法”。");
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);
}

TEST_F(VectorTyping, WithTheVectorMethodEnterTakesAVectorConclusion) {
  const method_for_test vectors(figure::proof_method_vector);
  queue_keys("?AB}=?DC}\r");
  choose(38);
  EXPECT_NE(mode(), statement::mode_clash_shown);
  EXPECT_FALSE(platform::is_visible(statement::clash_label_name));
  EXPECT_EQ(text(), "?AB}=?DC}.");
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(facts::goal_registry.conclusion_kinds[0], facts::kind_equations);
}

}  // namespace
}  // namespace app_test
