// Conditions naming a triangle, a quadrilateral or a circle three of whose
// corners lie on one line, stated as a pupil types and clicks them: each is
// refused with its reason, nothing of it is entered or drawn, and Solve has
// nothing false to start from.
#include <string>
#include <vector>

#include "app/headless.h"
#include "construct/collinear_corners.h"
#include "figure/data/table_counts.h"
#include "platform/dialogs.h"
#include "statement/sentences.h"
#include "support/solve_run.h"

namespace {

using app::point_place;
using app::typed_row;

class CollinearCornersRun : public test_support::HeadlessRunTest {
 protected:
  // A, B, D and E clicked, C clicked on line AB beyond B, R the midpoint
  // of BA.
  static std::vector<typed_row> figure_rows() { return {{0, U"ABCDE"}, {5, U"BAR"}}; }
  static std::vector<point_place> places() {
    return {{"A", 100, 300}, {"B", 300, 300}, {"C", 400, 300}, {"D", 200, 100}, {"E", 350, 150}};
  }
  static int messages_asked(const std::string& text) {
    int count = 0;
    for (const auto& q : platform::questions_asked()) count += q.text == text ? 1 : 0;
    return count;
  }
};

TEST_F(CollinearCornersRun, ConditionsOnThreePointsOfOneLineAreRefusedAndNothingIsEntered) {
  using construct::collinear_circle_text, construct::collinear_quadrilateral_text, construct::collinear_triangle_text;
  struct {
    const char* what;
    typed_row row;
    const char* refusal;
  } const cases[] = {
      {"任意△ABR", {-20, U"ABR"}, collinear_triangle_text},
      {"任意△ACB, C clicked on AB", {-20, U"ACB"}, collinear_triangle_text},
      {"right triangle", {-21, U"RAB"}, collinear_triangle_text},
      {"isosceles triangle", {-18, U"ABR"}, collinear_triangle_text},
      {"isosceles right triangle", {-17, U"ABR"}, collinear_triangle_text},
      {"equilateral triangle", {-16, U"ABC"}, collinear_triangle_text},
      {"area", {-47, U"ABR6\r"}, collinear_triangle_text},
      {"perimeter", {-48, U"ABR9\r"}, collinear_triangle_text},
      {"centroid", {18, U"OABR"}, collinear_triangle_text},
      {"circumcentre", {19, U"OABR"}, collinear_triangle_text},
      {"orthocentre", {20, U"OBCA"}, collinear_triangle_text},
      {"incentre", {21, U"OABR"}, collinear_triangle_text},
      {"congruent, the second on the line", {-37, U"ABDABR"}, collinear_triangle_text},
      {"similar, the first on the line", {-36, U"RCAABD"}, collinear_triangle_text},
      {"circle through three points", {8, U"ABRO"}, collinear_circle_text},
      {"any quadrilateral", {-19, U"ADBC"}, collinear_quadrilateral_text},
      {"parallelogram", {-11, U"ABCD"}, collinear_quadrilateral_text},
      {"rectangle", {-13, U"DRBA"}, collinear_quadrilateral_text},
      {"quadrilateral's area", {-45, U"ARDB20\r"}, collinear_quadrilateral_text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    ASSERT_TRUE(app::state_problem(figure_rows(), places())) << statement::statement_data.clash_message;
    const int points = figure::table_counts.points_count;
    const int lines = figure::table_counts.lines_count;
    const int circles = figure::table_counts.circles_count;

    std::vector<typed_row> rows = figure_rows();
    rows.push_back(c.row);
    reset();
    EXPECT_FALSE(app::state_problem(rows, places()));
    EXPECT_EQ(statement::statement_data.clash_message, c.refusal);
    EXPECT_EQ(figure::table_counts.problem_rows_count, 2) << "the row is not entered";
    EXPECT_EQ(figure::table_counts.points_count, points) << "no point of it drawn";
    EXPECT_EQ(figure::table_counts.lines_count, lines);
    EXPECT_EQ(figure::table_counts.circles_count, circles);
  }
}

TEST_F(CollinearCornersRun, TheSameSentencesOnCornersOffTheLineStand) {
  const std::vector<typed_row> stand = {
      {-20, U"ABD"}, {19, U"ORDB"}, {8, U"ADCO"}, {-19, U"ABED"}, {-37, U"ARDBRD"},
  };
  for (const typed_row& row : stand) {
    reset();
    std::vector<typed_row> rows = figure_rows();
    rows.push_back(row);
    EXPECT_TRUE(app::state_problem(rows, places())) << statement::statement_data.clash_message;
  }
}

TEST_F(CollinearCornersRun, ATriangleClickedOnOneLineIsNotStatedNorProved) {
  // 任意△ABC at (100,100), (200,200), (300,300) with its circumcentre O:
  // OA = OB would follow from a circle no three points of one line have.
  EXPECT_FALSE(app::state_problem({{-20, U"ABC"}, {19, U"OABC"}, {25, U"OAOB"}},
                                  {{"A", 100, 100}, {"B", 200, 200}, {"C", 300, 300}}));
  EXPECT_EQ(statement::statement_data.clash_message, construct::collinear_triangle_text);
  EXPECT_EQ(messages_asked(construct::collinear_triangle_text), 1) << "the click on the line is refused with a message";
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(figure::find_point_by_letter("C"), 0) << "the refused click leaves no point";
  EXPECT_EQ(figure::table_counts.circles_count, 0);
}

TEST_F(CollinearCornersRun, TheCircumcentreOfAMidpointAndTheEndsIsRefused) {
  // 任意△ABC; R halves BA; O would be the circumcentre of △ABR.
  const std::vector<point_place> at = {{"A", 180, 512}, {"B", 387, 64}, {"C", 597, 350}};
  EXPECT_FALSE(app::state_problem({{-20, U"ABC"}, {5, U"BAR"}, {19, U"OABR"}, {25, U"OAAB"}}, at, {800, 600}));
  EXPECT_EQ(statement::statement_data.clash_message, construct::collinear_triangle_text);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(figure::find_point_by_letter("O"), 0);
}

}  // namespace
