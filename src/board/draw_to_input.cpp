/*
 * Turns a point just placed on the board into the sentence that states how it lies: on a line, on
 * a circle, where two lines meet, where a line meets a circle, or where two circles meet.
 * from_draw_to_input checks that a row is free and names the point, then picks a handler by click
 * class. The handlers fill the row at problem_rows_count through start_row and
 * complete_inline_row. The given-length and equal-segment sub-modes of the point-and-line tool
 * send points on their helper circle to their own sentences. Where a line or circle touches a
 * circle within tolerance, the user is asked whether to state a tangent instead.
 */
#include "board/draw_to_input.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "board/board_state.h"
#include "construct/free_points.h"
#include "figure/circle_name.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/line_order.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/board_sentences.h"
#include "statement/construction_sentences.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

// Pixels allowed between a centre distance and a radius. For example, a distance of 47 against a
// radius of 50 differs by 3 and counts as touching; 45 differs by 5 and does not.
constexpr int tangency_tolerance = 5;
// Sub-modes 4 and 5 are those the "line_given_length" and "equal_line" menu items choose.
constexpr int given_length_submode = 4;
constexpr int equal_segment_submode = 5;

std::string text(int number) { return resources::string_text(number); }

bool point_line_tool(int submode) {
  return figure::tool_state.current_operation == "draw_point_and_line" &&
         figure::tool_state.operation_submode == submode;
}

// The point picked at the given step of the current tool.
int picked_point(int step) { return figure::tool_picks.picked_points[step]; }
// The first picked circle: the one the given-length and equal-segment sub-modes wait on.
int helper_circle() { return figure::tool_picks.picked_circles[0]; }

// Point lists are read from index 1, so this is the first listed point, or 0 for a circle with
// none.
int first_point_of(int circle) {
  const auto& list = figure::circle_at(circle).points_on;
  return list.count > 0 ? list.at(1) : 0;
}

// Uses the centre point's place when the circle has one (index 1 or more), otherwise the stored
// cx, cy.
figure::place centre_of(int circle) {
  const auto& c = figure::circle_at(circle);
  if (c.centre >= 1) return figure::place_of(c.centre);
  return {c.cx, c.cy};
}

// The letters a question names a circle by: its centre's, or the first
// three of its points' when its centre is no point.
std::string circle_letters(int circle) {
  const auto& c = figure::circle_at(circle);
  if (c.centre >= 1) return figure::point_name(c.centre);
  std::string letters;
  for (int i = 1; i <= c.points_on.count && i <= 3; ++i) letters += figure::point_name(c.points_on.at(i));
  return letters;
}

// Names the line by its two ends, but when x is itself an end, that end is swapped for its inner
// neighbour in points_on, so the pair never includes x. For a list A, B, C, D with ends A and D, x
// = A gives B and D.
void naming_pair(int line, int x, int& u, int& v) {
  const auto& l = figure::line_at(line);
  u = l.end1;
  v = l.end2;
  if (x == l.end1 && l.points_on.count >= 2) u = l.points_on.at(2);
  if (x == l.end2 && l.points_on.count >= 2) v = l.points_on.at(l.points_on.count - 1);
}

// Measures the centre's distance to the line through its two ends; either side counts, since the
// sign is dropped.
bool line_touches_circle(int line, int circle) {
  const auto& l = figure::line_at(line);
  int d = 0;
  figure::signed_distance_point_line(centre_of(circle), figure::place_of(l.end1), figure::place_of(l.end2), d);
  return std::abs(std::abs(d) - figure::circle_at(circle).radius) < tangency_tolerance;
}

bool asks_yes(const std::string& question) {
  return platform::message_box(question, platform::box_buttons::yes_no) == platform::box_reply::yes;
}

// The slot and its letter are always written together, so the row shows the point's current
// letter.
void set_slot(statement::sentence_rec& sentence, int slot, int point) {
  sentence.slots[slot] = point;
  sentence.letters[slot] = statement::point_letter(point);
}

// The row every inline sentence is written into: the next one, emptied.
statement::sentence_rec& start_row(int kind, std::initializer_list<int> points) {
  auto& sentence = statement::statement_data.sentences[figure::table_counts.problem_rows_count];
  sentence = statement::sentence_rec{};
  sentence.kind = kind;
  int slot = 0;
  for (int point : points) set_slot(sentence, slot++, point);
  return sentence;
}

// Both bounds are inclusive.
void lower_slots(const statement::sentence_rec& sentence, int first, int last) {
  for (int slot = first; slot <= last; ++slot) statement::lower_freedom(sentence.slots[slot]);
}

