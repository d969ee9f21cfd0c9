// Speed of judging equal segments against a table of 1,000 stored records:
// the look-up every equal-segments store and goal check makes first.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "facts/judgements/segment_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace {

// Ten points on a line give 10·9/2 = 45 segments, so the nine lines hold 405. Adding 45 to a
// segment's index reaches the same pair of positions on the next line.
constexpr int line_count = 9;
constexpr int points_per_line = 10;

// Two point numbers, their 1-based positions along the line and the line's number, in the form the
// judgement takes them.
struct segment {
  int a, b, pos_a, pos_b, line;
};

// Nine horizontal lines of ten points each; every segment of them.
std::vector<segment> build_figure() {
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
    // Positions run from 1, as points_on.at takes them, and j > i, so each pair appears once with
    // a before b.
    for (int i = 1; i <= points_per_line; ++i)
      for (int j = i + 1; j <= points_per_line; ++j)
        segments.push_back({rec.points_on.at(i), rec.points_on.at(j), i, j, line});
  }
  return segments;
}

// Runs one judgement with scratch outputs and keeps only its returned code.
int judge(const segment& s, const segment& t, int position) {
  int record = 0, length1 = 0, length2 = 0, kind = 0;
  std::array<int, 3> positions{};
  facts::equal_segments_layer_rec key;
  facts::reason_head_rec reason;
  return facts::judge_equal_segments(s.a, s.b, t.a, t.b, s.pos_a, s.pos_b, t.pos_a, t.pos_b, s.line, t.line, record,
                                     position, positions, key, length1, length2, kind, reason);
}

void BM_judge_equal_segments(benchmark::State& state) {
  const std::vector<segment> segments = build_figure();
  const int n = static_cast<int>(segments.size());
  // 1,000 pairs of segments on different lines stored as equal: segment i
  // with segment i + 45 (the next line's), then with i + 90.
  for (int i = 0; figure::table_counts.equal_segments_count < 1000; ++i) {
    const segment& s = segments[i % n];
    // i / n counts full passes over the 405 segments, so the offset is 45 on the first pass and 90
    // on the second. For example, i = 410 pairs segments[5] with segments[(410 + 90) % 405] =
    // segments[95].
    const segment& t = segments[(i + 45 * (1 + i / n)) % n];
    // Pairs on one line are never stored.
    if (s.line == t.line) continue;
    int record = 0, position = 0, length1 = 0, length2 = 0, kind = 0;
    std::array<int, 3> positions{};
    facts::equal_segments_layer_rec key;
    facts::reason_head_rec reason;
    // A nonzero judgement stores nothing for the pair. The loop runs until the table's own count
    // reaches 1,000, however many pairs that takes.
    if (facts::judge_equal_segments(s.a, s.b, t.a, t.b, s.pos_a, s.pos_b, t.pos_a, t.pos_b, s.line, t.line, record,
                                    position, positions, key, length1, length2, kind, reason) != 0)
      continue;
    facts::reason_rec stored;
    // The judgement's sort position and three column positions place the new record, and the key
    // it built fills that record.
    facts::append_fact(facts::equal_segments_table::kind, stored, facts::status_new,
                       {position, positions[0], positions[1], positions[2]},
                       [&key](int r) { facts::equal_segments_table::live(r) = key; });
  }
  int i = 0;
  for (auto _ : state) {
    // Every other pair is stored.
    const segment& s = segments[i % n];
    // Even i adds 45, giving the first pass's pair; odd i adds 46, e.g. segments[1] with
    // segments[47].
    const segment& t = segments[(i + 45 + (i & 1)) % n];
    benchmark::DoNotOptimize(judge(s, t, facts::position_test_only));
    // i wraps at 2,000, so the timed look-ups cycle over the same 2,000 pairs.
    i = (i + 1) % 2000;
  }
  // The label shows the count the table reached during setup.
  state.SetLabel(std::to_string(figure::table_counts.equal_segments_count) + " records");
}
BENCHMARK(BM_judge_equal_segments);

}  // namespace
