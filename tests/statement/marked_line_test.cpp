// The marked-up line of a row: the degree sign after an angle's value,
// small circle points, vector arrows, and the information window's boxes.
#include <algorithm>
#include <tuple>
#include <vector>

#include "figure/data/settings.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "statement_fixture.h"
#include "support/ink.h"

namespace statement_test {
using test_support::longest_run;

namespace {

using namespace statement;

class MarkedLineTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    platform::reset_platform();
    figure::settings = figure::settings_rec{};
  }
  // Draws a condition row of the code and text on a fresh picture; gives
  // the x after it.
  static int draw_row(int code, const std::string& shown) {
    display_row_rec& r = display_row(0);
    r.sentence_kind = code;
    r.row_kind = row_condition;
    r.text = shown;
    figure::table_counts.problem_rows_count = 1;
    platform::clear_canvas(problem_picture());
    draw_sentences(problem_picture(), draw_normal, 0, 0, 0, 0);
    return platform::current_x(problem_picture());
  }
};

TEST_F(MarkedLineTest, AngleValueIsFollowedByTheDegreeSignOnceTyped) {
  const int with_degree = draw_row(-5, "∠ABC=!30~.");
  const int without = draw_row(-4, "∠ABC=!30~.");
  EXPECT_GT(with_degree, without);
  EXPECT_EQ(draw_row(-5, "∠ABC=!3_~"), draw_row(-4, "∠ABC=!3_~")) << "no sign while the value is open";
}

// A proof row's sentence ends with its reasons, not with a full stop in
// front of them; the stored text keeps its stop, and a row without reasons
// keeps it on the screen.
TEST_F(MarkedLineTest, NoFullStopStandsBeforeTheReasonsOfARow) {
  const auto picture_of = [](const std::string& text) {
    draw_row(2, text);
    const platform::canvas& c = problem_picture();
    std::vector<platform::colour> pixels;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 300; ++x) pixels.push_back(platform::pixel(c, x, y));
    return pixels;
  };
  for (const char* shown : {"BC∥AD.{(1)", "BC∥AD.!~(1)", "BC∥AD.(1)", "AB是公共边.{（已知）"}) {
    SCOPED_TRACE(shown);
    std::string stopless = shown;
    stopless.erase(stopless.find('.'), 1);
    EXPECT_EQ(picture_of(shown), picture_of(stopless));
  }
  EXPECT_NE(picture_of("BC∥AD."), picture_of("BC∥AD"));
  draw_row(2, "BC∥AD.{(1)");
  EXPECT_EQ(display_row(0).text, "BC∥AD.!~(1)");
}

TEST_F(MarkedLineTest, CirclePointInParenthesesIsSmall) {
  display_row(0).text = "⊙O(A)上";
  struct piece_case {
    const char* piece;
    int p;
    int kind;
  };
  for (const piece_case& c : {piece_case{"O", 1, 0}, piece_case{"(", 2, -1}, piece_case{"A", 3, -1},
                              piece_case{")", 4, -1}, piece_case{"上", 5, 0}}) {
    measure_formula_piece(c.piece, c.p, 0);
    EXPECT_EQ(entry.piece_font_kind, c.kind) << c.piece;
  }
  measure_formula_piece("^", 0, 0);
  measure_formula_piece("2", 1, 0);
  EXPECT_EQ(entry.piece_font_kind, 1) << "the piece after ^ is an exponent";
}

TEST_F(MarkedLineTest, VectorIsDrawnWithAnArrowOnlyInTheVectorMethod) {
  platform::canvas_ptr plain = platform::make_canvas(100, 20);
  platform::set_font_size(*plain, row_font_size);
  const int width = platform::text_width(*plain, "AB");
  const int y = 20;  // row 0
  figure::settings.proof_method = figure::proof_method_vector;
  draw_row(2, "?AB}∥?CD}.");
  EXPECT_GE(longest_run(problem_picture(), y + 3), width);
  figure::settings.proof_method = figure::proof_method_traditional;
  draw_row(2, "?AB}∥?CD}.");
  EXPECT_LT(longest_run(problem_picture(), y + 3), width);
}

