#include "rules/proportion_consequences.h"

#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/follow_ups/similar_from_proportion.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_relation;
using facts::add_area_relation_of_two_triangles;
using facts::add_equation;
using facts::add_equation_of_terms;
using facts::add_parallel_lines_checked;
using facts::add_proportional_segments;
using facts::add_segment_ratio;
using facts::add_similar_triangles_by_points;
using facts::budget_store_only;
using facts::find_midpoint;
using facts::find_or_add_triangle;
using facts::first_follows_second;
using facts::judge_equal_angles;
using facts::known_segment_ratio;
using facts::midpoint_layer_rec;
using facts::midpoints_table;
using facts::operand_is_term;
using facts::proportion_layer_rec;
using facts::proportion_operands;
using facts::proportional_segments_table;
using facts::quantity_rec;
using facts::reason_rec;
using facts::result_nothing;
using facts::second_follows_first;
using facts::similar_triangles_from_proportion;
using facts::stops;
using facts::term_product;
using facts::term_quantity;
using facts::term_quotient;
using facts::triangle_points_operands;

// How the two segments of a ratio lie on their line.
constexpr int ends_together_second_inside = 4;
constexpr int ends_together_first_inside = 6;
constexpr int starts_together_first_shorter = 7;
constexpr int starts_together_second_shorter = 8;

reason_rec with_rule(const reason_rec& reason, int rule) {
  reason_rec work = reason;
  work.head.rule = rule;
  return work;
}

// X = PQ / RS and X·X - X = 1 (`sign` "-1") or X·X + X = 1 (`sign` "1").
int golden_section_equation(int p, int q, int r, int s, const std::string& sign, const reason_rec& reason) {
  char op = term_quotient;
  std::string factor;
  int x = 0;
  int result = add_equation_of_terms(p, q, r, s, op, {}, 0, 0, "1", "1", factor, x);
  if (stops(result) || x == 0 || !(factor.empty() || factor == "1")) return result;
  // The term may keep the ratio turned over, RS / PQ: with Z = 1 / X the
  // equation X·X ∓ X = 1 reads Z·Z ± Z = 1.
  const quantity_rec top = term_quantity(x, 0);
  const bool turned = !((top.a == p && top.code == q) || (top.a == q && top.code == p));
  const std::string term_sign = turned ? (sign == "1" ? "-1" : "1") : sign;
  char times = term_product;
  std::string square_factor;
  int y = 0;
  result = add_equation_of_terms(x, operand_is_term, x, operand_is_term, times, {}, 0, 0, "1", "1", square_factor, y);
  if (stops(result) || y == 0) return result;
  return add_equation({{y, x, 0, 0}, {square_factor.empty() ? "1" : square_factor, term_sign, "0", "0"}, "1"}, reason,
                      budget_store_only)
      .result;
}

// The ratio that satisfies the equation is that of the longer segment to
// the shorter one of the golden cut: AB / CD in the first arrangements, GH
// / EF in the second (the proportion's normal form puts the longer one
// last there). A cut it is only where the proportion's segments are the
// whole and its two pieces: AB / AD = BD / AB with the pieces ending at
// the whole's far end D, or AB / BD = BD / AD with the whole starting at
// the piece's start A. Two segments that merely meet on the line, as in
// AB / AD = BC / AB with C short of D, hold no such equation.
int golden_sections(const proportion_layer_rec& p, const reason_rec& reason) {
  const auto& l = p.lines;
  if (l[0] == 0 || l[0] != l[1] || l[0] != l[2] || l[0] != l[3]) return result_nothing;
  const auto& e = p.ends;
  const auto codes = p.position_codes;
  const auto is = [&codes](int first, int second) { return codes[0] == first && codes[1] == second; };
  if (e[6] == e[0] && e[7] == e[1] && e[5] == e[3]) {
    if (is(second_follows_first, starts_together_second_shorter))
      return golden_section_equation(e[0], e[1], e[2], e[3], "-1", reason);
    if (is(starts_together_first_shorter, first_follows_second))
      return golden_section_equation(e[6], e[7], e[4], e[5], "-1", reason);
  } else if (e[2] == e[4] && e[3] == e[5] && e[6] == e[0]) {
    if (is(second_follows_first, ends_together_first_inside))
      return golden_section_equation(e[0], e[1], e[2], e[3], "1", reason);
    if (is(ends_together_second_inside, first_follows_second))
      return golden_section_equation(e[6], e[7], e[4], e[5], "1", reason);
  }
  return result_nothing;
}

int equal_angles(int p1, int v1, int q1, int p2, int v2, int q2, const reason_rec& reason) {
  std::string text;
  const int first = std::abs(figure::angle_number(p1, v1, q1, text, 0));
  const int second = std::abs(figure::angle_number(p2, v2, q2, text, 0));
  if (first == 0 || second == 0) return result_nothing;
  return add_angle_relation({{first, second, 0}, {"1", "-1", "0"}, "0"}, reason, budget_store_only).result;
}

