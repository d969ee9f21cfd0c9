#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/sorted_tables.h"
#include "facts/stores/store_skeleton.h"
#include "figure/flags.h"
#include "painted_figure_fixture.h"
#include "support/index_checker.h"

namespace figure::testing {
namespace {

// Five points: A, B, C, D on a shown line, E below; the lines C-E and D-E,
// C-E perpendicular to the shown line and parallel to a line F-G, a circle
// through B, D and E, a sentence naming D and E, D and E selected, C and E
// noted as guide points.
class DeletePoint : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    std::tie(a, b, c, d) = points_in_a_row<4>();
    e = point("E", 100, 120);
    main_line = shown_line({a, b, c, d});
    register_point_pairs_of_line(main_line);
    int p1 = 0, p2 = 0;
    c_e = line_of_two_points(c, e, p1, p2);
    d_e = line_of_two_points(d, e, p1, p2);
    f = point("F", 20, 150);
    g = point("G", 180, 150);
    f_g = line_of_two_points(f, g, p1, p2);
    mark_lines_perpendicular(main_line, c_e, 0);
    mark_lines_parallel(f_g, c_e, 0);

    circle = append_circle_record();
    for (int p : {b, d, e}) {
      circle_at(circle).points_on.append(p);
      point_at(p).circles_through.append(circle);
    }

    auto& row = statement::statement_data.sentences[0];
    row.kind = 1;
    row.letters[0] = U'D';
    row.slots[0] = d;
    row.letters[1] = U'E';
    row.slots[1] = e;
    row.letters[12] = U'5';  // a value slot, not a point
    row.slots[12] = 5;
    figure::table_counts.problem_rows_count = 1;

    add_highlighted_point(d);
    add_highlighted_point(e);
    note_temporary_point(c);
    note_temporary_point(e);
    tool_picks.picked_points = {b, c, d, 97};
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int main_line = 0, c_e = 0, d_e = 0, f_g = 0, circle = 0, relation = 0;
};

// Entries of a line after point 3 left: later numbers one lower.
std::vector<int> lowered_past_3(std::vector<int> list) {
  for (int& p : list)
    if (p > 3) --p;
  return list;
}

TEST_F(DeletePoint, LaterPointsAreRenumberedEverywhere) {
  ASSERT_EQ(c, 3);
  int pb = 0, pd = 0;
  relation = draw_line_between_points(b, d, pb, pd, 2, -1, 0);
  const auto d_e_before = entries(line_at(d_e));
  const auto f_g_before = entries(line_at(f_g));
  delete_point(c, show_on_board, take_point_off_lines);

  EXPECT_EQ(table_counts.points_count, 6);
  EXPECT_EQ(point_at(3).name, "D");
  EXPECT_EQ(point_at(4).name, "E");
  EXPECT_EQ(point_at(6).name, "G");
  EXPECT_EQ(point_at(7).name, "");
  // Lines: every later number lowered once.
  EXPECT_EQ(entries(line_at(main_line)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(line_at(main_line).end2, 3);
  EXPECT_EQ(entries(line_at(d_e)), lowered_past_3(d_e_before));
  EXPECT_EQ(entries(line_at(f_g)), lowered_past_3(f_g_before));
  // Circle, sentence slots with a letter, selection.
  std::vector<int> on_circle;
  for (int i = 1; i <= circle_at(circle).points_on.count; ++i)
    on_circle.push_back(circle_at(circle).points_on.at(i));
  EXPECT_EQ(on_circle, (std::vector<int>{2, 3, 4}));
  const auto& row = statement::statement_data.sentences[0];
  EXPECT_EQ(row.slots[0], 3);
  EXPECT_EQ(row.slots[1], 4);
  EXPECT_EQ(row.slots[12], 5);
  EXPECT_EQ(figure_data.selection.highlighted_points[0], 3);
  EXPECT_EQ(figure_data.selection.highlighted_points[1], 4);
  EXPECT_EQ(figure_data.selection.guide_points[0], 0);
  EXPECT_EQ(figure_data.selection.guide_points[1], 4);
  EXPECT_EQ(tool_picks.picked_points, (std::array<int, 8>{b, 0, 3, 97}));
  // The relation line over B-D of A, B, C, D loses C and keeps its named
  // segment: (A, -B, -C, D) becomes (A, -B, D') with D' = 3.
  EXPECT_EQ(entries(relation_line_at(relation)), (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(relation_line_at(relation).end2, 3);
}

TEST_F(DeletePoint, ALineLeftWithOnePointIsClearedFromEveryList) {
  int q = 0;
  ASSERT_EQ(find_in_point_pair_lines(c, e, q, 0), -1);
  delete_point(c, show_on_board, take_point_off_lines);

  const auto& cleared = line_at(c_e);
  EXPECT_EQ(cleared.points_on.count, 0);
  EXPECT_EQ(cleared.end1, 0);
  EXPECT_EQ(cleared.end2, 0);
  EXPECT_EQ(cleared.arrow, 0);
  EXPECT_FALSE(line_at(main_line).perpendiculars.contains(c_e));
  EXPECT_FALSE(line_at(f_g).parallels.contains(c_e));
  for (int r = 1; r <= figure::table_counts.point_pair_lines_count; ++r)
    EXPECT_NE(fact_index.point_pair_lines[r].layers[0].line, c_e);
  // Pairs of the remaining lines are found under the points' new numbers,
  // with their positions on the shortened lines.
  ASSERT_EQ(find_in_point_pair_lines(3, 4, q, 0), -1);
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].line, d_e);
  ASSERT_EQ(find_in_point_pair_lines(1, 3, q, 0), -1);  // A and D
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].line, main_line);
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].position2, 3);
}

