// Speed of the two triangle-pair procedures on figures of 12 and 24 points
// with 20 equalities stored: the triangles on two equal segments, and the
// triangles on two equal angles, each tested with the congruence and
// similarity criteria. Calls after the first find their triangles and
// pairs stored, as in a solving run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "facts/data/premises.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "resources/theorem_selection.h"

namespace {

constexpr int equalities = 20;

// Points evenly round a circle, every theorem selected.
void place_points(int count) {
  figure::reset_for_new_problem();
  for (auto& rule : resources::theorems.rules) rule.selected = 1;
  for (int i = 0; i < count; ++i) {
    const int p = figure::append_point();
    auto& point = figure::point_at(p);
    point.name = std::string(1, static_cast<char>('A' + i));
    const double turn = 2 * std::numbers::pi * i / count;
    point.x = static_cast<int>(std::lround(400 + 300 * std::cos(turn)));
    point.y = static_cast<int>(std::lround(400 + 300 * std::sin(turn)));
  }
}

int nth(int i, int count) { return (i % count) + 1; }

int angle(int p, int v, int q) {
  int pp = 0, pv = 0;
  figure::line_of_two_points(p, v, pp, pv);
  figure::line_of_two_points(q, v, pp, pv);
  std::string text;
  return std::abs(figure::angle_number(p, v, q, text, 0));
}

// Equal chords one step apart round the circle.
void store_equal_segments(int count) {
  for (int i = 0; i < equalities; ++i) {
    facts::reason_rec given;
    facts::add_equal_segments({nth(i, count), nth(i + 1, count), nth(i + 2, count), nth(i + 3, count)}, given,
                              facts::budget_store_only);
  }
}

// Inscribed angles on one chord are equal.
void store_equal_angles(int count) {
  for (int i = 0; i < equalities; ++i) {
    facts::reason_rec given;
    const int a = angle(nth(0, count), nth(i + 2, count), nth(1, count));
    const int b = angle(nth(0, count), nth(i + 3, count), nth(1, count));
    facts::add_angle_relation({{a, b, 0}, {"1", "-1", "0"}, "0"}, given, facts::budget_store_only);
  }
}

void BM_triangles_from_equal_segments(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto saved = resources::theorems.rules;
  place_points(count);
  store_equal_segments(count);
  facts::reason_rec reason;
  facts::add_premise(facts::kind_equal_segments, 1, 0, 0, reason.head);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        facts::triangles_from_equal_segments(nth(0, count), nth(1, count), nth(2, count), nth(3, count), reason, 0, 1));
  state.SetLabel(std::to_string(figure::table_counts.triangles_count) + " triangles, " +
                 std::to_string(figure::table_counts.congruent_triangles_count) + " congruent pairs");
  resources::theorems.rules = saved;
}
BENCHMARK(BM_triangles_from_equal_segments)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

void BM_triangles_from_equal_angles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto saved = resources::theorems.rules;
  place_points(count);
  store_equal_angles(count);
  const int a = angle(nth(0, count), nth(2, count), nth(1, count));
  const int b = angle(nth(0, count), nth(3, count), nth(1, count));
  facts::reason_rec reason;
  facts::add_premise(facts::kind_angle_relations, 1, 0, 0, reason.head);
  for (auto _ : state) benchmark::DoNotOptimize(facts::triangles_from_equal_angles(a, b, reason, 0, 1, 1));
  state.SetLabel(std::to_string(figure::table_counts.triangles_count) + " triangles, " +
                 std::to_string(figure::table_counts.similar_triangles_count) + " similar pairs");
  resources::theorems.rules = saved;
}
BENCHMARK(BM_triangles_from_equal_angles)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
