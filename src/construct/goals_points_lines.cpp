// Goals on points and lines: four points on a circle, three points on a
// line, equal, parallel and perpendicular segments, a midpoint, a point on
// a perpendicular bisector, three lines through one point, a tangent.
#include "auxiliary/auxiliary_elements.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/lines/related_line_meeting.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/intersections.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/point_letters.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "figure/relation_lines.h"
#include "platform/ui.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Status byte of a parallel-lines fact filed for two segments of one line.
constexpr int status_same_line_parallel = 7;

const statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

struct equal_segments_judgement {
  int holds = 0;
  int record = 0;
  int kind = 0;
  int position = 0;
  std::array<int, 3> positions{};
  int length1 = 0, length2 = 0;
  facts::equal_segments_layer_rec key;
};

equal_segments_judgement judge_equal(int a, int b, int c, int d, int mode) {
  equal_segments_judgement j;
  j.position = mode;
  facts::reason_head_rec premises;
  j.holds = facts::judge_equal_segments(a, b, c, d, 0, 0, 0, 0, 0, 0, j.record, j.position, j.positions, j.key,
                                        j.length1, j.length2, j.kind, premises);
  return j;
}

// AB and CD on one line, one the part of the other at an end they share
// ("AB=AC" with C inside AB): never equal. The judgement's key for such a
// pair names the two pieces the longer is cut into, which may well be equal,
// so the goal must not be filed under it.
bool nested_at_common_end(int a, int b, int c, int d) {
  facts::segment_pair_rec pair;
  int code = 0;
  if (facts::segments_on_line_relation(a, b, c, d, 0, 0, 0, 0, 0, 0, pair, code) != -1) return false;
  return code == facts::second_is_far_end_of_first || code == facts::first_is_far_end_of_second ||
         code == facts::first_is_near_end_of_second || code == facts::second_is_near_end_of_first;
}

// A goal that no fact may reach: it keeps its place among the goals with no
// fact kind.
void file_unreachable_goal(int g) {
  facts::goal_registry.conclusion_kinds[g] = 0;
  facts::goal_registry.conclusion_status[0][g] = 0;
}

// The midpoint goal of the halves AM and MB that key `k` holds.
void file_midpoint_goal(int g, const facts::equal_segments_layer_rec& k) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_midpoints;
  facts::midpoint_judgement_rec out;
  out.mode = facts::midpoint_normal_form_only;
  int m = k.points[1];
  facts::reason_head_rec premises;
  facts::judge_midpoint(k.points[0], m, k.points[3], k.positions[0], k.positions[1], k.positions[3], k.lines[0], out,
                        premises);
  facts::goal_registry.conclusion_midpoints[g][facts::goal_normal_layer] = out.key;
}

// Stores AB = CD, which needs no proof, at the positions its judgement gave.
int store_plain_equal_segments(const equal_segments_judgement& j) {
  facts::reason_rec reason = given_reason();
  if (j.kind == facts::kind_segment_lengths)
    facts::add_premise(facts::kind_segment_lengths, j.length1, j.length2, 0, reason.head);
  std::array<int, facts::sort_slot_capacity> after{};
  after[0] = j.position;
  for (int order = 1; order <= 3; ++order) after[order] = j.positions[order - 1];
  return facts::append_fact(facts::equal_segments_table::kind, reason, facts::status_combined, after, [&j](int record) {
    auto& stored = facts::equal_segments_table::live(record);
    stored = j.key;
    facts::fill_shared_end(stored);
  });
}

}  // namespace

void enter_equal_segments_goal(int g, int a, int b, int c, int d) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_equal_segments;
  const equal_segments_judgement j = judge_equal(a, b, c, d, 0);
  auto& entry = facts::goal_registry.conclusion_equal_segments[g];
  // Written in every case, so that the goal never reads what an earlier,
  // dropped goal left here.
  entry[facts::goal_normal_layer] = j.key;
  entry[facts::goal_stated_layer] = {};
  entry[facts::goal_stated_layer].points = {a, b, c, d};
  if (nested_at_common_end(a, b, c, d)) {
    file_unreachable_goal(g);
    return;
  }
  if (j.holds == 0) {
    if (j.kind == facts::kind_midpoints) file_midpoint_goal(g, j.key);
    return;
  }
  if (j.kind == facts::kind_equal_segments && j.record > 0) {
    facts::goal_registry.conclusion_status[0][g] = j.record;
    const auto& stored = facts::equal_segments_table::live(j.record);
    entry[facts::goal_stated_layer].points = stored.points;
    entry[facts::goal_stated_layer].positions = stored.positions;
    entry[facts::goal_stated_layer].lines = stored.lines;
    return;
  }
  if (figure::same_pair(a, b, c, d) != 0 || j.kind == facts::kind_segment_lengths) {
    facts::goal_registry.conclusion_status[0][g] = store_plain_equal_segments(j);
    return;
  }
  if (j.kind == facts::kind_midpoints) {
    facts::goal_registry.conclusion_status[0][g] = j.record;
    file_midpoint_goal(g, j.key);
  }
}

