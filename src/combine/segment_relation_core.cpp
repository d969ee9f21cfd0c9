#include "combine/segment_relation_core.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/segment_judgements.h"

namespace combine {

namespace {

using facts::budget_store_only;
using facts::result_stored;

// A fact seen from its shared segment: that segment first, then the next
// and the third, with t0 = shared : next and t1 = shared : third (empty
// when the fact gives no such ratio). A length is its one segment, with its
// value in t0.
struct view_rec {
  bool usable = false;
  bool length = false;
  fact_segments_rec segments;
  std::string t0, t1;
};

view_rec view_of(int kind, int record, int index) {
  view_rec v;
  if (kind == facts::kind_segment_lengths) {
    const facts::segment_length_layer_rec r = facts::segment_lengths_table::live(record);
    v.usable = v.length = true;
    v.segments.points = {r.points[0], r.points[1], 0, 0, 0, 0};
    v.segments.positions = {r.positions[0], r.positions[1], 0, 0, 0, 0};
    v.segments.lines = {r.line, 0, 0};
    v.t0 = r.value;
    return v;
  }
  v.usable = index >= 0 && unpack_fact_segments(kind, record, index, v.segments, v.t0, v.t1);
  return v;
}

// What a run of stores gives so far: 1 once any stored, the first result
// above 1 as it is.
int so_far(int result, int latest) { return latest > result_stored ? latest : std::max(result, latest); }

int combine_two_lengths(const view_rec& v1, const view_rec& v2, facts::reason_rec& reason) {
  const line_relation_rec r = relation_on_line(segment_of(v1.segments, 0), segment_of(v2.segments, 0));
  const std::string& l1 = v1.t0;
  const std::string& l2 = v2.t0;
  switch (r.code) {
    case facts::second_follows_first:
    case facts::first_follows_second:
      if (r.derived) facts::merge_premises(r.collinear_premises, reason.head);
      return store_length(union_of(r), arith::add(l1, l2), reason, budget_store_only);
    case facts::second_is_far_end_of_first: return store_length(r.first, arith::subtract(l1, l2), reason, budget_store_only);
    case facts::first_is_far_end_of_second: return store_length(r.first, arith::subtract(l2, l1), reason, budget_store_only);
    case facts::first_is_near_end_of_second: return store_length(r.second, arith::subtract(l2, l1), reason, budget_store_only);
    case facts::second_is_near_end_of_first: return store_length(r.second, arith::subtract(l1, l2), reason, budget_store_only);
    default: return facts::result_nothing;
  }
}

// The length L of the shared segment gives F's next segment L / t0 and
// its third L / t1.
int combine_length_with_ratio(const std::string& length, const view_rec& f, const facts::reason_rec& reason) {
  int result = facts::result_nothing;
  if (!f.t0.empty()) {
    result = store_length(segment_of(f.segments, 1), arith::divide(length, f.t0), reason, budget_store_only);
    if (result > result_stored) return result;
  }
  if (!f.t1.empty())
    result = so_far(result,
                    store_length(segment_of(f.segments, 2), arith::divide(length, f.t1), reason, budget_store_only));
  return result;
}

// Both fact's other segments are the shared one divided by their texts:
// second1 : second2 = t0' / t0 and so on.
int combine_two_ratios_of_shared_segment(const view_rec& v1, const view_rec& v2, const facts::reason_rec& reason) {
  struct part {
    int segment1, segment2;
    const std::string& text1;
    const std::string& text2;
  };
  const part parts[] = {{1, 1, v1.t0, v2.t0}, {1, 2, v1.t0, v2.t1}, {2, 1, v1.t1, v2.t0}, {2, 2, v1.t1, v2.t1}};
  int result = facts::result_nothing;
  for (const part& p : parts) {
    if (p.text1.empty() || p.text2.empty()) continue;
    result = so_far(result, store_ratio(segment_of(v1.segments, p.segment1), segment_of(v2.segments, p.segment2),
                                        arith::divide(p.text2, p.text1), reason, budget_store_only));
    if (result > result_stored) return result;
  }
  return result;
}

// A three-point fact read raw: A, B, C in line order with r = AB : BC.
struct three_points_rec {
  std::array<int, 3> points{};
  std::array<int, 3> positions{};
  int line = 0;
  std::string r;
};

three_points_rec three_points_of(int kind, int record) {
  fact_segments_rec s;
  std::string r, unused;
  unpack_fact_segments(kind, record, 0, s, r, unused);
  const int a = s.points[0], b = s.points[1], c = s.points[3];
  three_points_rec f{{a, b, c}, {}, 0, r};
  const segment_rec ab = segment_between(a, b);
  const segment_rec ac = segment_between(a, c);
  // Read on the figure's line through all three, in their order along it;
  // none when the figure keeps them otherwise.
  if (ab.line != ac.line || ab.line == 0 || !(ac.pos_p < ab.pos_q && ab.pos_q < ac.pos_q)) return f;
  f.positions = {ac.pos_p, ab.pos_q, ac.pos_q};
  f.line = ac.line;
  return f;
}

// The ratios of the pieces into which the points of two three-point facts
// on one line cut it, by which of their segments coincide.
int combine_pieces_on_line(const three_points_rec& f1, const three_points_rec& f2, int index1, int index2,
                           const facts::reason_rec& reason) {
  const auto& [A1, B1, C1] = f1.points;
  const auto& [A2, B2, C2] = f2.points;
  const std::string& r1 = f1.r;
  const std::string& r2 = f2.r;
  const auto position = [&](int point) {
    for (int k = 0; k < 3; ++k) {
      if (f1.points[k] == point) return f1.positions[k];
      if (f2.points[k] == point) return f2.positions[k];
    }
    return 0;
  };
  const auto seg = [&](int x, int y) { return segment_rec{x, y, position(x), position(y), f1.line}; };
  const auto add = [](const std::string& a, const std::string& b) { return arith::add(a, b); };
  const auto sub = [](const std::string& a, const std::string& b) { return arith::subtract(a, b); };
  const auto mul = [](const std::string& a, const std::string& b) { return arith::multiply(a, b); };
  const auto div = [](const std::string& a, const std::string& b) { return arith::divide(a, b); };
  const std::string one = "1";
  const std::string r1r2 = mul(r1, r2);
  struct piece_ratio {
    segment_rec a, b;
    std::string value;
  };
  std::vector<piece_ratio> ratios;
  const int cut = index1 * 3 + index2;
  switch (cut) {
    case 0:  // A-B of both
      if (position(C1) < position(C2))
        ratios = {{seg(A1, C1), seg(C1, C2), div(add(r1r2, r2), sub(r1, r2))},
                  {seg(B1, C1), seg(A1, C2), div(r2, add(r1r2, r1))}};
      else
        ratios = {{seg(A1, C2), seg(C2, C1), div(add(r1r2, r1), sub(r2, r1))},
                  {seg(B1, C2), seg(A1, C1), div(r1, add(r1r2, r2))}};
      break;
    case 4:  // B-C of both
      if (position(A1) < position(A2))
        ratios = {{seg(A1, A2), seg(A2, C1), div(sub(r1, r2), add(r2, one))},
                  {seg(A2, B1), seg(A1, C1), div(r2, add(r1, one))}};
      else
        ratios = {{seg(A2, A1), seg(A1, C1), div(sub(r2, r1), add(r1, one))},
                  {seg(A1, B1), seg(A2, C1), div(r1, add(r2, one))}};
      break;
    case 8: {  // A-C of both
      const std::string both = mul(add(one, r1), add(one, r2));
      if (position(B1) < position(B2))
        ratios = {{seg(B1, B2), seg(A1, C1), div(sub(r2, r1), both)}};
      else
        ratios = {{seg(B2, B1), seg(A1, C1), div(sub(r1, r2), both)}};
      break;
    }
    case 1:  // A1-B1 is B2-C2: A2, A1, B1, C1
      ratios = {{seg(A2, B1), seg(B1, C1), add(r1r2, r1)},
                {seg(A2, A1), seg(A1, C1), div(r1r2, add(r1, one))},
                {seg(A1, B1), seg(A2, C1), div(r1, add(add(r1r2, r1), one))}};
      break;
    case 3:  // B1-C1 is A2-B2: A1, B1, C1, C2
      ratios = {{seg(A1, C1), seg(C1, C2), add(r1r2, r2)},
                {seg(A1, B1), seg(B1, C2), div(r1r2, add(r2, one))},
                {seg(A2, B2), seg(A1, C2), div(r2, add(add(r1r2, r2), one))}};
      break;
    case 2:  // A1-B1 is A2-C2: A, B2, B1, C1
      ratios = {{seg(A1, B2), seg(B2, C1), div(r1r2, add(add(one, r1), r2))},
                {seg(B2, C2), seg(A1, C1), div(r1, add(add(add(r1r2, r1), r2), one))}};
      break;
    case 6:  // A1-C1 is A2-B2: A, B1, C1, C2
      ratios = {{seg(A1, B1), seg(B1, C2), div(r1r2, add(add(one, r1), r2))},
                {seg(B1, C1), seg(A1, C2), div(r2, add(add(add(r1r2, r1), r2), one))}};
      break;
    case 7: {  // A1-C1 is B2-C2: A2, A1, B1, C
      const std::string s = add(mul(r2, add(one, r1)), r1);
      ratios = {{seg(A2, B1), seg(B1, C1), s}, {seg(A1, B1), seg(A2, C1), div(r1, add(s, one))}};
      break;
    }
    case 5: {  // B1-C1 is A2-C2: A1, B1, B2, C
      const std::string s = add(mul(r1, add(one, r2)), r2);
      ratios = {{seg(A1, B2), seg(B2, C1), s}, {seg(A2, B2), seg(A1, C1), div(r2, add(s, one))}};
      break;
    }
    default: break;
  }
  int result = facts::result_nothing;
  for (const piece_ratio& ratio : ratios) {
    result = so_far(result, store_ratio(ratio.a, ratio.b, ratio.value, reason, budget_store_only));
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int combine_segment_relations(int kind1, int record1, int kind2, int record2, int index1, int index2) {
  facts::reason_rec reason = pair_reason(kind1, record1, kind2, record2);
  const view_rec v1 = view_of(kind1, record1, index1);
  const view_rec v2 = view_of(kind2, record2, index2);
  if (!v1.usable || !v2.usable) return facts::result_nothing;
  if (v1.length && v2.length) return combine_two_lengths(v1, v2, reason);
  if (v1.length) return combine_length_with_ratio(v1.t0, v2, reason);
  if (v2.length) return combine_length_with_ratio(v2.t0, v1, reason);

  int result = combine_two_ratios_of_shared_segment(v1, v2, reason);
  if (result > result_stored) return result;
  const bool three_points1 = v1.segments.points[4] >= 1;
  const bool three_points2 = v2.segments.points[4] >= 1;
  if (!three_points1 || !three_points2) return result;
  const three_points_rec f1 = three_points_of(kind1, record1);
  const three_points_rec f2 = three_points_of(kind2, record2);
  if (f1.line != f2.line || f1.line == 0) return result;
  return so_far(result, combine_pieces_on_line(f1, f2, index1, index2, pair_reason(kind1, record1, kind2, record2)));
}

}  // namespace combine
