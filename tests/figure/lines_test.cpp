#include "painted_figure_fixture.h"

#include <utility>
#include <vector>

#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/line_index.h"
#include "figure/point_pair_lines.h"

namespace figure::testing {
namespace {

using Lines = PaintedFigureTest;

TEST_F(Lines, AddLineOrdersRegistersAndIndexes) {
  const int a = point("A", 100, 50);
  const int b = point("B", 20, 50);
  int pa = 0, pb = 0, arrow = 1;
  const int line = add_line(a, b, pa, pb, 1, arrow);
  ASSERT_EQ(line, 1);
  // B lies left of A, so B comes first and the arrow turns.
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{b, a}));
  EXPECT_EQ(pa, 2);
  EXPECT_EQ(pb, 1);
  EXPECT_EQ(arrow, -1);
  EXPECT_EQ(line_at(line).arrow, -1);
  EXPECT_EQ(line_at(line).own_index, line);
  EXPECT_EQ(line_at(line).defining_points, (std::array<int, 2>{b, a}));
  EXPECT_EQ(line_at(line).line_kind, line_kind_prover);
  EXPECT_TRUE(point_at(a).lines_through.contains(line));
  EXPECT_TRUE(point_at(b).lines_through.contains(line));
  int q = 0;
  EXPECT_EQ(find_in_point_pair_lines(a, b, q, 0), -1);
}

TEST_F(Lines, AddLineRefusals) {
  const int a = point("A", 20, 50);
  const int near = point("B", 22, 50);
  const int centre = point("O", 80, 80);
  point_at(centre).exclusion = exclusion_auxiliary_centre;
  const int far = point("C", 120, 50);
  int pa = 0, pb = 0, arrow = 0;
  EXPECT_EQ(add_line(a, near, pa, pb, 1, arrow), 0);  // 2 pixels apart
  EXPECT_EQ(add_line(a, a, pa, pb, 1, arrow), 0);
  EXPECT_EQ(add_line(a, 0, pa, pb, 1, arrow), 0);
  EXPECT_EQ(add_line(a, centre, pa, pb, 1, arrow), 0);
  // A point on 26 lines already takes no more.
  point_at(a).lines_through.count = lines_through_capacity;
  EXPECT_EQ(add_line(a, far, pa, pb, 1, arrow), 0);
  EXPECT_EQ(table_counts.lines_count, 0);
}

TEST_F(Lines, LineOfTwoPointsFindsBeforeItCreates) {
  const auto [a, b, c] = points_in_a_row<3>();
  int pa = 0, pc = 0, arrow = 0, position = 0;
  const int line = add_line(a, c, pa, pc, 0, arrow);
  insert_point_on_line(b, line, position, 0);

  int p1 = 0, p2 = 0;
  EXPECT_EQ(line_of_two_points(c, b, p1, p2), line);  // found by search
  EXPECT_EQ(p1, 3);
  EXPECT_EQ(p2, 2);
  EXPECT_EQ(line_of_two_points(b, c, p1, p2), line);  // now through the index
  EXPECT_EQ(p1, 2);
  EXPECT_EQ(table_counts.lines_count, 1);

  const int d = point("D", 60, 120);
  const int made = line_of_two_points(a, d, p1, p2);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(line_at(made).line_kind, line_kind_prover);  // for the prover, not shown
  EXPECT_EQ(line_of_two_points(a, 0, p1, p2), 0);
  EXPECT_EQ(line_of_two_points(a, a, p1, p2), 0);
}

TEST_F(Lines, ShownLineIsPaintedOnce) {
  const int a = point("A", 20, 50);
  const int b = point("B", 140, 50);
  point_at(a).exclusion = exclusion_prover;
  int pa = 0, pb = 0;
  const int line = draw_line_between_points(a, b, pa, pb, 1, -1, 0);
  EXPECT_EQ(line_at(line).line_kind, line_kind_on);
  EXPECT_EQ(point_at(a).exclusion, exclusion_ordinary);  // a shown line's ends are ordinary
  EXPECT_EQ(at(80, 50), palette(3));
  const auto painted = snapshot();
  EXPECT_EQ(draw_line_between_points(a, b, pa, pb, 1, -1, 0), line);
  EXPECT_EQ(snapshot(), painted);
}

// The lowest-numbered unmerged line holding both points, read from every
// record: what find_figure_line gives outside a prover run.
int scanned_line(int a, int b, int& pos_a, int& pos_b) {
  for (int line = 1; line <= table_counts.lines_count; ++line) {
    const auto& rec = line_at(line);
    if (rec.merged == merged_line_mark) continue;
    pos_a = rec.points_on.position_of(a);
    pos_b = rec.points_on.position_of(b);
    if (pos_a && pos_b) return line;
  }
  pos_a = pos_b = 0;
  return 0;
}

