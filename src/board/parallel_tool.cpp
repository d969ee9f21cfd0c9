/*
 * A state machine on operation_step serves both the parallel/perpendicular tool and the
 * perpendicular-bisector tool ("verti_midpoint"). Step 0 takes P0. A press at step 1, or a drag at
 * step 2 released away from P0, takes P2 and fixes the reference line P0P2 as picked_line(0). The
 * parallel tool then takes P3 at step 3. The bisector tool instead uses the midpoint of P0P2 as P3
 * and only needs a perpendicular. Candidate lines through P3 are kept in picked_line(1) and (2),
 * with any helper points in pick slots 6 and 7. At step 4 a press places P4, and the kind of click
 * decides which end_* function states the act; step 5 holds a refused press until its release.
 */
#include "board/parallel_tool.h"

#include <cstdlib>
#include <string>

#include "board/board_state.h"
#include "board/placement.h"
#include "construct/construction_steps.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/construction_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

constexpr int click_pixels = 3;  // a drag released this close to its start is a click
constexpr int parallel_row_kind = 2;
constexpr int perpendicular_row_kind = 3;
constexpr int parallel_meets_circle_kind = 10;
constexpr int perpendicular_meets_circle_kind = 16;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_line(int k) { return figure::tool_picks.picked_lines[k]; }
bool bisector_tool() { return figure::tool_state.current_operation == "verti_midpoint"; }
void hint(int number) { platform::set_status(1, number == 0 ? "" : resources::string_text(number)); }
int row() { return figure::table_counts.problem_rows_count; }

// erase_band paints the band a second time to take it away, so this flag must track whether the
// band is on screen.
bool band_on = false;

void erase_band() {
  if (band_on) paint_band(pick(0));
  band_on = false;
}

bool stands_parallel(int line, int reference) {
  int record = 0;
  // The relation counts as known when the line's own list holds the reference, or when the facts
  // report -1.
  return figure::line_at(line).parallels.contains(reference) || facts::lines_known_parallel(line, reference, record) == -1;
}
bool stands_perpendicular(int line, int reference) {
  int record = 0;
  return figure::line_at(line).perpendiculars.contains(reference) ||
         facts::lines_known_perpendicular(line, reference, record) == -1;
}

// The line through `through` in the wanted relation to the reference line:
// one the figure has, or a helper line towards a helper point (kept in
// `helper_slot`) at the given offset.
int candidate(int through, bool parallel, figure::place offset, int helper_slot) {
  const int reference = picked_line(0);
  const auto lines = figure::point_at(through).lines_through;
  // A line through the point that already stands in the relation is taken as it is, and no helper
  // is made.
  for (int i = 1; i <= lines.count; ++i) {
    const int line = lines.at(i);
    if (line == reference || !figure::valid_line(line)) continue;
    if (parallel ? stands_parallel(line, reference) : stands_perpendicular(line, reference)) return line;
  }
  const figure::place at = figure::place_of(through);
  // Otherwise a helper point at through+offset is stored in the helper slot, and a helper line is
  // drawn to it.
  pick(helper_slot) = construct::new_helper_point({at.x + offset.x, at.y + offset.y});
  return construct::helper_line(through, pick(helper_slot));
}

figure::place parallel_offset() {
  const figure::place a = figure::place_of(pick(0)), b = figure::place_of(pick(2));
  // The vector from P2 to P0. For example, P0 (10,0) and P2 (0,0) give (10,0).
  return {a.x - b.x, a.y - b.y};
}
figure::place perpendicular_offset() {
  const figure::place a = figure::place_of(pick(0)), b = figure::place_of(pick(2));
  // The same vector turned a quarter turn, so (10,0) becomes (0,-10); its dot product with the
  // parallel offset is 0.
  return {a.y - b.y, b.x - a.x};
}

