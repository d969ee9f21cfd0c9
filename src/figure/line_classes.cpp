#include "figure/line_classes.h"

#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/line_order.h"
#include "figure/paint.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace figure {

namespace {

bool share_a_point(int a, int b) {
  const auto& list = line_at(a).points_on;
  for (int i = 1; i <= list.count; ++i)
    if (line_at(b).points_on.contains(list.at(i))) return true;
  return false;
}

// Distinct points of both lines together.
int points_in_union(int a, int b) {
  int n = line_at(a).points_on.count;
  const auto& list = line_at(b).points_on;
  for (int i = 1; i <= list.count; ++i)
    if (!line_at(a).points_on.contains(list.at(i))) ++n;
  return n;
}

// The higher line's points go into the lower line, and the higher record
// leaves the table.
int merge_into_lower(int a, int b) {
  const int lower = a < b ? a : b;
  const int higher = a < b ? b : a;
  // A merge that cannot hold every point would lose some: the lines stay.
  if (points_in_union(lower, higher) > line_points_capacity) return 0;
  // The higher record leaves the table, which a saved level holding it
  // refuses: the lines stay.
  if (saved_level_holds(element_kind::line, higher)) return 0;
  // The line that goes is taken off the board whoever asks for the merge,
  // a relation passed on as well as the user.
  if (line_at(higher).line_kind == line_kind_on) paint_line_record(board(), line_at(higher), figure_line_mode, live_layer);
  const auto points = line_at(higher).points_on;
  for (int i = 1; i <= points.count; ++i) {
    // A point on 26 lines has room for the merged line all the same: the
    // entry of the line that goes is handed over, so the point is not lost
    // from the merged line.
    auto& through = point_at(points.at(i)).lines_through;
    if (through.full() && !through.contains(lower)) through.set(through.position_of(higher), lower);
    // The point stays on the board as it was; the insertion's repaint of
    // the line must not mark it as taken off.
    const std::uint8_t drawn = point_at(points.at(i)).drawn;
    int position = 0;
    insert_point_on_line(points.at(i), lower, position, -1);
    point_at(points.at(i)).drawn = drawn;
  }
  delete_line_record(higher);
  return 0;
}

// Puts `value` into an ascending list; false when it is there or full.
template <typename List>
bool insert_ascending(List& list, int value) {
  if (list.contains(value) || list.full()) return false;
  int position = list.count + 1;
  for (int i = 1; i <= list.count; ++i)
    if (list.at(i) > value) {
      position = i;
      break;
    }
  return list.insert_at(position, value);
}

// Carries a new relation of `from` over to `to`: every perpendicular of
// `from` is made `perpendicular_action`, every parallel `parallel_action`.
// A merge renumbers lines, after which the lists in hand are stale: the
// propagation stops there.
template <typename PerpendicularAction, typename ParallelAction>
void propagate(int from, int to, PerpendicularAction for_perpendicular, ParallelAction for_parallel) {
  const int lines_before = table_counts.lines_count;
  const auto perpendiculars = line_at(from).perpendiculars;
  const auto parallels = line_at(from).parallels;
  for (int i = 1; i <= perpendiculars.count; ++i) {
    for_perpendicular(perpendiculars.at(i), to);
    if (table_counts.lines_count != lines_before) return;
  }
  for (int i = 1; i <= parallels.count; ++i) {
    for_parallel(parallels.at(i), to);
    if (table_counts.lines_count != lines_before) return;
  }
}

}  // namespace

int mark_lines_parallel(int a, int b, int p) {
  if (a == b || !valid_line(a) || !valid_line(b)) return 0;
  if (share_a_point(a, b)) return merge_into_lower(a, b);
  auto& parallels_a = line_at(a).parallels;
  auto& parallels_b = line_at(b).parallels;
  if (parallels_a.contains(b)) return 0;
  if (parallels_a.full() || parallels_b.full()) return 0;
  insert_ascending(parallels_a, b);
  insert_ascending(parallels_b, a);
  if (p == -1) {
    const auto perpendicular = [](int c, int to) { mark_lines_perpendicular(c, to, 0); };
    const auto parallel = [](int c, int to) { mark_lines_parallel(c, to, 0); };
    const int lines_before = table_counts.lines_count;
    propagate(a, b, perpendicular, parallel);
    if (table_counts.lines_count == lines_before) propagate(b, a, perpendicular, parallel);
  }
  return -1;
}

int mark_lines_perpendicular(int a, int b, int p) {
  if (a == b || !valid_line(a) || !valid_line(b)) return 0;
  auto& perpendiculars_a = line_at(a).perpendiculars;
  auto& perpendiculars_b = line_at(b).perpendiculars;
  if (perpendiculars_a.contains(b)) return 0;
  if (perpendiculars_a.full() || perpendiculars_b.full()) return 0;
  perpendiculars_a.append(b);
  if (!perpendiculars_b.contains(a)) perpendiculars_b.append(a);
  if (p != 0) {
    const auto parallel = [](int c, int to) { mark_lines_parallel(c, to, 0); };
    const auto perpendicular = [](int c, int to) { mark_lines_perpendicular(c, to, 0); };
    const int lines_before = table_counts.lines_count;
    propagate(a, b, parallel, perpendicular);
    if (table_counts.lines_count == lines_before) propagate(b, a, parallel, perpendicular);
  }
  return -1;
}

}  // namespace figure