TEST_F(DeletePoint, ErasesThePointAndShortensItsLineOnTheBoard) {
  point_at(a).drawn = 1;
  const auto without_mark = at(20, 50);
  paint_point(board(), point_at(a));
  ASSERT_NE(at(20, 50), without_mark);
  delete_point(a, show_on_board, take_point_off_lines);
  // The mark of A is gone and the line shows B-D; painting the line once
  // more leaves the board white.
  EXPECT_EQ(entries(line_at(main_line)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(at(40, 50), white);
  EXPECT_EQ(at(100, 50), palette(3));
  paint_line_record(board(), line_at(main_line), 1, 0);
  EXPECT_TRUE(board_is_white());
}

TEST_F(DeletePoint, CentreOfACircle) {
  circle_at(circle).centre = a;
  delete_point(a, show_on_board, take_point_off_lines);  // three points stand on the circle
  EXPECT_EQ(table_counts.points_count, 7);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(line_at(main_line).points_on.count, 4);

  circle_at(circle).points_on.remove_at(1);  // two points left
  delete_point(a, show_on_board, take_point_off_lines);
  EXPECT_EQ(table_counts.points_count, 6);
  EXPECT_EQ(table_counts.circles_count, 0);
}

// Facts stored while a problem is stated name points by number: those that
// name the deleted point go, the others stay and are still found by their
// keys, and a right angle at the point keeps its lines but not the point.
TEST_F(DeletePoint, NoStoredFactNamesTheDeletedPoint) {
  // Filed as a store files them, the orders then put in key order.
  const auto file = []<typename T>(T, auto fill) {
    using table = facts::fact_table_of<T>;
    facts::append_fact(table::kind, facts::reason_rec{}, facts::status_new, {},
                       [&fill](int record) { fill(table::live(record)); });
    facts::rebuild_sort_columns(table::kind.index);
  };
  const auto equal = [&](int p, int q, int r, int s) {
    file(facts::equal_segments_traits{}, [=](auto& layer) { layer.points = {p, q, r, s}; });
  };
  const auto ratio = [&](int p, int q, int r, int s) {
    file(facts::segment_ratios_traits{}, [=](auto& layer) {
      layer.points = {p, q, r, s};
      layer.value = "2";
    });
  };
  const auto proportion = [&](std::array<int, 8> points) {
    file(facts::proportional_segments_traits{}, [=](auto& layer) {
      for (int i = 0; i < 8; ++i) layer.ends[i] = points[i];
    });
  };
  equal(a, b, c, d);
  equal(b, e, d, e);
  equal(f, c, g, c);
  ratio(a, c, a, b);
  ratio(b, d, a, b);
  proportion({a, b, a, c, c, d, b, d});
  proportion({a, b, b, d, b, d, f, g});
  const auto perpendicular = [&](int first, int second) {
    file(facts::perpendicular_lines_traits{}, [=, this](auto& layer) {
      layer.lines = {first, second};
      layer.foot = c;
    });
  };
  perpendicular(main_line, f_g);
  // C-E keeps one point and is cleared: the fact goes with it.
  perpendicular(main_line, c_e);

  // The facts that stay, by their points; the others are deleted where they
  // stand, with 0 in place of the deleted point.
  const auto staying = [](const auto& records, int count) {
    std::vector<std::vector<int>> found;
    for (int r = 1; r <= count; ++r) {
      const auto& layer = records[r].layers[live_layer];
      std::vector<int> points;
      if constexpr (requires { layer.ends; })
        points.assign(layer.ends.begin(), layer.ends.begin() + 8);
      else
        points.assign(layer.points.begin(), layer.points.end());
      if (records[r].tail.status == facts::status_deleted)
        EXPECT_NE(std::ranges::find(points, 0), points.end());
      else
        found.push_back(points);
    }
    return found;
  };
  const auto& segments = facts::segment_facts;
  auto& counts = table_counts;
  delete_point(c, show_on_board, take_point_off_lines);
  // Points D to G moved down one number.
  const int d1 = d - 1, e1 = e - 1, f1 = f - 1, g1 = g - 1;
  using rows = std::vector<std::vector<int>>;
  EXPECT_EQ(staying(segments.equal_segments, counts.equal_segments_count), (rows{{b, e1, d1, e1}}));
  EXPECT_EQ(staying(segments.segment_ratios, counts.segment_ratios_count), (rows{{b, d1, a, b}}));
  EXPECT_EQ(staying(segments.proportional_segments, counts.proportional_segments_count),
            (rows{{a, b, b, d1, b, d1, f1, g1}}));
  const auto& right_angles = facts::line_facts.perpendicular_lines;
  EXPECT_EQ(right_angles[1].layers[live_layer].foot, 0);
  EXPECT_EQ(right_angles[1].layers[live_layer].lines, (std::array<int, 2>{main_line, f_g}));
  EXPECT_NE(right_angles[1].tail.status, facts::status_deleted);
  EXPECT_EQ(right_angles[2].tail.status, facts::status_deleted);
  EXPECT_EQ(right_angles[2].layers[live_layer].lines, (std::array<int, 2>{main_line, 0}));
  for (int kind : {facts::kind_equal_segments, facts::kind_segment_ratios, facts::kind_proportional_segments,
                   facts::kind_perpendicular_lines}) {
    const auto& index = facts::declared_fact_kind(kind)->index;
    EXPECT_TRUE(test_support::index_is_sound(index));
    for (int r = 1; r <= index.count(); ++r) {
      if (index.status(r) == facts::status_deleted) continue;
      int q = 0;
      EXPECT_EQ(index.find_record(r, 0, q), -1) << index.name << " " << r;
    }
  }
}

TEST_F(DeletePoint, AuxiliaryPointLowersNoNumber) {
  point_at(97).x = 120;
  point_at(97).y = 50;
  int position = 0;
  insert_point_on_line(97, main_line, position, 0);
  delete_point(97, show_on_board, take_point_off_lines);
  EXPECT_EQ(table_counts.points_count, 7);
  EXPECT_EQ(entries(line_at(main_line)), (std::vector<int>{a, b, c, d}));
  EXPECT_EQ(statement::statement_data.sentences[0].slots[1], e);
}

// A figure of more than 95 points numbers ordinary points that high: they
// follow their records like any other, on circles, lines and in the sets.
TEST_F(PaintedFigureTest, PointsAbove95FollowTheirRecords) {
  for (int i = 1; i <= 98; ++i) point("", 10 + i, 20 + i % 7, 0);
  const int circle = add_circle(12, 22, 100, 2);
  circle_at(circle).points_on.append(97);
  point_at(97).circles_through.append(circle);
  int pa = 0, pb = 0;
  const int line = line_of_two_points(3, 97, pa, pb);
  figure_data.selection.guide_points[0] = 97;
  tool_picks.picked_points[0] = 98;

  delete_point(1, tables_only, take_point_off_lines);

  EXPECT_EQ(circle_at(circle).centre, 1);
  EXPECT_EQ(circle_at(circle).points_on.at(1), 96);
  EXPECT_TRUE(point_at(96).circles_through.contains(circle));
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{2, 96}));
  EXPECT_EQ(figure_data.selection.guide_points[0], 96);
  EXPECT_EQ(tool_picks.picked_points[0], 97);
}

