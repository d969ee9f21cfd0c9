/*
 * Finds facts about one or two segments that the relation judgement builds on.
 * segment_pair_relation looks in turn for a stored sum, a ratio, equal segments and, for adjacent
 * segments on one line, a midpoint. It turns the first hit into a sum AB + c·CD = v and adds that
 * record as a premise. eliminate_known_segment substitutes a known length into a three-term
 * relation and rewrites it as the two-term sum that remains. segment_has_known_relation scans the
 * length, midpoint, ratio and equal-segments tables for one segment.
 */
#include "facts/judgements/segment_relations.h"

#include <string>
#include <utility>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {

// Replaces the whole sum record, head included, with 1·AB + c2·CD = 0.
void hand_out(const std::array<int, 4>& points, const std::array<int, 4>& positions, int line1, int line2,
              const std::string& c2, segment_sum_layer_rec& sum) {
  segment_sum_layer_rec out;
  out.points = points;
  out.positions = positions;
  out.lines = {line1, line2};
  out.coefficients = {std::string(1, '1'), c2};
  out.value = std::string(1, '0');
  sum = std::move(out);
}

}  // namespace

int segment_pair_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                          reason_head_rec& reason, segment_sum_layer_rec& sum) {
  const std::array points{a, b, c, d};
  const std::array positions{pos_a, pos_b, pos_c, pos_d};
  int q = 0;

  segment_sum_layer_rec sum_key;
  sum_key.points = points;
  sum_key.positions = positions;
  sum_key.lines = {line1, line2};
  // A stored sum is copied whole; only the caller's head is kept.
  if (segment_sums_table::find(sum_key, 0, q, give_record)) {
    add_premise(kind_segment_sums, q, 0, 0, reason);
    const auto head = sum.head;
    sum = segment_sums_table::live(q);
    sum.head = head;
    return 1;
  }

  segment_ratio_layer_rec ratio_key;
  ratio_key.points = points;
  ratio_key.positions = positions;
  ratio_key.lines = {line1, line2};
  fill_whole_segment(ratio_key);
  if (segment_ratios_table::find(ratio_key, 0, q, give_record)) {
    add_premise(kind_segment_ratios, q, 0, 0, reason);
    int approximate = 0;
    // The ratio's value is negated into the second coefficient: a stored value of 2 is handed out
    // as AB + (−2)·CD = 0.
    hand_out(points, positions, line1, line2,
             arith::multiply_value("-1", segment_ratios_table::live(q).value, arith::simplified, approximate), sum);
    return 1;
  }

  equal_segments_layer_rec equal_key;
  equal_key.points = points;
  equal_key.positions = positions;
  equal_key.lines = {line1, line2};
  if (equal_segments_table::find(equal_key, 0, q, give_record)) {
    add_premise(kind_equal_segments, q, 0, 0, reason);
    hand_out(points, positions, line1, line2, "-1", sum);
    return 1;
  }

  // For adjacent segments AB and BD on one line, a midpoint record with ends a, b, d is handed out
  // as AB − BD = 0.
  if (line1 == line2 && b == c) {
    midpoint_layer_rec midpoint;
    midpoint.ends = {a, b, d};
    midpoint.positions = {pos_a, pos_b, pos_d};
    midpoint.line = line1;
    if (midpoints_table::find(midpoint, 0, q, give_record)) {
      add_premise(kind_midpoints, q, 0, 0, reason);
      hand_out(points, positions, line1, line2, "-1", sum);
      return 1;
    }
  }
  // 0 when none of the four lookups finds a relation of the pair.
  return 0;
}

int eliminate_known_segment(segment_relation_layer_rec& relation, int index, int mode, int length,
                            reason_head_rec& reason) {
  // Each row puts the eliminated term first and keeps the other two in their order.
  static constexpr std::array<std::array<int, 3>, 3> orders{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};
  const auto& order = orders[index];
  const auto& r = relation;
  const auto end = [&r, &order](int place, int k) { return r.points[2 * order[place] + k]; };
  const auto position = [&r, &order](int place, int k) { return r.positions[2 * order[place] + k]; };
  int approximate = 0;
  // The known length times its coefficient moves to the value side: 2·AB + CD + EF = 10 with AB =
  // 3 gives removed = 6 and rest = 4, leaving CD + EF = 4.
  const std::string removed = arith::multiply_value(segment_lengths_table::live(length).value, r.coefficients[order[0]],
                                                    arith::unsimplified, approximate);
  const std::string rest = arith::subtract_value(r.value, removed, arith::simplified, approximate);
  segment_sum_judgement_rec judged;
  judged.mode = mode;
  // A rest that judge_segment_sum reports as holding (1) gives −1 and leaves relation untouched.
  // Otherwise relation becomes the sum's key, with the head kept and the third term zeroed.
  if (judge_segment_sum(end(1, 0), end(1, 1), end(2, 0), end(2, 1), position(1, 0), position(1, 1), position(2, 0),
                        position(2, 1), r.lines[order[1]], r.lines[order[2]], r.coefficients[order[1]],
                        r.coefficients[order[2]], rest, judged, reason) == 1)
    return -1;
  const auto& k = judged.key;
  const auto head = relation.head;
  relation = {};
  relation.head = head;
  std::copy(k.points.begin(), k.points.end(), relation.points.begin());
  std::copy(k.positions.begin(), k.positions.end(), relation.positions.begin());
  relation.lines = {k.lines[0], k.lines[1], 0};
  relation.coefficients = {k.coefficients[0], k.coefficients[1].empty() ? std::string(1, '0') : k.coefficients[1],
                           std::string(1, '0')};
  relation.value = k.value;
  return 0;
}

int segment_has_known_relation(int a, int b) {
  const auto& t = figure::table_counts;
  const auto pair_in = [a, b](int p, int q) { return figure::same_pair(a, b, p, q) != 0; };
  // Records are numbered from 1 to each table's count, and the first hit returns −1. A midpoint
  // matches on any two of its three ends; a ratio or equal-segments record matches on either of
  // its segments.
  for (int r = 1; r <= t.segment_lengths_count; ++r) {
    const auto& p = segment_lengths_table::live(r).points;
    if (pair_in(p[0], p[1])) return -1;
  }
  for (int r = 1; r <= t.midpoints_count; ++r) {
    const auto& e = midpoints_table::live(r).ends;
    if (pair_in(e[0], e[1]) || pair_in(e[1], e[2]) || pair_in(e[0], e[2])) return -1;
  }
  for (int r = 1; r <= t.segment_ratios_count; ++r) {
    const auto& p = segment_ratios_table::live(r).points;
    if (pair_in(p[0], p[1]) || pair_in(p[2], p[3])) return -1;
  }
  for (int r = 1; r <= t.equal_segments_count; ++r) {
    const auto& p = equal_segments_table::live(r).points;
    if (pair_in(p[0], p[1]) || pair_in(p[2], p[3])) return -1;
  }
  return 0;
}

}  // namespace facts
