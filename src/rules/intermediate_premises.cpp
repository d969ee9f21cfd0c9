#include "rules/intermediate_premises.h"

#include <array>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/reasons/reasons.h"
#include "facts/tables/segment_candidates.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/triangle_pair_stores.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"
#include "rules/auxiliary_construction_steps.h"
#include "rules/triangle_pair_records.h"

namespace rules {

namespace {

using facts::premise_rec;
using facts::reason_rec;

int angle_of(int p, int vertex, int q) {
  std::string text;
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

triangle_correspondence_rec& pair_record(int kind, int record) {
  return kind == facts::kind_congruence_correspondences ? triangle_pair_records.congruence_correspondences[record]
                                                        : triangle_pair_records.similarity_correspondences[record];
}

bool pair_exists(int kind, int record) {
  const int count = kind == facts::kind_congruence_correspondences
                        ? figure::table_counts.congruence_correspondences_count
                        : figure::table_counts.similarity_correspondences_count;
  return record >= 1 && record <= count;
}

premise_rec take_premise(reason_rec& block, int position) {
  auto& head = block.head;
  const premise_rec taken = head.premises[position];
  for (int i = position; i + 1 < head.premise_count; ++i) head.premises[i] = head.premises[i + 1];
  head.premises[head.premise_count - 1] = {};
  --head.premise_count;
  return taken;
}

void add(reason_rec& block, int kind, int r1, int r2 = 0, int r3 = 0) {
  facts::add_premise(kind, r1, r2, r3, block.head);
}

void add_construction_premise(reason_rec& block, const triangle_correspondence_layer_rec& pair) {
  const auto& rho = pair.construction_premises;
  add(block, pair.construction_kind, rho[0], rho[1], rho[2]);
}

// The positions that fix the point, and the third.
struct positions {
  int b0, b1, b2;
};

positions positions_of(const triangle_correspondence_layer_rec& pair) {
  const auto [b0, b1] = pair.construction_positions;
  return {b0, b1, 3 - b0 - b1};
}

// Builds the point X of the pair and writes it with the construction into
// the record; then states α − β = 0 (α the first view's angle at b1, β the
// angle at X) on the angle fact's premises and the construction's angle,
// and adds to `angles` the fact that states it (the facts it is known by,
// where it was known already). 0 when no point was built.
int build_point(int kind, int record, facts::reason_head_rec& angles) {
  triangle_correspondence_layer_rec pair = pair_record(kind, record).layers[figure::live_layer];
  const auto [b0, b1, b2] = positions_of(pair);
  const auto& w0 = pair.views[0].vertices;
  const auto& w1 = pair.views[1].vertices;
  point_with_angle_rec made;
  auxiliary_constructions.aux_point_on_line_with_angle(w1[b0], w1[b1], w1[b2], pair.views[0].vertex_angles[b1], made);
  if (made.point == 0 || made.relation == 0) return 0;
  const int x = made.point;
  auto& live = pair_record(kind, record).layers[figure::live_layer];
  live.views[1].vertices[b1] = x;
  live.construction_point = x;
  live.construction_angle = made.relation;
  live.construction_kind = made.equal_sides.kind;
  live.construction_premises = {made.equal_sides.record, 0, 0};
  if (live.construction_kind == 0 || live.construction_premises[0] == 0) {
    // The equality was known already: the construction rests on its angle.
    live.construction_kind = facts::kind_angle_relations;
    live.construction_premises = {made.relation, 0, 0};
  }
  reason_rec given;
  facts::copy_premises(pair.given_premises, given.head);
  add(given, facts::kind_angle_relations, made.relation);
  given.head.rule = resources::rule_substitution;
  const int alpha = angle_of(w0[b0], w0[b1], w0[b2]);
  const int beta = angle_of(w1[b0], x, w1[b2]);
  const int stated =
      facts::add_angle_relation({{alpha, beta, 0}, {"1", "-1", "0"}, "0"}, given, facts::budget_store_only).record;
  int r1 = stated, r2 = 0;
  if (stated == 0 && facts::judge_equal_angles(alpha, beta, r1, r2) == 0) r1 = 0;
  facts::add_premise(facts::kind_angle_relations, r1, r2, 0, angles);
  return x;
}

facts::triangle_points_operands triangle_points(const triangle_correspondence_layer_rec& pair) {
  const auto& w0 = pair.views[0].vertices;
  const auto& w1 = pair.views[1].vertices;
  return {w0[0], w0[1], w0[2], w1[0], w1[1], w1[2]};
}

// The pair's own reason, the angles at X and B's side carried to X by the
// construction: all that the congruence or similarity through X rests on.
reason_rec pair_reason(const triangle_correspondence_layer_rec& pair, const facts::reason_head_rec& angles) {
  reason_rec reason;
  reason.head = pair.reason;
  reason.head.sort_slots = {};
  facts::merge_premises(angles, reason.head);
  add_construction_premise(reason, pair);
  return reason;
}

// The premises that stand for the pair join what the fact rests on besides
// it, by rule 1: a fact may rest on lengths as well as on the pair. False,
// the block unchanged, when they do not all fit.
bool stand_in_for_pair(reason_rec& block, const reason_rec& through) {
  reason_rec joined = block;
  if (!facts::merge_all_premises(through.head, joined.head)) return false;
  joined.head.rule = resources::rule_substitution;
  facts::reason_depth(joined.head);
  block.head = joined.head;
  return true;
}

// True when the pair premise was replaced by what the pair stands for.
bool expand_congruence(reason_rec& block, int record) {
  constexpr int kind = facts::kind_congruence_correspondences;
  if (pair_record(kind, record).layers[figure::live_layer].result_fact == 0) {
    facts::reason_head_rec angles;
    if (build_point(kind, record, angles) == 0) return false;
    const auto pair = pair_record(kind, record).layers[figure::live_layer];
    const facts::store_result congruent =
        facts::add_congruent_triangles_by_points(triangle_points(pair), pair_reason(pair, angles), facts::budget_store_only);
    pair_record(kind, record).layers[figure::live_layer].result_fact = congruent.record;
    if (congruent.record == 0) return false;
  }
  const auto pair = pair_record(kind, record).layers[figure::live_layer];
  if (pair.direct != 0) {
    add(block, facts::kind_congruent_triangles, pair.result_fact);
    return true;
  }
  // The derived side runs to the replaced vertex: it equals the side to X,
  // which the construction makes equal to the side to that vertex.
  const auto [b0, b1, b2] = positions_of(pair);
  const auto& w0 = pair.views[0].vertices;
  const auto& w1 = pair.views[1].vertices;
  reason_rec through;
  add(through, facts::kind_congruent_triangles, pair.result_fact);
  through.head.rule = resources::rule_congruent_sides;
  const facts::segment_store_result equal =
      facts::add_equal_segments({w0[b0], w0[b1], w1[b0], w1[b1]}, through, facts::budget_store_only);
  reason_rec rewritten;
  add_construction_premise(rewritten, pair);
  if (equal.record != 0)
    add(rewritten, equal.kind, equal.record);
  else if (facts::equal_segments_known(w0[b0], w0[b1], w1[b0], w1[b1], rewritten.head) == 0)
    return false;
  return stand_in_for_pair(block, rewritten);
}

// The proportion through X, appended and filed without consequences when
// it is not stored yet; 0 when a segment lies on no line.
int proportion_through_point(const triangle_correspondence_layer_rec& pair, int similar) {
  const auto [b0, b1, b2] = positions_of(pair);
  const auto& w0 = pair.views[0].vertices;
  const auto& w1 = pair.views[1].vertices;
  const std::array<int, 8> points{w0[b0], w0[b1], w0[b0], w0[b2], w1[b0], w1[b1], w1[b0], w1[b2]};
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  facts::proportion_layer_rec key;
  if (facts::build_proportion_record(points, positions, lines, key) == 0) return 0;
  int q = 0;
  if (facts::proportional_segments_table::find(key, 0, q, facts::give_record)) return q;
  reason_rec reason;
  add(reason, facts::kind_similar_triangles, similar);
  reason.head.rule = pair.reason.rule;
  reason.head.depth = pair.reason.depth;
  const auto& table = facts::proportional_segments_table::kind;
  const int record = facts::append_fact(table, reason, facts::status_rules_applied | facts::status_combined, {},
                                        [&key](int r) { facts::proportional_segments_table::live(r) = key; });
  if (record == 0) return 0;
  facts::delete_from_indexes(table.index, record, facts::keep_record::yes);
  facts::insert_into_indexes(table.index, record);
  return record;
}

bool expand_similarity(reason_rec& block, int record) {
  constexpr int kind = facts::kind_similarity_correspondences;
  if (pair_record(kind, record).layers[figure::live_layer].result_fact == 0) {
    facts::reason_head_rec angles;
    if (build_point(kind, record, angles) == 0) return false;
    const auto pair = pair_record(kind, record).layers[figure::live_layer];
    const int similar = facts::add_similar_triangles_by_points(triangle_points(pair), pair_reason(pair, angles),
                                                               facts::budget_store_only)
                            .record;
    if (similar == 0) return false;
    pair_record(kind, record).layers[figure::live_layer].result_fact = similar;
  }
  const auto pair = pair_record(kind, record).layers[figure::live_layer];
  const int proportion = proportion_through_point(pair, pair.result_fact);
  if (proportion == 0) {
    add(block, facts::kind_similar_triangles, pair.result_fact);
    return true;
  }
  reason_rec through;
  add(through, facts::kind_proportional_segments, proportion);
  add_construction_premise(through, pair);
  return stand_in_for_pair(block, through);
}

}  // namespace

void expand_intermediate_premises(reason_rec& block, int position) {
  if (position < 0 || position >= block.head.premise_count) return;
  const reason_rec before = block;
  const premise_rec taken = take_premise(block, position);
  if (!pair_exists(taken.kind, taken.record)) {
    block = before;
    return;
  }
  const bool replaced = taken.kind == facts::kind_congruence_correspondences ? expand_congruence(block, taken.record)
                                                                             : expand_similarity(block, taken.record);
  // Nothing stands in for the pair: the fact keeps what it rested on
  // rather than showing as given.
  if (!replaced) block = before;
}

}  // namespace rules
