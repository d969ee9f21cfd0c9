#include "figure/deletion.h"

#include <algorithm>
#include <cstdlib>

#include "app/data/settings.h"
#include "facts/index/angle_index.h"
#include "facts/index/point_pair_lines.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "rules/angle_groups.h"
#include "statement/circle_slots.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace figure {

namespace {

// After record `removed` of a table left it and the later records moved
// down by one: a reference to it becomes 0, a reference above it is lowered.
int renumbered(int reference, int removed) {
  if (reference == removed) return 0;
  return reference > removed ? reference - 1 : reference;
}

// The same for a counted list: the removed number leaves the list.
template <typename List>
void renumber_list(List& list, int removed) {
  if (const int position = list.position_of(removed)) list.remove_at(position);
  for (int i = 1; i <= list.count; ++i) list.set(i, renumbered(list.at(i), removed));
}

// After point `point` left the table, the records above it up to
// `last_moved` moved down by one. A number follows its record; helper
// points beyond the count did not move and keep their numbers.
int renumbered_point(int number, int point, int last_moved) {
  if (number == point) return 0;
  return number > point && number <= last_moved ? number - 1 : number;
}

// The same for a counted list, called while the count still includes the
// point; the point's own entry has been taken out.
template <typename List>
void lower_later_points(List& list, int point) {
  const int last_moved = table_counts.points_count;
  for (int i = 1; i <= list.count; ++i) list.set(i, renumbered_point(list.at(i), point, last_moved));
}

template <std::size_t N>
void renumber_slots(std::array<int, N>& slots, int removed) {
  for (int& slot : slots) slot = renumbered(slot, removed);
}

// Removes record `removed` of a numbered table: the later records move down
// by one and every number of such a record held by a point or a selection
// set follows them. Only the live layer moves; the other layers keep the
// copies an auxiliary level or the before-move copy took under the old
// numbers, so that restoring a level gives the table back as it was.
template <typename Rec, typename List, std::size_t H, std::size_t G>
void remove_numbered_record(std::vector<Rec>& table, int& count, int removed,
                            List point_layer_rec::*through, std::array<int, 2> point_layer_rec::*defining,
                            std::array<int, 2> point_layer_rec::*meeting, std::array<int, H>& highlighted,
                            std::array<int, G>& guides) {
  for (int r = removed; r < count; ++r) table[r].layers[live_layer] = table[r + 1].layers[live_layer];
  table[count].layers[live_layer] = {};
  --count;
  for (int p = 1; p <= max_points; ++p) {
    auto& layer = point_at(p);
    renumber_list(layer.*through, removed);
    renumber_slots(layer.*defining, removed);
    renumber_slots(layer.*meeting, removed);
  }
  renumber_slots(highlighted, removed);
  renumber_slots(guides, removed);
}

template <std::size_t N>
bool add_to_set(std::array<int, N>& set, int element) {
  if (std::find(set.begin(), set.end(), element) != set.end()) return false;
  const auto free = std::find(set.begin(), set.end(), 0);
  if (free == set.end()) return false;
  *free = element;
  return true;
}

// Angles and angle groups name lines too. An angle on the line that goes
// loses both its lines (it is no angle of the figure any more), later line
// numbers follow their records; the sorted orders are rebuilt because their
// keys changed.
void follow_line_in_angles(int line, bool records_move) {
  auto renumber = [&](int reference) { return records_move ? renumbered(reference, line) : (reference == line ? 0 : reference); };
  for (int a = 1; a <= table_counts.angles_count; ++a) {
    auto& angle = angle_at(a);
    if (angle.first_line == line || angle.second_line == line) {
      angle.first_line = angle.second_line = 0;
      continue;
    }
    angle.first_line = renumber(angle.first_line);
    angle.second_line = renumber(angle.second_line);
  }
  for (int g = 1; g <= table_counts.angle_groups_count; ++g)
    for (int& l : rules::angle_group_at(g).group_lines) l = renumber(l);
  facts::rebuild_angle_orders();
  facts::rebuild_angle_group_orders();
}

// An angle with the deleted point among its three points is no angle of
// the figure any more: it names no point and no line. Later points follow
// their records as on lines.
void follow_point_in_angles(int point, int last_moved) {
  for (int a = 1; a <= table_counts.angles_count; ++a) {
    auto& angle = angle_at(a);
    if (angle.first_point == point || angle.vertex == point || angle.second_point == point) {
      angle.first_point = angle.vertex = angle.second_point = 0;
      angle.first_line = angle.second_line = 0;
      continue;
    }
    for (int* p : {&angle.first_point, &angle.vertex, &angle.second_point}) *p = renumbered_point(*p, point, last_moved);
  }
  facts::rebuild_angle_orders();
}

}  // namespace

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
  if (position != 0 && remove_from_lines == lines_back_to_before_move) {
    // The line goes back to what it was before the point was put on it.
    paint_line_record(board(), rec, figure_line_mode, live_layer);
    auto& before = line_at(line, before_move_layer);
    before.line_kind = rec.line_kind;
    rec = before;
    paint_line_record(board(), rec, figure_line_mode, live_layer);
    return;
  }
  if (position != 0) {
    if (rec.line_kind == line_kind_on && show == show_on_board && (point == rec.end1 || point == rec.end2)) {
      paint_line_record(board(), rec, figure_line_mode, live_layer);
      rec.line_kind = line_kind_on;
      const auto& list = rec.points_on;
      if (list.count > 2) {
        const bool first_end = point == rec.end1;
        const int from = first_end ? list.at(2) : rec.end1;
        const int to = first_end ? rec.end2 : list.at(list.count - 1);
        paint_line_styled(board(), palette(app::settings.condition_colour), style_plain,
                          place_of(from), place_of(to), 0);
      }
    }
    rec.points_on.remove_at(position);
  }
  auto& list = rec.points_on;
  // A line left with one point is cleared while its entry still names that
  // point's record.
  if (list.count <= 1) {
    clear_line(line);
    return;
  }
  lower_later_points(list, point);
  rec.end1 = list.first();
  rec.end2 = list.last();
}