// AB and BD on one line in the ratio of the sides EF and GH that meet:
// the meeting point's line to B halves the angle there.
int bisector_converse(const proportion_layer_rec& p, const reason_rec& reason) {
  const auto& x = p.ends;
  const int a = x[0], b = x[1], d = x[3], e = x[4], f = x[5], g = x[6], h = x[7];
  const reason_rec work = with_rule(reason, resources::rule_bisector_proportion);
  if (e != g && e != h && f == g && e == a && h == d) return equal_angles(e, f, b, h, f, b, work);
  if (e != g && e != h && f == h && e == a && g == d) return equal_angles(e, f, b, g, f, b, work);
  if (e == h && g == d && f == a) return equal_angles(f, e, b, g, e, b, work);
  if (e == g && h == d && f == a) return equal_angles(f, e, b, h, e, b, work);
  return result_nothing;
}

// Lines PQ ∥ RS (rule 101), then triangles similar (rule 106).
int parallel_then_similar(int p, int q, int r, int s, const triangle_points_operands& similar,
                          const reason_rec& reason) {
  int result = result_nothing;
  if (resources::rule_selected(resources::rule_proportional_cut_parallel)) {
    result = add_parallel_lines_checked(p, q, r, s, with_rule(reason, resources::rule_proportional_cut_parallel),
                                        budget_store_only);
    if (stops(result)) return result;
  }
  if (resources::rule_selected(resources::rule_similar_by_sides_and_angle))
    result = add_similar_triangles_by_points(similar, with_rule(reason, resources::rule_similar_by_sides_and_angle),
                                             budget_store_only)
                 .result;
  return result;
}

// Segments end to end on two lines through a common point give parallels;
// any other arrangement can still pair two sides of two triangles.
int parallels_and_similar_triangles(const proportion_layer_rec& p, int record, const reason_rec& reason,
                                    int budget) {
  const auto& x = p.ends;
  const int a = x[0], b = x[1], d = x[3], e = x[4], f = x[5], g = x[6], h = x[7];
  const auto codes = p.position_codes;
  if (codes[0] == second_follows_first && codes[1] == second_follows_first) {
    if (a == e) return parallel_then_similar(b, f, d, h, {a, b, f, a, d, h}, reason);
    if (b == f) return parallel_then_similar(a, e, d, h, {a, b, e, d, b, h}, reason);
    if (d == h) return parallel_then_similar(b, f, a, e, {a, h, e, b, h, f}, reason);
    return result_nothing;
  }
  if (codes[0] == second_follows_first && codes[1] == first_follows_second) {
    if (a == f) return parallel_then_similar(b, e, d, g, {a, b, e, a, d, g}, reason);
    if (b == e) return parallel_then_similar(a, f, d, g, {a, b, f, d, b, g}, reason);
    if (d == g) return parallel_then_similar(b, e, a, f, {a, g, f, b, g, e}, reason);
    return result_nothing;
  }
  if (p.similar_pair != 0) return result_nothing;
  return similar_triangles_from_proportion(p, record, reason, budget);
}

// The angle segment PQ makes with segment RS at their common end, as the
// vertex and the two other ends; false when they share none.
bool angle_between(int p, int q, int r, int s, int& end1, int& vertex, int& end2) {
  if (q == r && p != r && p != s) {
    end1 = p, vertex = q, end2 = s;
  } else if (q == s && p != r && p != s) {
    end1 = p, vertex = q, end2 = r;
  } else if (p == s && q != r) {
    end1 = q, vertex = p, end2 = r;
  } else if (p == r && q != s) {
    end1 = q, vertex = p, end2 = s;
  } else {
    return false;
  }
  return true;
}

// AB : CD = EF : GH with the angle of AB and GH equal to that of CD and EF:
// the two triangles they make have equal areas.
int equal_areas(const proportion_layer_rec& p, const reason_rec& reason) {
  if (!resources::rule_selected(resources::rule_similar_by_sides_and_angle)) return result_nothing;
  const auto& x = p.ends;
  int a1 = 0, v1 = 0, b1 = 0, a2 = 0, v2 = 0, b2 = 0;
  if (!angle_between(x[0], x[1], x[6], x[7], a1, v1, b1) || !angle_between(x[2], x[3], x[4], x[5], a2, v2, b2))
    return result_nothing;
  std::string text;
  const int first = std::abs(figure::angle_number(a1, v1, b1, text, 0));
  const int second = std::abs(figure::angle_number(a2, v2, b2, text, 0));
  int record1 = 0, record2 = 0;
  if (first == 0 || second == 0 || judge_equal_angles(first, second, record1, record2) == 0) return result_nothing;
  reason_rec work = with_rule(reason, resources::rule_similar_by_sides_and_angle);
  if (record1 > 0) facts::add_premise(facts::kind_angle_relations, record1, 0, 0, work.head);
  if (record2 > 0) facts::add_premise(facts::kind_angle_relations, record2, 0, 0, work.head);
  int code = 0;
  const int t1 = find_or_add_triangle(a1, v1, b1, code);
  const int t2 = find_or_add_triangle(a2, v2, b2, code);
  if (t1 == 0 || t2 == 0) return result_nothing;
  return add_area_relation_of_two_triangles(t1, t2, work, budget_store_only).result;
}