TEST_F(PaintedFigureTest, PointsAbove95StayOnALineWhenAPointJoinsIt) {
  for (int i = 1; i <= 98; ++i) point("", 10 + i, 50, 0);
  int pa = 0, pb = 0;
  const int line = line_of_two_points(2, 97, pa, pb);
  int midpoint = 0;
  add_segment_midpoint(2, 97, midpoint, 0);
  ASSERT_TRUE(valid_point(midpoint));
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{2, midpoint, 97}));
}

// A helper point of a tool stands beyond the count: a deletion leaves its
// number alone, so that switching the tool deletes it and takes its mark
// off the board.
TEST_F(DeletePoint, AHelperPointKeepsItsNumberUntilTheToolChanges) {
  figure_data.selection.guide_points = {};
  figure_data.selection.highlighted_points = {};
  const auto before = snapshot();
  auto& helper = point_at(97);
  helper.x = 120;
  helper.y = 50;
  helper.drawn = 1;
  paint_point(board(), helper);
  circle_at(circle).points_on.append(97);
  note_temporary_point(97);

  delete_point(g, show_on_board, take_point_off_lines);
  EXPECT_EQ(figure_data.selection.guide_points[0], 97);
  EXPECT_TRUE(circle_at(circle).points_on.contains(97));

  set_board_mode("draw_point_and_line");
  EXPECT_FALSE(circle_at(circle).points_on.contains(97));
  for (int x = 114; x <= 126; ++x)
    for (int y = 44; y <= 56; ++y) ASSERT_EQ(at(x, y), before[y * 220 + x]) << x << "," << y;
}