TEST_F(MarkedLineTest, InformationBoxesAreHitStrictlyInside) {
  platform::canvas& inform = platform::picture(inform_picture_name);
  platform::set_position(inform, 40, 16);
  inform_draw_clickable("(12)", resources::rule_alternate_angles, 0);
  ASSERT_EQ(entry.info_rule_marks.size(), 1u);
  const rule_mark_rec box = entry.info_rule_marks[0];
  EXPECT_EQ(box.rule, resources::rule_alternate_angles);
  EXPECT_EQ(box.left, 40);
  EXPECT_EQ(box.top, 16);
  EXPECT_EQ(hit_inform_box(41, 20), 1);
  EXPECT_EQ(hit_inform_box(40, 20), 0);
  EXPECT_EQ(hit_inform_box(box.right, 20), 0);
  EXPECT_EQ(hit_inform_box(41, box.bottom), 0);
  EXPECT_EQ(hit_problem_box(41, 20), 0) << "the problem window's boxes are its own";
}

TEST_F(MarkedLineTest, ExpressionsForTheReasonTree) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"a@b#c", 1, "a-b+c"}, {"!3~", 1, "3"}, {"=a@b", 254, "a-b=0"}, {"a#b=", 254, "a+b=0"}, {"a=b", 254, "a=b"},
      {"?DC}=u", 46, "向量DC=u"}, {"?AB}-?DC}", 254, "向量AB-向量DC=0"},
  };
  for (const auto& [text, kind, shown] : cases) EXPECT_EQ(expression_to_display(text, kind), shown) << text;
}

TEST_F(MarkedLineTest, ConclusionHeaderIsErasedWhereItWasPrinted) {
  for (int scroll : {0, 20}) {
    platform::clear_canvas(problem_picture());
    entry.problem_scroll_x = scroll;
    display_row(0) = {2, row_condition, 0, 0, 0, "AB∥CD.", 0};
    display_row(1) = {25, row_to_prove, 0, 0, 0, "AB=CD.", 0};
    figure::table_counts.problem_rows_count = 2;
    redraw_sentences(problem_picture(), draw_normal, 1, 1, 0, 0);
    draw_sentences(problem_picture(), draw_erase, 1, 0, 0, 0);
    figure::table_counts.problem_rows_count = 1;
    erase_conclusion_header();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) ASSERT_EQ(platform::pixel(problem_picture(), x, y), 0xFFFFFFu) << scroll;
  }
}

// The ink of the problem picture within a box.
test_support::ink_box ink_within(int x0, int y0, int x1, int y1) {
  return test_support::ink_within(problem_picture(), x0, y0, x1, y1);
}

// An exponent is raised within its own row, and the small letters of a
// circle's name lowered within theirs: a blank line stays between two rows.
TEST_F(MarkedLineTest, RaisedAndLoweredLettersStayWithinTheirRows) {
  display_row(0) = {-30, row_condition, 0, 0, 0, "⊙O(A)上一点P,CD^2=AC^2.", 0};
  display_row(1) = {-49, row_condition, 0, 0, 0, "CD^2=AC^2+AD^2,⊙O(B).", 0};
  figure::table_counts.problem_rows_count = 2;
  platform::clear_canvas(problem_picture());
  draw_sentences(problem_picture(), draw_normal, 0, 0, 0, 0);
  const test_support::ink_box upper = ink_within(0, 0, 640, 100);
  platform::clear_canvas(problem_picture());
  draw_sentences(problem_picture(), draw_normal, 1, 0, 0, 0);
  const test_support::ink_box lower = ink_within(0, 0, 640, 100);
  ASSERT_GT(upper.count, 0);
  ASSERT_GT(lower.count, 0);
  EXPECT_GT(lower.top, upper.bottom + 1) << "the upper row reaches " << upper.bottom << ", the lower from "
                                         << lower.top;
}

// The small letters of a circle's name and the strokes of a character such
// as "四" are drawn open enough to read: the "(A)" after "⊙O" stands as tall
// as a capital of the row's font, and "四" keeps white inside its outline.
TEST_F(MarkedLineTest, SmallCircleLettersAndDenseCharactersStayReadable) {
  const int end_of_o = draw_row(-30, "⊙O");
  const int end_of_name = draw_row(-30, "⊙O(A)");
  const test_support::ink_box small = ink_within(end_of_o, 0, end_of_name, 60);
  EXPECT_GE(small.bottom - small.top + 1, 7) << "the small letters reach " << small.top << " to " << small.bottom;

  const int before = draw_row(-8, "平行");
  const int after = draw_row(-8, "平行四");
  const test_support::ink_box four = ink_within(before, 0, after, 60);
  ASSERT_GT(four.count, 0);
  const int area = (four.right - four.left + 1) * (four.bottom - four.top + 1);
  EXPECT_LT(four.count * 2, area) << "四 fills " << four.count << " of " << area << " pixels";
}

}  // namespace
}  // namespace statement_test
