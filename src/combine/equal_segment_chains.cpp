/*
 * Derives consequences from a new equality between two segments. combine_equal_segments_chain
 * first chains it through partners that hold either of its segments at either place. Each such
 * step stores the equality of the two remaining segments and, when both equalities are about one
 * end, passes the far ends to the points-on-circle rules. It then looks along the lines of the new
 * fact's segments. A partner with segments on both lines gives corresponding parts. When the goals
 * ask for a triangle perimeter, a partner with a segment on only one of the lines gives a linear
 * relation of parts.
 */
#include "combine/equal_segment_chains.h"

#include <array>
#include <string>
#include <vector>

#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_relation_store.h"
#include "rules/points_on_circle.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::result_nothing;
using facts::result_stored;

// Once a chain of equalities is stored it is followed at once.
constexpr int chain_budget = 1;

// Two equalities CX = CY about one end C that share a segment: the three
// far ends, the shared one first; empty when they are not about one end.
std::array<int, 3> far_ends_about_one_end(const facts::equal_segments_layer_rec& older,
                                          const facts::equal_segments_layer_rec& fresh) {
  // A zero or differing shared end returns all zeros, which the caller's x == 0 test skips.
  if (older.shared_end <= 0 || older.shared_end != fresh.shared_end) return {};
  const auto [xk, yk] = older.other_ends;
  const auto [xe, ye] = fresh.other_ends;
  // Example: an older CA = CB and a fresh CB = CD give {B, A, D}.
  if (xk == xe) return {xk, yk, ye};
  if (xk == ye) return {xk, yk, xe};
  if (yk == xe) return {yk, xk, ye};
  if (yk == ye) return {yk, xk, xe};
  return {};
}

// U ± X - V ∓ W = 0 for U = V and X = W, X on U's line and touching or
// overlapping U: the part U and X make, with the coefficients of V and W.
int store_relation_of_parts(const segment_rec& u, const segment_rec& v, const segment_rec& x, const segment_rec& w,
                            facts::reason_rec reason, int budget) {
  // Example: U = AB and X = BC adjoin, with AB = PQ and BC = RS, so AC − PQ − RS = 0 is stored.
  // The four end cases keep the part that relation_on_line names and store either part − V + W = 0
  // or part + V − W = 0.
  const line_relation_rec r = relation_on_line(u, x);
  segment_rec part;
  std::array<std::string, 3> coefficients;
  switch (r.code) {
    case facts::second_follows_first:
    case facts::first_follows_second:
      // An adjacency that had to be derived brings its collinearity premises into the reason.
      if (r.derived) facts::merge_premises(r.collinear_premises, reason.head);
      part = union_of(r);
      coefficients = {"1", "-1", "-1"};
      break;
    case facts::second_is_far_end_of_first:
      part = r.first;
      coefficients = {"1", "-1", "1"};
      break;
    case facts::first_is_far_end_of_second:
      part = r.first;
      coefficients = {"1", "1", "-1"};
      break;
    case facts::first_is_near_end_of_second:
      part = r.second;
      coefficients = {"1", "1", "-1"};
      break;
    case facts::second_is_near_end_of_first:
      part = r.second;
      coefficients = {"1", "-1", "1"};
      break;
    // Segments that neither touch nor overlap on the line give nothing.
    default: return result_nothing;
  }
  return facts::add_segment_relation({{part.p, part.q, v.p, v.q, w.p, w.q},
                                      coefficients,
                                      "0",
                                      {part.pos_p, part.pos_q, v.pos_p, v.pos_q, w.pos_p, w.pos_q},
                                      {part.line, v.line, w.line}},
                                     reason, budget)
      .result;
}

}  // namespace

int equal_segments_transitivity(int equality, int index, int column) {
  const segment_rec shared = fact_segment(kind_equal_segments, equality, index);
  const segment_rec other = fact_segment(kind_equal_segments, equality, 1 - index);
  int result = result_nothing;
  // The segment at place `column` of each partner is `shared`.
  for (int older : usable_partners(equal_segments_leading_with(shared.p, shared.q, column), kind_equal_segments,
                                   equality)) {
    const facts::reason_rec reason = pair_reason(kind_equal_segments, equality, kind_equal_segments, older);
    // Example: a new PQ = RS whose shared segment RS sits in a partner RS = UV gives UV = PQ.
    result = store_equal_segments(fact_segment(kind_equal_segments, older, 1 - column), other, reason, chain_budget);
    if (result > result_stored) return result;
    const facts::equal_segments_layer_rec k = facts::equal_segments_table::live(older);
    const facts::equal_segments_layer_rec e = facts::equal_segments_table::live(equality);
    const auto [x, y, z] = far_ends_about_one_end(k, e);
    if (x == 0) continue;
    // C, the shared end, is passed with the three far ends, all of which lie at one distance from
    // C.
    result = rules::points_on_circle_consequences(x, y, z, e.shared_end, 0, reason);
    if (result > result_stored) return result;
  }
  return result;
}

int combine_equal_segments_on_lines(int equality, int budget) {
  if (starts_nothing(status_of(kind_equal_segments, equality))) return result_nothing;
  // One-line partners are collected only when the goal registry's perimeter flag is 1.
  const bool perimeter_asked = facts::goal_registry.triangle_perimeter_asked == 1;
  int result = result_nothing;
  for (int i = 0; i < 2; ++i) {
    const segment_rec u = fact_segment(kind_equal_segments, equality, i);
    const segment_rec v = fact_segment(kind_equal_segments, equality, 1 - i);
    for (int j = 0; j < 2; ++j) {
      std::vector<int> on_both_lines, on_one_line;
      for (int older : usable_partners(equal_segments_on_line(u.line, j), kind_equal_segments, equality)) {
        // A partner whose other segment lies on v's line gives parts on both lines; any other
        // partner can give only a relation of parts.
        if (fact_segment(kind_equal_segments, older, 1 - j).line == v.line)
          on_both_lines.push_back(older);
        else if (perimeter_asked)
          on_one_line.push_back(older);
      }
      for (int older : on_both_lines) {
        facts::reason_rec reason = pair_reason(kind_equal_segments, equality, kind_equal_segments, older);
        const segment_rec x = fact_segment(kind_equal_segments, older, j);
        const segment_rec w = fact_segment(kind_equal_segments, older, 1 - j);
        // corresponding_parts gives nothing when the parts of u and x do not match those of v and
        // w, and the partner is then skipped.
        const auto parts = corresponding_parts(relation_on_line(u, x), relation_on_line(v, w), reason);
        if (!parts) continue;
        result = store_equal_segments(parts->first, parts->second, reason, budget);
        if (result > result_stored) return result;
      }
      for (int older : on_one_line) {
        result = store_relation_of_parts(u, v, fact_segment(kind_equal_segments, older, j),
                                         fact_segment(kind_equal_segments, older, 1 - j),
                                         pair_reason(kind_equal_segments, equality, kind_equal_segments, older),
                                         budget);
        if (result > result_stored) return result;
      }
    }
  }
  return result;
}

int combine_equal_segments_chain(int equality, int budget) {
  if (starts_nothing(status_of(kind_equal_segments, equality))) return result_nothing;
  for (int index = 0; index < 2; ++index)
    for (int column = 0; column < 2; ++column) {
      const int result = equal_segments_transitivity(equality, index, column);
      if (result > result_stored) return result;
    }
  return combine_equal_segments_on_lines(equality, budget);
}

}  // namespace combine