namespace {

void enter_parallel_goal(int g, int line1, int line2) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_parallel_lines;
  auto& normal = facts::goal_registry.conclusion_parallel_lines[g][facts::goal_normal_layer];
  normal = {};
  int record = 0, position = 0, position1 = 0;
  const int holds = facts::judge_parallel(line1, line2, record, position, position1, normal.lines[0], normal.lines[1]);
  if (holds == 0) return;
  if (record > 0) {
    facts::goal_registry.conclusion_status[0][g] = record;
    return;
  }
  if (line1 != line2) return;
  // Two segments of one line: parallel without proof, filed as such.
  std::array<int, facts::sort_slot_capacity> after{};
  after[0] = position;
  after[1] = position1;
  normal.lines = {line1, line1};
  const auto lines = normal.lines;
  facts::goal_registry.conclusion_status[0][g] =
      facts::append_fact(facts::parallel_lines_table::kind, given_reason(), status_same_line_parallel, after,
                         [&lines](int r) { facts::parallel_lines_table::live(r).lines = lines; });
}

void enter_perpendicular_goal(int g, int line1, int line2) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_perpendicular_lines;
  auto& normal = facts::goal_registry.conclusion_perpendicular_lines[g][facts::goal_normal_layer];
  normal = {};
  int record = 0, position = 0, position1 = 0;
  if (facts::judge_perpendicular(line1, line2, record, position, position1, normal.lines[0], normal.lines[1]) != 0 &&
      record > 0)
    facts::goal_registry.conclusion_status[0][g] = record;
}

bool on_line(int point, int line) {
  int position = 0;
  return figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// The first point on two of the three lines, the lines put so that it lies
// on the first two; 0 when no point does.
int common_point_of_lines(std::array<int, 3>& lines) {
  for (int i = 1; i <= figure::table_counts.points_count; ++i) {
    if (on_line(i, lines[0]) && on_line(i, lines[1])) return i;
    if (on_line(i, lines[1]) && on_line(i, lines[2])) {
      std::swap(lines[0], lines[2]);
      return i;
    }
    if (on_line(i, lines[0]) && on_line(i, lines[2])) {
      std::swap(lines[1], lines[2]);
      return i;
    }
  }
  return 0;
}

// True when a row up to `last` names the point in one of its first slots.
bool named_by_a_row(int point, int last) {
  for (int r = 0; r <= last; ++r) {
    const auto& slots = statement::statement_data.sentences[r].slots;
    for (int i = 0; i <= 6; ++i)
      if (slots[i] == point) return true;
  }
  return false;
}

std::string names_of(int p, int q) { return figure::point_at(p).name + figure::point_at(q).name; }

// Places, names and records the meeting point P of the first two lines,
// which no sentence names, as an element of the construction.
void make_meeting_point(int p, const statement::sentence_rec& s, const std::array<int, 3>& lines) {
  figure::exact_place at;
  facts::meet_parallel_or_perpendicular_with_line(s.slots[0], true, lines[0], lines[1], at);
  auto& point = figure::point_at(p);
  figure::put_exact_place(point, at);
  point.name = figure::next_free_point_letter(p);
  for (const int line : {lines[0], lines[1]}) {
    int position = 0;
    figure::insert_point_on_line(p, line, position, figure::show_on_board);
  }
  auxiliary::add_meeting_point_element(p, "作直线" + names_of(s.slots[0], s.slots[1]) + "和" +
                                              names_of(s.slots[2], s.slots[3]) + "的交点" + point.name + ".");
}

}  // namespace

void enter_concurrent_lines_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  std::array<int, 3> lines{};
  for (int k = 0; k < 3; ++k) draw_relation_segment(s.slots[2 * k], s.slots[2 * k + 1]);
  for (int k = 0; k < 3; ++k) {
    int pos_p = 0, pos_q = 0;
    lines[k] = figure::line_of_two_points(s.slots[2 * k], s.slots[2 * k + 1], pos_p, pos_q);
  }
  int p = common_point_of_lines(lines);
  if (p == 0) p = figure::append_point();
  if (p > 0 && !named_by_a_row(p, row)) make_meeting_point(p, s, lines);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_collinear_points;
  auto& normal = facts::goal_registry.conclusion_collinear_points[g][facts::goal_normal_layer];
  normal = {};
  const auto& third = figure::line_at(lines[2]).defining_points;
  normal.fact_points = {third[0], p, third[1]};
}

