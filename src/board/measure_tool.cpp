/*
 * Drives the board's "measure" and "set" tools through the shared tool state, where operation_step
 * counts the points picked so far. A press on a point goes to measure_press, which, by sub-mode,
 * gathers distinct points or a closed polygon into the tool picks and then hands them to the
 * recording functions of measurements. In "set" mode the index of the recorded standard is kept in
 * measure_tool and step gets a marker value; the following release sees that marker and opens the
 * value box. The typed value comes back through set_unit_of_length, which derives pixels_per_unit
 * from the standard's size. The scale bar sets pixels_per_unit directly, rescales given-length
 * circles and updates every construction step. While the prover runs, presses, releases and scale
 * changes are all ignored.
 */
#include "board/measure_tool.h"

#include <cmath>
#include <cstdlib>

#include "board/board_state.h"
#include "board/measurements.h"
#include "board/renaming.h"
#include "board/value_box.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/sentences.h"

namespace board {

measure_tool_rec measure_tool;

namespace {

// On reset measure_tool goes back to its defaults. On a deletion, each vertex of the polygon being
// picked is passed through gone.follow, so the vertices stay in step with the renumbered points.
const bool registered =
    figure::register_table({"measure_tool", nullptr, nullptr, [] { measure_tool = measure_tool_rec{}; },
                            [](const figure::deleted_element& gone) {
                              for (int& vertex : measure_tool.picked_polygon.vertices)
                                vertex = gone.follow(figure::element_kind::point, vertex);
                            }});

constexpr const char* measuring_page = "Wenti_form.Picture3";
constexpr const char* scale_bar = "Wenti_form.HScroll2";
constexpr int measuring_tab = 2;
constexpr int scale_bar_low = 1;     // values up to this are ignored
constexpr int scale_bar_high = 480;  // and from this up

// These values are the operation_submode numbers that choose_tool stores and the press and release
// handlers switch on.
enum measure_submode { length = 1, distance = 2, area = 3, angle = 4 };
enum set_submode { ruler = 1, standard_segment = 2, standard_distance = 3, standard_polygon = 4 };
constexpr int awaiting_release = -1;  // a polygon standard closed, the release opens the box

// Besides counting picks, in "set" mode step also takes the values 2, 3 and awaiting_release,
// which tell measure_release that a standard was just recorded.
int& step() { return figure::tool_state.operation_step; }
int& pick(int i) { return figure::tool_picks.picked_points[i]; }
bool setting() { return figure::tool_state.current_operation == "set"; }

void draw_ruler_at_scale() { figure::draw_ruler(figure::round_even(figure::measures.pixels_per_unit), 0); }

// set_board_mode is given the previous operation before previous_operation is overwritten with the
// new one, so these two lines must stay in this order.
void choose_tool(const char* operation, int submode, int hint) {
  end_renaming();
  figure::tool_state.current_operation = operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.operation_submode = submode;
  figure::tool_state.previous_operation = operation;
  draw_ruler_at_scale();
  platform::set_status(1, resources::string_text(hint));
  platform::set_focus("Draw_form");
}

void highlight(int point) { figure::select_point(figure::board(), point, 0); }

void unhighlight_picks(int count) {
  for (int i = 0; i < count; ++i) figure::unselect_point(pick(i));
}

// The press's point joins the picks unless it was picked already in this
// measurement (then it only loses its highlight). True when `count` points
// are picked.
bool pick_distinct(int point, int count) {
  // Only picks 0 to step()-1 are compared. For example, with pick(0)=5 and step 1, a press on 5
  // only unselects it; a press on 7 stores pick(1)=7, sets step to 2, and returns true when count
  // is 2.
  for (int i = 0; i < step(); ++i) {
    if (pick(i) != point) continue;
    figure::unselect_point(point);
    return false;
  }
  pick(step()) = point;
  highlight(point);
  ++step();
  return step() == count;
}

// The side between two vertices, when the figure has that line.
int side_line(int a, int b) {
  int pa = 0, pb = 0;
  return figure::find_figure_line(a, b, pa, pb);
}

// A press while a polygon is picked. True when the press closed it.
bool pick_polygon_vertex(int point) {
  auto& polygon = measure_tool.picked_polygon;
  // The first press starts a fresh polygon record, so vertices from an earlier polygon are
  // dropped.
  if (step() == 0) {
    polygon = figure::measured_polygon_rec{};
    polygon.vertices[0] = point;
    polygon.vertex_count = 1;
    highlight(point);
    step() = 1;
    return false;
  }
  const int last = polygon.vertices[polygon.vertex_count - 1];
  // Only a press on the first vertex closes the polygon. Any other point is appended, and the side
  // from the last vertex is toggled.
  if (point != polygon.vertices[0]) {
    // The record holds no more vertices.
    if (polygon.vertex_count >= figure::polygon_vertex_capacity) return false;
    polygon.vertices[polygon.vertex_count++] = point;
    highlight(point);
    figure::toggle_line_selection(side_line(last, point));
    return false;
  }
  // The closing side is toggled too, and then every side and vertex is cleared. For example, for
  // A, B, C and then A again, sides AB, BC and CA are unselected along with the three points.
  figure::toggle_line_selection(side_line(last, point));
  for (int i = 0; i < polygon.vertex_count; ++i) {
    figure::unselect_line(side_line(polygon.vertices[i], polygon.vertices[(i + 1) % polygon.vertex_count]));
    figure::unselect_point(polygon.vertices[i]);
  }
  return true;
}

void measure_submode_press(int point) {
  // In "measure" mode the record number is not kept; the measurement only adds its row to the
  // panel.
  int number = 0;
  switch (figure::tool_state.operation_submode) {
    case length:
      if (step() == 1 && point == pick(0)) {
        figure::unselect_point(point);
        return;
      }
      if (!pick_distinct(point, 2)) return;
      measure_segment(pick(0), pick(1), number);
      unhighlight_picks(2);
      // Step returns to 0 whether or not the measurement was recorded, so the next press starts a
      // new measurement.
      step() = 0;
      return;
    case distance:
      if (!pick_distinct(point, 3)) return;
      measure_point_segment_distance(pick(0), pick(1), pick(2), number);
      unhighlight_picks(3);
      step() = 0;
      return;
    case area:
      if (!pick_polygon_vertex(point)) return;
      // Polygon vertices are not held in pick(), so the whole selection is cleared instead of
      // unhighlighting the picks.
      measure_polygon_area(measure_tool.picked_polygon, number);
      figure::clear_selection();
      step() = 0;
      return;
    case angle:
      if (!pick_distinct(point, 3)) return;
      measure_angle(pick(0), pick(1), pick(2), number);
      unhighlight_picks(3);
      step() = 0;
      return;
    default:
      return;
  }
}

// A standard picked: its record is kept for the typed value; a standard a
// full table refused leaves the tool at its start.
void set_submode_press(int point) {
  // The measure functions write the record's index here: a new or an existing record, or 0 when a
  // full table refused it.
  int& index = measure_tool.standard_measure_index;
  switch (figure::tool_state.operation_submode) {
    case ruler:
      highlight(point);
      return;
    case standard_segment:
      if (step() == 1 && point == pick(0)) {
        figure::unselect_point(point);
        return;
      }
      if (!pick_distinct(point, 2)) return;
      measure_segment(pick(0), pick(1), index);
      unhighlight_picks(2);
      // A step of 2 lets the coming release open the value box for this segment. With index 0
      // nothing was recorded, so the tool starts over.
      step() = index > 0 ? 2 : 0;
      return;
    case standard_distance:
      if (!pick_distinct(point, 3)) return;
      measure_point_segment_distance(pick(0), pick(1), pick(2), index);
      unhighlight_picks(3);
      step() = index > 0 ? 3 : 0;
      return;
    case standard_polygon:
      if (!pick_polygon_vertex(point)) return;
      measure_polygon_area(measure_tool.picked_polygon, index);
      figure::clear_selection();
      step() = index > 0 ? awaiting_release : 0;
      return;
    default:
      return;
  }
}

std::string letters(const int* points, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += figure::point_name(points[i]);
  return text;
}

void show_on_measuring_page() {
  platform::clear_canvas(platform::picture(measuring_page));
  draw_ruler_at_scale();
  figure::list_measures();
}

// The circles of segments of given length keep their lengths in units: at
// a new scale their radii, and the far ends on them, follow.
void follow_given_lengths() {
  // Each radius is recomputed from entries[2] divided by 100 at the new scale. For example, 250 at
  // 40 pixels per unit gives a radius of 100.
  for (int circle : board_state.given_length_circles) {
    if (!figure::valid_circle(circle)) continue;
    auto& c = figure::circle_at(circle);
    const int old_radius = c.radius;
    const int new_radius =
        figure::round_even(double(c.points_on.entries[2]) * figure::measures.pixels_per_unit / 100.0);
    c.radius = new_radius;
    c.colour_kind = figure::changed_mark;
    const int end = c.points_on.entries[0];
    // The far end is skipped when there is none or the old radius is 0, because the ratio below
    // would divide by zero.
    if (end <= 0 || !figure::valid_point(end) || old_radius == 0) continue;
    auto& p = figure::point_at(end);
    // The far end moves along its ray from the centre. Going from radius 50 to 100 gives a ratio
    // of 2, so a point 30 pixels right of the centre ends up 60 pixels right of it.
    const double ratio = double(new_radius) / old_radius;
    p.x = figure::round_even(c.cx + (p.x - c.cx) * ratio);
    p.y = figure::round_even(c.cy + (p.y - c.cy) * ratio);
    construct::mark_point(end);
  }
}

}  // namespace

// Each item picks the operation, the sub-mode and a status-line hint from the string table. The
// ruler item also shows the scale bar.
std::vector<std::pair<std::string, std::function<void()>>> measure_menu_commands() {
  return {
      {"length", [] { choose_tool("measure", length, 179); }},
      {"distance_p_line", [] { choose_tool("measure", distance, 180); }},
      {"eara", [] { choose_tool("measure", area, 181); }},
      {"angle",
       [] {
         // Measured angles join the figure's angles, which a run reads; once
         // the run has ended they may be measured like everything else.
         if (facts::prover_running()) return;
         choose_tool("measure", angle, 182);
       }},
      {"set_ruler",
       [] {
         choose_tool("set", ruler, 191);
         platform::set_visible(scale_bar, true);
       }},
      {"set_length", [] { choose_tool("set", standard_segment, 734); }},
      {"set_dis_p_line", [] { choose_tool("set", standard_distance, 733); }},
      {"set_area__of_polygon", [] { choose_tool("set", standard_polygon, 730); }},
  };
}

void show_measuring_page() {
  // When the measuring tab is already current, nothing is redrawn.
  if (platform::value_of("Wenti_form.SSTab1") == measuring_tab) return;
  platform::set_value("Wenti_form.SSTab1", measuring_tab);
  show_on_measuring_page();
}

void measure_press(int x, int y) {
  // Measuring adds lines and angles to the figure, which a run must not see.
  if (facts::prover_running()) return;
  const int point = figure::point_under_mouse(x, y);
  // A press that finds no point under the mouse is ignored.
  if (point == 0) return;
  if (setting()) set_submode_press(point);
  else measure_submode_press(point);
}

void measure_release() {
  // Only a release right after a standard was recorded opens the box. Afterwards step goes back to
  // 0, so the next press starts a new pick.
  if (!setting() || facts::prover_running()) return;
  const int index = measure_tool.standard_measure_index;
  const int sub = figure::tool_state.operation_submode;
  if (sub == standard_segment && step() == 2) {
    const auto& segment = figure::measures.measured_segments[index];
    open_value_box(resources::string_text(111) + letters(segment.points.data(), 2) + resources::string_text(158),
                   resources::string_text(159));
    step() = 0;
  } else if (sub == standard_distance && step() == 3) {
    const auto& d = figure::measures.measured_distances[index];
    open_value_box(resources::string_text(160) + letters(d.points.data(), 1) + resources::string_text(788) +
                       letters(d.points.data() + 1, 2) + resources::string_text(161),
                   resources::string_text(159));
    step() = 0;
  } else if (sub == standard_polygon && step() == awaiting_release) {
    open_value_box(resources::string_text(162), resources::string_text(163));
    step() = 0;
  }
}

bool set_unit_of_length(float true_value) {
  const int index = measure_tool.standard_measure_index;
  // Writing !(true_value > 0) also turns away NaN. The index must name an entry in
  // 1..measurements_capacity.
  if (!(true_value > 0) || index < 1 || index > measurements_capacity) return false;
  double standard = 0;  // the standard in pixels, or square pixels
  switch (figure::tool_state.operation_submode) {
    case standard_segment: {
      auto& segment = figure::measures.measured_segments[index];
      // The segment's length is measured again from its points' current places before it is used.
      figure::measure_segment_length(segment);
      standard = segment.length;
      break;
    }
    case standard_distance: {
      const auto& d = figure::measures.measured_distances[index];
      int distance = 0;
      figure::signed_distance_point_line(figure::place_of(d.points[0]), figure::place_of(d.points[1]),
                                         figure::place_of(d.points[2]), distance);
      standard = std::abs(distance);
      break;
    }
    case standard_polygon:
      standard = figure::polygon_area(figure::measures.measured_polygons[index]);
      break;
    default:
      return false;
  }
  double scale = standard / true_value;
  // A polygon standard is in square pixels, so the root is taken. For example, 3600 square pixels
  // typed as 4 gives a scale of 30; a 120-pixel segment typed as 3 gives 40.
  if (figure::tool_state.operation_submode == standard_polygon) scale = std::sqrt(scale);
  // A standard of no size gives no scale.
  if (!std::isfinite(scale) || !(scale > 0)) return false;
  platform::clear_canvas(platform::picture(measuring_page));
  figure::measures.pixels_per_unit = float(scale);
  draw_ruler_at_scale();
  figure::list_segment_measures();
  figure::list_measures();
  return true;
}

void scale_bar_changed(int value) {
  // The figure's points must not move under a run.
  if (facts::prover_running()) return;
  // Values of 1 or less, values of 480 or more, and the current scale all do nothing.
  if (value <= scale_bar_low || value >= scale_bar_high || float(value) == figure::measures.pixels_per_unit) return;
  // The scale is stored before the page is redrawn, so the ruler is drawn at the new scale.
  figure::measures.pixels_per_unit = float(value);
  show_on_measuring_page();
  // The layers are saved before any point moves, as pan_to also does.
  figure::save_figure_layers();
  follow_given_lengths();
  const int rows = figure::table_counts.problem_rows_count;
  // After the given lengths have moved their end points, every construction row is updated in
  // order, and then the figure is redrawn.
  for (int row = 0; row < rows; ++row) construct::update_construction_step(row);
  construct::redraw_moved_figure(figure::board());
}

}  // namespace board
