/*
 * Builds the segment records that the combiners pass between facts, and turns them back into store
 * calls. Each segment is placed on the figure's line through its two ends, together with the ends'
 * positions on that line, rather than taken as the fact keeps it. relation_on_line wraps the
 * line-relation judgement. corresponding_parts reads two such relations and picks the pair of
 * segments that keeps a shared ratio. Each store function copies ends, positions and lines into
 * the store's record and returns only the result byte.
 */
#include "combine/segment_operands.h"

#include <array>

#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "figure/lines.h"

namespace combine {

segment_rec segment_between(int p, int q) {
  segment_rec s{p, q};
  // A line is looked up only for two distinct point numbers of 1 or more. Otherwise the line and
  // both positions stay 0.
  if (p >= 1 && q >= 1 && p != q) s.line = figure::line_of_two_points(p, q, s.pos_p, s.pos_q);
  return s;
}

segment_rec segment_of(const fact_segments_rec& segments, int k) {
  // Segment k uses points 2k and 2k+1; for example, k = 2 reads points 4 and 5.
  return segment_between(segments.points[2 * k], segments.points[2 * k + 1]);
}

segment_rec fact_segment(int kind, int record, int k) {
  fact_segments_rec segments;
  std::string first, second;
  // The two value strings filled in by unpacking are not used here.
  unpack_fact_segments(kind, record, 0, segments, first, second);
  return segment_of(segments, k);
}

int stored_length_of(const segment_rec& s) {
  std::string value;
  // position_test_only makes the judgement a test. Only the record number it finds is returned.
  int record = 0, position = facts::position_test_only;
  std::array<int, 3> positions{};
  facts::segment_length_layer_rec key;
  facts::judge_segment_length(s.p, s.q, s.pos_p, s.pos_q, s.line, value, record, position, positions, key);
  return record;
}

line_relation_rec relation_on_line(const segment_rec& a, const segment_rec& b) {
  line_relation_rec relation;
  facts::segment_pair_rec out;
  int flag = 0;
  facts::segments_on_line_relation(a.p, a.q, b.p, b.q, a.pos_p, a.pos_q, b.pos_p, b.pos_q, a.line, b.line, out,
                                   relation.code, relation.collinear_premises, flag);
  // A flag of 1 marks the collinearity of the ends as derived. corresponding_parts merges
  // collinear_premises only for a derived relation.
  relation.derived = flag == 1;
  relation.first = {out.points[0], out.points[1], out.positions[0], out.positions[1], out.lines[0]};
  relation.second = {out.points[2], out.points[3], out.positions[2], out.positions[3], out.lines[1]};
  return relation;
}

namespace {

// True for the two codes in which one segment follows the other.
bool adjoining(int code) { return code == facts::second_follows_first || code == facts::first_follows_second; }

}  // namespace

segment_rec union_of(const line_relation_rec& r) {
  // Runs from the start of first to the end of second, on first's line. For example, AB followed
  // by BC gives AC.
  return {r.first.p, r.second.q, r.first.pos_p, r.second.pos_q, r.first.line};
}

std::optional<std::pair<segment_rec, segment_rec>> corresponding_parts(const line_relation_rec& first,
                                                                       const line_relation_rec& second,
                                                                       facts::reason_rec& reason) {
  using namespace facts;
  const int c1 = first.code, c2 = second.code;
  if (adjoining(c1) && adjoining(c2)) {
    // At most one set of premises is merged: first's when it is derived, otherwise second's.
    if (first.derived)
      facts::merge_premises(first.collinear_premises, reason.head);
    else if (second.derived)
      facts::merge_premises(second.collinear_premises, reason.head);
    return std::pair{union_of(first), union_of(second)};
  }
  const auto is = [c1, c2](int a, int b) { return c1 == a && c2 == b; };
  // Equal cut codes on both sides pair the same pieces, while mixed far and near codes pair
  // crossed pieces. Either way the result takes first.first or first.second, matched with
  // second.first or second.second.
  if (is(second_is_far_end_of_first, second_is_far_end_of_first) ||
      is(first_is_far_end_of_second, first_is_far_end_of_second))
    return std::pair{first.first, second.first};
  if (is(second_is_near_end_of_first, second_is_near_end_of_first) ||
      is(first_is_near_end_of_second, first_is_near_end_of_second))
    return std::pair{first.second, second.second};
  if (is(second_is_far_end_of_first, second_is_near_end_of_first) ||
      is(first_is_far_end_of_second, first_is_near_end_of_second))
    return std::pair{first.first, second.second};
  if (is(second_is_near_end_of_first, second_is_far_end_of_first) ||
      is(first_is_near_end_of_second, first_is_far_end_of_second))
    return std::pair{first.second, second.first};
  // Any other pair of codes gives nothing and leaves `reason` unchanged.
  return std::nullopt;
}

int store_length(const segment_rec& s, const std::string& value, const facts::reason_rec& reason, int budget) {
  // The lengths and the two store functions below take the caller's budget unchanged and return
  // only the result field.
  return facts::add_segment_length({s.p, s.q, value, s.pos_p, s.pos_q, s.line}, reason, budget).result;
}

int store_ratio(const segment_rec& a, const segment_rec& b, const std::string& value, const facts::reason_rec& reason,
                int budget) {
  return facts::add_segment_ratio({a.p, a.q, b.p, b.q, value, {a.pos_p, a.pos_q, b.pos_p, b.pos_q}, {a.line, b.line}},
                                  reason, budget)
      .result;
}

int store_equal_segments(const segment_rec& a, const segment_rec& b, const facts::reason_rec& reason, int budget) {
  return facts::add_equal_segments({a.p, a.q, b.p, b.q, {a.pos_p, a.pos_q, b.pos_p, b.pos_q}, {a.line, b.line}},
                                   reason, budget)
      .result;
}

}  // namespace combine