// The reference segment P0P2 stands: the parallel tool waits for the point
// to draw through, the bisector tool goes on from the midpoint.
void reference_fixed() {
  int pa = 0, pb = 0;
  picked_line(0) = figure::draw_line_between_points(pick(0), pick(2), pa, pb, 1, -1, 0);
  if (!bisector_tool()) {
    hint(126);
    step() = 3;
    return;
  }
  hint(127);
  int pos_a = 0, pos_m = 0, pos_b = 0, line = 0, record = 0;
  // An existing midpoint is used when the facts know one. Otherwise a new point is made at the
  // rounded average, e.g. (5,2) for P0 (10,0) and P2 (0,4), and it is named, painted and put on
  // the reference line.
  int m = facts::find_midpoint(pick(0), 0, pick(2), pos_a, pos_m, pos_b, line, record);
  if (m == 0) {
    const figure::place a = figure::place_of(pick(0)), b = figure::place_of(pick(2));
    m = figure::new_point_at({figure::round_even((a.x + b.x) / 2.0), figure::round_even((a.y + b.y) / 2.0)},
                             figure::freedom_constructed);
    // When no point can be made, step stays unchanged.
    if (m == 0) return;
    figure::point_at(m).drawn = 1;
    statement::give_point_name(m);
    figure::paint_point(figure::board(), figure::point_at(m));
    int position = 0;
    if (figure::valid_line(picked_line(0))) figure::insert_point_on_line(m, picked_line(0), position, 0);
    figure::select_point(figure::board(), m, 0);
  }
  pick(3) = m;
  picked_line(2) = candidate(m, false, perpendicular_offset(), 7);
  step() = 4;
}

void show_line(int line) {
  if (!figure::valid_line(line)) return;
  auto& l = figure::line_at(line);
  if (l.line_kind == figure::line_kind_on) return;
  l.line_kind = figure::line_kind_off;
  figure::paint_line_record(figure::board(), l, 1, 0);
}

void delete_helpers() {
  // Slots 6 and 7 hold the helper points for the parallel and perpendicular candidates. Each is
  // removed from the tables and from its lines, and then zeroed.
  for (int slot : {6, 7}) {
    if (pick(slot) != 0) figure::delete_point(pick(slot), figure::tables_only, figure::take_point_off_lines);
    pick(slot) = 0;
  }
}

// The act ends with the line through P3 and P4: the other helper goes and
// the line taken is a line of the figure.
void close_act(int line) {
  figure::unselect_point(pick(3));
  if (statement::give_point_name(pick(4))) figure::paint_point_letter(pick(4));
  delete_helpers();
  show_line(line);
}

void end_on_line(int p4, int line) {
  // Checking line != 0 keeps an unset candidate from matching P4's line.
  const bool parallel = line == picked_line(1) && line != 0;
  const bool perpendicular = line == picked_line(2) && line != 0;
  if (!parallel && !perpendicular) {
    // P4 is not on either candidate, so a P4 made by this press is discarded and nothing is
    // stated.
    discard_if_made(p4);
    delete_helpers();
    return;
  }
  // An empty helper slot means the candidate was a line the figure already had.
  const bool helper = pick(parallel ? 6 : 7) != 0;
  if (!helper) {
    // A line the figure had: the point lies on it and nothing new is stated.
    delete_helpers();
    figure::unselect_point(pick(3));
    return;
  }
  close_act(line);
  if (bisector_tool()) {
    statement::add_point_on_perpendicular_bisector_sentence(pick(0), pick(2), p4, pick(3), line);
    return;
  }
  statement::statement_data.sentences[row()].kind = parallel ? parallel_row_kind : perpendicular_row_kind;
  statement::add_line_through_point_sentence(pick(3), pick(0), pick(2), p4);
}

void end_on_crossing(int p4, int e1, int e2) {
  const int parallel = picked_line(1), perpendicular = picked_line(2), reference = picked_line(0);
  int pp = 0, pq = 0;
  // The parallel candidate is checked before the perpendicular one, and the other line of the
  // crossing goes into the sentence.
  if (parallel != 0 && (e1 == parallel || e2 == parallel)) {
    close_act(parallel);
    statement::add_parallel_or_perpendicular_sentence(pick(3), pick(0), pick(2), e1 == parallel ? e2 : e1, p4, row(),
                                                      -22);
    return;
  }
  if (perpendicular == 0 || (e1 != perpendicular && e2 != perpendicular)) {
    discard_if_made(p4);
    delete_helpers();
    return;
  }
  const int other = e1 == perpendicular ? e2 : e1;
  // When P4's second line is the perpendicular, the segment P3P4 is drawn before the act closes.
  if (e2 == perpendicular) figure::draw_line_between_points(pick(3), p4, pp, pq, 1, -1, 0);
  close_act(perpendicular);
  // A perpendicular that meets the reference line itself makes P4 the foot of the perpendicular.
  if (other == reference) {
    statement::add_foot_of_perpendicular_sentence(pick(3), pick(0), pick(2), p4);
  } else if (!bisector_tool()) {
    statement::add_parallel_or_perpendicular_sentence(pick(3), pick(0), pick(2), other, p4, row(), -23);
  } else {
    const auto& l = figure::line_at(other);
    const int points[5] = {pick(0), pick(2), l.end1, l.end2, p4};
    statement::add_perpendicular_bisector_meets_line_sentence(points, pick(3), perpendicular);
  }
}

