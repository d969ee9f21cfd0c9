#include "figure/tables.h"

#include "platform/ui.h"

namespace figure {

figure_tables tables;

point_layer_rec& point_at(int point, int layer) { return tables.points[point].layers[layer]; }
line_layer_rec& line_at(int line, int layer) { return tables.lines[line].layers[layer]; }
line_layer_rec& relation_line_at(int line, int layer) {
  return tables.relation_lines[line].layers[layer];
}
circle_layer_rec& circle_at(int circle, int layer) { return tables.circles[circle].layers[layer]; }
angle_layer_rec& angle_at(int angle, int layer) { return tables.angles[angle].layers[layer]; }

bool valid_point(int point) { return point >= 1 && point <= max_points; }
bool valid_line(int line) { return line >= 1 && line <= tables.counts.lines_count; }
bool valid_relation_line(int line) {
  return line >= 1 && line <= tables.counts.relation_lines_count;
}
bool valid_circle(int circle) { return circle >= 1 && circle <= tables.counts.circles_count; }

namespace {

// Room for records 0..10, all blank.
template <typename Rec>
void reset_growing_table(std::vector<Rec>& table) {
  table.assign(11, Rec{});
}

// Tables that grow by 10 records when the count is a multiple of 10.
template <typename Rec>
int append_growing(std::vector<Rec>& table, int& count) {
  if (static_cast<int>(table.size()) < count + 2) table.resize(count + 11);
  ++count;
  table[count] = Rec{};
  return count;
}

}  // namespace

void reset_figure_tables() {
  // Whole records are blanked, defining lines and circles included, so that
  // a point created in a new problem never inherits the defining lines of
  // the point that had its number before.
  for (auto& point : tables.points) point = point_rec{};
  reset_growing_table(tables.lines);
  reset_growing_table(tables.circles);
  reset_growing_table(tables.angles);
  tables.relation_lines.assign(1, line_rec{});
  tables.counts = figure_counts_rec{};
  tables.guide_segments = {};
  tables.selection = selection_sets_rec{};
}

void clear_point_record(int point) {
  if (point < 0 || point > max_points) return;
  tables.points[point] = point_rec{};
}

int append_point() {
  auto& count = tables.counts.points_count;
  if (count >= max_points) return 0;
  ++count;
  clear_point_record(count);
  // The figure has something to undo now.
  platform::set_image("un_do", undo_enabled_image);
  return count;
}

int append_line_record() {
  return append_growing(tables.lines, tables.counts.lines_count);
}

int append_relation_line() {
  auto& count = tables.counts.relation_lines_count;
  ++count;
  tables.relation_lines.resize(count + 1);
  tables.relation_lines[count] = line_rec{};
  return count;
}

int append_circle_record() {
  return append_growing(tables.circles, tables.counts.circles_count);
}

int append_angle_record() {
  return append_growing(tables.angles, tables.counts.angles_count);
}

int find_point_by_letter(const std::string& name) {
  for (int p = 1; p <= tables.counts.points_count; ++p)
    if (point_at(p).name == name) return p;
  return 0;
}

}  // namespace figure
