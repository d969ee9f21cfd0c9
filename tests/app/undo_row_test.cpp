// Taking back the last condition row: the figure, the board and the saved
// problem are those of the same problem stated without the row, for every
// kind of condition that makes a point, a line or a circle.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/problem_document.h"
#include "app/solve_commands.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "shell_fixture.h"
#include "statement/packed_problem.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "support/ink.h"

#include <cctype>

namespace {

using app::point_place;
using app::typed_row;

// What a stated problem shows and keeps.
struct stated_problem {
  platform::canvas_ptr board;
  platform::canvas_ptr rows;  // the problem window's picture
  // Compared with operator== after the undo, against the record of the problem stated without the
  // row.
  statement::problem_rec packed;
  // The bytes of the file save_problem wrote, as a string; empty when the file cannot be read
  // back.
  std::string document;
  // A value member, so assigning figure::table_counts keeps the counts as they were at capture,
  // whatever is stated later.
  figure::table_counts_rec counts;
};

// A problem stated before the row, with the places its clicks take.
struct base_problem {
  // The rows typed to state the problem, each a condition number with the letters typed for it.
  std::vector<typed_row> rows;
  // Where each named point is clicked, as a name with x and y.
  std::vector<point_place> places;
};

// A(200,200), B(450,450), C(150,450).
const base_problem triangle{{{-20, U"ABC"}}, {{"A", 200, 200}, {"B", 450, 450}, {"C", 150, 450}}};
// And a free point E.
const base_problem triangle_and_e{{{-20, U"ABC"}, {0, U"E"}},
                                  {{"A", 200, 200}, {"B", 450, 450}, {"C", 150, 450}, {"E", 330, 120}}};
// And ⊙A through B (radius 354) with E on it, ⊙C through A (radius 255)
// with F on it.
const base_problem triangle_and_circles{
    {{-20, U"ABC"}, {7, U"ABE"}, {7, U"CAF"}},
    {{"A", 200, 200}, {"B", 450, 450}, {"C", 150, 450}, {"E", 554, 200}, {"F", 330, 270}}};

struct undo_case {
  const char* name;
  // Points at one of the three base problems, which many cases share.
  const base_problem* base;
  // The single row added after the base rows and then taken back.
  typed_row row;
  std::vector<point_place> places;  // of the row's new points, where clicked
};

// gtest prints each case by its name in failure messages instead of dumping its bytes.
void PrintTo(const undo_case& c, std::ostream* os) { *os << c.name; }

// Shapes of new points away from the triangle.
const std::vector<point_place> three_corners{{"D", 520, 100}, {"H", 680, 100}, {"I", 650, 200}};
// three_corners with J added, for the rows that make four new points.
const std::vector<point_place> four_corners{{"D", 520, 100}, {"H", 680, 100}, {"I", 650, 200}, {"J", 540, 220}};

// Each case gives a condition kind, the base problem it needs, the row typed for it, and the
// clicks for its new points; an empty list means the row is entered without clicking any point of
// its own.
const undo_case cases[] = {
    {"free points", &triangle, {0, U"DH"}, {{"D", 520, 120}, {"H", 640, 260}}},
    {"point on a line", &triangle, {1, U"BCD"}, {{"D", 300, 450}}},
    {"parallel", &triangle, {2, U"BCAD"}, {{"D", 400, 200}}},
    {"perpendicular", &triangle, {3, U"BCAD"}, {{"D", 200, 350}}},
    {"point on a perpendicular bisector", &triangle, {4, U"BCD"}, {{"D", 300, 380}}},
    {"midpoint", &triangle, {5, U"BCD"}, {}},
    {"ratio point", &triangle, {6, U"DBC1/3\r"}, {}},
    {"point on a circle", &triangle, {7, U"ABD"}, {{"D", 554, 200}}},
    {"circle through three points", &triangle, {8, U"ABD "}, {{"D", 450, 250}}},
    {"circle through three points and its centre", &triangle, {8, U"ABDO"}, {{"D", 450, 250}}},
    {"circle through the corners and its centre", &triangle, {8, U"ABCO"}, {}},
    {"meeting point of two lines", &triangle_and_e, {9, U"ACBED"}, {}},
    {"parallel meeting a circle", &triangle_and_circles, {10, U"CABABD"}, {{"D", 250, 550}}},
    {"line meeting a circle", &triangle_and_circles, {11, U"DACAB"}, {{"D", 131, 547}}},
    {"meeting point of two circles", &triangle_and_circles, {13, U"DABCA"}, {{"D", 402, 490}}},
    {"foot of a perpendicular", &triangle, {14, U"ABCD"}, {}},
    {"circle on a diameter", &triangle, {15, U"BCM"}, {}},
    {"perpendicular meeting a circle", &triangle_and_circles, {16, U"CABABD"}, {{"D", 529, 71}}},
    {"centroid", &triangle, {18, U"GABC"}, {}},
    {"circumcentre", &triangle, {19, U"OABC"}, {}},
    {"orthocentre", &triangle, {20, U"HABC"}, {}},
    {"incentre", &triangle, {21, U"IABC"}, {}},
    {"regular hexagon", &triangle, {-8, U"DHIJKL"}, {{"D", 520, 100}, {"H", 600, 100}}},
    {"regular pentagon", &triangle, {-9, U"DHIJK"}, {{"D", 520, 100}, {"H", 600, 100}}},
    {"rhombus", &triangle, {-10, U"DHIJ"}, {{"D", 520, 100}, {"H", 620, 100}, {"I", 680, 200}}},
    {"parallelogram on the triangle", &triangle, {-11, U"ABCD"}, {}},
    {"square", &triangle, {-12, U"DHIJ"}, {{"D", 520, 100}, {"H", 620, 100}}},
    {"rectangle", &triangle, {-13, U"DHIJ"}, {{"D", 520, 100}, {"H", 620, 100}, {"I", 620, 200}}},
    {"isosceles trapezoid", &triangle, {-14, U"DHIJ"}, three_corners},
    {"trapezoid", &triangle, {-15, U"DHIJ"}, {{"D", 520, 100}, {"H", 680, 100}, {"I", 650, 200}, {"J", 540, 200}}},
    {"equilateral triangle", &triangle, {-16, U"DHI"}, {{"D", 520, 100}, {"H", 620, 100}}},
    {"isosceles right triangle", &triangle, {-17, U"DHI"}, {{"D", 520, 100}, {"H", 620, 100}}},
    {"isosceles triangle", &triangle, {-18, U"DHI"}, {{"D", 560, 80}, {"H", 520, 200}}},
    {"any quadrilateral", &triangle, {-19, U"DHIJ"}, four_corners},
    {"any triangle", &triangle, {-20, U"DHI"}, three_corners},
    {"right triangle", &triangle, {-21, U"DHI"}, {{"D", 520, 100}, {"H", 680, 100}}},
    {"parallel through a point meeting a line", &triangle_and_e, {-22, U"EBCACD"}, {}},
    {"perpendicular through a point meeting a line", &triangle, {-23, U"ABCBCD"}, {}},
    {"point on a line at a length", &triangle, {-31, U"BCDCAB"}, {{"D", 504, 450}}},
    {"tangent from a point", &triangle_and_circles, {-33, U"GABT"}, {{"G", 620, 400}, {"T", 541, 108}}},
    {"point on a line at a given length", &triangle, {-43, U"BCDBB100\r"}, {{"D", 350, 450}}},
    {"area of a new quadrilateral", &triangle, {-45, U"DHIJ12\r"}, four_corners},
    {"perimeter of a new quadrilateral", &triangle, {-46, U"DHIJ12\r"}, four_corners},
    {"area of a new triangle", &triangle, {-47, U"DHI12\r"}, three_corners},
    {"perimeter of a new triangle", &triangle, {-48, U"DHI12\r"}, three_corners},
    {"angle bisector", &triangle, {-50, U"ADBC"}, {{"D", 261, 400}}},
    {"angle bisector meeting a line", &triangle, {-51, U"BACBCD"}, {}},
    {"angle bisector meeting a circle", &triangle_and_circles, {-52, U"BACABD"}, {{"D", 303, 539}}},
    // Relation conditions place the points they name anew and draw the
    // lines of their angles and segments.
    {"equal segments with a new end", &triangle, {-1, U"ABAD"}, {{"D", 554, 200}}},
    {"equal angles with a new point", &triangle, {-4, U"BACCAD"}, {{"D", 90, 300}}},
    {"equal angles between free points", &triangle_and_e, {-4, U"BAEEAC"}, {}},
    {"angle of a size with a new point", &triangle, {-5, U"BAD30\r"}, {{"D", 500, 250}}},
    {"segment of a length with a new end", &triangle, {-6, U"AD3\r"}, {{"D", 500, 250}}},
    {"segment of a length between free points", &triangle_and_e, {-6, U"AE3\r"}, {}},
    {"ratio of segments with a new end", &triangle, {-7, U"ADAB1/2\r"}, {{"D", 500, 250}}},
    {"sum of segments with a new end", &triangle, {-34, U"ABAD5\r"}, {{"D", 500, 250}}},
    {"segment as a sum with a new end", &triangle, {-35, U"ADABAC"}, {{"D", 500, 250}}},
    {"similar triangles with new corners", &triangle, {-36, U"ABCDHI"}, three_corners},
    {"congruent triangles with new corners", &triangle, {-37, U"ABCDHI"}, three_corners},
    {"sum of angles with a new point", &triangle, {-38, U"BADDAC90\r"}, {{"D", 500, 250}}},
    {"angle as a sum with a new point", &triangle, {-39, U"BADBACCAB"}, {{"D", 500, 250}}},
    {"proportion with new ends", &triangle, {-40, U"ABACADAH"}, {{"D", 500, 250}, {"H", 560, 330}}},
    {"ratio of angles with a new point", &triangle, {-41, U"BADDAC1/2\r"}, {{"D", 500, 250}}},
};

class UndoRow : public ShellTest, public ::testing::WithParamInterface<undo_case> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // start() runs only after the shell fixture is set up, and it runs again each time state()
    // restarts the fixture.
    start();
  }

  // The problem stated afresh, as the program starts with it.
  void state(const std::vector<typed_row>& rows, std::vector<point_place> places) {
    // Tearing down and setting up again makes each statement begin from the program's starting
    // state, so the problem with the row is built afresh rather than on top of the base problem;
    // the teardown has to come first.
    TearDown();
    SetUp();
    // On failure the clash message says why the rows were refused.
    ASSERT_TRUE(app::state_problem(rows, places)) << statement::statement_data.clash_message;
  }

  // Captures everything the comparison needs: the board, the problem window's picture, the packed
  // record, the saved file and the table counts.
  stated_problem shown() {
    stated_problem s;
    s.board = test_support::copy_of(figure::board());
    s.rows = test_support::copy_of(statement::problem_picture());
    s.packed = statement::pack_example_record();
    // Both captures save to the same path in the fixture's folder, and the file is read back at
    // once, before anything writes it again.
    const std::string path = (folder / "problem.tvk").string();
    EXPECT_EQ(app::save_problem(path), app::save_outcome::written);
    // A failed read gives an empty vector instead of throwing, so the comparison of documents
    // still runs.
    const auto bytes = platform::read_file_bytes(path).value_or(std::vector<std::uint8_t>{});
    s.document.assign(bytes.begin(), bytes.end());
    s.counts = figure::table_counts;
    return s;
  }
};

