/*
 * Brings two segments into a normal form and classifies how they lie. Each segment gets its line,
 * looked up from its ends when not given or during phase 10, with its ends ordered by position.
 * Segments on different lines are ordered by line number. Segments on one line are compared by end
 * positions and written out as the pieces the relation code describes. When they share a line, the
 * premises of a derived collinearity among the ends are copied out.
 */
#include "facts/index/segment_judgements.h"

#include <utility>

#include "facts/index/line_judgements.h"
#include "facts/tables1/line_fact_tables.h"
#include "figure/lines.h"
#include "prover/prover_state.h"

namespace facts {

namespace {

// The prover phase during which lines are always looked up again from the points.
constexpr int construction_phase = 10;

struct segment {
  int p = 0, q = 0, pos_p = 0, pos_q = 0, line = 0;
};

// The segment's line (found when not given, or always while auxiliary
// points are tried) and its ends in the order of their positions.
segment normal_segment(int p, int q, int pos_p, int pos_q, int line) {
  if (line == 0 || prover::state.prover_phase == construction_phase) line = figure::line_of_two_points(p, q, pos_p, pos_q);
  segment s{p, q, pos_p, pos_q, line};
  // Equal positions also swap. Without a line, the ends keep their given order.
  if (line != 0 && s.pos_p >= s.pos_q) {
    std::swap(s.p, s.q);
    std::swap(s.pos_p, s.pos_q);
  }
  return s;
}

void write_pair(const segment& first, const segment& second, int line1, int line2, segment_pair_rec& out) {
  out.points = {first.p, first.q, second.p, second.q};
  out.positions = {first.pos_p, first.pos_q, second.pos_p, second.pos_q};
  out.lines = {line1, line2};
}

// The premises of the first derived collinearity among the ends' triples.
bool derived_collinearity(int a, int b, int c, int d, prover::reason_head_rec& premises) {
  // The four triples that three of the four ends can form.
  const std::array<std::array<int, 3>, 4> triples{{{a, b, c}, {a, b, d}, {a, d, c}, {b, d, c}}};
  for (const auto& t : triples) {
    int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
    std::array<int, 2> positions{};
    prover::reason_head_rec used;
    if (!judge_collinear_points(t[0], t[1], t[2], record, position, positions, line, used, p1, p2, p3) || record == 0)
      continue;
    const auto& head = collinear_points_table::live(record);
    // Only a derived collinearity supplies premises; the first found in the order above wins.
    if (head.derived_flag != 1) continue;
    premises.premise_count = head.head.premise_count;
    premises.premises = head.head.premises;
    return true;
  }
  return false;
}

}  // namespace

int segments_on_line_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                              int line2, segment_pair_rec& out, int& code, prover::reason_head_rec& premises,
                              int& premise_flag) {
  // premises is emptied on every call, but premise_flag is only ever set here, never cleared.
  premises.premise_count = 0;
  const segment s1 = normal_segment(a, b, pos_a, pos_b, line1);
  const segment s2 = normal_segment(c, d, pos_c, pos_d, line2);
  const segment none;
  if (s1.line == 0 && s2.line == 0) return 0;
  // If only the first segment has a line, out holds it alone with code 0. If only the second has
  // one, out holds the second with code 1 and 0 is returned.
  if (s2.line == 0) {
    code = segments_apart;
    write_pair(s1, none, s1.line, 0, out);
    return -1;
  }
  if (s1.line == 0) {
    code = segments_apart_exchanged;
    write_pair(s2, none, s2.line, 0, out);
    return 0;
  }
  if (s1.line != s2.line) {
    code = s1.line < s2.line ? segments_apart : segments_apart_exchanged;
    if (s1.line < s2.line)
      write_pair(s1, s2, s1.line, s2.line, out);
    else
      write_pair(s2, s1, s2.line, s1.line, out);
    return 0;
  }

  if (derived_collinearity(a, b, c, d, premises)) premise_flag = 1;
  const int line = s1.line;
  const int x0 = s1.pos_p, x1 = s1.pos_q, x2 = s2.pos_p, x3 = s2.pos_q;
  const int P0 = s1.p, P1 = s1.q, P2 = s2.p, P3 = s2.q;
  const auto put = [&](int p, int q, int r, int s, int u, int v, int w, int x) {
    out.points = {p, q, r, s};
    out.positions = {u, v, w, x};
    out.lines = {line, line};
  };
  if (x0 == x2 && x1 == x3) {
    code = segments_same;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
    return 0;
  }
  // Example: positions 1,3 and 3,5 share end 3, giving code 3. Positions 1,5 and 3,5 give code 4
  // with pieces 1-3 and 3-5. Positions 1,3 and 1,5 give code 7 with pieces 1-3 and 3-5.
  if (x1 == x2) {
    code = second_follows_first;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
  } else if (x1 == x3 && x0 < x2) {
    code = second_is_far_end_of_first;
    put(P0, P2, P2, P1, x0, x2, x2, x1);
  } else if (x3 == x0) {
    code = first_follows_second;
    put(P2, P3, P0, P1, x2, x3, x0, x1);
  } else if (x3 == x1 && x0 > x2) {
    code = first_is_far_end_of_second;
    put(P2, P0, P0, P1, x2, x0, x0, x1);
  } else if (x0 == x2 && x1 < x3) {
    code = first_is_near_end_of_second;
    put(P0, P1, P1, P3, x0, x1, x1, x3);
  } else if (x0 == x2 && x1 > x3) {
    code = second_is_near_end_of_first;
    put(P0, P3, P3, P1, x0, x3, x3, x1);
  } else if (x0 > x2) {
    code = segments_apart_exchanged;
    put(P2, P3, P0, P1, x2, x3, x0, x1);
  } else {
    code = segments_apart;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
  }
  return -1;
}

}  // namespace facts