TEST_F(DeletePoint, LineGoesBackToItsCopyBeforeTheStep) {
  const auto before = snapshot();
  const line_layer_rec copy = line_at(main_line);
  line_at(main_line, 1) = copy;  // taken before the construction step
  const int x = point("X", 120, 50, 1);
  paint_point(board(), point_at(x));
  int position = 0;
  insert_point_on_line(x, main_line, position, -1);
  ASSERT_EQ(line_at(main_line).points_on.count, 5);

  delete_point(x, show_on_board, lines_back_to_before_move);
  EXPECT_EQ(entries(line_at(main_line)), entries(copy));
  EXPECT_EQ(line_at(main_line).line_kind, line_kind_on);
  EXPECT_EQ(snapshot(), before);
}

// Only circles that list the deleted point change: their highlights come
// off; other circles, a shown one without points among them, stay as they
// are on the board and in the sets.
TEST_F(PaintedFigureTest, DeletingAPointTakesOffHighlightsOfTheCirclesThatListIt) {
  const int a = point("A", 110, 30);
  const int gone = point("", 150, 80, 0);
  const int unrelated = point("", 5, 5, 0);
  auto make_circle = [](int cx, int radius) {
    const int c = append_circle_record();
    circle_at(c).cx = cx;
    circle_at(c).cy = 80;
    circle_at(c).radius = radius;
    circle_at(c).colour_kind = 1;
    circle_at(c).drawn = 1;
    paint_circle(board(), circle_at(c));
    return c;
  };
  const int red = make_circle(60, 40);
  const int dotted = make_circle(160, 40);
  make_circle(110, 20);  // lists no point
  for (int c : {red, dotted}) {
    circle_at(c).points_on.append(a);
    circle_at(c).points_on.append(gone);
  }
  const auto shown = snapshot();
  toggle_circle_selection(red);
  mark_circle_dotted(dotted);
  const auto marked = snapshot();
  ASSERT_NE(marked, shown);

  delete_point(unrelated, show_on_board, take_point_off_lines);
  EXPECT_EQ(snapshot(), marked);
  EXPECT_EQ(figure_data.selection.highlighted_circles[0], red);
  EXPECT_EQ(figure_data.selection.guide_circles[0], dotted);

  delete_point(gone, show_on_board, take_point_off_lines);
  EXPECT_EQ(snapshot(), shown);
  EXPECT_EQ(figure_data.selection.highlighted_circles[0], 0);
  EXPECT_EQ(figure_data.selection.guide_circles[0], 0);
}

