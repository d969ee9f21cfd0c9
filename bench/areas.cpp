// Speed of the consequences of one midpoint under the co-side theorem: a
// figure of 20 points, nineteen round a circle and the midpoint M of the
// chord AB, so that the area method relates the halves over every point
// off the chord's line and splits the triangles on it.
#include <benchmark/benchmark.h>

#include <string>

#include "circle_points.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"

namespace {

constexpr int point_count = 20;

// A, M, B on one line; gives the line.
int place_figure() {
  bench_support::place_points_round_circle(point_count - 1, 280, 400, 300);
  const int a = 1, b = 2;
  const int m = figure::append_point();
  auto& midpoint = figure::point_at(m);
  midpoint.name = "M";
  midpoint.x = (figure::point_at(a).x + figure::point_at(b).x) / 2;
  midpoint.y = (figure::point_at(a).y + figure::point_at(b).y) / 2;
  const int l = figure::append_line_record();
  auto& line = figure::line_at(l);
  for (const int p : {a, m, b}) {
    line.points_on.append(p);
    figure::point_at(p).lines_through.append(l);
  }
  line.end1 = a;
  line.end2 = b;
  line.line_kind = figure::line_kind_on;
  line.own_index = l;
  return l;
}

void BM_midpoint_consequences(benchmark::State& state) {
  resources::rule(resources::rule_common_side).selected = 1;
  int areas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int l = place_figure();
    state.ResumeTiming();
    benchmark::DoNotOptimize(facts::add_midpoint({1, point_count, 2, 1, 2, 3, l}, {}, 1));
    areas = figure::table_counts.area_relations_count;
  }
  state.SetLabel(std::to_string(areas) + " area relations");
}
BENCHMARK(BM_midpoint_consequences)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
