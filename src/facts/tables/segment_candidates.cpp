/*
 * Keeps the three lists of candidates put aside for later search: proportions, segment equalities
 * and midpoints. Each list is numbered from 1, with entry 0 unused. Each list is registered so
 * that it is saved and restored per layer, reset, and pruned when a figure element is deleted.
 * Look-ups build a key and scan the live layer linearly. Midpoint candidates are added here
 * without duplicates.
 */
#include "facts/tables/segment_candidates.h"

#include <algorithm>
#include <utility>

#include "facts/data/prover_state.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/registry.h"
#include "figure/data/table_growth.h"
#include "figure/lines.h"

namespace facts {

segment_candidate_tables segment_candidates;

namespace {


auto& proportions() { return segment_candidates.proportion_candidates; }
auto& equalities() { return segment_candidates.equal_segment_candidates; }
auto& midpoints() { return segment_candidates.midpoint_candidates; }

// Candidates are found by walking the list: one that names the deleted
// element leaves it and the later ones close up on the live layer; the
// others follow.
template <typename Traits, typename Rec>
void drop_candidates(std::vector<Rec>& list, int& count, const figure::deleted_element& gone) {
  // kept counts the survivors, and each survivor moves down to position kept, so their order is
  // preserved. For example, with 4 entries where entry 2 goes, entries 3 and 4 become 2 and 3,
  // entry 4 is cleared, and the count becomes 3.
  int kept = 0;
  for (int e = 1; e <= count; ++e) {
    record_walk walk(gone);
    // The traits walk the candidate's references, and goes() reports whether one of them names the
    // deleted element.
    Traits::references(list[e].layers[figure::live_layer], walk);
    if (walk.goes()) continue;
    // A survivor already in its place needs no copy.
    if (++kept == e) continue;
    // Only the live layer and the tail move; the other layers stay at their old positions.
    list[kept].layers[figure::live_layer] = list[e].layers[figure::live_layer];
    list[kept].tail = list[e].tail;
  }
  // Entries past the new count are emptied so that no old candidate remains beyond it.
  for (int e = kept + 1; e <= count; ++e) {
    list[e].layers[figure::live_layer] = {};
    list[e].tail = {};
  }
  count = kept;
}

// The three registrations run at static initialization. The && makes each one depend on the
// previous one returning true.
const bool registered =
    figure::register_table(
        {"proportion_candidates",
         [](int layer) { figure::save_records(proportions(), figure::table_counts.proportion_candidates_count, layer); },
         [](int layer, const figure::table_counts_rec& saved) {
           figure::restore_records(proportions(), saved.proportion_candidates_count,
                                   figure::table_counts.proportion_candidates_count, layer);
         },
         [] { proportions().assign(1, {}); },
         [](const figure::deleted_element& gone) {
           drop_candidates<proportional_segments_traits>(proportions(), figure::table_counts.proportion_candidates_count,
                                                         gone);
         }}) &&
    figure::register_table(
        {"equal_segment_candidates",
         [](int layer) {
           figure::save_records(equalities(), figure::table_counts.equal_segment_candidates_count, layer);
         },
         [](int layer, const figure::table_counts_rec& saved) {
           figure::restore_records(equalities(), saved.equal_segment_candidates_count,
                                   figure::table_counts.equal_segment_candidates_count, layer);
         },
         [] { equalities().assign(1, {}); },
         [](const figure::deleted_element& gone) {
           drop_candidates<equal_segments_traits>(equalities(), figure::table_counts.equal_segment_candidates_count,
                                                  gone);
         }}) &&
    figure::register_table(
        {"midpoint_candidates",
         [](int layer) { figure::save_records(midpoints(), figure::table_counts.midpoint_candidates_count, layer); },
         [](int layer, const figure::table_counts_rec& saved) {
           figure::restore_records(midpoints(), saved.midpoint_candidates_count,
                                   figure::table_counts.midpoint_candidates_count, layer);
         },
         [] { midpoints().assign(1, {}); },
         [](const figure::deleted_element& gone) {
           drop_candidates<midpoints_traits>(midpoints(), figure::table_counts.midpoint_candidates_count, gone);
         }});

}  // namespace

int build_proportion_record(const std::array<int, 8>& points, std::array<int, 8>& positions,
                            std::array<int, 4>& lines, proportion_layer_rec& record) {
  // A nonzero line from the caller is kept together with the caller's positions. During
  // construction_phase, every segment's line and end positions are found afresh.
  for (int s = 0; s < 4; ++s)
    if (lines[s] == 0 || state.prover_phase == construction_phase)
      lines[s] = figure::line_of_two_points(points[2 * s], points[2 * s + 1], positions[2 * s], positions[2 * s + 1]);
  // The key is built even when a line is 0; only the return value reports that.
  record = proportion_key(points, positions, lines, true);
  // Returns -1 when all four segments have a line; any line still 0 gives 0.
  return std::find(lines.begin(), lines.end(), 0) == lines.end() ? -1 : 0;
}

int find_proportion_candidate(const std::array<int, 8>& points, int& entry, proportion_layer_rec& record) {
  entry = 0;
  // Zero lines make every line be found afresh. The return value is ignored, so a segment on no
  // line is still searched for.
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  build_proportion_record(points, positions, lines, record);
  const auto& list = segment_candidates.proportion_candidates;
  for (int e = 1; e <= figure::table_counts.proportion_candidates_count; ++e) {
    const auto& ends = list[e].layers[figure::live_layer].ends;
    // Only the eight ends are compared; positions and lines do not count.
    if (!std::equal(ends.begin(), ends.begin() + 8, record.ends.begin())) continue;
    entry = e;
    return -1;
  }
  return 0;
}

int find_equal_segment_candidate(int a, int b, int c, int d, int& entry, equal_segments_layer_rec& key) {
  entry = 0;
  key = {};
  segment_pair_rec pair;
  int code = 0, premise_flag = 0;
  reason_head_rec used_premises;
  // All positions and lines are passed as 0 so that the relation finds them; the ordered pair it
  // returns becomes the key.
  segments_on_line_relation(a, b, c, d, 0, 0, 0, 0, 0, 0, pair, code, used_premises, premise_flag);
  key.points = pair.points;
  key.positions = pair.positions;
  key.lines = pair.lines;
  const auto& list = segment_candidates.equal_segment_candidates;
  for (int e = 1; e <= figure::table_counts.equal_segment_candidates_count; ++e) {
    // A match depends on points alone.
    if (list[e].layers[figure::live_layer].points != key.points) continue;
    entry = e;
    return -1;
  }
  return 0;
}

void add_midpoint_candidate(int a, int m, int b) {
  midpoint_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec premises;
  // m is passed through a copy, so the stored triple keeps m as given.
  int middle = m;
  // A true judgement means the midpoint is known, and nothing is added.
  if (judge_midpoint(a, middle, b, 0, 0, 0, 0, out, premises)) return;
  // A 0 end is never swapped: (5, 0, 3) becomes (3, 0, 5), but (0, 7, 2) stays as it is.
  if (a > 0 && b > 0 && b < a) std::swap(a, b);
  const std::array<int, 3> ends{a, m, b};
  int& count = figure::table_counts.midpoint_candidates_count;
  // Duplicates are matched on the whole triple in the live layer.
  for (int e = 1; e <= count; ++e)
    if (midpoints()[e].layers[figure::live_layer].ends == ends) return;
  ++count;
  // Room is made before writing at index count, since entries run from 1 to count.
  figure::make_room(midpoints(), count + 1, count + 10);
  midpoints()[count].layers[figure::live_layer].ends = ends;
}

}  // namespace facts
