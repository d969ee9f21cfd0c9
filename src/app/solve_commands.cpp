#include "app/solve_commands.h"

#include <algorithm>

#include "app/reset.h"
#include "app/solve_run.h"
#include "app/toolbar.h"
#include "board/renaming.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/tables/sorted_tables.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/packed_problem.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

constexpr int proof_display_whole = 1;
constexpr int proof_display_steps = 2;
constexpr int no_conclusion_text = 712;  // "未输入问题的结论！"
constexpr int tangent_circles_kind = 12;

bool conclusion_entered() { return figure::table_counts.conclusions_count > 0; }

// What every way of solving does before the solve driver takes over, with
// the proof shown whole (0) or a line per Enter key (1).
void prepare_display(int step_by_step) {
  statement::entry.input_mode = statement::mode_solving;
  // The segments the prover asked to show may have been drawn over.
  figure::paint_registered_point_pairs(figure::board());
  statement::entry.entry_mode = 0;
  statement::solving.step_by_step_display = step_by_step;
}

// False when there is nothing to solve.
bool prepare_solving() {
  // A multiple-choice problem is answered choice by choice by the prover.
  if (statement::solving.choice_problem == 1) return false;
  if (!conclusion_entered()) return false;
  prepare_display(0);
  return true;
}

void choose_display(const char* checked, const char* unchecked, int mode) {
  platform::set_checked(checked, true);
  platform::set_checked(unchecked, false);
  platform::set_enabled("re_name", false);
  statement::statement_data.proof_display_mode = mode;
}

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

// Takes the last row off the statement: the row count, its text and the
// relation lines and conclusions it made.
void remove_last_row(int n) {
  auto& st = statement::statement_data;
  const auto& mark = st.undo_marks[n];
  const auto& before = st.undo_marks[n - 1];
  figure::table_counts.problem_rows_count = n - 1;
  erase_last_row_line(n - 1);
  auto& row = st.sentences[n - 1];
  row.letters = statement::sentence_rec::blank_letters();
  row.slots = {};

  for (int r = mark.relation_lines_count; r > before.relation_lines_count; --r) {
    if (!figure::valid_relation_line(r)) continue;
    figure::line_layer_rec& relation = figure::relation_line_at(r);
    figure::paint_line_record(figure::board(), relation, 2, 0);
    int pos_a = 0, pos_b = 0;
    const int line = figure::search_line_with_two_points(
        relation.defining_points[0], relation.defining_points[1], pos_a, pos_b, 0);
    if (line > 0) {
      // A relation line copied from a figure line on the board took that
      // line off and left it hidden, which painting skips: it becomes a
      // shown line again first.
      figure::line_layer_rec& shown = figure::line_at(line);
      if (relation.line_kind == figure::line_kind_on && shown.line_kind == figure::line_kind_hidden)
        shown.line_kind = figure::line_kind_off;
      figure::paint_line_record(figure::board(), shown, 1, 0);
    }
    relation = figure::blank_line_layer;
  }

  auto& conclusions = figure::table_counts.conclusions_count;
  if (conclusions > 0) {
    drop_asked_value_equations(before.conclusions_count + 1, mark.conclusions_count);
    figure::table_counts.applied_sentences_count -= 1;
    if (before.conclusions_count == 0) statement::erase_conclusion_header();
  }
  conclusions = before.conclusions_count;
  // A condition row taken back leaves no applied row beyond the statement:
  // the next row typed in its place is drawn when it is complete.
  auto& applied = figure::table_counts.applied_sentences_count;
  applied = std::min(applied, n - 1);
}

// The last of n rows goes, with the points it made.
void take_back_last_row(int n) {
  auto& st = statement::statement_data;
  const auto& mark = st.undo_marks[n];
  const auto& before = st.undo_marks[n - 1];
  if (before.points_count >= mark.points_count) {
    remove_last_row(n);
    return;
  }
  const statement::sentence_rec& row = st.sentences[n - 1];
  if (row.kind != tangent_circles_kind) {
    // The row names the points it made, so it goes with them.
    delete_points_down_to(mark.points_count, before.points_count + 1);
    return;
  }
  const int lowest = std::max({row.slots[2], row.slots[4], 1});
  delete_points_down_to(mark.points_count, lowest);
  // Deleting the points may have taken the row already; it goes once.
  if (figure::table_counts.problem_rows_count == n && st.sentences[n - 1].kind == tangent_circles_kind)
    remove_last_row(n);
}

}  // namespace

void run_() {
  auto& st = statement::statement_data;
  // A shown proof is continued by the prover where it stopped, on the facts
  // and constructions it has: putting the stated problem back would take
  // them away.
  const bool continued = statement::solving.solve_state == statement::solve_proof_shown ||
                         statement::solving.solve_state == statement::solve_resumed_found;
  if (!continued) {
    // After a run the problem is put back as it was stated, and the run
    // below starts on it afresh.
    if (facts::state.prover_phase > 1) replay_problem(st.problem_snapshots[0]);
    st.problem_snapshots[0] = statement::pack_example_record();
  }
  platform::set_visible("run", false);
  platform::set_visible("postpone", true);
  platform::set_visible("stop", true);

  if (continued) {
    continue_solve_run();
    return;
  }
  if (statement::solving.solve_state != statement::solve_none) return;
  platform::set_enabled("re_name", false);
  if (st.proof_display_mode != statement::proof_display_solved) {
    st.proof_display_mode = proof_display_whole;
    if (!prepare_solving()) return;
  }
  solve_problem_run();
}

void mark_area_problem() {
  const auto& kinds = facts::goal_registry.conclusion_kinds;
  const bool asked = std::any_of(kinds.begin(), kinds.end(), [](int kind) {
    return kind == facts::kind_areas || kind == facts::kind_area_relations;
  });
  if (asked || figure::unindexed_counts.areas_count > 0 || figure::unindexed_counts.area_relations_count > 0)
    facts::state.derive_areas = -1;
}

void solve_clicked() {
  if (facts::prover_running()) return;
  board::end_renaming();
  run_();
}

void whole_proof_clicked() {
  if (facts::prover_running()) return;
  choose_display("method0", "method1", proof_display_whole);
  if (!prepare_solving()) return;
  solve_problem_run();
}

void step_proof_clicked() {
  if (facts::prover_running()) return;
  choose_display("method1", "method0", proof_display_steps);
  if (!conclusion_entered()) {
    platform::message_box(resources::string_text(no_conclusion_text));
    return;
  }
  prepare_display(1);
  solve_problem_run(solve_forward_only);
}

void un_do() {
  // Points and rows must not go from under a running prover.
  if (facts::prover_running()) return;
  figure::set_board_mode(figure::tool_state.previous_operation);
  if (platform::image_of("un_do") == undo_none_image) return;
  const int n = figure::table_counts.problem_rows_count;
  if (n == 0) {
    platform::set_visible("inform", false);
    initial_all();
    return;
  }
  // Marks are kept for the rows a problem can hold, no more.
  if (n >= statement::undo_mark_capacity) return;

  take_back_last_row(n);
  // The status line told what the statement as it stood produced, and with
  // the last conclusion gone there is nothing left to solve.
  platform::set_status(1, "");
  if (!conclusion_entered()) platform::set_visible("run", false);
}

}  // namespace app