void end_on_circle(int p4, int line, int circle, int code) {
  const bool parallel = line == picked_line(1) && line != 0;
  const bool perpendicular = line == picked_line(2) && line != 0;
  if (!parallel && !perpendicular) {
    discard_if_made(p4);
    delete_helpers();
    return;
  }
  // The current row's kind and slot 9 are filled before the sentence functions add to that row.
  auto& sentence = statement::statement_data.sentences[row()];
  sentence.kind = parallel ? parallel_meets_circle_kind : perpendicular_meets_circle_kind;
  sentence.slots[9] = circle;
  close_act(line);
  int pp = 0, pq = 0;
  figure::draw_line_between_points(pick(3), p4, pp, pq, 1, -1, 0);
  const auto& c = figure::circle_at(circle);
  const int first = c.points_on.first();
  if (bisector_tool()) {
    const int points[5] = {pick(0), pick(2), c.centre, first, p4};
    statement::add_perpendicular_bisector_meets_circle_sentence(points, pick(3), circle, code);
    return;
  }
  const int points[6] = {pick(3), pick(0), pick(2), c.centre, first, p4};
  statement::add_construction_sentence(points, circle, code);
}

void end_press(int x, int y) {
  const int p4 = place_pick(4, x, y, false);
  if (p4 == 0) return;
  const int cls = board_state.click_class;
  const int e1 = board_state.click_element1, e2 = board_state.click_element2;
  // Only a line, a crossing of two lines, or classes 10..21 are accepted. The circle cases pass
  // the class on as `code`.
  const bool accepted = cls == figure::click_line || cls == figure::click_two_lines || (cls >= 10 && cls <= 21);
  if (!accepted) {
    discard_if_made(p4);
    // Step 5 makes the coming release return the tool to step 4, so the next press places P4
    // again.
    step() = 5;
    return;
  }
  for (int k : {0, 1})
    if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
  if (cls == figure::click_line) end_on_line(p4, e1);
  else if (cls == figure::click_two_lines) end_on_crossing(p4, e1, e2);
  else end_on_circle(p4, e1, e2, cls);
  figure::unselect_point(pick(3));
  figure::clear_selection();
  hint(0);
}

}  // namespace

void parallel_press(int x, int y) {
  const int at_step = step();
  // Step 2 belongs to the drag and step 5 to a refused press, so presses at those steps are
  // ignored.
  if (at_step == 4) return end_press(x, y);
  if (at_step != 0 && at_step != 1 && at_step != 3) return;
  const int p = place_pick(at_step, x, y, false);
  if (p == 0) return;
  report_pick(p);
  figure::select_point(figure::board(), p, 0);
  if (at_step == 0) {
    step() = 1;
    return;
  }
  if (at_step == 1) {
    // A second press on P0 is ignored, because P0 and P2 must differ.
    if (p == pick(0)) return;
    pick(2) = p;
    figure::unselect_point(pick(0));
    figure::unselect_point(p);
    reference_fixed();
    return;
  }
  hint(128);
  // The parallel tool keeps both candidates through P3, and P4's place later chooses which one is
  // drawn.
  picked_line(1) = candidate(p, true, parallel_offset(), 6);
  picked_line(2) = candidate(p, false, perpendicular_offset(), 7);
  step() = 4;
}

void parallel_drag(int x, int y) {
  // The first drag after P0 starts the rubber band from P0 and moves to step 2. Later drags at
  // step 2 only move it.
  if (step() == 1 && pick(0) != 0) {
    board_state.mouse_x = x;
    board_state.mouse_y = y;
    paint_band(pick(0));
    band_on = true;
    step() = 2;
  } else if (step() == 2 && band_on) {
    move_band(pick(0), x, y);
  }
}

void parallel_release(int x, int y) {
  // This is the release that follows a press refused by end_press.
  if (step() == 5) {
    step() = 4;
    return;
  }
  if (step() != 2) return;
  erase_band();
  // A release within click_pixels of P0 counts as a click, so the next press takes P2.
  if (!beyond(pick(0), x, y, click_pixels)) {
    step() = 1;
    return;
  }
  const int p2 = place_pick(2, x, y, false);
  // Released on P0 itself: a segment of no length, so the second end is
  // still awaited.
  if (p2 == 0 || p2 == pick(0)) {
    step() = 1;
    return;
  }
  report_pick(p2);
  figure::unselect_point(pick(0));
  reference_fixed();
}

}  // namespace board