void remove_point_from_relation_line(int point, int relation_line) {
  auto& rec = relation_line_at(relation_line);
  auto& list = rec.points_on;
  if (const int position = list.position_of_abs(point)) list.remove_at(position);
  const int last_moved = table_counts.points_count;
  for (int i = 1; i <= list.count; ++i) {
    const int entry = list.at(i);
    const int number = renumbered_point(std::abs(entry), point, last_moved);
    list.set(i, entry > 0 ? number : -number);
  }
  rec.end1 = std::abs(list.first());
  rec.end2 = std::abs(list.last());
}

void remove_point_from_circle(int point, int circle) {
  if (point == 0) return;
  auto& rec = circle_at(circle);
  auto& list = rec.points_on;
  const int position = list.position_of(point);
  if (position != 0) list.remove_at(position);
  lower_later_points(list, point);
  // Only a circle that held the point changes; the others keep their marks
  // and their place on the board.
  if (position == 0) return;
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

void renumber_sentence_points(int point, int row) {
  if (!statement::is_sentence_row(row)) return;
  auto& sentence = statement::statement_data.sentences[row];
  for (int slot = 0; slot < statement::sentence_slot_count; ++slot) {
    const char32_t letter = sentence.letters[slot];
    if (letter >= 64 && letter <= 90 && sentence.slots[slot] > point) --sentence.slots[slot];
  }
}

void delete_point(int point, int show, int remove_from_lines) {
  if (point <= 0 || point > max_points) return;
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
  // Relation lines name points too: the deleted point leaves them and later
  // numbers follow their records, signs kept.
  for (int r = 1; r <= table_counts.relation_lines_count; ++r)
    remove_point_from_relation_line(point, r);
  // Facts that name the point: ratios, proportions and equal segments go,
  // perpendicular lines forget where they meet.
  follow_deleted_point(point);

  auto& count = table_counts.points_count;
  const int last_moved = point <= count ? count : 0;
  const auto follow = [&](int& number) { number = renumbered_point(number, point, last_moved); };
  if (last_moved != 0) {
    // Only the live layer moves down, as for lines and circles.
    auto& points = figure_data.points;
    for (int p = point; p < count; ++p) {
      points[p].layers[live_layer] = points[p + 1].layers[live_layer];
      points[p].shown = points[p + 1].shown;
    }
    points[count].layers[live_layer] = {};
    points[count].shown = 0;
    --count;
    // Points named elsewhere by number follow their records.
    for (int c = 1; c <= table_counts.circles_count; ++c) follow(circle_at(c).centre);
    for (int line = 1; line <= table_counts.lines_count; ++line)
      for (int& defining : line_at(line).defining_points) follow(defining);
    facts::renumber_point_pair_lines_after_point_removal(point);
  }
  follow_point_in_angles(point, last_moved);

  // Guide points follow their records like the other sets, so that a later
  // deletion of a guide point removes the right one; helper points beyond
  // the count keep their numbers.
  auto& selection = figure_data.selection;
  for (int& guide : selection.guide_points) follow(guide);

  for (int row = 0; row < statement::statement_data.problem_rows_count; ++row)
    renumber_sentence_points(point, row);

  // The current tool's picks follow their records.
  for (int& picked : tool_picks.picked_points) follow(picked);

  for (int line = 1; line <= table_counts.lines_count; ++line)
    if (line_at(line).points_on.count < 2) clear_line(line);

  if (!name.empty() && name != " ") statement::rename_point_everywhere(name);

  // The selection follows the renumbering; the deleted point leaves it, and
  // the set is closed up so that no slot names a point twice.
  auto& highlighted = selection.highlighted_points;
  for (int& slot : highlighted) follow(slot);
  std::stable_partition(highlighted.begin(), highlighted.end(), [](int slot) { return slot != 0; });
}

void delete_circle(int circle) {
  if (!valid_circle(circle)) return;
  if (circle_at(circle).drawn == 2) paint_circle(board(), circle_at(circle));
  auto& selection = figure_data.selection;
  remove_numbered_record(figure_data.circles, table_counts.circles_count, circle,
                         &point_layer_rec::circles_through, &point_layer_rec::defining_circles,
                         &point_layer_rec::meeting_circles, selection.highlighted_circles,
                         selection.guide_circles);
  // Board-made sentences name circles by number too; left alone they would
  // name the circle that took the number.
  statement::follow_removed_circle_in_sentences(circle);
}

void clear_line(int line) {
  facts::remove_point_pair_lines_of_line(line);
  for (int other = 1; other <= table_counts.lines_count; ++other) {
    if (other == line) continue;
    auto& rec = line_at(other);
    if (const int position = rec.parallels.position_of(line)) rec.parallels.remove_at(position);
    if (const int position = rec.perpendiculars.position_of(line))
      rec.perpendiculars.remove_at(position);
  }
  auto& rec = line_at(line);
  // The points it held and its own relations forget it too, so that no list
  // names a line without points.
  for (int i = 1; i <= rec.points_on.count; ++i) {
    const int point = rec.points_on.at(i);
    if (!valid_point(point)) continue;
    auto& through = point_at(point).lines_through;
    if (const int position = through.position_of(line)) through.remove_at(position);
  }
  rec.parallels.clear();
  rec.perpendiculars.clear();
  rec.end1 = 0;
  rec.end2 = 0;
  rec.points_on.clear();
  rec.arrow = 0;
  follow_line_in_angles(line, false);
}

void delete_line_record(int line) {
  if (!valid_line(line)) return;
  auto& selection = figure_data.selection;
  remove_numbered_record(figure_data.lines, table_counts.lines_count, line, &point_layer_rec::lines_through,
                         &point_layer_rec::defining_lines, &point_layer_rec::meeting_lines,
                         selection.highlighted_lines, selection.guide_lines);
  for (int l = 1; l <= table_counts.lines_count; ++l) {
    auto& rec = line_at(l);
    renumber_list(rec.parallels, line);
    renumber_list(rec.perpendiculars, line);
    // A line that moved down keeps naming itself, so that saved documents
    // still hold it; a line merged into a later one follows that line.
    if (l >= line && rec.own_index == l + 1)
      rec.own_index = l;
    else if (rec.own_index > line)
      --rec.own_index;
  }
  facts::renumber_point_pair_lines_after_line_removal(line);
  follow_line_in_angles(line, true);
}

void reset_selection_lists() { figure_data.selection = selection_sets_rec{}; }

void add_highlighted_point(int point) { add_to_set(figure_data.selection.highlighted_points, point); }
void add_highlighted_line(int line) { add_to_set(figure_data.selection.highlighted_lines, line); }
void add_highlighted_circle(int circle) { add_to_set(figure_data.selection.highlighted_circles, circle); }
void note_temporary_point(int point) { add_to_set(figure_data.selection.guide_points, point); }
void add_guide_line(int line) { add_to_set(figure_data.selection.guide_lines, line); }
void add_guide_circle(int circle) { add_to_set(figure_data.selection.guide_circles, circle); }

}  // namespace figure
