#include "figure/data/tables.h"

#include "figure/data/registry.h"
#include "figure/deletion.h"
#include "figure/line_index.h"
#include "figure/data/table_growth.h"
#include "platform/ui.h"

namespace figure {

figure_tables figure_data;

namespace {

// Room for records 0..10, all blank.
template <typename Rec>
void reset_growing_table(std::vector<Rec>& table) {
  table.assign(11, Rec{});
}

// A new record starts blank in the live layer and in the before-move copy.
// The other layers, and the before-move layer while the first auxiliary
// level holds it, may keep a level's copy of a record that had this number.
template <typename Rec>
void blank_new_record(Rec& record) {
  record.layers[live_layer] = {};
  if (!layer_holds_saved_level(before_move_layer)) record.layers[before_move_layer] = {};
}

// Tables that grow by 10 records when the count is a multiple of 10.
template <typename Rec>
int append_growing(std::vector<Rec>& table, int& count) {
  make_room(table, count + 2, count + 11);
  ++count;
  blank_new_record(table[count]);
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
                    [] { figure_data.points.fill(point_rec{}); }, follow_deletion_in_points,
                    follow_stage::figure}) &&
    register_table({"lines",
                    [](int layer) { save_records(figure_data.lines, table_counts.lines_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.lines, saved.lines_count, table_counts.lines_count, layer);
                      forget_line_index();
                    },
                    [] { reset_growing_table(figure_data.lines); }, follow_deletion_in_lines, follow_stage::figure}) &&
    register_table({"relation_lines",
                    [](int layer) {
                      save_records(figure_data.relation_lines, table_counts.relation_lines_count, layer);
                    },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.relation_lines, saved.relation_lines_count,
                                      table_counts.relation_lines_count, layer);
                    },
                    [] { figure_data.relation_lines.assign(1, line_rec{}); }, follow_deletion_in_relation_lines,
                    follow_stage::figure}) &&
    register_table({"circles",
                    [](int layer) { save_records(figure_data.circles, table_counts.circles_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.circles, saved.circles_count, table_counts.circles_count,
                                      layer);
                    },
                    [] { reset_growing_table(figure_data.circles); }, follow_deletion_in_circles,
                    follow_stage::figure}) &&
    register_table({"angles",
                    [](int layer) { save_records(figure_data.angles, table_counts.angles_count, layer); },
                    [](int layer, const table_counts_rec& saved) {
                      restore_records(figure_data.angles, saved.angles_count, table_counts.angles_count, layer);
                    },
                    [] { reset_growing_table(figure_data.angles); }, follow_deletion_in_angles,
                    follow_stage::figure}) &&
    register_table({"figure_marks", nullptr, nullptr,
                    [] {
                      figure_data.guide_segments = {};
                      figure_data.selection = selection_sets_rec{};
                    },
                    follow_deletion_in_selection, follow_stage::figure});

}  // namespace


void clear_point_record(int point) {
  if (point < 0 || point > max_points) return;
  figure_data.points[point] = point_rec{};
}

int append_point() {
  auto& count = table_counts.points_count;
  if (count >= max_points) return 0;
  ++count;
  blank_new_record(figure_data.points[count]);
  figure_data.points[count].shown = 0;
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
  make_room(figure_data.relation_lines, count + 1, count + 1);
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
