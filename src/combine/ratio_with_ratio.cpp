#include "combine/ratio_with_ratio.h"

#include <array>
#include <utility>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_core.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"

namespace combine {

namespace {

using facts::kind_segment_ratios;
using facts::result_nothing;
using facts::result_stored;

// A ratio in three-point form read as A, B, C in line order; all 0 for a
// ratio of two segments apart.
std::array<int, 3> three_points(const facts::segment_ratio_layer_rec& r) {
  if (r.whole[0] < 1 || r.whole[1] < 1) return {};
  return {r.points[0], r.points[1], r.points[3]};
}

// Points a0..a2 of the first ratio and e0..e2 of the second, in line order:
// where the two lines meet in one of their points O, the triangles of O
// with corresponding points of the two lines are similar. For reciprocal
// values the second line's points correspond in the reverse order.
int store_similar_triangles(const std::array<int, 3>& a, const std::array<int, 3>& e, bool reciprocal,
                            const facts::reason_rec& reason, int budget) {
  // The points that meet (of a, of e), then per triangle its vertex of e
  // and of a.
  struct meeting {
    int ia, ie;
    std::array<std::pair<int, int>, 2> triangles;
  };
  static constexpr meeting equal_value[] = {
      {0, 0, {{{1, 1}, {2, 2}}}}, {1, 1, {{{0, 0}, {2, 2}}}}, {2, 2, {{{0, 0}, {1, 1}}}}};
  static constexpr meeting reciprocal_value[] = {
      {2, 0, {{{1, 1}, {2, 0}}}}, {1, 1, {{{0, 2}, {2, 0}}}}, {0, 2, {{{1, 1}, {0, 2}}}}};
  for (const meeting& m : reciprocal ? reciprocal_value : equal_value) {
    if (a[m.ia] != e[m.ie]) continue;
    const int o = a[m.ia];
    const auto& [t1, t2] = m.triangles;
    return facts::add_similar_triangles_by_points({o, e[t1.first], a[t1.second], o, e[t2.first], a[t2.second]},
                                                  reason, budget)
        .result;
  }
  return result_nothing;
}

}  // namespace

int combine_two_ratios(segment_rec ab, segment_rec cd, segment_rec ef, segment_rec gh, const std::string& r,
                       facts::reason_rec reason, int budget) {
  const line_relation_rec first = relation_on_line(ab, ef);
  const line_relation_rec second = relation_on_line(cd, gh);
  reason.head.rule = resources::rule_substitution;
  if (const auto parts = corresponding_parts(first, second, reason)) {
    const int result = store_ratio(parts->first, parts->second, r, reason, budget);
    if (result > result_stored) return result;
  }
  // AB : EF = CD : GH, the segments in the order of their lines.
  if (gh.line < ab.line) std::swap(ab, gh);
  if (cd.line < ef.line) std::swap(cd, ef);
  if (ef.line < ab.line) {
    std::swap(ab, ef);
    std::swap(cd, gh);
  }
  reason.head.rule = resources::rule_none;
  facts::proportion_operands proportion;
  const std::array<segment_rec, 4> segments{ab, ef, cd, gh};
  for (int k = 0; k < 4; ++k) {
    proportion.points[2 * k] = segments[k].p;
    proportion.points[2 * k + 1] = segments[k].q;
    proportion.positions[2 * k] = segments[k].pos_p;
    proportion.positions[2 * k + 1] = segments[k].pos_q;
    proportion.lines[k] = segments[k].line;
  }
  return facts::add_proportional_segments(proportion, reason, budget).result;
}

int combine_ratio_with_ratio(int ratio, int budget) {
  if (starts_nothing(status_of(kind_segment_ratios, ratio))) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 3; ++i) {
    const segment_rec s = fact_segment(kind_segment_ratios, ratio, i);
    if (s.p == 0) continue;
    for (int j = 0; j < 3; ++j)
      for (int older : usable_partners(ratios_leading_with(s.p, s.q, j), kind_segment_ratios, ratio)) {
        result = combine_segment_relations(kind_segment_ratios, ratio, kind_segment_ratios, older, i, j);
        if (result > result_stored) return result;
      }
  }

  const facts::segment_ratio_layer_rec n = facts::segment_ratios_table::live(ratio);
  const segment_rec ab = fact_segment(kind_segment_ratios, ratio, 0);
  const segment_rec cd = fact_segment(kind_segment_ratios, ratio, 1);
  // Two triangles with the angle at O in common and the sides about it in
  // proportion are similar.
  const bool similar = resources::rule_selected(resources::rule_similar_by_sides_and_angle);
  // Equal values, older ratios only; reciprocal values, any other ratio,
  // read backwards.
  for (const bool reciprocal : {false, true}) {
    const std::string value = reciprocal ? arith::divide("1", n.value) : n.value;
    for (int other : usable_partners(ratios_of_value(value), kind_segment_ratios, reciprocal ? 0 : ratio)) {
      if (other == ratio) continue;
      facts::reason_rec reason = pair_reason(kind_segment_ratios, ratio, kind_segment_ratios, other);
      const segment_rec ef = fact_segment(kind_segment_ratios, other, 0);
      const segment_rec gh = fact_segment(kind_segment_ratios, other, 1);
      result = reciprocal ? combine_two_ratios(ab, cd, gh, ef, n.value, reason, budget)
                          : combine_two_ratios(ab, cd, ef, gh, n.value, reason, budget);
      if (result > result_stored) return result;
      if (!similar) continue;
      const std::array<int, 3> a = three_points(n);
      const std::array<int, 3> e = three_points(facts::segment_ratios_table::live(other));
      if (a[0] == 0 || e[0] == 0) continue;
      reason.head.rule = resources::rule_similar_by_sides_and_angle;
      result = store_similar_triangles(a, e, reciprocal, reason, budget);
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace combine
