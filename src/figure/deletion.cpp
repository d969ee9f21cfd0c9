#include "figure/deletion.h"

#include <algorithm>
#include <cstdlib>

#include "figure/change_stamps.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/line_index.h"
#include "figure/paint.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/selection.h"

namespace figure {

namespace {

// A counted list follows a deletion: the deleted element leaves it and
// the later numbers follow their records.
template <typename List>
void follow_list(List& list, element_kind kind, const deleted_element& gone) {
  for (int i = list.count; i >= 1; --i)
    if (gone.is(kind, list.at(i))) list.remove_at(i);
  for (int i = 1; i <= list.count; ++i) list.set(i, gone.follow(kind, list.at(i)));
}

template <std::size_t N>
void follow_slots(std::array<int, N>& slots, element_kind kind, const deleted_element& gone) {
  for (int& slot : slots) slot = gone.follow(kind, slot);
}

// Removes record `removed` of a numbered table: the later records move
// down by one. Only the live layer moves; the other layers keep the copies
// the before-move copy took under the old numbers.
template <typename Rec>
void remove_record(std::vector<Rec>& table, int& count, int removed) {
  for (int r = removed; r < count; ++r) table[r].layers[live_layer] = table[r + 1].layers[live_layer];
  table[count].layers[live_layer] = {};
  --count;
}

template <std::size_t N>
bool add_to_set(std::array<int, N>& set, int element) {
  if (std::find(set.begin(), set.end(), element) != set.end()) return false;
  const auto free = std::find(set.begin(), set.end(), 0);
  if (free == set.end()) return false;
  *free = element;
  return true;
}

}  // namespace

void follow_deletion_in_points(const deleted_element& gone) {
  auto& points = figure_data.points;
  if (gone.kind == element_kind::point) {
    const int last = gone.last_moved;
    if (last == 0) return;
    for (int p = gone.number; p < last; ++p) {
      points[p].layers[live_layer] = points[p + 1].layers[live_layer];
      points[p].shown = points[p + 1].shown;
    }
    points[last].layers[live_layer] = {};
    points[last].shown = 0;
    --table_counts.points_count;
    return;
  }
  const bool lines = gone.kind == element_kind::line;
  for (int p = 1; p <= max_points; ++p) {
    auto& layer = point_at(p);
    if (lines) {
      follow_list(layer.lines_through, gone.kind, gone);
      follow_slots(layer.defining_lines, gone.kind, gone);
      follow_slots(layer.meeting_lines, gone.kind, gone);
    } else {
      follow_list(layer.circles_through, gone.kind, gone);
      follow_slots(layer.defining_circles, gone.kind, gone);
      follow_slots(layer.meeting_circles, gone.kind, gone);
    }
  }
}

void follow_deletion_in_lines(const deleted_element& gone) {
  forget_line_index();
  const int count = table_counts.lines_count;
  if (gone.kind == element_kind::point) {
    for (int line = 1; line <= count; ++line) {
      auto& rec = line_at(line);
      follow_list(rec.points_on, gone.kind, gone);
      rec.end1 = rec.points_on.first();
      rec.end2 = rec.points_on.last();
      follow_slots(rec.defining_points, gone.kind, gone);
    }
    return;
  }
  if (gone.kind != element_kind::line) return;
  const int line = gone.number;
  for (int l = 1; l <= count; ++l) {
    auto& rec = line_at(l);
    follow_list(rec.parallels, gone.kind, gone);
    follow_list(rec.perpendiculars, gone.kind, gone);
  }
  if (gone.last_moved == 0) {
    // The record stays, emptied; its colour and display state stay too.
    auto& rec = line_at(line);
    rec.end1 = 0;
    rec.end2 = 0;
    rec.points_on.clear();
    rec.arrow = 0;
    rec.parallels.clear();
    rec.perpendiculars.clear();
    return;
  }
  remove_record(figure_data.lines, table_counts.lines_count, line);
  for (int l = 1; l <= table_counts.lines_count; ++l) {
    auto& rec = line_at(l);
    // A line that moved down keeps naming itself, so that saved documents
    // still hold it; a line merged into a later one follows that line.
    if (l >= line && rec.own_index == l + 1)
      rec.own_index = l;
    else if (rec.own_index > line)
      --rec.own_index;
  }
}

// Relation lines name points too, a named segment's ends with a minus: the
// deleted point leaves them and later numbers follow, signs kept.
void follow_deletion_in_relation_lines(const deleted_element& gone) {
  if (gone.kind != element_kind::point) return;
  for (int r = 1; r <= table_counts.relation_lines_count; ++r) {
    auto& rec = relation_line_at(r);
    auto& list = rec.points_on;
    if (const int position = list.position_of_abs(gone.number)) list.remove_at(position);
    for (int i = 1; i <= list.count; ++i) {
      const int entry = list.at(i);
      const int number = gone.follow(gone.kind, std::abs(entry));
      list.set(i, entry > 0 ? number : -number);
    }
    rec.end1 = std::abs(list.first());
    rec.end2 = std::abs(list.last());
  }
}

void follow_deletion_in_circles(const deleted_element& gone) {
  if (gone.kind == element_kind::point) {
    for (int c = 1; c <= table_counts.circles_count; ++c) {
      auto& rec = circle_at(c);
      follow_list(rec.points_on, gone.kind, gone);
      rec.centre = gone.follow(gone.kind, rec.centre);
    }
    return;
  }
  if (gone.kind == element_kind::circle && gone.last_moved != 0)
    remove_record(figure_data.circles, table_counts.circles_count, gone.number);
}

// An angle with the deleted point among its three points, or on the line
// that went, is no angle of the figure any more: it names no point and no
// line, and the records naming it go. Later numbers follow their records.
void follow_deletion_in_angles(const deleted_element& gone) {
  if (gone.kind == element_kind::circle) return;
  for (int a = 1; a <= table_counts.angles_count; ++a) {
    auto& angle = angle_at(a);
    int* const names[] = {&angle.first_point, &angle.vertex, &angle.second_point, &angle.first_line,
                          &angle.second_line};
    const element_kind kinds[] = {element_kind::point, element_kind::point, element_kind::point, element_kind::line,
                                  element_kind::line};
    bool named = false;
    for (int k = 0; k < 5; ++k) named = named || gone.is(kinds[k], *names[k]);
    if (named) {
      // Its points stay when only a line went, as the angle's name.
      if (gone.kind == element_kind::point) angle.first_point = angle.vertex = angle.second_point = 0;
      angle.first_line = angle.second_line = 0;
      note_part_gone(part_kind::angle, a);
      continue;
    }
    for (int k = 0; k < 5; ++k) *names[k] = gone.follow(kinds[k], *names[k]);
  }
}

// The selection follows the renumbering; the deleted point leaves it, and
// the set is closed up so that no slot names a point twice.
void follow_deletion_in_selection(const deleted_element& gone) {
  auto& sets = figure_data.selection;
  switch (gone.kind) {
    case element_kind::point: {
      follow_slots(sets.guide_points, gone.kind, gone);
      auto& highlighted = sets.highlighted_points;
      follow_slots(highlighted, gone.kind, gone);
      std::stable_partition(highlighted.begin(), highlighted.end(), [](int slot) { return slot != 0; });
      return;
    }
    case element_kind::line:
      follow_slots(sets.highlighted_lines, gone.kind, gone);
      follow_slots(sets.guide_lines, gone.kind, gone);
      return;
    case element_kind::circle:
      follow_slots(sets.highlighted_circles, gone.kind, gone);
      follow_slots(sets.guide_circles, gone.kind, gone);
      return;
  }
}

bool register_line_on_point(int line, int point) {
  auto& layers = figure_data.points[point].layers;
  auto& live = layers[live_layer];
  if (live.lines_through.contains(line)) return true;
  if (live.lines_through.full()) return false;
  // The before-move copy keeps the point as it was before the line came,
  // unless the first auxiliary level holds that layer now.
  if (!layer_holds_saved_level(before_move_layer)) layers[before_move_layer] = live;
  live.lines_through.append(line);
  return true;
}

void remove_point_from_line(int point, int line, int show, int remove_from_lines) {
  auto& rec = line_at(line);
  const int position = rec.points_on.position_of(point);
  if (position == 0) return;
  if (remove_from_lines == lines_back_to_before_move) {
    // The line goes back to what it was before the point was put on it.
    paint_line_record(board(), rec, figure_line_mode, live_layer);
    auto& before = line_at(line, before_move_layer);
    before.line_kind = rec.line_kind;
    rec = before;
    paint_line_record(board(), rec, figure_line_mode, live_layer);
    return;
  }
  // A shown line is taken off with the point and painted again without it,
  // as its record paints it: shorter when the point was an end, and in the
  // vector method without the arrowhead the point carried.
  const bool shown = rec.line_kind == line_kind_on && show == show_on_board;
  if (shown) {
    paint_line_record(board(), rec, figure_line_mode, live_layer);
    rec.line_kind = line_kind_on;
  }
  rec.points_on.remove_at(position);
  note_line_changed(line, point);
  if (!shown || rec.points_on.count < 2) return;
  rec.end1 = rec.points_on.first();
  rec.end2 = rec.points_on.last();
  paint_line_record(board(), rec, figure_line_mode, live_layer);
}

void remove_point_from_circle(int point, int circle) {
  if (point == 0) return;
  auto& rec = circle_at(circle);
  auto& list = rec.points_on;
  const int position = list.position_of(point);
  // Only a circle that held the point changes; the others keep their marks
  // and their place on the board.
  if (position == 0) return;
  list.remove_at(position);
  // A point leaving the figure ends the construction step that showed the
  // circle highlighted or dotted: its picture goes back to normal.
  const auto& sets = figure_data.selection;
  for (std::size_t k = 0; k < sets.guide_circles.size(); ++k) {
    if (sets.highlighted_circles[k] == circle)
      unselect_circle(circle);
    else if (sets.guide_circles[k] == circle)
      unmark_circle_dotted(circle);
  }
  if (rec.drawn == 2 && list.count == 0) paint_circle(board(), rec);
}

void delete_point(int point, int show, int remove_from_lines) {
  if (point <= 0 || point > max_points) return;
  if (saved_level_holds(element_kind::point, point)) return;
  const std::string name = point_at(point).name;

  // A circle centred on the point goes with it, unless three or more points
  // stand on it: then nothing at all is deleted.
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    if (circle_at(c).centre != point) continue;
    if (circle_at(c).points_on.count > 2) return;
    delete_circle(c);
    break;
  }

