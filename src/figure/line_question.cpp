#include "figure/line_question.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "facts/data/prover_state.h"
#include "figure/data/tool_state.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_order.h"
#include "figure/line_question_steps.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/dialogs.h"
#include "resources/string_table.h"

namespace figure {

namespace {

constexpr int highlight_colour = 9;
constexpr int near_line = 6;     // pixels from the segment that still count as on it
constexpr int near_meeting = 7;  // pixels within which an end takes a meeting point

// The lines the question itself makes (a-X, b-X) are made by the same
// routine that asks; they must not ask again while a question is handled.
bool asking = false;

bool between_on_segment(int a, int b, int x) {
  const place at = place_of(x);
  int fx = 0, fy = 0;
  float t = 0;
  return foot_on_segment(place_of(a), place_of(b), at.x, at.y, fx, fy, t, near_line) &&
         compare_points_on_line(x, b, a, b) == 1 && compare_points_on_line(a, x, a, b) == 1;
}

void paint_highlight(int a, int b) {
  paint_line_styled(board(), palette(highlight_colour), style_plain, place_of(a), place_of(b), 0);
}

// Moves a point on the board: it and the painted lines through it (but the
// ones in `keep`, which are off the board) are taken off and put on again.
void move_point(int point, place to, std::initializer_list<int> keep) {
  std::vector<int> repainted;
  const auto& through = point_at(point).lines_through;
  for (int i = 1; i <= through.count; ++i) {
    const int line = through.at(i);
    if (std::find(keep.begin(), keep.end(), line) != keep.end() || !valid_line(line)) continue;
    if (line_at(line).line_kind == line_kind_on) repainted.push_back(line);
  }
  for (int line : repainted) paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
  paint_point(board(), point_at(point));
  point_at(point).x = to.x;
  point_at(point).y = to.y;
  paint_point(board(), point_at(point));
  for (int line : repainted) paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
}

int slots_used(const std::array<int, 2>& slots) {
  return int(std::count_if(slots.begin(), slots.end(), [](int v) { return v != 0; }));
}

// Two points of `line` other than `point` where possible, as the sentences
// name a line through one of its points.
void line_points_apart_from(int line, int point, int& u, int& v) {
  const auto& l = line_at(line);
  const auto& list = l.points_on;
  u = l.end1;
  v = l.end2;
  if (list.count < 3) return;
  if (point == l.end1) {
    u = list.at(2);
  } else if (point == l.end2) {
    v = list.at(list.count - 1);
  }
}

// With no free end and the first end on a line or a circle: the end that is
// on exactly one line (or circle) goes to where the line through X and the
// other end meets it.
void settle_end_on_curve(int a, int b, int x, int line, int taken_off1, int taken_off2) {
  const int end = point_at(b).freedom == freedom_on_curve && a < b ? b : a;
  const int other = end == a ? b : a;
  const auto& e = point_at(end);
  const int on_lines = slots_used(e.defining_lines);
  const int on_circles = slots_used(e.defining_circles);
  if (on_lines == 1 && on_circles == 0) {
    const int carrier = e.defining_lines[0] != 0 ? e.defining_lines[0] : e.defining_lines[1];
    if (!valid_line(carrier)) return;
    int u = 0, v = 0;
    line_points_apart_from(carrier, end, u, v);
    place meet;
    if (intersect_two_lines(place_of(x), place_of(other), place_of(u), place_of(v), meet.x, meet.y))
      move_point(end, meet, {line, taken_off1, taken_off2});
    line_question_steps.add_five_point_sentence(x, other, u, v, end);
    return;
  }
  if (on_circles == 1 && on_lines == 0) {
    const int circle = e.defining_circles[0] != 0 ? e.defining_circles[0] : e.defining_circles[1];
    if (!valid_circle(circle)) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (intersect_line_circle_points(place_of(x), place_of(other), circle_at(circle), x1, y1, x2, y2) == 1) {
      const place now = place_of(end);
      const auto near = [&now](int px, int py) {
        return std::abs(px - now.x) < near_meeting && std::abs(py - now.y) < near_meeting;
      };
      if (near(x1, y1))
        move_point(end, {x1, y1}, {line, taken_off1, taken_off2});
      else if (near(x2, y2))
        move_point(end, {x2, y2}, {line, taken_off1, taken_off2});
    }
    line_question_steps.add_line_circle_sentence(x, other, circle, end);
  }
}

// X now lies on the new line a-b: one end moves so that the three points
// lie exactly on one line, and a sentence says why.
void settle_ends(int a, int b, int x, int line, int taken_off1, int taken_off2) {
  const bool a_free = point_at(a).freedom == freedom_free;
  const bool b_free = point_at(b).freedom == freedom_free;
  paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
  if (a_free || b_free) {
    const int moved = a_free && b_free ? std::max(a, b) : (a_free ? a : b);
    const int other = moved == a ? b : a;
    place foot;
    if (foot_of_perpendicular_xy(place_of(moved), place_of(x), place_of(other), foot))
      move_point(moved, foot, {line, taken_off1, taken_off2});
    line_question_steps.add_point_on_line_sentence(x, other, moved, figure::table_counts.problem_rows_count);
  } else if (point_at(a).freedom == freedom_on_curve) {
    settle_end_on_curve(a, b, x, line, taken_off1, taken_off2);
  }
  paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
}

struct asking_scope {
  asking_scope() { asking = true; }
  ~asking_scope() { asking = false; }
};

}  // namespace

void ask_about_point_on_new_line(int a, int b, int line) {
  if (asking || facts::state.prover_phase != 0) return;
  if (tool_state.current_operation != "draw_point_and_line") return;
  if (!valid_line(line) || !valid_point(a) || !valid_point(b)) return;
  if (point_at(a).freedom == freedom_constructed && point_at(b).freedom == freedom_constructed) return;
  const asking_scope scope;

  for (int x = 1; x <= table_counts.points_count; ++x) {
    if (x == a || x == b || point_at(x).drawn == 0 || !between_on_segment(a, b, x)) continue;
    paint_highlight(a, b);
    const std::string question = resources::string_text(186) + point_at(x).name + resources::string_text(1221) +
                                 point_at(a).name + point_at(b).name + resources::string_text(1222);
    if (platform::message_box(question, platform::box_buttons::yes_no) != platform::box_reply::yes) {
      paint_highlight(a, b);
      continue;
    }
    int pa = 0, pb = 0;
    const int a_x = line_of_two_points(a, x, pa, pb);
    const int b_x = line_of_two_points(b, x, pa, pb);
    if (a_x == b_x) {
      // The three points already share a line; the highlight must not stay.
      paint_highlight(a, b);
      return;
    }
    for (int shown : {a_x, b_x})
      if (valid_line(shown) && line_at(shown).line_kind != line_kind_prover)
        paint_line_record(board(), line_at(shown), figure_line_mode, live_layer);
    paint_highlight(a, b);
    int position = 0;
    if (!insert_point_on_line(x, line, position, tables_only)) return;
    settle_ends(a, b, x, line, a_x, b_x);
    return;
  }
}

}  // namespace figure