void complete_inline_row() { statement::complete_board_row(figure::table_counts.problem_rows_count, false); }

void describe(int point, const std::string& description) { figure::point_at(point).description = description; }

// A point the circle tool put on a line, where that line touches a circle
// through the point: the user is asked whether the line is a tangent. True
// when a tangent was written.
bool tangent_at_new_point(int p, int line) {
  // Only the circle tool asks. The first accepted tangent ends the search, so at most one sentence
  // is written.
  if (figure::tool_state.current_operation != "draw_circle") return false;
  const auto& l = figure::line_at(line);
  const auto circles = figure::point_at(p).circles_through;
  for (int i = 1; i <= circles.count; ++i) {
    const int circle = circles.at(i);
    if (!figure::valid_circle(circle) || !line_touches_circle(line, circle)) continue;
    if (!asks_yes(text(148) + figure::point_name(l.end1) + figure::point_name(l.end2) + text(149) +
                  circle_letters(circle) + text(150)))
      continue;
    statement::add_point_on_tangent_sentence(l.end1, figure::circle_at(circle).centre, first_point_of(circle), l.end2,
                                             circle, 0, p, 0, figure::table_counts.problem_rows_count);
    return true;
  }
  return false;
}

void point_on_line(int p, int line) {
  // An accepted tangent takes the place of the plain point-on-line sentence.
  if (tangent_at_new_point(p, line)) return;
  const auto& l = figure::line_at(line);
  // An end of a line holding fewer than three points is not stated, since naming_pair could not
  // find a pair without it.
  if ((p == l.end1 || p == l.end2) && l.points_on.count < 3) return;
  int u = 0, v = 0;
  naming_pair(line, p, u, v);
  statement::add_point_on_line_sentence(u, v, p, figure::table_counts.problem_rows_count);
}

void point_on_circle(int p, int circle) {
  // The given-length sub-mode at step 2 marks the row before writing it. The length is the toolbar
  // text with outer spaces cut: "  12 " becomes "12", and all spaces become "".
  if (point_line_tool(given_length_submode) && figure::tool_state.operation_step == 2) {
    statement::statement_data.sentences[figure::table_counts.problem_rows_count].kind = -6;
    std::string length = platform::caption_of("MDIForm1.Text2");
    const auto first = length.find_first_not_of(' ');
    const auto last = length.find_last_not_of(' ');
    length = first == std::string::npos ? "" : length.substr(first, last - first + 1);
    statement::add_segment_length_sentence(figure::circle_at(circle).centre, p, length, circle);
    return;
  }
  const int step = figure::tool_state.operation_step;
  // Equal segment at step 4 or 5: slots 0 to 3 take the points picked at steps 0, 1, 3 and the
  // current step. The circle goes in slot 8.
  if (point_line_tool(equal_segment_submode) && (step == 4 || step == 5)) {
    auto& sentence = start_row(-1, {picked_point(0), picked_point(1), picked_point(3), picked_point(step)});
    sentence.slots[8] = circle;
    figure::circle_at(circle).points_on.entries[1] = -1;
    lower_slots(sentence, 0, 3);
    complete_inline_row();
    return;
  }
  // Any other point on a circle: the centre, the circle's first point and p, with the circle in
  // slot 7 and p's position on it in slots 8 and 9.
  const int centre = figure::circle_at(circle).centre;
  auto& sentence = start_row(7, {centre, first_point_of(circle), p});
  sentence.slots[7] = circle;
  construct::point_position_on_circle(p, circle, sentence.slots[8], sentence.slots[9]);
  const std::string centre_name = figure::point_name(centre);
  describe(p, text(192) + centre_name + text(195));
  // The centre is described only when it is a valid point with no description yet, so an earlier
  // description is kept.
  if (figure::valid_point(centre) && figure::point_at(centre).description.empty())
    describe(centre, text(192) + centre_name + text(194));
  complete_inline_row();
}

// Each line is named by a pair without p, so the row reads a, b, c, d, p, and all five freedoms
// are lowered.
void two_lines_meet(int p, int line1, int line2) {
  int a = 0, b = 0, c = 0, d = 0;
  naming_pair(line1, p, a, b);
  naming_pair(line2, p, c, d);
  auto& sentence = start_row(9, {a, b, c, d, p});
  lower_slots(sentence, 0, 4);
  describe(p, text(148) + figure::point_name(a) + figure::point_name(b) + text(196) + figure::point_name(c) +
                  figure::point_name(d) + text(197));
  complete_inline_row();
}

