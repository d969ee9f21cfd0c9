/*
 * Puts a packed problem record back into the statement and figure tables and shows it as a new
 * problem. unpack_problem_record copies the sentence rows first, then points, lines, circles and
 * relation lines, each limited to its packed capacity. load_example resets everything through
 * initial_all before unpacking, so the appended records start from empty tables. It then composes
 * and redraws the sentence texts, gives lines their own indexes, recomputes exact places and
 * repaints the board.
 */
#include "app/replay.h"

#include <algorithm>

#include "app/reset.h"
#include "construct/move_figure.h"
#include "construct/recompute.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "platform/ui.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

// Sentence kinds up to this code are shown as condition rows; higher codes take their row kind
// from row_kind_of_code.
constexpr int last_condition_code = 22;

// Points go into slots 1 to count by the same number they have in the record. drawn is reduced to
// 0 or 1, so a stored 5 reads as 1.
void unpack_points(const statement::problem_rec& record) {
  const int count = std::min(record.points_count, statement::packed_points_capacity);
  for (int p = 1; p <= count; ++p) {
    const statement::point_head_rec& head = record.points[p];
    figure::point_layer_rec& point = figure::point_at(p);
    point.name = head.name;
    point.x = head.x;
    point.y = head.y;
    point.changed = head.changed;
    point.drawn = head.drawn != 0 ? 1 : 0;
  }
  figure::table_counts.points_count = count;
}

void put_line_head(figure::line_layer_rec& line, const statement::line_head_rec& head) {
  line.end1 = head.end1;
  line.end2 = head.end2;
  line.points_on = head.points_on;
  line.arrow = head.arrow;
  line.colour = head.colour;
  line.line_kind = head.line_kind;
  line.spare_byte = head.spare_byte;
}

// Both layers of each appended line are blanked first, so a rejected head leaves a blank line. For
// example, a head with end1 = end2 = 3 still adds a line, which keeps the number of appended lines
// equal to the record's count.
void unpack_lines(const statement::problem_rec& record) {
  const int count = std::min(record.lines_count, statement::packed_lines_capacity);
  for (int l = 1; l <= count; ++l) {
    const int line = figure::append_line_record();
    figure::line_at(line, 1) = figure::blank_line_layer;
    figure::line_at(line) = figure::blank_line_layer;
    const statement::line_head_rec& head = record.lines[l];
    // A head without two distinct ends stays a blank line that still counts.
    if (head.end1 > 0 && head.end2 > 0 && head.end1 != head.end2)
      put_line_head(figure::line_at(line), head);
  }
}

// Only layer 1 is blanked; the current layer takes the packed circle whole.
void unpack_circles(const statement::problem_rec& record) {
  const int count = std::min(record.circles_count, statement::packed_circles_capacity);
  for (int c = 1; c <= count; ++c) {
    const int circle = figure::append_circle_record();
    figure::circle_at(circle, 1) = figure::blank_circle_layer;
    figure::circle_at(circle) = record.circles[c];
  }
}

// Unlike ordinary lines, every relation line head is copied without checking its ends.
void unpack_relation_lines(const statement::problem_rec& record) {
  const int count = std::min(record.relation_lines_count, statement::packed_relation_lines_capacity);
  for (int r = 1; r <= count; ++r) {
    const int line = figure::append_relation_line();
    figure::relation_line_at(line, 1) = figure::blank_line_layer;
    figure::relation_line_at(line) = figure::blank_line_layer;
    put_line_head(figure::relation_line_at(line), record.relation_lines[r]);
  }
}

}  // namespace

void unpack_problem_record(const statement::problem_rec& record) {
  // Clamping at both ends makes a negative count give no rows and an oversized count stop at
  // capacity. Sentence rows are stored from index 0, while figure records start at 1.
  const int rows = std::clamp(record.sentences_count, 0, statement::packed_sentences_capacity);
  figure::table_counts.problem_rows_count = rows;
  for (int row = 0; row < rows; ++row) {
    statement::statement_data.sentences[row] = record.sentences[row];
    const int kind = record.sentences[row].kind;
    statement::display_row(row).row_kind = kind <= last_condition_code ? statement::row_condition : statement::row_kind_of_code(kind);
  }
  unpack_points(record);
  unpack_lines(record);
  unpack_circles(record);
  unpack_relation_lines(record);
}

void load_example(const statement::problem_rec& record) {
  // The information window is hidden before the reset so it does not show facts of the old
  // problem.
  platform::set_visible("inform", false);
  initial_all();
  unpack_problem_record(record);
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) {
    // Rows of kind 0 go through free_points_sentence_text before their text is composed from the
    // stored data.
    if (statement::statement_data.sentences[row].kind == 0) statement::free_points_sentence_text(row);
    statement::compose_sentence_text(row, statement::compose_stored);
  }
  // Rows 0 to count-1 are redrawn, and only when at least one row exists.
  if (figure::table_counts.problem_rows_count > 0)
    statement::redraw_sentences(statement::problem_picture(), statement::draw_normal, 0, figure::table_counts.problem_rows_count - 1, -1, 0);
  platform::set_visible("exam_form", false);
  platform::set_visible("Draw_form", true);
  for (int line = 1; line <= figure::table_counts.lines_count; ++line)
    if (figure::line_at(line).own_index == 0) figure::line_at(line).own_index = line;
  // Exact places are recomputed before the redraw, so the board paints the unpacked figure at
  // those places.
  construct::recompute_exact_places();
  construct::redraw_whole_figure(figure::board());
  statement::entry.entry_mode = 1;
}

}  // namespace app
