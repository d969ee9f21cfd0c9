// Speed of the consequences of two equal angles on a figure with many
// angles of known size: the vertices of a regular 20-gon, every chord from
// the first vertex drawn, ten of the angles between neighbouring chords
// known to be 9 degrees. Each call takes two more neighbouring angles as
// equal.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "circle_points.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/data/store_protocol.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "rules/equal_angles_consequences.h"

namespace {

constexpr int point_count = 20;

int angle(int p, int q, int r) {
  std::string text;
  return std::abs(figure::angle_number(p, q, r, text, 0));
}

void place_figure() {
  bench_support::place_points_round_circle(point_count, 280, 400, 300);
  for (int q = 2; q <= point_count; ++q) {
    int p1 = 0, p2 = 0;
    figure::line_of_two_points(1, q, p1, p2);
  }
  // Each side of the polygon is seen from the first vertex under 9 degrees.
  for (int q = 2; q <= 11; ++q) facts::add_angle_value(angle(q, 1, q + 1), "9", {}, facts::budget_store_only);
}

void BM_equal_angles_consequences(benchmark::State& state) {
  int q = 12;
  for (auto _ : state) {
    state.PauseTiming();
    if (q > point_count - 2) q = 12;
    if (q == 12) place_figure();
    const int first = angle(q, 1, q + 1), second = angle(q + 1, 1, q + 2);
    facts::reason_rec given;
    facts::add_premise(facts::kind_angle_relations, 1, 0, 0, given.head);
    ++q;
    state.ResumeTiming();
    benchmark::DoNotOptimize(rules::equal_angles_consequences(0, first, second, 0, 0, 0, 0, given, 0));
  }
  state.SetLabel(std::to_string(figure::table_counts.angles_count) + " angles, " +
                 std::to_string(figure::table_counts.angle_relations_count) + " angle relations");
}
BENCHMARK(BM_equal_angles_consequences)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