void line_meets_circle(int click_class, int p, int line, int circle) {
  const int step = figure::tool_state.operation_step;
  const int row = figure::table_counts.problem_rows_count;
  // On the helper circle, the given-length sub-mode writes its own sentence from the points picked
  // at steps 2 and 0 and the typed value. Slot 13 records the circle only when the sentence is
  // written.
  if (circle == helper_circle() && point_line_tool(given_length_submode)) {
    if (statement::add_point_at_length_sentence(picked_point(2), picked_point(0), board_state.typed_value, -43, line,
                                                circle, click_class))
      statement::statement_data.sentences[row].slots[13] = circle;
    return;
  }
  if (circle == helper_circle() && point_line_tool(equal_segment_submode)) {
    // At step 5 the newest pick is copied into slot 4, so the array below always reads slot 4 for
    // the latest end.
    if (step == 5) figure::tool_picks.picked_points[4] = picked_point(5);
    const auto& l = figure::line_at(line);
    const int points[6] = {l.end1, l.end2, picked_point(4), picked_point(3), picked_point(1), picked_point(0)};
    if (statement::add_point_with_condition_sentence(points, -31, circle, click_class))
      statement::statement_data.sentences[row].slots[13] = circle;
    return;
  }
  int a = 0, b = 0;
  naming_pair(line, p, a, b);
  auto& sentence = start_row(11, {p, a, b});
  // These freedoms are lowered before the tangent question, so they stay lowered even when the row
  // is rewritten as a tangent.
  lower_slots(sentence, 0, 2);
  const auto& l = figure::line_at(line);
  const std::string question = text(148) + figure::point_name(l.end1) + figure::point_name(l.end2) + text(149) +
                               circle_letters(circle) + text(150);
  if (line_touches_circle(line, circle) && asks_yes(question)) {
    // An accepted tangent replaces the whole row, so nothing of the intersection sentence remains.
    sentence = statement::sentence_rec{};
    sentence.kind = -33;
    set_slot(sentence, 0, l.end1);
    set_slot(sentence, 1, figure::circle_at(circle).centre);
    set_slot(sentence, 2, first_point_of(circle));
    set_slot(sentence, 3, l.end2);
    sentence.slots[8] = circle;
    sentence.slots[11] = p;
    complete_inline_row();
    return;
  }
  // Of the two circle slots only slot 4, the circle's first point, has its freedom lowered here.
  set_slot(sentence, 3, figure::circle_at(circle).centre);
  set_slot(sentence, 4, first_point_of(circle));
  statement::lower_freedom(sentence.slots[4]);
  sentence.slots[10] = line;
  sentence.slots[12] = circle;
  describe(p, text(148) + figure::point_name(a) + figure::point_name(b) + text(199) +
                  figure::circle_name(figure::circle_at(circle)) + text(198));
  // For this click class the point is put on both the line and the circle. Slot 15 receives
  // another point the two share; when several are shared, the last one in the line's list wins.
  if (click_class == figure::click_line_circle) {
    int position = 0;
    figure::insert_point_on_line(p, line, position, 0);
    figure::add_point_to_circle(p, circle);
    const auto& on_line = figure::line_at(line).points_on;
    for (int i = 1; i <= on_line.count; ++i) {
      const int other = on_line.at(i);
      if (other != p && figure::circle_at(circle).points_on.contains(other)) sentence.slots[15] = other;
    }
    sentence.slots[7] = 0;
  } else {
    sentence.slots[7] = click_class == 14 ? 1 : 2;
  }
  complete_inline_row();
}

