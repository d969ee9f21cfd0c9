#include "figure/tables.h"

#include "figure/registry.h"
#include "platform/ui.h"

namespace figure {

figure_tables figure_data;

point_layer_rec& point_at(int point, int layer) { return figure_data.points[point].layers[layer]; }
line_layer_rec& line_at(int line, int layer) { return figure_data.lines[line].layers[layer]; }
line_layer_rec& relation_line_at(int line, int layer) {
  return figure_data.relation_lines[line].layers[layer];
}
circle_layer_rec& circle_at(int circle, int layer) { return figure_data.circles[circle].layers[layer]; }
angle_layer_rec& angle_at(int angle, int layer) { return figure_data.angles[angle].layers[layer]; }

bool valid_point(int point) { return point >= 1 && point <= max_points; }
bool valid_line(int line) { return line >= 1 && line <= table_counts.lines_count; }
bool valid_relation_line(int line) {
  return line >= 1 && line <= table_counts.relation_lines_count;
}
bool valid_circle(int circle) { return circle >= 1 && circle <= table_counts.circles_count; }

namespace {

// Room for records 0..10, all blank.
template <typename Rec>
void reset_growing_table(std::vector<Rec>& table) {
  table.assign(11, Rec{});
}

// Tables that grow by 10 records when the count is a multiple of 10. Only
// the live layer and the before-move copy start blank: the other layers may
// hold an auxiliary level's copy of a record that had this number.
template <typename Rec>
int append_growing(std::vector<Rec>& table, int& count) {
  if (static_cast<int>(table.size()) < count + 2) table.resize(count + 11);
  ++count;
  table[count].layers[live_layer] = {};
  table[count].layers[before_move_layer] = {};
  return count;
}

// Whole records are blanked, defining lines and circles included, so that a
// point created in a new problem never inherits the defining lines of the
// point that had its number before.
const bool registered =
    register_table({"points",
                    [](int layer) { save_records(figure_data.points, table_counts.points_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      auto& points = figure_data.points;
                      restore_records(points, saved.points_count, table_counts.points_count, layer);
                      for (int p = saved.points_count + 1; p <= table_counts.points_count; ++p)
                        points[p].shown = 0;
                    },
                    [] { figure_data.points.fill(point_rec{}); }}) &&
    register_table({"lines",
                    [](int layer) { save_records(figure_data.lines, table_counts.lines_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.lines, saved.lines_count, table_counts.lines_count, layer);
                    },
                    [] { reset_growing_table(figure_data.lines); }}) &&
    register_table({"relation_lines",
                    [](int layer) {
                      save_records(figure_data.relation_lines, table_counts.relation_lines_count, layer);
                    },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.relation_lines, saved.relation_lines_count,
                                      table_counts.relation_lines_count, layer);
                    },
                    [] { figure_data.relation_lines.assign(1, line_rec{}); }}) &&
    register_table({"circles",
                    [](int layer) { save_records(figure_data.circles, table_counts.circles_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.circles, saved.circles_count, table_counts.circles_count,
                                      layer);
                    },
                    [] { reset_growing_table(figure_data.circles); }}) &&
    register_table({"angles",
                    [](int layer) { save_records(figure_data.angles, table_counts.angles_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.angles, saved.angles_count, table_counts.angles_count, layer);
                    },
                    [] { reset_growing_table(figure_data.angles); }}) &&
    register_table({"figure_marks", nullptr, nullptr, [] {
                      figure_data.guide_segments = {};
                      figure_data.selection = selection_sets_rec{};
                    }});

}  // namespace


void clear_point_record(int point) {
  if (point < 0 || point > max_points) return;
  figure_data.points[point] = point_rec{};
}

int append_point() {
  auto& count = table_counts.points_count;
  if (count >= max_points) return 0;
  ++count;
  // Layers 2 to 8 may hold an auxiliary level's copy of a point that had
  // this number.
  auto& point = figure_data.points[count];
  point.layers[live_layer] = {};
  point.layers[before_move_layer] = {};
  point.shown = 0;
  // The figure has something to undo now.
  platform::set_image("un_do", undo_enabled_image);
  return count;
}

int append_line_record() {
  return append_growing(figure_data.lines, table_counts.lines_count);
}

int append_relation_line() {
  auto& count = table_counts.relation_lines_count;
  ++count;
  figure_data.relation_lines.resize(count + 1);
  figure_data.relation_lines[count] = line_rec{};
  return count;
}

int append_circle_record() {
  return append_growing(figure_data.circles, table_counts.circles_count);
}

int append_angle_record() {
  return append_growing(figure_data.angles, table_counts.angles_count);
}

int find_point_by_letter(const std::string& name) {
  for (int p = 1; p <= table_counts.points_count; ++p)
    if (point_at(p).name == name) return p;
  return 0;
}

}  // namespace figure
