// Drawing a line across a point with the point-and-line tool asks whether
// the point lies on the line; a Yes makes it so and writes the sentence.
#include "figure/line_question.h"

#include <cmath>
#include <cstdlib>

#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/tool_state.h"
#include "painted_figure_fixture.h"
#include "platform/dialogs.h"
#include "platform/platform_state.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace figure::testing {
namespace {

// A and B are the ends of the line drawn, C lies 3 pixels off the segment
// between them; all three are on the board.
class LineQuestionTest : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    figure::reset_for_new_problem();
    statement::load_sentence_templates();
    facts::state = {};
    tool_state.current_operation = "draw_point_and_line";
    a = placed("A", 20, 80, freedom_free);
    b = placed("B", 180, 80, freedom_free);
    c = placed("C", 100, 83, freedom_free);
  }

  int placed(const std::string& name, int x, int y, std::uint8_t freedom) {
    const int p = point(name, x, y, 1);
    point_at(p).freedom = freedom;
    paint_point(board(), point_at(p));
    return p;
  }
  // The tool draws the segment A-B.
  int draw_a_b() {
    int pa = 0, pb = 0;
    return draw_line_between_points(a, b, pa, pb, 1, -1, 0);
  }
  // Takes the line and the given points off the board again.
  void erase(int line, std::initializer_list<int> points) {
    paint_line_record(board(), line_at(line), 1, 0);
    for (int p : points) paint_point(board(), point_at(p));
  }
  bool highlight_left() const {
    for (auto value : snapshot())
      if (value == palette(9)) return true;
    return false;
  }
  static const statement::sentence_rec& row(int r) { return statement::statement_data.sentences[r]; }

  int a = 0, b = 0, c = 0;
};

TEST_F(LineQuestionTest, AYesPutsThePointOnTheLineAndWritesTheSentence) {
  platform::queue_reply(platform::box_reply::yes);
  const int line = draw_a_b();

  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "点C是否在直线AB上?");
  EXPECT_EQ(platform::questions_asked()[0].buttons, platform::box_buttons::yes_no);
  // Both ends are free: B, the later point, moves onto line C-A.
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{a, c, b}));
  EXPECT_EQ(point_at(b).x, 180);
  EXPECT_EQ(point_at(b).y, 86);
  EXPECT_EQ(point_at(a).y, 80);
  // "直线CA上任取一点B", with B's place along C-A in thousandths.
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(row(0).kind, 1);
  EXPECT_EQ(row(0).slots[0], c);
  EXPECT_EQ(row(0).slots[1], a);
  EXPECT_EQ(row(0).slots[2], b);
  EXPECT_EQ(row(0).slots[3], -1000);
  EXPECT_EQ(std::u32string(row(0).letters.begin(), row(0).letters.begin() + 3), U"CAB");
  EXPECT_EQ(statement::statement_data.undo_marks[1].points_count, table_counts.points_count);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(point_at(b).description, "直线CA上的任意点");
  EXPECT_EQ(statement::display_row(0).row_kind, statement::row_condition);
  EXPECT_EQ(statement::display_row(0).text, "直线CA上任取一点B.");
  // The board shows the line and the three points, nothing else.
  EXPECT_FALSE(highlight_left());
  erase(line, {a, b, c});
  EXPECT_TRUE(board_is_white());
}

TEST_F(LineQuestionTest, OnePointIsAskedAboutPerLine) {
  // D also lies between A and C. The lines A-C and B-C made for the answer
  // ask nothing, and the line A-B asks no more after its Yes.
  const int d = placed("D", 60, 81, freedom_free);
  platform::queue_reply(platform::box_reply::yes);
  platform::queue_reply(platform::box_reply::yes);
  const int line = draw_a_b();
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "点C是否在直线AB上?");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  erase(line, {a, b, c, d});
  EXPECT_TRUE(board_is_white());
}

TEST_F(LineQuestionTest, ANoLeavesEverythingAsItWas) {
  platform::queue_reply(platform::box_reply::no);
  const int line = draw_a_b();
  EXPECT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{a, b}));
  EXPECT_EQ(point_at(b).y, 80);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  erase(line, {a, b, c});
  EXPECT_TRUE(board_is_white());
}

