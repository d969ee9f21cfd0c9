/*
 * Handles three kinds of press on the problem window: on the conclusions list, on the reason tree,
 * and on the statement overlay. A left press in a conclusion's band opens that conclusion's reason
 * tree below the list, at the height that tab 1 stored in problem_window.conclusions_bottom. A
 * right click on the tree shows or hides the overlay. The overlay's rows are drawn only the first
 * time it is shown, until the registered reset clears statement_overlay_drawn. A press on the
 * overlay finds its row the same way the rows picture does and passes it to point_at_problem_row.
 */
#include "app/problem_tree.h"

#include "app/problem_window.h"
#include "app/reason_tree.h"
#include "facts/data/goal_registry.h"
#include "figure/data/registry.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "statement/entry_state.h"
#include "statement/hit_tests.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace app {

namespace {

// Set once the overlay holds the statement rows; while it is set, showing the overlay again draws
// nothing.
bool statement_overlay_drawn = false;

// The lambda given to the figure registry clears the flag and hides the overlay whenever the
// registry runs it, so the next show draws the rows again.
const bool registered = figure::register_table({"statement_overlay", nullptr, nullptr, [] {
  statement_overlay_drawn = false;
  platform::set_visible(overlay_name, false);
}, figure::holds_no_elements});

constexpr int left_button = 1;
constexpr int right_button = 2;
constexpr int conclusion_band = 20;
constexpr int list_right = 200;
constexpr int tree_gap = 20;
constexpr int overlay_margin = 40;

// The conclusion under a press: by its band left of x 200, the first one
// elsewhere; -1 between the bands.
int conclusion_under(int x, int y) {
  // For x at or outside 0 and 200 the result is 0, not -1. Each band c runs from 20(c+1) to
  // 20(c+2)+1 exclusive: y = 45 gives 1 (40 < 45 < 61), and y = 30 gives 0.
  if (x <= 0 || x >= list_right) return 0;
  for (int c = 0; c < facts::goal_capacity; ++c)
    if (y > conclusion_band * (c + 1) && y < conclusion_band * (c + 2) + 1) return c;
  return -1;
}

}  // namespace

void conclusions_mouse_down(int button, int x, int y) {
  if (button != left_button) return;
  const int c = conclusion_under(x, y);
  // A press between the bands, or on a band past the conclusions that exist, is ignored.
  if (c < 0 || c >= figure::table_counts.conclusions_count) return;
  const auto& conclusions = facts::goal_registry;
  // A conclusion with no kind, or with 0 in conclusion_status[0], has no record to root a tree on.
  if (conclusions.conclusion_kinds[c] == 0 || conclusions.conclusion_status[0][c] == 0) return;
  // Uses conclusions_bottom, so tab 1 must have been drawn first to set it.
  platform::set_place(problem_tree_name, 0, problem_window.conclusions_bottom + tree_gap);
  platform::set_visible(problem_tree_name, true);
  show_conclusion_tree(c);
}

void problem_tree_right_click() {
  if (platform::is_visible(overlay_name)) {
    platform::set_visible(overlay_name, false);
    return;
  }
  platform::set_visible(overlay_name, true);
  if (statement_overlay_drawn) return;
  const int rows = figure::table_counts.statement_rows_count;
  platform::canvas& overlay = platform::picture(overlay_name);
  // The canvas is made tall enough for every statement row plus the margin before it is cleared.
  platform::resize_canvas(overlay, platform::canvas_width(overlay), rows * statement::row_height + overlay_margin);
  platform::clear_canvas(overlay);
  // With no statement rows the overlay stays blank but still counts as drawn.
  if (rows > 0) statement::redraw_sentences(overlay, statement::draw_normal, 0, rows - 1, -1, 0);
  statement_overlay_drawn = true;
}

void overlay_mouse_down(int button, int x, int y) {
  if (button == right_button) {
    platform::set_visible(overlay_name, false);
    return;
  }
  int row = -1;
  statement::hit_problem_slot(y, row);
  // Only statement rows are accepted; a press on the proof rows below them, or on no row, does
  // nothing.
  if (row < 0 || row >= figure::table_counts.statement_rows_count) return;
  point_at_problem_row(button, x, y, row);
}

}  // namespace app
