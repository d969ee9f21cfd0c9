// Speed of adding triangles: every triple of 20 points, as the prover's
// seeding does for the points of a figure. Each triangle finds or makes the
// lines of its sides and its three angles and reads what the stored facts
// tell of its elements.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "facts/data/triangle_tables.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace {

constexpr int point_count = 20;

// Points evenly round a circle of radius 300: no three on one line, nor
// within the angles' tolerance of one.
void place_points() {
  figure::reset_for_new_problem();
  for (int i = 0; i < point_count; ++i) {
    const int p = figure::append_point();
    auto& point = figure::point_at(p);
    point.name = std::string(1, static_cast<char>('A' + i));
    const double turn = 2 * std::numbers::pi * i / point_count;
    point.x = static_cast<int>(std::lround(400 + 300 * std::cos(turn)));
    point.y = static_cast<int>(std::lround(400 + 300 * std::sin(turn)));
  }
}

void BM_add_triangle_every_triple(benchmark::State& state) {
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    place_points();
    state.ResumeTiming();
    const prover::reason_rec given;
    for (int a = 1; a <= point_count; ++a)
      for (int b = a + 1; b <= point_count; ++b)
        for (int c = b + 1; c <= point_count; ++c) {
          facts::triangle_layer_rec scratch;
          int number = 0, code = 0;
          std::array<int, 3> angles{};
          added += facts::add_triangle(a, b, c, scratch, number, angles, code, given, 0);
        }
  }
  state.SetItemsProcessed(added);
  state.SetLabel(std::to_string(figure::table_counts.triangles_count) + " triangles, " +
                 std::to_string(figure::table_counts.lines_count) + " lines, " +
                 std::to_string(figure::table_counts.angles_count) + " angles");
}
BENCHMARK(BM_add_triangle_every_triple)->Unit(benchmark::kMillisecond);

}  // namespace
