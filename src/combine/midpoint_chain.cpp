#include "combine/midpoint_chain.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_relation_store.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"

namespace combine {

namespace {

using facts::kind_midpoints;
using facts::result_nothing;
using facts::result_stored;

// Next to each other in the quadrilateral's vertices, which go round it.
bool adjacent(const std::array<int, 4>& vertices, int x, int y) {
  for (int k = 0; k < 4; ++k)
    if (vertices[k] == x) return vertices[(k + 1) % 4] == y || vertices[(k + 3) % 4] == y;
  return false;
}

// A stored trapezoid whose parallel sides are PQ and RS (the quadrilateral
// P, Q, R, S in this order), tested only; its kind and record, kind 0 when
// none. The judgement finds the trapezoid of the four points in whatever
// order they come; in another order than its own they cross, QR and SP are
// its diagonals, and the segment between their midpoints is half the
// difference of the bases, not half their sum. The two sides must also run
// side by side on the board: a trapezoid on PQ's legs says nothing of them.
facts::premise_rec trapezoid_with_bases(int p, int q, int r, int s) {
  if (!figure::nearly_parallel(figure::place_of(p), figure::place_of(q), figure::place_of(r), figure::place_of(s)))
    return {};
  int record = 0, quadrilateral = 0, class_code = 0;
  std::array<int, 4> vertices{};
  if (facts::judge_trapezoid(p, q, r, s, record, vertices, quadrilateral, facts::position_test_only, class_code, 0) ==
          0 ||
      record <= 0 || quadrilateral <= 0)
    return {};
  const auto& round = facts::quadrilateral_at(quadrilateral).vertices;
  if (!adjacent(round, p, q) || !adjacent(round, q, r) || !adjacent(round, r, s) || !adjacent(round, s, p)) return {};
  return {class_code, record};
}

// The stored parallel-lines fact of lines PQ and RS, when both are lines
// of the figure; 0 when none.
int known_parallel(int p, int q, int r, int s) {
  int pos1 = 0, pos2 = 0;
  const int first = figure::find_figure_line(p, q, pos1, pos2);
  const int second = figure::find_figure_line(r, s, pos1, pos2);
  if (first == 0 || second == 0 || first == second) return 0;
  int record = 0;
  return facts::lines_known_parallel(first, second, record) == -1 ? record : 0;
}

// Each store in turn while the previous one returned below 2.
template <typename... Stores>
int in_turn(const Stores&... stores) {
  int result = result_nothing;
  ((result = result > result_stored ? result : stores()), ...);
  return result;
}

int store_parallel(int p, int q, int r, int s, const facts::reason_rec& reason, int budget) {
  return facts::add_parallel_lines({figure::line_through(p, q), figure::line_through(r, s)}, reason, budget).result;
}

// N = (A, M, B) and K = (A', M', B'), two midpoint facts on the legs of a
// trapezoid or of a quadrilateral with a known pair of parallel sides.
int combine_midpoints_of_legs(const facts::midpoint_layer_rec& n, const facts::midpoint_layer_rec& k,
                              facts::reason_rec reason, int budget) {
  const int a = n.ends[0], m = n.ends[1], b = n.ends[2];
  const int a2 = k.ends[0], m2 = k.ends[1], b2 = k.ends[2];
  const std::array<int, 4> corners{a, b, a2, b2};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (corners[i] == corners[j]) return result_nothing;
  if (m == m2) return result_nothing;
  // The midline: parallel to both bases, and the bases sum to twice it.
  const auto midline = [&](int p, int q, int r, int s, facts::premise_rec trapezoid) {
    reason.head.rule = resources::rule_trapezoid_midline;
    facts::add_premise(trapezoid.kind, trapezoid.record, 0, 0, reason.head);
    return in_turn([&] { return store_parallel(p, q, m, m2, reason, budget); },
                   [&] { return store_parallel(r, s, m, m2, reason, budget); },
                   [&] {
                     return facts::add_segment_relation({{p, q, r, s, m, m2}, {"1", "1", "-2"}, "0"}, reason, budget)
                         .result;
                   });
  };
  const auto parallels = [&](int p, int q, int r, int s, int parallel) {
    facts::add_premise(facts::kind_parallel_lines, parallel, 0, 0, reason.head);
    return in_turn([&] { return store_parallel(m, m2, p, q, reason, budget); },
                   [&] { return store_parallel(m, m2, r, s, reason, budget); });
  };
  if (resources::rule_selected(resources::rule_trapezoid_midline)) {
    if (const auto t = trapezoid_with_bases(b, a2, b2, a); t.kind != 0) return midline(b, a2, b2, a, t);
    if (const auto t = trapezoid_with_bases(a, a2, b2, b); t.kind != 0) return midline(a, a2, b2, b, t);
  }
  if (const int parallel = known_parallel(a, a2, b, b2)) return parallels(a, a2, b, b2, parallel);
  if (const int parallel = known_parallel(a, b2, b, a2)) return parallels(a, b2, b, a2, parallel);
  return result_nothing;
}

}  // namespace

int combine_midpoints_sharing_segment(int midpoint, int index, int column, int budget) {
  if (starts_nothing(status_of(kind_midpoints, midpoint))) return result_nothing;
  fact_segments_rec own, other;
  std::string t0, t1, u0, u1;
  unpack_fact_segments(kind_midpoints, midpoint, index, own, t0, t1);
  const segment_rec shared = segment_of(own, 0);
  const std::vector<int> found =
      usable_partners(midpoints_leading_with(shared.p, shared.q, column), kind_midpoints, midpoint);
  if (found.empty()) return result_nothing;
  const int older = found.front();
  unpack_fact_segments(kind_midpoints, older, column, other, u0, u1);
  const facts::reason_rec reason = pair_reason(kind_midpoints, midpoint, kind_midpoints, older);
  struct part {
    int other_segment, own_segment;
    const std::string& own_text;
    const std::string& other_text;
  };
  const part parts[] = {{1, 1, t0, u0}, {1, 2, t1, u0}, {2, 1, t0, u1}, {2, 2, t1, u1}};
  int result = result_nothing;
  for (const part& p : parts) {
    result = store_ratio(segment_of(other, p.other_segment), segment_of(own, p.own_segment),
                         arith::divide(p.own_text, p.other_text), reason, budget);
    if (result > result_stored) return result;
  }
  return result;
}

int combine_midpoint_chain(int midpoint, int budget) {
  int result = result_nothing;
  for (int index = 0; index < 3; ++index)
    for (int column = 0; column < 3; ++column) {
      result = combine_midpoints_sharing_segment(midpoint, index, column, budget);
      if (result > result_stored) return result;
    }

  const facts::midpoint_layer_rec n = facts::midpoints_table::live(midpoint);
  // Every other midpoint fact, of any age, in the order of the first column.
  std::vector<int> others;
  for (int position = 1; position <= facts::midpoints_table::kind.index.count(); ++position) {
    const int k = facts::midpoints_table::kind.index.sort_slot(position, 0);
    if (k >= 1 && k != midpoint && status_of(kind_midpoints, k) != facts::status_deleted) others.push_back(k);
  }
  for (int k : others) {
    result = combine_midpoints_of_legs(n, facts::midpoints_table::live(k),
                                       pair_reason(kind_midpoints, midpoint, kind_midpoints, k), budget);
    if (result > result_stored) return result;
  }

  // Two older midpoint facts about the same point on other lines: the
  // diagonals of a quadrilateral bisect each other.
  if (!resources::rule_selected(resources::rule_parallelogram_by_diagonals)) return result;
  const auto [a, m, b] = n.ends;
  for (int k : midpoints_about(m)) {
    const facts::midpoint_layer_rec other = facts::midpoints_table::live(k);
    if (k >= midpoint || other.line == n.line || status_of(kind_midpoints, k) == facts::status_deleted) continue;
    const facts::reason_rec reason =
        pair_reason(kind_midpoints, midpoint, kind_midpoints, k, resources::rule_parallelogram_by_diagonals);
    result = facts::add_parallelogram({a, other.ends[0], b, other.ends[2]}, reason, budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace combine