TEST_F(LineQuestionTest, AskedOnlyAboutAPaintedPointBetweenTheEndsWhileDrawing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"another tool", [] { tool_state.current_operation = "draw_circle"; }},
      {"a proof runs", [] { facts::state.prover_phase = 1; }},
      {"both ends constructed", [this] { point_at(a).freedom = point_at(b).freedom = freedom_constructed; }},
      {"the point is not on the board",
       [this] {
         paint_point(board(), point_at(c));
         point_at(c).drawn = 0;
       }},
      {"the point lies 7 pixels off", [this] { point_at(c).y = 87; }},
      {"the point lies beyond B", [this] { point_at(c).x = 200; }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.arrange();
    platform::queue_reply(platform::box_reply::yes);
    draw_a_b();
    EXPECT_TRUE(platform::questions_asked().empty()) << k.what;
    EXPECT_EQ(figure::table_counts.problem_rows_count, 0) << k.what;
    TearDown();
  }
}

TEST_F(LineQuestionTest, AnEndOnACircleMovesToWhereTheLineMeetsIt) {
  // A lies on the circle about O(120, 180) through it; B is constructed.
  const int o = placed("O", 120, 180, freedom_constructed);
  const int circle = append_circle_record();
  circle_at(circle).centre = o;
  circle_at(circle).cx = 120;
  circle_at(circle).cy = 180;
  circle_at(circle).radius = 141;
  circle_at(circle).points_on.append(a);
  point_at(a).freedom = freedom_on_curve;
  point_at(a).defining_circles[0] = circle;
  point_at(b).freedom = freedom_constructed;
  platform::queue_reply(platform::box_reply::yes);
  const int line = draw_a_b();

  // A goes to the meeting point of line C-B with the circle near it.
  const auto& moved = point_at(a);
  EXPECT_NEAR(std::hypot(moved.x - 120, moved.y - 180), 141.4, 1.0);
  EXPECT_LT(std::abs(moved.x - 20), 7);
  EXPECT_GT(moved.y, 82);
  // "A是直线CB与⊙O_的一个交点".
  EXPECT_EQ(row(0).kind, 11);
  EXPECT_EQ((std::vector<int>(row(0).slots.begin(), row(0).slots.begin() + 5)), (std::vector<int>{a, c, b, o, a}));
  erase(line, {a, b, c, o});
  EXPECT_TRUE(board_is_white());
}

TEST_F(LineQuestionTest, AnEndOnALineMovesAlongItOntoTheNewLine) {
  // A lies on the vertical line P-Q; B is constructed.
  const int p = placed("P", 20, 20, freedom_free);
  const int q = placed("Q", 20, 150, freedom_free);
  int pp = 0, pq = 0, position = 0;
  tool_state.current_operation = "";  // made by a construction, not drawn
  const int carrier = line_of_two_points(p, q, pp, pq);
  tool_state.current_operation = "draw_point_and_line";
  ASSERT_TRUE(insert_point_on_line(a, carrier, position, 0));
  point_at(a).freedom = freedom_on_curve;
  point_at(a).defining_lines[0] = carrier;
  point_at(b).freedom = freedom_constructed;
  platform::queue_reply(platform::box_reply::yes);
  const int line = draw_a_b();

  EXPECT_EQ(point_at(a).x, 20);
  EXPECT_EQ(point_at(a).y, 86);  // where line C-B crosses x = 20
  // "直线CB和直线PQ交于点A".
  EXPECT_EQ(row(0).kind, 9);
  EXPECT_EQ(row(0).slots[0], c);
  EXPECT_EQ(row(0).slots[1], b);
  EXPECT_TRUE((row(0).slots[2] == p && row(0).slots[3] == q) || (row(0).slots[2] == q && row(0).slots[3] == p));
  EXPECT_EQ(row(0).slots[4], a);
  erase(line, {a, b, c, p, q});
  EXPECT_TRUE(board_is_white());
}

}  // namespace
}  // namespace figure::testing
