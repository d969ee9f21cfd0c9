// Speed of adding triangles: every triple of 20 points, as the prover's
// seeding does for the points of a figure. Each triangle finds or makes the
// lines of its sides and its three angles and reads what the stored facts
// tell of its elements.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "circle_points.h"
#include "facts/data/triangle_tables.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace {

constexpr int point_count = 20;

void BM_add_triangle_every_triple(benchmark::State& state) {
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench_support::place_points_round_circle(point_count, 300, 400, 400);
    state.ResumeTiming();
    const facts::reason_rec given;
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
