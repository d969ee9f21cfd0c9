/*
 * Holds the steps that goal handlers share: the capacity check against the goal registry, lowering
 * the freedom of the points a conclusion names, and drawing segments as relation or figure lines.
 * It also counts a filed goal, records an undo mark and opens the solving commands. A handler
 * reads next_goal_index before filing, and count_filed_goal then advances that index by one.
 */
#include "construct/goal_protocol.h"

#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr const char* goals_full_text = "最多只能输入四个结论，此结论未被接受。";
constexpr std::uint8_t freedom_lowering = 3;

}  // namespace

int next_goal_index() { return figure::table_counts.conclusions_count; }

bool refuse_goal_beyond_capacity() {
  // Refusal starts once the filed count reaches goal_capacity.
  if (figure::table_counts.conclusions_count < facts::goal_capacity) return false;
  platform::message_box(goals_full_text);
  return true;
}

void lower_named_points(const statement::sentence_rec& sentence, std::initializer_list<int> fields) {
  for (const int field : fields) {
    const int point = sentence.slots[field];
    if (point <= 0 || point > figure::max_points) continue;
    auto& freedom = figure::point_at(point).freedom;
    // Only freedoms above 2 are lowered: 5 becomes 2 and is left alone by a second call, while 3
    // becomes 0.
    if (freedom > 2) freedom -= freedom_lowering;
  }
}

int draw_relation_segment(int p, int q) {
  int pos_p = 0, pos_q = 0;
  return figure::draw_line_between_points(p, q, pos_p, pos_q, figure::relation_line_mode, figure::show_on_board,
                                          figure::arrow_none);
}

int draw_figure_segment(int p, int q) { return figure::draw_shown_line(p, q); }

void count_filed_goal(bool check_method) {
  ++figure::table_counts.conclusions_count;
  auto& statement = statement::statement_data;
  // The undo mark is written only when the row count indexes within undo_mark_capacity. It holds
  // the relation-line and conclusion counts as they stand after this goal.
  if (figure::table_counts.problem_rows_count >= 0 && figure::table_counts.problem_rows_count < statement::undo_mark_capacity) {
    auto& mark = statement.undo_marks[figure::table_counts.problem_rows_count];
    mark.relation_lines_count = figure::table_counts.relation_lines_count;
    mark.conclusions_count = figure::table_counts.conclusions_count;
  }
  open_solving_commands(check_method);
}

void open_solving_commands(bool check_method) {
  platform::set_enabled("method", true);
  platform::set_enabled("method2", true);
  if (check_method) platform::set_checked("method", true);
  platform::set_visible("run", true);
}

// A default-built record carries no premises.
facts::reason_rec given_reason() { return {}; }

}  // namespace construct