// The midpoints of the two whole segments, each not the dividing point of
// its ratio: its distances to the dividing point and to an end are in the
// proportion of the whole's.
int midpoints_of_wholes(const proportion_layer_rec& p, const reason_rec& reason, int budget) {
  const auto& x = p.ends;
  int pa = 0, pm = 0, pb = 0, line = 0, first = 0, second = 0;
  const int m1 = find_midpoint(x[8], 0, x[9], pa, pm, pb, line, first);
  if (m1 == 0 || m1 == x[1] || first == 0) return result_nothing;
  const int m2 = find_midpoint(x[10], 0, x[11], pa, pm, pb, line, second);
  if (m2 == 0 || second == 0) return result_nothing;
  reason_rec work = with_rule(reason, resources::rule_componendo_dividendo);
  facts::add_premise(facts::kind_midpoints, first, 0, 0, work.head);
  facts::add_premise(facts::kind_midpoints, second, 0, 0, work.head);
  const int divides_second = p.position_codes[1] == second_follows_first ? x[5] : x[4];
  return midpoint_proportions(x[1], midpoints_table::live(first), divides_second, midpoints_table::live(second), work,
                              budget);
}

// The wholes W1 of AB and CD and W2 of EF and GH in a known ratio: AB : EF
// and CD : GH are that ratio too.
int ratio_of_wholes(const proportion_layer_rec& p, const reason_rec& reason) {
  const auto& x = p.ends;
  const auto known = known_segment_ratio(x[8], x[9], x[10], x[11]);
  if (!known) return result_nothing;
  reason_rec work = with_rule(reason, resources::rule_componendo_dividendo);
  facts::merge_premises(known->premises, work.head);
  int result = result_nothing;
  for (const int k : {0, 2}) {
    std::array<int, 4> positions{};
    const int first = figure::line_of_two_points(x[k], x[k + 1], positions[0], positions[1]);
    const int second = figure::line_of_two_points(x[k + 4], x[k + 5], positions[2], positions[3]);
    result = add_segment_ratio({x[k], x[k + 1], x[k + 4], x[k + 5], known->value, positions, {first, second}}, work,
                               budget_store_only)
                 .result;
    if (stops(result)) return result;
  }
  return result;
}

}  // namespace

int midpoint_proportions(int d1, const midpoint_layer_rec& first, int d2, const midpoint_layer_rec& second,
                         const reason_rec& reason, int budget) {
  const int a = first.ends[0], m = first.ends[1], b = first.ends[2];
  const int n0 = second.ends[0], n = second.ends[1], n2 = second.ends[2];
  int result = result_nothing;
  for (const int end : {a, b}) {
    for (const int other_end : {n0, n2}) {
      proportion_operands q;
      q.points = {d1, m, end, m, d2, n, other_end, n};
      for (int k = 0; k < 8; k += 2)
        q.lines[k / 2] =
            figure::line_of_two_points(q.points[k], q.points[k + 1], q.positions[k], q.positions[k + 1]);
      result = add_proportional_segments(q, reason, budget).result;
      if (stops(result)) return result;
    }
  }
  return result;
}

int proportion_consequences(const proportion_layer_rec& proportion, int record, const reason_rec& reason,
                            int budget) {
  int result = similar_triangles_from_proportion(proportion, 0, reason, budget_store_only);
  if (stops(result)) return result;
  result = golden_sections(proportion, reason);
  if (stops(result)) return result;
  const auto codes = proportion.position_codes;
  if (codes[0] == second_follows_first &&
      (codes[1] == second_follows_first || codes[1] == first_follows_second)) {
    result = midpoints_of_wholes(proportion, reason, budget);
    if (stops(result)) return result;
    result = ratio_of_wholes(proportion, reason);
    if (stops(result)) return result;
  } else if (codes[0] == second_follows_first && codes[1] < second_follows_first &&
             resources::rule_selected(resources::rule_bisector_proportion)) {
    result = bisector_converse(proportion, reason);
    if (stops(result)) return result;
  }
  if (resources::rule_selected(resources::rule_proportional_cut_parallel) ||
      resources::rule_selected(resources::rule_similar_by_sides_and_angle) ||
      resources::rule_selected(resources::rule_similar_by_sides)) {
    result = parallels_and_similar_triangles(proportion, record, reason, budget);
    if (stops(result)) return result;
  }
  return equal_areas(proportion, reason);
}

int proportion_rule_step(int record, const reason_rec& reason, int& budget) {
  const proportion_layer_rec proportion = proportional_segments_table::live(record);
  return proportion_consequences(proportion, record, reason, budget);
}

}  // namespace rules