// Every pair of the first `points` points: the line and positions a run
// gets, against the scan.
void expect_scans_answers(int points) {
  for (int a = 1; a <= points; ++a)
    for (int b = 1; b <= points; ++b) {
      if (a == b) continue;
      int pa = 0, pb = 0, sa = 0, sb = 0;
      const int line = find_figure_line(a, b, pa, pb);
      const int expected = scanned_line(a, b, sa, sb);
      EXPECT_EQ(line, expected) << "points " << a << ", " << b;
      if (line == expected && line != 0) {
        EXPECT_EQ(std::pair(pa, pb), std::pair(sa, sb));
      }
    }
}

// While the prover runs, the line through two points comes from an index of
// the lines through each point; it must follow every way a line gains a
// point in a run, and give the same line as the scan.
TEST_F(Lines, DuringARunTheLineThroughTwoPointsIsTheScansLine) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  const int e = point("E", 60, 130);
  const int f = point("F", 100, 210);
  const line_index_scope run;
  int pa = 0, pb = 0, arrow = 0, position = 0;
  const int ab = add_line(a, b, pa, pb, 0, arrow);
  expect_scans_answers(6);

  insert_point_on_line(c, ab, position, 0);  // a line already read gains a point
  add_line(c, e, pa, pb, 0, arrow);           // a line made after the first look-up
  expect_scans_answers(6);

  const int ac = add_line(a, c, pa, pb, 0, arrow);  // a second line through A and C
  expect_scans_answers(6);
  line_at(ab).merged = merged_line_mark;  // until the first one is merged away
  line_at(ab).own_index = ac;
  expect_scans_answers(6);

  // A level taken back takes its lines with it; the numbers are used again
  // by other lines.
  save_layer(first_aid_level);
  const int bf = add_line(b, f, pa, pb, 0, arrow);
  insert_point_on_line(d, ac, position, 0);
  expect_scans_answers(6);
  restore_layer(first_aid_level);
  EXPECT_EQ(add_line(d, e, pa, pb, 0, arrow), bf);
  expect_scans_answers(6);
}

// The line of two points as a run reads it afresh: the point-pair index's
// line, with both points' present positions on it.
void expect_fresh_line(int a, int b) {
  int pa = 0, pb = 0;
  const int line = line_of_two_points(a, b, pa, pb);
  ASSERT_NE(line, 0) << "points " << a << ", " << b;
  const int record = indexed_point_pair_record(a, b);
  ASSERT_NE(record, 0) << "points " << a << ", " << b;
  EXPECT_EQ(line, fact_index.point_pair_lines[record].layers[0].line) << "points " << a << ", " << b;
  EXPECT_EQ(std::pair(pa, pb),
            std::pair(line_at(line).points_on.position_of(a), line_at(line).points_on.position_of(b)))
      << "points " << a << ", " << b;
}

// Each pair both ways, twice: the second answer is the one a run keeps.
void expect_fresh_lines(const std::vector<std::pair<int, int>>& pairs) {
  for (int round = 0; round < 2; ++round)
    for (const auto& [a, b] : pairs) {
      expect_fresh_line(a, b);
      expect_fresh_line(b, a);
    }
}

// A run keeps the line of two points it read; the answer must follow a line
// gaining points, a level taken back and a point deleted.
TEST_F(Lines, DuringARunTheLineOfTwoPointsFollowsTheFigure) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  const int e = point("E", 60, 130);
  const line_index_scope run;
  int pa = 0, pb = 0, position = 0;
  const int ad = line_of_two_points(a, d, pa, pb);
  line_of_two_points(d, e, pa, pb);
  expect_fresh_lines({{a, d}, {d, e}});

  save_layer(first_aid_level);
  insert_point_on_line(c, ad, position, 0);  // D moves from the second place to the third
  expect_fresh_lines({{a, d}, {a, c}, {c, d}, {d, e}});
  insert_point_on_line(b, ad, position, 0);
  expect_fresh_lines({{a, d}, {a, c}, {b, c}, {b, d}, {d, e}});

  // The level taken back takes B and C off the line again: their pairs get
  // lines of their own, and D is back in the second place.
  restore_layer(first_aid_level);
  EXPECT_EQ(entries(line_at(ad)), (std::vector<int>{a, d}));
  expect_fresh_lines({{a, d}, {d, e}});
  EXPECT_NE(line_through(a, c), ad);
  EXPECT_NE(line_through(b, d), ad);
  expect_fresh_lines({{a, d}, {a, c}, {b, d}, {d, e}});

  // Deleting A renumbers the later points and lines.
  delete_point(a, tables_only, take_point_off_lines);
  const int new_d = d - 1, new_e = e - 1, new_b = b - 1;
  expect_fresh_lines({{new_d, new_e}, {new_b, new_d}});
}

