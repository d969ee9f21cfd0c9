/*
 * Draws one sentence row of the problem by its kind. draw_condition_step first rewrites the point
 * slots under letters that have a name, so the handlers read current point numbers. draw_by_kind
 * then sends goal kinds to enter_conclusion, relation-condition kinds to draw_relation_condition,
 * and the other kinds through a switch to one handler each, passing the row and budget. Only the
 * triangle-centre and isosceles kinds can report a cancelled wait, which ends the row at once.
 * Otherwise the timer is switched off, the row counts as applied, and the input mode is settled.
 */
#include "construct/draw_sentence.h"

#include "construct/bisectors.h"
#include "construct/centres.h"
#include "construct/construction_steps.h"
#include "construct/free_points.h"
#include "construct/goals.h"
#include "construct/input_wait.h"
#include "construct/length_points.h"
#include "construct/meeting_points.h"
#include "construct/perpendiculars.h"
#include "construct/relation_conditions.h"
#include "construct/shape_conditions.h"
#include "construct/tangents.h"
#include "figure/data/tables.h"
#include "platform/timers.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Slots under capital letters name the points of those letters, as they
// stand now; every other slot keeps what the handlers stored.
void refresh_point_slots(statement::sentence_rec& sentence) {
  for (int i = 0; i < statement::sentence_slot_count; ++i) {
    const std::string name = letter_name(sentence.letters[i]);
    // A letter with an empty name leaves its slot untouched, so numbers a handler wrote there
    // survive a redraw.
    if (!name.empty()) sentence.slots[i] = figure::find_point_by_letter(name);
  }
}

// True when a wait of a handler that reports cancels was cancelled.
bool draw_by_kind(int row, int budget, int kind) {
  // Goal and relation-condition kinds are tested before the switch and never reach it.
  if (is_goal_kind(kind)) {
    enter_conclusion(row);
    return false;
  }
  if (is_relation_condition(kind)) {
    draw_relation_condition(row, budget);
    return false;
  }
  // A kind with no case, such as 12 or 17, draws nothing yet still returns false, so the row is
  // counted as applied.
  switch (kind) {
    case 0: draw_free_points(row, budget); break;
    case 1: draw_point_on_line(row, budget); break;
    case 2:
    case 3: draw_parallel_or_perpendicular(row, budget); break;
    case 4: draw_point_on_perpendicular_bisector(row, budget); break;
    case 5:
    case 15: draw_midpoint_or_diameter_circle(row, budget); break;
    case 6: draw_ratio_point(row, budget); break;
    case 7: draw_point_on_circle(row, budget); break;
    case 8: draw_circle_through_three_points(row, budget); break;
    case 9: draw_intersection_of_lines(row, budget); break;
    case 10:
    case 16: draw_parallel_or_perpendicular_meets_circle(row, budget); break;
    case 11: draw_line_circle_intersection(row, budget); break;
    case 13: draw_circle_circle_intersection(row, budget); break;
    case 14: draw_foot_of_perpendicular(row, budget); break;
    case 18:
    case 19:
    case 20:
    case 21: return draw_triangle_centre(row, budget);
    case -21: draw_right_triangle_condition(row, budget); break;
    case -20: draw_any_triangle_condition(row, budget); break;
    case -48:
    case -47: draw_triangle_measure_condition(row, budget); break;
    case -19: draw_any_quadrilateral_condition(row, budget); break;
    case -46:
    case -45: draw_quadrilateral_measure_condition(row, budget); break;
    case -18:
    // A negative result from the isosceles handler is taken as a cancelled wait.
    case -17: return draw_isosceles_triangle_condition(row, budget) < 0;
    case -16:
    case -12:
    case -9:
    case -8: draw_regular_polygon_condition(row, budget); break;
    case -15: draw_trapezoid_condition(row, budget); break;
    case -14:
    case -13:
    case -11:
    case -10: draw_special_quadrilateral_condition(row, budget); break;
    case -31: draw_equal_length_point_on_line(row, budget); break;
    case -43: draw_given_length_point_on_line(row, budget); break;
    case -22:
    case -23: draw_line_through_point_meets_line(row, budget); break;
    case -33: draw_tangent_from_point(row, budget); break;
    case -50: draw_bisector_condition(row, budget); break;
    case -51: draw_bisector_meets_line(row, budget); break;
    case -52: draw_bisector_meets_circle(row, budget); break;
    default: break;
  }
  return false;
}

}  // namespace

void draw_condition_step(int row, int budget) {
  if (!statement::is_sentence_row(row)) return;
  auto& sentence = statement::statement_data.sentences[row];
  refresh_point_slots(sentence);
  // A cancelled wait skips the timer, the count and the mode below.
  if (draw_by_kind(row, budget, sentence.kind)) return;
  platform::set_timer_enabled("MDIForm1.Timer1", false);
  // Counting is by rows from 0, so drawing row 4 makes five rows applied.
  figure::table_counts.applied_sentences_count = row + 1;
  // A new sentence stops the replay of the rows that follow; the statement
  // entry reads that from the mode this row leaves.
  if (statement::entry.input_mode != mode_new_sentence) statement::entry.input_mode = mode_idle;
}

}  // namespace construct