  if (point_at(point).drawn != 0 && show == show_on_board) paint_point(board(), point_at(point));
  for (int line = 1; line <= table_counts.lines_count; ++line)
    remove_point_from_line(point, line, show, remove_from_lines);
  for (int c = 1; c <= table_counts.circles_count; ++c) remove_point_from_circle(point, c);

  // Everything else that names the point follows through the registry. A
  // helper point beyond the count moves no record.
  const int count = table_counts.points_count;
  follow_deletion({element_kind::point, point, point <= count ? count : 0, name});

  for (int line = 1; line <= table_counts.lines_count; ++line)
    if (line_at(line).points_on.count < 2) clear_line(line);
}

void delete_circle(int circle) {
  if (!valid_circle(circle) || saved_level_holds(element_kind::circle, circle)) return;
  if (circle_at(circle).drawn == 2) paint_circle(board(), circle_at(circle));
  follow_deletion({element_kind::circle, circle, table_counts.circles_count, {}});
}

void clear_line(int line) {
  if (!valid_line(line) || saved_level_holds(element_kind::line, line)) return;
  follow_deletion({element_kind::line, line, 0, {}});
}

void delete_line_record(int line) {
  if (!valid_line(line) || saved_level_holds(element_kind::line, line)) return;
  follow_deletion({element_kind::line, line, table_counts.lines_count, {}});
}

void reset_selection_lists() { figure_data.selection = selection_sets_rec{}; }

void add_highlighted_point(int point) { add_to_set(figure_data.selection.highlighted_points, point); }
void add_highlighted_line(int line) { add_to_set(figure_data.selection.highlighted_lines, line); }
void add_highlighted_circle(int circle) { add_to_set(figure_data.selection.highlighted_circles, circle); }
void note_temporary_point(int point) { add_to_set(figure_data.selection.guide_points, point); }
void add_guide_line(int line) { add_to_set(figure_data.selection.guide_lines, line); }
void add_guide_circle(int circle) { add_to_set(figure_data.selection.guide_circles, circle); }

}  // namespace figure
