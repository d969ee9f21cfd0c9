/*
 * Carries a shallower reason of one fact on to the facts that cite it. propagate_shorter_reason
 * recomputes the depth of each citing reason and offers it to keep_shorter_reason.
 * shorten_dependent_derivations lowers depths across the dependent tables and recurses from each
 * record that fell. lower_depth_through_premise works out a head's depth with one premise's fresh
 * depth in place of its stored one.
 */
#include "prover/shortening.h"

#include <algorithm>
#include <array>

#include "facts/data/fact_tables.h"
#include "facts/index/reason_comparison.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"

namespace prover {

namespace {

struct walked_table {
  int kind;
  // True walks only indexed positions in sort slot 0, skipping deleted records; false walks every
  // record from 1 to count.
  bool sorted;  // only records in the table's first sorted order
};

constexpr std::array<walked_table, 26> propagation_tables{{
    {kind_trapezoids, false},        {kind_regular_polygons, false},  {kind_rhombi, false},
    {kind_rectangles, false},        {kind_equations, false},         {kind_tangents, false},
    {kind_equal_arcs, false},        {kind_arc_values, false},        {kind_perpendicular_bisectors, false},
    {kind_segment_relations, true},  {kind_segment_sums, true},       {kind_collinear_points, false},
    {kind_double_segment_sums, false}, {kind_area_relations, false},  {kind_parallel_lines, true},
    {kind_proportional_segments, true}, {kind_segment_ratios, true},  {kind_perpendicular_lines, true},
    {kind_equal_segments, true},     {kind_concyclic_points, false},  {kind_segment_lengths, true},
    {kind_midpoints, true},          {kind_parallelograms, false},    {kind_similar_triangles, false},
    {kind_angle_relations, true},    {kind_congruent_triangles, false},
}};

constexpr std::array<int, 26> dependent_tables{
    kind_areas,         kind_concyclic_points,      kind_perpendicular_lines, kind_regular_polygons,
    kind_trapezoids,    kind_rhombi,                kind_rectangles,          kind_proportional_segments,
    kind_area_relations, kind_double_segment_sums,  kind_equal_segments,      kind_midpoints,
    kind_parallel_lines, kind_parallelograms,       kind_segment_ratios,      kind_similar_triangles,
    kind_congruent_triangles, kind_collinear_points, kind_segment_sums,       kind_angle_relations,
    kind_arc_values,    kind_equal_arcs,            kind_segment_lengths,     kind_tangents,
    kind_equations,     kind_perpendicular_bisectors,
};

// Calls `visit(record)` for the records a walk reads in `table`.
template <typename Visit>
void walk_records(const facts::fact_kind_rec& table, bool sorted, Visit visit) {
  const int n = table.index.count();
  if (!sorted) {
    for (int record = 1; record <= n; ++record) visit(record);
    return;
  }
  // Positions up to unindexed() are not in sorted order yet and are left out.
  for (int position = table.index.unindexed() + 1; position <= n; ++position) {
    const int record = table.index.sort_slot(position, 0);
    if (table.tail(record).status != status_deleted) visit(record);
  }
}

}  // namespace

void propagate_shorter_reason(int kind, int record) {
  const premise_rec fact{kind, record};
  for (const walked_table& walked : propagation_tables) {
    const facts::fact_kind_rec* table = facts::declared_fact_kind(walked.kind);
    if (!table) continue;
    walk_records(*table, walked.sorted, [&](int r) {
      reason_head_rec& head = table->head(r);
      // Counts at or above the floor are not searched as premise lists.
      if (head.premise_count >= given_premise_count_floor) return;
      // A head that does not cite the fact among its first count entries is left as it is.
      const auto cited = std::find(head.premises.begin(), head.premises.begin() + head.premise_count, fact);
      if (cited == head.premises.begin() + head.premise_count) return;
      // The copy takes its depth from the premises' current stored depths, so keep_shorter_reason
      // replaces the stored head only when that comes out shallower.
      reason_head_rec fresh = head;
      reason_depth(fresh);
      keep_shorter_reason(walked.kind, r, fresh, head);
    });
  }
}

void shorten_dependent_derivations(int kind, int record, int new_depth, int old_depth) {
  for (int walked : dependent_tables) {
    const facts::fact_kind_rec* table = facts::declared_fact_kind(walked);
    if (!table) continue;
    for (int r = 1; r <= table->index.count(); ++r) {
      reason_head_rec& head = table->head(r);
      const int depth = head.depth;
      if (head.premise_count < 1 || head.premise_count > premise_capacity) continue;
      if (!facts::cites_fact_at_next_depth(kind, record, new_depth, old_depth, head)) continue;
      // reason_depth rewrites head.depth, and the walk recurses only when the depth fell, passing
      // the new and old depth, so it stops where nothing drops. A fall from 5 to 3 recurses with
      // (walked, r, 3, 5).
      if (reason_depth(head) < depth) shorten_dependent_derivations(walked, r, head.depth, depth);
    }
  }
}

bool lower_depth_through_premise(reason_head_rec& head, int kind, int record, const reason_head_rec& fresh) {
  const premise_rec premise{kind, record};
  int deepest = 0;
  for (int i = 0; i < head.premise_count && i < premise_capacity; ++i) {
    // Only the matching premise takes the fresh depth, and only when that is below the head's own
    // depth; the other premises keep their stored depth.
    const bool renewed = head.premises[i] == premise && fresh.depth < head.depth;
    const int depth = renewed ? fresh.depth : stored_depth(head.premises[i].kind, head.premises[i].record);
    deepest = std::max(deepest, depth);
  }
  // The depth is never raised. With premises stored at depths 2 and 4, and a fresh depth of 1 for
  // the second under a head depth of 5, the result is 1 + 2 = 3, so the head becomes 3 and true is
  // returned.
  if (1 + deepest >= head.depth) return false;
  head.depth = 1 + deepest;
  return true;
}

}  // namespace prover