void two_circles_meet(int click_class, int p, int circle1, int circle2) {
  const int step = figure::tool_state.operation_step;
  const int row = figure::table_counts.problem_rows_count;
  // Unlike the line case, the points are passed as step 0 then step 2, and no slot is set
  // afterwards.
  if (point_line_tool(given_length_submode) && step == 2) {
    statement::add_point_at_length_sentence(picked_point(0), picked_point(2), board_state.typed_value, -42, circle1,
                                              circle2, click_class);
    return;
  }
  if (point_line_tool(equal_segment_submode) && (step == 4 || step == 5)) {
    // Only an intersection with the helper circle counts; if neither circle is the helper, nothing
    // is written.
    const int h = circle1 == helper_circle() ? circle1 : (circle2 == helper_circle() ? circle2 : 0);
    if (h == 0) return;
    const int o = h == circle1 ? circle2 : circle1;
    if (step == 5) figure::tool_picks.picked_points[4] = picked_point(5);
    const int points[6] = {figure::circle_at(o).centre, first_point_of(o), picked_point(4), picked_point(3),
                           picked_point(1), picked_point(0)};
    if (statement::add_point_with_condition_sentence(points, -30, h, click_class)) {
      statement::statement_data.sentences[row].slots[13] = h;
      statement::statement_data.sentences[row].slots[12] = o;
    }
    return;
  }
  const auto& c1 = figure::circle_at(circle1);
  const auto& c2 = figure::circle_at(circle2);
  const figure::place o1 = centre_of(circle1), o2 = centre_of(circle2);
  // Both external and internal contact count. For example, centres 100 apart with radii 60 and 38
  // differ from the sum by 2, so they touch.
  const int apart = int(std::lround(std::hypot(double(o1.x - o2.x), double(o1.y - o2.y))));
  const bool touching = std::abs(apart - (c1.radius + c2.radius)) < tangency_tolerance ||
                        std::abs(apart - std::abs(c1.radius - c2.radius)) < tangency_tolerance;
  const std::string question =
      text(151) + figure::point_name(c1.centre) + text(149) + figure::point_name(c2.centre) + text(150);
  if (touching && asks_yes(question)) {
    statement::add_tangent_circles_sentence(circle1, circle2, p, 1);
    return;
  }
  auto& sentence = start_row(13, {p, c1.centre, first_point_of(circle1), c2.centre, first_point_of(circle2)});
  // Freedoms are lowered for the first centre and the second circle's centre and first point, but
  // not for p or the first circle's first point.
  for (int slot : {1, 3, 4}) statement::lower_freedom(sentence.slots[slot]);
  sentence.slots[12] = circle1;
  sentence.slots[13] = circle2;
  // As with the line, slot 15 keeps the last point, other than p, that both circles hold.
  if (click_class == 22) {
    for (int i = 1; i <= c1.points_on.count; ++i) {
      const int other = c1.points_on.at(i);
      if (other != p && c2.points_on.contains(other)) sentence.slots[15] = other;
    }
    sentence.slots[7] = 0;
  } else {
    sentence.slots[7] = click_class == 26 ? 1 : 2;
  }
  describe(p, text(192) + figure::point_name(sentence.slots[1]) + text(200) + figure::point_name(sentence.slots[3]) +
                  text(198));
  complete_inline_row();
}

// Where a tool waits for the end of a segment on its helper circle, a point
// placed anywhere else is taken off again by the tool: it states nothing.
bool off_the_helper_circle(int click_class, int element1, int element2) {
  const int step = figure::tool_state.operation_step;
  const bool waiting = (point_line_tool(given_length_submode) && step == 2) ||
                       (point_line_tool(equal_segment_submode) && (step == 4 || step == 5));
  if (!waiting) return false;
  const int c0 = helper_circle();
  if (c0 == 0) return true;
  if (click_class == figure::click_circle) return element1 != c0;
  if (click_class >= 10 && click_class <= 21) return element2 != c0;
  if (click_class >= 22 && click_class <= 33) return element1 != c0 && element2 != c0;
  return true;
}

}  // namespace

// Returns false only when the problem table is full; every other case returns true, including
// those that write nothing.
bool from_draw_to_input(int click_class, int point, int element1, int element2) {
  // A click on an existing point, a click on nothing, or an invalid point index needs no sentence.
  if (click_class == figure::click_point || click_class == figure::click_none || !figure::valid_point(point))
    return true;
  if (click_class != figure::click_new_point && figure::table_counts.problem_rows_count >= problem_rows_capacity) {
    platform::message_box(problem_full_message);
    // Only indices within points_count are deleted, after their selection mark is taken off.
    if (point <= figure::table_counts.points_count) {
      figure::unselect_point(point);
      figure::delete_point(point, figure::show_on_board, figure::take_point_off_lines);
    }
    return false;
  }
  // This check comes before naming, so a point placed off the helper circle gets no letter.
  if (off_the_helper_circle(click_class, element1, element2)) return true;
  if (statement::give_point_name(point)) figure::paint_point_letter(point);
  // A click class outside these cases leaves the point named but writes no sentence.
  if (click_class == figure::click_line) point_on_line(point, element1);
  else if (click_class == figure::click_circle) point_on_circle(point, element1);
  else if (click_class == figure::click_two_lines) two_lines_meet(point, element1, element2);
  else if (click_class >= 10 && click_class <= 21) line_meets_circle(click_class, point, element1, element2);
  else if (click_class >= 22 && click_class <= 33) two_circles_meet(click_class, point, element1, element2);
  return true;
}

}  // namespace board