TEST_P(UndoRow, TakingBackTheRowLeavesTheProblemAsItWasWithoutIt) {
  const undo_case& c = GetParam();
  // The base problem alone is the reference against which the state after the undo is compared.
  ASSERT_NO_FATAL_FAILURE(state(c.base->rows, c.base->places));
  const stated_problem without = shown();
  std::vector<typed_row> rows = c.base->rows;
  rows.push_back(c.row);
  // The row's own clicks come first, followed by every base click, so the restated problem has a
  // place for each point it needs.
  std::vector<point_place> places = c.places;
  places.insert(places.end(), c.base->places.begin(), c.base->places.end());
  ASSERT_NO_FATAL_FAILURE(state(rows, places));
  const figure::table_counts_rec& with = figure::table_counts;
  // Exactly one more problem row, e.g. a base problem of one row becomes two rows with the added
  // one.
  ASSERT_EQ(with.problem_rows_count, without.counts.problem_rows_count + 1) << "the row is entered";
  // At least one of the point, line or circle tables grew, so the undo has something to take away.
  ASSERT_TRUE(with.points_count > without.counts.points_count || with.lines_count > without.counts.lines_count ||
              with.circles_count > without.counts.circles_count)
      << "the row makes a point, a line or a circle";
  // find_point_by_letter gives 0 for a letter it does not find, so 0 here means the clicked point
  // never entered the table.
  for (const point_place& p : c.places) ASSERT_NE(figure::find_point_by_letter(p.name), 0) << p.name << " is placed";
  // Without at least one changed pixel, the later check that the board matches would pass even if
  // the undo did nothing.
  ASSERT_GT(test_support::pixels_differing(figure::board(), *without.board), 0) << "the row is drawn";

  app::un_do();
  const stated_problem after = shown();
  // The counts are checked one by one, relation lines included, so a failure names the table that
  // kept the row's traces.
  EXPECT_EQ(after.counts.problem_rows_count, without.counts.problem_rows_count);
  EXPECT_EQ(after.counts.points_count, without.counts.points_count);
  EXPECT_EQ(after.counts.lines_count, without.counts.lines_count);
  EXPECT_EQ(after.counts.circles_count, without.counts.circles_count);
  EXPECT_EQ(after.counts.relation_lines_count, without.counts.relation_lines_count);
  // EXPECT_TRUE with operator== rather than EXPECT_EQ, so gtest never has to print the record.
  EXPECT_TRUE(after.packed == without.packed) << "the packed problem";
  EXPECT_EQ(after.document, without.document);
  // Zero differing pixels on both canvases: the undo must repaint the figure and the rows exactly
  // as they were without the row.
  EXPECT_EQ(test_support::pixels_differing(*after.board, *without.board), 0) << "the board";
  EXPECT_EQ(test_support::pixels_differing(*after.rows, *without.rows), 0) << "the problem window";
}

// gtest parameter names allow only letters, digits and underscores, so "free points" becomes
// "free_points".
std::string case_name(const ::testing::TestParamInfo<undo_case>& info) {
  std::string name;
  // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
  for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(ConditionKinds, UndoRow, ::testing::ValuesIn(cases), case_name);

}  // namespace
