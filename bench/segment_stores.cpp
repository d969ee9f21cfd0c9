// Speed of the equal-segments store on 1,000, 2,000 and 5,000 distinct
// facts: storing each in an empty table (budget 0), storing each again
// (known), and finding each in the first sort order; and the judgement
// alone, which a new fact's store runs before it shifts the sort columns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace {

// Nine points on a line give 36 segments, so the 27 lines hold 972 in all.
constexpr int line_count = 27;
constexpr int points_per_line = 9;

// Two point numbers, their 1-based positions on the line and the line number.
struct segment {
  int a, b, pos_a, pos_b, line;
};

// A fact states segment s equal to segment t.
struct fact {
  segment s, t;
};

// 27 lines of nine points; a fact pairs segments of two lines, the facts
// shuffled so that insertions land anywhere in the sort columns.
std::vector<fact> build_figure(int count) {
  figure::reset_for_new_problem();
  std::vector<segment> segments;
  for (int l = 0; l < line_count; ++l) {
    const int line = figure::append_line_record();
    auto& rec = figure::line_at(line);
    for (int i = 0; i < points_per_line; ++i) {
      const int p = figure::append_point();
      auto& point = figure::point_at(p);
      point.name = std::string(1, 'P');
      point.x = 10 + 20 * i;
      point.y = 10 + 30 * l;
      rec.points_on.append(p);
      point.lines_through.append(line);
    }
    rec.end1 = rec.points_on.first();
    rec.end2 = rec.points_on.last();
    rec.own_index = line;
    // Positions run from 1 to 9 with j > i, so each pair appears once on its line.
    for (int i = 1; i <= points_per_line; ++i)
      for (int j = i + 1; j <= points_per_line; ++j)
        segments.push_back({rec.points_on.at(i), rec.points_on.at(j), i, j, line});
  }
  std::vector<fact> facts;
  const int n = static_cast<int>(segments.size());
  // Gathers up to four times as many candidates as asked: each segment i is paired with every
  // third later segment on another line, stopping at 4·count. For count 1,000 that gathers 4,000.
  for (int i = 0; i < n && static_cast<int>(facts.size()) < 4 * count; ++i)
    for (int j = i + 1; j < n && static_cast<int>(facts.size()) < 4 * count; j += 3)
      if (segments[i].line != segments[j].line) facts.push_back({segments[i], segments[j]});
  // The fixed seed gives the same order, and so the same facts, on every run.
  std::shuffle(facts.begin(), facts.end(), std::mt19937(20261213));
  // Only the first count of the shuffled candidates are kept, so the kept facts spread over the
  // whole candidate range.
  facts.resize(count);
  return facts;
}

void empty_the_table() {
  // One default element stays, since record numbers start at 1 (as BM_find reads them). Both
  // counts go back to zero together.
  facts::segment_facts.equal_segments.assign(1, {});
  figure::table_counts.equal_segments_count = 0;
  figure::unindexed_counts.equal_segments_count = 0;
}

int store(const fact& f) {
  // Passes both segments with their positions and lines, an empty reason and the store-only
  // budget, and keeps only the result code.
  return facts::add_equal_segments(
             {f.s.a, f.s.b, f.t.a, f.t.b, {f.s.pos_a, f.s.pos_b, f.t.pos_a, f.t.pos_b}, {f.s.line, f.t.line}}, {},
             facts::budget_store_only)
      .result;
}

void BM_store_new(benchmark::State& state) {
  const std::vector<fact> facts = build_figure(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The table is emptied untimed on each iteration, so every timed pass stores into a table that
    // starts empty and grows to count records.
    state.PauseTiming();
    empty_the_table();
    state.ResumeTiming();
    for (const fact& f : facts) benchmark::DoNotOptimize(store(f));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(facts.size()));
}

void BM_store_known(benchmark::State& state) {
  const std::vector<fact> facts = build_figure(static_cast<int>(state.range(0)));
  // Every fact is stored once before timing, so each timed store meets a fact the table already
  // holds.
  for (const fact& f : facts) store(f);
  for (auto _ : state)
    for (const fact& f : facts) benchmark::DoNotOptimize(store(f));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(facts.size()));
}

void BM_judge_new(benchmark::State& state) {
  const std::vector<fact> facts = build_figure(static_cast<int>(state.range(0)));
  // Nothing is stored in this benchmark, so each judgement runs against the table as build_figure
  // leaves it.
  for (auto _ : state)
    for (const fact& f : facts) {
      int record = 0, position = 0, length1 = 0, length2 = 0, kind = 0;
      std::array<int, 3> positions{};
      facts::equal_segments_layer_rec key;
      facts::reason_head_rec reason;
      benchmark::DoNotOptimize(facts::judge_equal_segments(f.s.a, f.s.b, f.t.a, f.t.b, f.s.pos_a, f.s.pos_b,
                                                           f.t.pos_a, f.t.pos_b, f.s.line, f.t.line, record,
                                                           position, positions, key, length1, length2, kind,
                                                           reason));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(facts.size()));
}

void BM_find(benchmark::State& state) {
  const std::vector<fact> facts = build_figure(static_cast<int>(state.range(0)));
  for (const fact& f : facts) store(f);
  std::vector<facts::equal_segments_layer_rec> keys;
  // Keys are read from the table itself, up to its own count. That count can be below facts.size()
  // if a store adds nothing, which is why items are counted by keys.
  for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r) keys.push_back(facts::equal_segments_table::live(r));
  for (auto _ : state)
    for (const auto& key : keys) {
      int q = 0;
      // Looks each key up in sort order 0, asking for its record.
      benchmark::DoNotOptimize(facts::find_in_equal_segments(key, 0, q, facts::give_record));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

// Each benchmark runs once per table size: 1,000, 2,000 and 5,000 facts.
BENCHMARK(BM_store_new)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_store_known)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_judge_new)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_find)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