TEST_F(PaintedFigureTest, HighlightedPointsCloseUp) {
  for (int i = 0; i < 8; ++i) point("", 10 * i, 10);
  auto& set = figure_data.selection.highlighted_points;
  set = {};
  set[1] = 5;
  set[15] = 7;
  delete_point(2, tables_only, take_point_off_lines);
  EXPECT_EQ(set[0], 4);
  EXPECT_EQ(set[1], 6);
  EXPECT_EQ(std::count(set.begin(), set.end(), 0), 14);
  // The deleted point leaves the set rather than naming its successor.
  set = {3, 4};
  delete_point(3, tables_only, take_point_off_lines);
  EXPECT_EQ(set[0], 3);
  EXPECT_EQ(set[1], 0);
}

TEST_F(PaintedFigureTest, DeletingALineRecordRenumbersEveryReference) {
  int lines[3];
  for (int i = 0; i < 3; ++i) {
    int pa = 0, pb = 0, arrow = 0;
    lines[i] = add_line(point("", 20, 20 + 40 * i), point("", 180, 20 + 40 * i), pa, pb, 1, arrow);
  }
  mark_lines_parallel(lines[0], lines[2], 0);
  mark_lines_parallel(lines[1], lines[2], 0);
  point_at(6).defining_lines = {lines[2], lines[1]};
  add_highlighted_line(lines[2]);

  delete_line_record(lines[1]);
  EXPECT_EQ(table_counts.lines_count, 2);
  // The last line is line 2 now, and says so: saved documents keep it.
  EXPECT_EQ(line_at(2).own_index, 2);
  EXPECT_EQ(line_at(1).parallels.at(1), 2);
  EXPECT_EQ(line_at(2).parallels.at(1), 1);
  EXPECT_EQ(line_at(2).parallels.count, 1);
  EXPECT_TRUE(point_at(6).lines_through.contains(2));
  EXPECT_EQ(point_at(6).defining_lines, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(figure_data.selection.highlighted_lines[0], 2);
  int q = 0;
  ASSERT_EQ(find_in_point_pair_lines(5, 6, q, 0), -1);
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].line, 2);
  EXPECT_EQ(find_in_point_pair_lines(3, 4, q, 0), 0);
}

TEST_F(PaintedFigureTest, DeletingACircleRenumbersTheLaterCircles) {
  const int p = point("P", 50, 50);
  for (int i = 0; i < 3; ++i) {
    const int circle = append_circle_record();
    circle_at(circle).points_on.append(p);
    point_at(p).circles_through.append(circle);
  }
  point_at(p).defining_circles = {3, 1};
  add_highlighted_circle(3);
  delete_circle(1);
  EXPECT_EQ(table_counts.circles_count, 2);
  EXPECT_EQ(point_at(p).circles_through.count, 2);
  EXPECT_EQ(point_at(p).circles_through.at(1), 1);
  EXPECT_EQ(point_at(p).circles_through.at(2), 2);
  EXPECT_EQ(point_at(p).defining_circles, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(figure_data.selection.highlighted_circles[0], 2);
}

TEST_F(PaintedFigureTest, SelectionSetAdders) {
  struct adder_case {
    void (*add)(int);
    const int* slots;
    int size;
  };
  auto& s = figure_data.selection;
  const adder_case cases[] = {
      {add_highlighted_point, s.highlighted_points.data(), 16},
      {add_highlighted_line, s.highlighted_lines.data(), 16},
      {add_highlighted_circle, s.highlighted_circles.data(), 8},
      {note_temporary_point, s.guide_points.data(), 8},
      {add_guide_line, s.guide_lines.data(), 8},
      {add_guide_circle, s.guide_circles.data(), 8},
  };
  for (const auto& c : cases) {
    c.add(7);
    c.add(7);  // no element twice
    EXPECT_EQ(c.slots[0], 7);
    EXPECT_EQ(c.slots[1], 0);
    for (int i = 1; i < c.size; ++i) c.add(10 + i);
    c.add(99);  // full: nothing happens
    EXPECT_EQ(std::count(c.slots, c.slots + c.size, 99), 0);
  }
  reset_selection_lists();
  EXPECT_EQ(s.highlighted_points[0], 0);
  EXPECT_EQ(s.guide_circles[0], 0);
}

TEST_F(PaintedFigureTest, NewPointsEnableUndo) {
  platform::set_image("un_do", 34);
  point("A", 10, 10);
  EXPECT_EQ(platform::image_of("un_do"), undo_enabled_image);
}

}  // namespace
}  // namespace figure::testing
