// Speed of one drag step of a free point as the board makes it: the figure
// saved, the point moved one pixel, every row recomputed and what moved
// repainted by exclusive-or. The figure has 26 points on triangle ABC built
// by the kinds of rows a teacher states most.
#include "offscreen_main.h"
#undef slots  // the rows' slots, not Qt's keyword
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute.h"
#include "figure/data/registry.h"
#include "figure/figure.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "statement/sentences.h"

namespace {

// Constructed points start at (0, 0) and take their places from the construction rows. Of the
// points below, only A, B, C and G are given coordinates.
int add(const char* name, int x, int y, std::uint8_t freedom = figure::freedom_constructed) {
  const int p = figure::append_point();
  auto& layer = figure::point_at(p);
  layer.name = name;
  layer.x = x;
  layer.y = y;
  layer.drawn = 2;
  layer.freedom = freedom;
  return p;
}

// The record is filled with its centre and the points on it before move_circle_with_point sets the
// circle from the first of those points with an empty delta.
int add_circle(int centre, std::initializer_list<int> on) {
  const int c = figure::append_circle_record();
  auto& layer = figure::circle_at(c);
  layer.centre = centre;
  layer.colour_kind = figure::circle_condition;
  layer.drawn = 2;
  for (int p : on) layer.points_on.append(p);
  construct::move_circle_with_point(on.begin()[0], {}, layer);
  // Set again after the call, so the circle ends as a condition circle whatever the call left
  // there.
  layer.colour_kind = figure::circle_condition;
  return c;
}

// Each call takes the next sentence of the statement and raises the row count. The record is
// cleared first so no slot of an earlier problem survives. Each pair then sets slot k to v.
void add_row(int kind, std::initializer_list<std::pair<int, int>> slots) {
  auto& statement = statement::statement_data;
  auto& row = statement.sentences[figure::table_counts.problem_rows_count++];
  row = statement::sentence_rec{};
  row.kind = kind;
  for (auto [k, v] : slots) row.slots[k] = v;
}

// pa and pb only receive the call's extra outputs. The line record made or found is marked to be
// shown.
void show_line(int a, int b) {
  int pa = 0, pb = 0;
  figure::line_at(figure::add_line_record(a, b, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
}

// Builds the figure, places every constructed point by one step of each
// vertex, and draws it; gives the number of A.
int build_figure() {
  figure::reset_for_new_problem();
  platform::resize_canvas(figure::board(), 640, 480);
  platform::clear_canvas(figure::board());
  // A, B and C are free, and P and G lie on curves; every other point is placed by the rows.
  const int a = add("A", 150, 100, figure::freedom_free), b = add("B", 450, 120, figure::freedom_free);
  const int c = add("C", 220, 380, figure::freedom_free);
  const int p = add("P", 0, 0, figure::freedom_on_curve), d = add("D", 0, 0), e = add("E", 0, 0);
  const int f = add("F", 0, 0), g = add("G", 150, 160, figure::freedom_on_curve), h = add("H", 0, 0);
  const int i = add("I", 0, 0), j = add("J", 0, 0), k = add("K", 0, 0), l = add("L", 0, 0);
  const int m = add("M", 0, 0), n = add("N", 0, 0), o = add("O", 0, 0), q = add("Q", 0, 0);
  const int r = add("R", 0, 0), s = add("S", 0, 0), t = add("T", 0, 0), u = add("U", 0, 0);
  const int v = add("V", 0, 0), w = add("W", 0, 0), x = add("X", 0, 0), y = add("Y", 0, 0);
  const int around_a = add_circle(a, {b});
  const int circumcircle = add_circle(o, {a, b, c});
  const int incircle = add_circle(u, {v});
  for (auto [from, to] : {std::pair{a, b}, {b, c}, {c, a}, {c, d}, {b, e}}) show_line(from, to);
  // Each pair is (slot, value). Most values are point numbers, but some slots take a circle's
  // number (around_a in row 11) or a plain number.
  add_row(0, {{0, a}, {1, b}, {2, c}});
  add_row(1, {{0, a}, {1, b}, {2, p}, {3, 300}});
  add_row(2, {{11, a}, {12, b}, {13, c}, {14, d}, {7, 500}});
  add_row(3, {{11, a}, {12, b}, {13, b}, {14, e}, {7, 400}});
  add_row(5, {{0, b}, {1, c}, {2, f}});
  add_row(7, {{2, g}, {7, around_a}});
  add_row(9, {{0, a}, {1, c}, {2, b}, {3, d}, {4, h}});
  add_row(11, {{0, i}, {1, a}, {2, b}, {3, a}, {4, b}, {7, 2}, {12, around_a}});
  add_row(14, {{0, c}, {1, a}, {2, b}, {3, j}});
  add_row(18, {{0, k}, {1, a}, {2, b}, {3, c}, {4, l}, {5, m}, {6, n}});
  add_row(19, {{0, o}, {1, a}, {2, b}, {3, c}, {10, circumcircle}});
  add_row(20, {{0, q}, {1, a}, {2, b}, {3, c}, {4, r}, {5, s}, {6, t}});
  add_row(21, {{0, u}, {1, a}, {2, b}, {3, c}, {4, v}, {5, w}, {6, x}, {10, incircle}});
  add_row(5, {{0, a}, {1, c}, {2, y}});
  // The marks are cleared after each pass, so the next pass sees only its own vertex as changed.
  for (int vertex : {a, b, c}) {
    figure::point_at(vertex).changed = construct::change_mark;
    for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
      construct::update_construction_step(row);
    for (int point = 1; point <= figure::table_counts.points_count; ++point) figure::point_at(point).changed = 0;
  }
  // Circle colours are set back to the condition kind after the passes, before the first full
  // drawing.
  for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle)
    figure::circle_at(circle).colour_kind = figure::circle_condition;
  // The whole figure is drawn once, so the exclusive-or repaints of later steps have a drawing to
  // work on.
  construct::redraw_whole_figure(figure::board());
  return a;
}

// One pixel to the right, then back, so that the figure stays put.
void place_next(int a, int& direction) {
  // With direction alternating between 1 and −1, A goes from x = 150 to 151 and back to 150 on
  // successive calls.
  const auto& live = figure::point_at(a);
  construct::place_moving_point(a, live.x + direction, live.y);
  direction = -direction;
}

void MoveStep(benchmark::State& state) {
  const int a = build_figure();
  int direction = 1;
  for (auto _ : state) {
    place_next(a, direction);
    // Restores the saved figure and brings every row and the board up to date, using the delta
    // held in move_state after the placing.
    construct::restore_and_update_figure(a, construct::move_state.drag_delta);
  }
}
BENCHMARK(MoveStep)->Unit(benchmark::kMicrosecond);

void RecomputeOnly(benchmark::State& state) {
  const int a = build_figure();
  int direction = 1;
  for (auto _ : state) {
    place_next(a, direction);
    // Circles follow A by the drag delta first; then every row is recomputed in order.
    construct::move_circles_with_points(a, construct::move_state.drag_delta);
    for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
      construct::update_construction_step(row);
    // The repaint still runs, untimed, so the board keeps step with the figure for the next
    // exclusive-or repaint.
    state.PauseTiming();
    construct::redraw_moved_figure(figure::board());
    state.ResumeTiming();
  }
}
// Fixed counts: the untimed half of each step outweighs the timed one.
BENCHMARK(RecomputeOnly)->Unit(benchmark::kMicrosecond)->Iterations(200);

void RepaintOnly(benchmark::State& state) {
  const int a = build_figure();
  int direction = 1;
  for (auto _ : state) {
    // Placing and recomputing are untimed, so only the repaint of what moved is measured.
    state.PauseTiming();
    place_next(a, direction);
    construct::move_circles_with_points(a, construct::move_state.drag_delta);
    for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
      construct::update_construction_step(row);
    state.ResumeTiming();
    construct::redraw_moved_figure(figure::board());
  }
}
BENCHMARK(RepaintOnly)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

// Runs the benchmarks under the offscreen runner, which starts the application that the board's
// letters need.
int main(int argc, char** argv) { return run_benchmarks_offscreen(argc, argv); }