void enter_concyclic_conclusion(int row) {
  auto& s = statement::statement_data.sentences[row];
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2});
  // A row drawn again keeps its circle.
  if (s.slots[12] == 0) {
    s.slots[12] = figure::find_or_add_circle_through(s.slots[0], s.slots[1], s.slots[2], 1, figure::circle_conclusion);
    if (figure::valid_circle(s.slots[12])) figure::paint_circle(figure::board(), figure::circle_at(s.slots[12]));
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_concyclic_points;
  auto& normal = facts::goal_registry.conclusion_concyclic_points[g][facts::goal_normal_layer];
  normal = {};
  int record = 0, position = facts::position_test_only;
  std::array<int, 5> positions{};
  std::array<int, 4> ordered{};
  if (facts::judge_concyclic_points(s.slots[0], s.slots[1], s.slots[2], s.slots[3], record, position, positions,
                                    ordered, normal, 0) != 0)
    facts::goal_registry.conclusion_status[0][g] = record;
}

void enter_tangent_line_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  int pos_a = 0, pos_b = 0;
  const int line = figure::line_of_two_points(s.slots[0], s.slots[1], pos_a, pos_b);
  const int circle = figure::find_and_show_circle(s.slots[2], s.slots[3], 0);
  auto& normal = facts::goal_registry.conclusion_tangents[g][facts::goal_normal_layer];
  normal = {};
  normal.line = line;
  draw_relation_segment(s.slots[0], s.slots[1]);
  normal.touch_points = {s.slots[4], s.slots[2]};
  normal.circles = {circle, 0};
  facts::goal_registry.conclusion_kinds[g] = facts::kind_tangents;
}

void enter_collinear_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2});
  const int line = draw_relation_segment(s.slots[0], s.slots[1]);
  if (line > 0) figure::mark_relation_on_lines(s.slots[1], s.slots[2], line);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_collinear_points;
  auto& normal = facts::goal_registry.conclusion_collinear_points[g][facts::goal_normal_layer];
  normal = {};
  normal.fact_points = {s.slots[0], s.slots[1], s.slots[2]};
}

void enter_segment_relation_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  const int a = s.slots[0], b = s.slots[1], c = s.slots[2], d = s.slots[3];
  lower_named_points(s, {0, 1, 2});
  const int line1 = draw_figure_segment(a, b);
  const int line2 = draw_figure_segment(c, d);
  draw_relation_segment(a, b);
  draw_relation_segment(c, d);
  if (s.kind == 25) enter_equal_segments_goal(g, a, b, c, d);
  if (s.kind == 27) enter_parallel_goal(g, line1, line2);
  if (s.kind == 28) enter_perpendicular_goal(g, line1, line2);
}

void enter_midpoint_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  const int m = s.slots[0], a = s.slots[1], b = s.slots[2];
  lower_named_points(s, {0, 1, 2});
  draw_relation_segment(a, b);
  auto& entry = facts::goal_registry.conclusion_equal_segments[g];
  entry[facts::goal_stated_layer] = {};
  entry[facts::goal_stated_layer].points = {m, a, b, s.slots[3]};
  const equal_segments_judgement j = judge_equal(a, m, m, b, facts::position_normal_form_only);
  entry[facts::goal_normal_layer] = j.key;
  // Equal halves make M the midpoint only where M stands between A and B on
  // their line: off the line MA = MB puts M on the perpendicular bisector,
  // and past an end the halves' key names other segments.
  if (j.kind != facts::kind_midpoints) {
    file_unreachable_goal(g);
    return;
  }
  facts::goal_registry.conclusion_kinds[g] = j.kind;
  if (j.holds != 0) facts::goal_registry.conclusion_status[0][g] = j.record;
  auto& midpoint = facts::goal_registry.conclusion_midpoints[g][facts::goal_normal_layer];
  midpoint = {};
  midpoint.ends = {j.key.points[0], j.key.points[1], j.key.points[3]};
}

void enter_on_perpendicular_bisector_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  const int p = s.slots[0], a = s.slots[1], b = s.slots[2];
  const equal_segments_judgement j = judge_equal(p, a, p, b, facts::position_normal_form_only);
  auto& entry = facts::goal_registry.conclusion_equal_segments[g];
  entry[facts::goal_stated_layer] = j.key;
  entry[facts::goal_normal_layer] = j.key;
  if (nested_at_common_end(p, a, p, b)) {
    file_unreachable_goal(g);
    return;
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_equal_segments;
}

}  // namespace construct
