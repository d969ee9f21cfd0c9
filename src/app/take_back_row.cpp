#include "app/take_back_row.h"

#include <algorithm>

#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/tables/sorted_tables.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

namespace app {

namespace {

constexpr int tangent_circles_kind = 12;

// A conclusion that asks for the value of an expression is an equation
// stored with its conclusion's number; conclusions first..last go, and
// their equations leave the facts, the newest first.
void drop_asked_value_equations(int first, int last) {
  const auto& goals = facts::goal_registry;
  for (int conclusion = first; conclusion <= last; ++conclusion) {
    const int goal = conclusion - 1;
    if (goal < 0 || goal >= facts::goal_capacity) continue;
    if (goals.conclusion_kinds[goal] != facts::kind_equations || !goals.conclusion_equations[goal].empty()) continue;
    for (int e = figure::table_counts.equations_count; e >= 1; --e) {
      const facts::fact_tail_rec& tail = facts::equations_table::kind.tail(e);
      if (tail.conclusion_number == conclusion && tail.status != facts::status_deleted)
        facts::delete_fact_from_indexes(facts::index_selector::equations, e, facts::keep_record::no);
    }
  }
}

void delete_points_down_to(int from, int to) {
  for (int point = from; point >= to; --point)
    figure::delete_point(point, figure::show_on_board, figure::take_point_off_lines);
}

// Newest first, so that no circle or line left moves to another number.
void delete_circles_down_to(int from, int to) {
  for (int circle = from; circle >= to; --circle) figure::delete_circle(circle);
}

void delete_lines_down_to(int from, int to) {
  for (int line = from; line >= to; --line) {
    if (!figure::valid_line(line)) continue;
    // A line between points that stay is still on the board.
    figure::line_layer_rec& record = figure::line_at(line);
    if (record.line_kind == figure::line_kind_on && record.points_on.count >= 2)
      figure::paint_line_record(figure::board(), record, figure::figure_line_mode, 0);
    figure::delete_line_record(line);
  }
}

// Relation lines from..to leave the board and the table, the newest first;
// each needs its points still in place to be erased.
void delete_relation_lines_down_to(int from, int to) {
  for (int r = from; r >= to; --r) {
    if (!figure::valid_relation_line(r)) continue;
    figure::line_layer_rec& relation = figure::relation_line_at(r);
    figure::paint_line_record(figure::board(), relation, figure::relation_line_mode, 0);
    int pos_a = 0, pos_b = 0;
    const int line = figure::search_line_with_two_points(relation.defining_points[0], relation.defining_points[1],
                                                         pos_a, pos_b, 0);
    if (line > 0) {
      // A relation line copied from a figure line on the board took that
      // line off and left it hidden, which painting skips: it becomes a
      // shown line again first.
      figure::line_layer_rec& shown = figure::line_at(line);
      if (relation.line_kind == figure::line_kind_on && shown.line_kind == figure::line_kind_hidden)
        shown.line_kind = figure::line_kind_off;
      figure::paint_line_record(figure::board(), shown, figure::figure_line_mode, 0);
    }
    relation = figure::blank_line_layer;
  }
  auto& count = figure::table_counts.relation_lines_count;
  if (count == from && to >= 1) {
    count = to - 1;
    figure::figure_data.relation_lines.resize(static_cast<std::size_t>(count) + 1);
  }
}

// The row's line leaves the problem window. An auxiliary condition shares
// the solution's header with the one before it, which is drawn again.
void erase_last_row_line(int row) {
  platform::canvas& picture = statement::problem_picture();
  statement::draw_sentences(picture, statement::draw_erase, row, 0, 0, 0);
  const int first = statement::statement_data.first_conclusion_row;
  const int before = row - 1;
  if (first > 0 && first < before && statement::display_row(before).row_kind == statement::row_condition)
    statement::draw_sentences(picture, statement::draw_normal, before, 0, 0, 0);
}

// Row n - 1 leaves the statement: the row count, its text and its letters.
void remove_last_row(int n) {
  figure::table_counts.problem_rows_count = n - 1;
  erase_last_row_line(n - 1);
  auto& row = statement::statement_data.sentences[n - 1];
  row.letters = statement::sentence_rec::blank_letters();
  row.slots = {};
}

// The conclusions the row added go; the header goes with the first one.
void take_back_conclusions(const statement::undo_mark_rec& mark, const statement::undo_mark_rec& before) {
  auto& conclusions = figure::table_counts.conclusions_count;
  if (conclusions > 0) {
    drop_asked_value_equations(before.conclusions_count + 1, mark.conclusions_count);
    figure::table_counts.applied_sentences_count -= 1;
    if (before.conclusions_count == 0) statement::erase_conclusion_header();
  }
  conclusions = before.conclusions_count;
}

// Two touching circles: their row goes with the points from the newer of
// the second centre and the touching point on, and the row goes once,
// whether deleting a point took it already or not.
void take_back_touching_circles(int n, const statement::sentence_rec& row, int newest_point) {
  delete_points_down_to(newest_point, std::max({row.slots[2], row.slots[4], 1}));
  if (figure::table_counts.problem_rows_count == n && statement::statement_data.sentences[n - 1].kind == tangent_circles_kind)
    remove_last_row(n);
}

}  // namespace

void take_back_last_row(int n) {
  auto& st = statement::statement_data;
  const statement::undo_mark_rec mark = st.undo_marks[n];
  const statement::undo_mark_rec before = st.undo_marks[n - 1];
  const statement::sentence_rec row = st.sentences[n - 1];
  if (row.kind == tangent_circles_kind && before.points_count < mark.points_count) {
    take_back_touching_circles(n, row, mark.points_count);
  } else {
    delete_relation_lines_down_to(mark.relation_lines_count, before.relation_lines_count + 1);
    // A circle goes before its centre: a centre with three points on its
    // circle is not deleted otherwise.
    delete_circles_down_to(mark.circles_count, before.circles_count + 1);
    // The row names the points it made, so deleting them may take it.
    delete_points_down_to(mark.points_count, before.points_count + 1);
    delete_lines_down_to(mark.lines_count, before.lines_count + 1);
    if (figure::table_counts.problem_rows_count == n) remove_last_row(n);
  }
  take_back_conclusions(mark, before);

  // A row taken back leaves no applied row beyond the statement: the next
  // row typed in its place is drawn when it is complete.
  auto& counts = figure::table_counts;
  counts.applied_sentences_count = std::min(counts.applied_sentences_count, counts.problem_rows_count);
  counts.statement_rows_count = std::min(counts.statement_rows_count, counts.problem_rows_count);
}

}  // namespace app