// The named middle part of a figure line A, B, C, D.
class RelationLine : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    std::tie(a, b, c, d) = points_in_a_row<4>();
    figure_line = shown_line({a, b, c, d});
  }
  int a = 0, b = 0, c = 0, d = 0, figure_line = 0;
};

TEST_F(RelationLine, NamedMiddlePartIsPaintedInTheConclusionColour) {
  ASSERT_EQ(line_at(figure_line).line_kind, line_kind_on);
  ASSERT_EQ(at(80, 50), palette(3));
  int pb = 0, pc = 0;
  const int r = draw_line_between_points(b, c, pb, pc, 2, -1, 0);
  ASSERT_EQ(r, 1);
  EXPECT_EQ(entries(relation_line_at(r)), (std::vector<int>{a, -b, c, -d}));
  EXPECT_EQ(line_at(figure_line).line_kind, line_kind_hidden);
  EXPECT_EQ(at(40, 50), palette(3));
  EXPECT_EQ(at(80, 50), palette(12));
  EXPECT_EQ(at(120, 50), palette(3));

  // Painting the relation line again takes every run off the board.
  paint_line_record(board(), relation_line_at(r), 2, 0);
  EXPECT_TRUE(board_is_white());

  // B and C swap places: the named segment follows.
  point_at(b).x = 100;
  point_at(c).x = 60;
  sort_line_points_by_position(relation_line_at(r));
  EXPECT_EQ(entries(relation_line_at(r)), (std::vector<int>{a, -c, b, -d}));
}

TEST_F(RelationLine, MarkingATwoPointRelationLine) {
  const int e = point("E", 40, 120);
  const int f = point("F", 120, 120);
  int pe = 0, pf = 0;
  const int r = add_line_record(e, f, pe, pf, 2, -1, 0);
  // A figure line E-F exists now (made for the prover), so the relation
  // line copies it with E-F named.
  ASSERT_GT(r, 0);
  EXPECT_EQ(entries(relation_line_at(r)), (std::vector<int>{-e, f}));
  paint_line_record(board(), relation_line_at(r), 2, 0);
  EXPECT_EQ(at(80, 120), palette(12));
  paint_line_record(board(), relation_line_at(r), 2, 0);

  // A second named stretch on an existing relation line: A-B of the
  // relation line over B-C.
  const int r2 = draw_line_between_points(b, c, pe, pf, 2, -1, 0);
  mark_relation_on_lines(a, b, r2);
  EXPECT_EQ(entries(relation_line_at(r2)), (std::vector<int>{-a, -b, c, -d}));
}

TEST_F(RelationLine, ArrowRequestFollowsTheLineOrder) {
  int p1 = 0, p2 = 0;
  EXPECT_EQ(search_line_with_two_points(b, a, p1, p2, 1), figure_line);
  EXPECT_EQ(p1, 2);
  EXPECT_EQ(p2, 1);
  EXPECT_EQ(line_at(figure_line).arrow, -1);  // arrowheads towards A
  EXPECT_EQ(search_line_with_two_points(a, c, p1, p2, 1), figure_line);
  EXPECT_EQ(line_at(figure_line).arrow, 1);
}

TEST_F(RelationLine, InsertPointInRelationLine) {
  int pb = 0, pc = 0;
  const int r = draw_line_between_points(b, c, pb, pc, 2, -1, 0);
  const int e = point("E", 80, 50);
  int position = 0;
  EXPECT_EQ(insert_point_in_relation_line(e, r, position), -1);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(insert_point_in_relation_line(c, r, position), 0);
  EXPECT_EQ(position, 4);
  for (int i = 0; i < 4; ++i)
    ASSERT_EQ(insert_point_in_relation_line(point("", 150 + 10 * i, 50), r, position), -1);
  ASSERT_EQ(relation_line_at(r).points_on.count, 9);
  EXPECT_EQ(insert_point_in_relation_line(point("", 10, 50), r, position), 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(relation_line_at(r).points_on.count, 9);
}

}  // namespace
}  // namespace figure::testing
