#include "rules/equal_angles_consequences.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/add.h"
#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/data/store_protocol.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/angles_with_common_side.h"
#include "rules/circle_rules.h"
#include "rules/side_length_rules.h"
#include "rules/supplementary_angles.h"
#include "rules/trig_values_store.h"

namespace rules {

using facts::add_angle_relation;
using facts::add_angle_value;
using facts::add_equal_segments;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::angle_group_at;
using facts::angle_pair_rec;
using facts::angle_relation_at;
using facts::angle_relation_layer_rec;
using facts::angle_relation_list;
using facts::angle_relation_list_count;
using facts::angle_relation_list_entries;
using facts::budget_store_only;
using facts::judge_parallel;
using facts::judge_perpendicular;
using facts::reason_rec;
using facts::relate_angle_pair;
using facts::result_nothing;
using facts::result_stored;
using facts::stops;
using facts::sub_kind_equal_angles;
using facts::triangles_from_equal_angles;

namespace {

using figure::angle_layer_rec;

reason_rec with_relation(const reason_rec& reason, int relation, int rule) {
  reason_rec work = reason;
  facts::add_premise(facts::kind_angle_relations, relation, 0, 0, work.head);
  if (rule != resources::rule_none) work.head.rule = rule;
  return work;
}

int give_value(int angle, const std::string& size, const reason_rec& reason) {
  return add_angle_value(angle, size, reason, budget_store_only).result;
}

// Which side of vertex `vertex` point `point` lies on along `line`, seen
// in the direction of a ray with flag `forward`: +1 on the ray, -1 behind
// it, 0 when either is missing from the line.
int side_on_ray(int point, int vertex, int line, int forward) {
  const auto& on = figure::line_at(line).points_on;
  int p = 0, v = 0;
  for (int k = 1; k <= on.count; ++k) {
    if (std::abs(on.at(k)) == point) p = k;
    if (std::abs(on.at(k)) == vertex) v = k;
  }
  if (p == 0 || v == 0 || p == v) return 0;
  return (p > v) == (forward == 1) ? 1 : -1;
}

// 1. One of the two has a size: the other takes it.
int carry_value(const angle_layer_rec& a, const angle_layer_rec& b, const reason_rec& reason) {
  if (a.value.empty() == b.value.empty()) return result_nothing;
  const angle_layer_rec& known = a.value.empty() ? b : a;
  const angle_layer_rec& other = a.value.empty() ? a : b;
  return give_value(other.number, known.value,
                    with_relation(reason, known.value_relation, resources::rule_substitution));
}

// 3. Equal angles at one vertex on one common line in the same role: their
// other lines are one line. True when the pair is of that kind.
bool common_line_at_vertex(const angle_layer_rec& a, const angle_layer_rec& b, const reason_rec& reason,
                           int& result) {
  if (a.vertex != b.vertex) return false;
  if (a.first_line == b.first_line) {
    if (a.second_line != b.second_line)
      result = facts::line_merging.merge_lines(a.second_line, b.second_line, a.vertex, reason, 0, budget_store_only);
    return true;
  }
  if (a.second_line == b.second_line) {
    if (a.first_line != b.first_line)
      result = facts::line_merging.merge_lines(a.first_line, b.first_line, a.vertex, reason, 0, budget_store_only);
    return true;
  }
  return false;
}

// 4a. The pair's partners in the two angle groups: one case apart they are
// supplementary, an even number apart equal.
int spread_over_groups(const angle_layer_rec& a, const angle_layer_rec& b, const reason_rec& reason) {
  if (a.group <= 0 || b.group <= 0) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      if (i == 0 && j == 0) continue;
      const int x = angle_group_at(a.group).quadrant_angles[(a.angle_case + i) % 4];
      const int y = angle_group_at(b.group).quadrant_angles[(b.angle_case + j) % 4];
      if (x <= 0 || y <= 0) continue;
      if ((i + j) % 2 == 1) {
        result = rules::supplementary_angles_consequences(x, y, reason, 1);
      } else {
        if ((x == a.number && y == b.number) || (x == b.number && y == a.number)) continue;
        result = equal_angles_consequences(0, x, y, 0, 0, 0, 0, reason, 1);
      }
      if (stops(result)) return result;
    }
  return result;
}

struct configuration {
  int code = 0;
  int w1 = 0, w2 = 0;
  int third = 0, extra = 0;
  int derived1 = 0, derived2 = 0;
};

// The line two angles at one vertex share: the first one's first line
// when it is the second one's second line, else its second line.
int shared_line(const angle_layer_rec& w1, const angle_layer_rec& w2) {
  return w1.first_line == w2.second_line ? w1.first_line : w1.second_line;
}

// 4c, codes 3 and 5: the two equal angles are the halves of angle T.
int halves_of_bisected_angle(const configuration& c, const reason_rec& reason) {
  const angle_layer_rec t = figure::angle_at(c.third);
  const angle_layer_rec w1 = figure::angle_at(c.w1);
  const angle_layer_rec w2 = figure::angle_at(c.w2);
  int result = result_nothing;
  if (!t.value.empty()) {
    const reason_rec work = with_relation(reason, t.value_relation, resources::rule_none);
    const std::string half = arith::divide(t.value, "2", arith::simplified);
    for (const angle_layer_rec* w : {&w1, &w2}) {
      if (!w->value.empty()) continue;
      result = give_value(w->number, half, work);
      if (stops(result)) return result;
    }
    return result;
  }
  if (w1.value.empty() == w2.value.empty()) return result;
  const angle_layer_rec& known = w1.value.empty() ? w2 : w1;
  const int other = w1.value.empty() ? w1.number : w2.number;
  const reason_rec work = with_relation(reason, known.value_relation, resources::rule_none);
  result = give_value(other, known.value, work);
  if (stops(result) || !figure::angle_at(other).value.empty()) return result;
  int approximate = 0;
  return give_value(c.third, arith::multiply_value("2", known.value, arith::simplified, approximate), work);
}

// 4c: what the way the two angles lie to each other brings.
int by_configuration(const configuration& c, int a, int b, const reason_rec& reason) {
  switch (c.code) {
    case 16:
    case 18:
      return add_angle_relation({{c.w1, c.w2, 0}, {"1", "-1", "0"}, "0"}, reason, budget_store_only).result;
    case 19:
    case 20: {
      const int result = give_value(a, "90", reason);
      if (stops(result)) return result;
      return give_value(b, "90", reason);
    }
    case 3:
    case 5: {
      if (c.third <= 0) return result_nothing;
      const int result = halves_of_bisected_angle(c, reason);
      if (stops(result)) return result;
      const angle_layer_rec w1 = figure::angle_at(c.w1), w2 = figure::angle_at(c.w2);
      if (w1.vertex != w2.vertex) return result;
      return rules::apply_angle_bisector_proportion_rule(c.third, shared_line(w1, w2), reason, 1, budget_store_only);
    }
    case 11:
    case 12:
    case 13:
    case 14:
      return equal_angles_consequences(0, std::abs(c.derived1), std::abs(c.derived2), 0, 0, 0, 0, reason, 1);
    case 9:
    case 10: {
      if (c.third <= 0) return result_nothing;
      const angle_layer_rec t = figure::angle_at(c.third);
      if (t.value.empty()) return result_nothing;
      const reason_rec work = with_relation(reason, t.value_relation, resources::rule_none);
      int approximate = 0;
      const std::string rest = arith::subtract_value("360", t.value, arith::unsimplified, approximate);
      const std::string half = arith::divide(rest, "2", arith::simplified);
      const int result = give_value(a, half, work);
      if (stops(result)) return result;
      return give_value(b, half, work);
    }
    default: return result_nothing;
  }
}

// 5. Every two other angles of equal known size, taken with the pair.
int pairs_of_equal_sizes(int code, const configuration& c, const reason_rec& reason,
                         rules::relations_to_pair& known) {
  if (reason.head.premise_count == 0 || reason.head.premises[0].kind != facts::kind_angle_relations)
    return result_nothing;
  std::vector<int> sized;
  for (int position = figure::unindexed_counts.angles_count + 1; position <= figure::table_counts.angles_count;
       ++position) {
    const int x = facts::angle_in_order(position, facts::first_order);
    if (x <= 0 || x == c.w1 || x == c.w2 || figure::angle_at(x).value.empty()) continue;
    sized.push_back(x);
  }
  int result = result_nothing;
  for (std::size_t i = 0; i < sized.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      if (figure::angle_at(sized[i]).value != figure::angle_at(sized[j]).value) continue;
      // Copies: relating the pair may add angles.
      const angle_layer_rec x = figure::angle_at(sized[i]);
      const angle_layer_rec y = figure::angle_at(sized[j]);
      reason_rec work = reason;
      facts::add_premise(facts::kind_angle_relations, x.value_relation, y.value_relation, 0, work.head);
      // Two angles apart make no pair: its code and composed angle stay 0.
      angle_pair_rec pair;
      if (!angles_apart(x.number, y.number)) relate_angle_pair(x.number, y.number, pair);
      result = relate_angles_with_common_side(pair.code, code, x.number, y.number, pair.sum_third, c.w1, c.w2,
                                              c.third, work, budget_store_only, &known);
      if (stops(result)) return result;
    }
  return result;
}

bool sum_code(int code) { return code == 3 || code == 5; }

// The halves h of T1 and k of T2 in every combination: h + k = value.
int halves_relation(const configuration& c, const angle_relation_layer_rec& r, const std::string& value,
                    const reason_rec& reason) {
  int result = result_nothing;
  for (int h : {c.w1, c.w2})
    for (int k : {r.angle1, r.angle2}) {
      result = add_angle_relation({{h, k, 0}, {"1", "1", "0"}, value}, reason, budget_store_only).result;
      if (stops(result)) return result;
    }
  return result;
}

// The pair halves angle T1 and the stored pair R halves T2: halves of two
// supplementary angles make 90, halves of two adjacent ones half their
// outer angle, and the bisectors of two angles of a triangle meet on the
// third one's.
int two_bisected_angles(const configuration& c, const angle_relation_layer_rec& r, int record,
                        const reason_rec& reason) {
  // Copies: relating the angles may add angles.
  const angle_layer_rec t1 = figure::angle_at(c.third);
  const angle_layer_rec t2 = figure::angle_at(r.pair_raw_third_angles[0]);
  const angle_layer_rec w1 = figure::angle_at(c.w1), w2 = figure::angle_at(c.w2);
  const angle_layer_rec r1 = figure::angle_at(r.angle1), r2 = figure::angle_at(r.angle2);
  int result = result_nothing;
  // Halves only when each pair stands at the vertex of the angle it adds up
  // to: two equal angles at two vertices that make a third (an exterior
  // angle of a triangle) halve nothing.
  if (w1.vertex != t1.vertex || w2.vertex != t1.vertex || r1.vertex != t2.vertex || r2.vertex != t2.vertex)
    return result;
  reason_rec work = with_relation(reason, record, resources::rule_substitution);
  if (t1.first_line == t2.second_line && t1.second_line == t2.first_line) {
    if (sum_code(r.pair_raw_codes[0])) {
      result = halves_relation(c, r, "90", work);
      if (stops(result)) return result;
    }
  } else {
    angle_pair_rec pair;
    relate_angle_pair(t1.number, t2.number, pair);
    const int outer = pair.sum_third;
    if (sum_code(pair.code) && outer > 0 && !figure::angle_at(outer).value.empty()) {
      const angle_layer_rec w = figure::angle_at(outer);
      reason_rec sized = work;
      facts::add_premise(facts::kind_angle_relations, w.value_relation, 0, 0, sized.head);
      result = halves_relation(c, r, arith::divide(w.value, "2", arith::simplified), sized);
      if (stops(result)) return result;
    }
  }
  if (!resources::rule_selected(resources::rule_incentre)) return result;
  const int l1 = w1.first_line == w2.second_line ? w1.first_line : w1.second_line;
  const int l2 = r1.second_line == r2.first_line ? r1.second_line : r1.first_line;
  const int incentre = figure::common_point_of_lines(l1, l2);
  if (incentre <= 0 || t1.first_line != t2.second_line) return result;
  const int v1 = t1.vertex, v2 = t2.vertex;
  const int v3 = figure::common_point_of_lines(t1.second_line, t2.first_line);
  // Only the angles of the triangle V1 V2 V3 itself: their bisectors meet
  // in its incentre.
  if (v3 <= 0 || side_on_ray(v2, v1, t1.first_line, t1.first_forward) != 1 ||
      side_on_ray(v3, v1, t1.second_line, t1.second_forward) != 1 ||
      side_on_ray(v1, v2, t2.second_line, t2.second_forward) != 1 ||
      side_on_ray(v3, v2, t2.first_line, t2.first_forward) != 1)
    return result;
  std::string text;
  const int a3 = std::abs(figure::angle_number(v1, v3, incentre, text, 0));
  const int a4 = std::abs(figure::angle_number(v2, v3, incentre, text, 0));
  work.head.rule = resources::rule_incentre;
  if (a3 > 0 && a4 > 0) {
    result = add_angle_relation({{a3, a4, 0}, {"1", "-1", "0"}, "0"}, work, budget_store_only).result;
    if (stops(result)) return result;
  }
  // A half of each angle of the triangle: the three make 90.
  for (const int third_half : {a3, a4}) {
    if (third_half <= 0) continue;
    for (const int h : {c.w1, c.w2})
      for (const int k : {r.angle1, r.angle2}) {
        result = add_angle_relation({{third_half, h, k}, {"1", "1", "1"}, "90"}, work, budget_store_only).result;
        if (stops(result)) return result;
      }
  }
  return result;
}

// 6. Every other stored pair of equal angles, taken with this one.
int other_equal_pairs(int code, const configuration& c, const reason_rec& reason, rules::relations_to_pair& known) {
  int result = result_nothing;
  const std::vector<int> equal = angle_relation_list_entries(angle_relation_list::equal);
  const int n = angle_relation_list_count(angle_relation_list::equal);
  for (int i = 0; i < n; ++i) {
    // Only the numbers are read before storing: storing may move the table.
    const angle_relation_layer_rec& stored = angle_relation_at(equal[i]);
    if (stored.angle_count != 2 || stored.value != "0") continue;
    if (stored.angle1 == c.w1 && stored.angle2 == c.w2) continue;
    const int angle1 = stored.angle1, angle2 = stored.angle2;
    const int raw_third = stored.pair_raw_third_angles[0];
    const int raw_code = stored.pair_raw_codes[0], pair_code = stored.pair_codes[0];
    result = relate_angles_with_common_side(raw_code, code, angle1, angle2, raw_third, c.w1, c.w2, c.third, reason,
                                            budget_store_only, &known, equal[i]);
    if (stops(result)) return result;
    if (c.third > 0 && raw_third > 0 && sum_code(c.code) && sum_code(pair_code)) {
      angle_relation_layer_rec r;
      r.angle1 = angle1;
      r.angle2 = angle2;
      r.pair_raw_third_angles[0] = raw_third;
      r.pair_raw_codes[0] = static_cast<std::uint8_t>(raw_code);
      result = two_bisected_angles(c, r, equal[i], reason);
      if (stops(result)) return result;
    }
  }
  return result;
}

int line_of(const angle_layer_rec& a, int role) { return role == 0 ? a.first_line : a.second_line; }
int forward_of(const angle_layer_rec& a, int role) { return role == 0 ? a.first_forward : a.second_forward; }

bool on_line(int point, int line) {
  int position = 0;
  return figure::valid_line(line) && figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// 7. Equal angles at two vertices with no line in common, one vertex on a
// line of the other's angle: the angle between a line and a chord equals the
// inscribed angle on that chord, so the line touches the circle and stands
// perpendicular on the radius. The first candidate that stores ends it.
int tangent_at_vertex(const angle_layer_rec& w1, const angle_layer_rec& w2, const reason_rec& reason) {
  using namespace resources;
  if (!rule_selected(rule_tangent_chord_angle_converse) || w1.vertex == w2.vertex) return result_nothing;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (line_of(w1, i) == line_of(w2, j)) return result_nothing;
  reason_rec work = reason;
  work.head.rule = rule_tangent_chord_angle_converse;
  int result = result_nothing;
  // The vertex of one on the other's line of role j: the chord runs there.
  for (const auto& [at, other] : {std::pair{&w1, &w2}, std::pair{&w2, &w1}})
    for (int j = 0; j < 2; ++j) {
      if (!on_line(at->vertex, line_of(*other, j))) continue;
      result = rules::perpendicular_to_radius_at_point(at->vertex, other->vertex, line_of(*at, 1 - j),
                                                       line_of(*other, 1 - j), line_of(*at, j), work);
      if (result >= result_stored) return result;
    }
  return result;
}

// 8. A line the two angles share, or two lines known parallel or
// perpendicular: what that makes of their other lines; and equal angles at
// the two ends of a common side.
int common_and_related_lines(const angle_layer_rec& w1, const angle_layer_rec& w2, const reason_rec& reason) {
  using namespace resources;
  int result = result_nothing;
  for (int j = 0; j < 2; ++j) {
    const int other = 1 - j;
    const int l1 = line_of(w1, j), l2 = line_of(w2, j);
    if (l1 == l2) {
      const auto& head = reason.head;
      const bool one_plain_premise = head.premise_count == 1 && head.premises[0].kind != facts::kind_parallel_lines;
      if ((rule_selected(rule_parallel_corresponding) || rule_selected(rule_parallel_alternate)) &&
          one_plain_premise) {
        reason_rec work = reason;
        work.head.rule = forward_of(w1, j) == forward_of(w2, j) ? rule_parallel_corresponding : rule_parallel_alternate;
        result = add_parallel_lines({line_of(w1, other), line_of(w2, other)}, work, budget_store_only).result;
      }
    } else if (rule_selected(rule_equal_directed_angles)) {
      int record = 0, position = 0, position1 = 0, m1 = 0, m2 = 0;
      reason_rec work = reason;
      work.head.rule = rule_equal_directed_angles;
      if (judge_parallel(l1, l2, record, position, position1, m1, m2) != 0 && record > 0) {
        facts::add_premise(facts::kind_parallel_lines, record, 0, 0, work.head);
        result = add_parallel_lines({line_of(w1, other), line_of(w2, other)}, work, budget_store_only).result;
      } else if (judge_perpendicular(l1, l2, record, position, position1, m1, m2) != 0 && record > 0) {
        facts::add_premise(facts::kind_perpendicular_lines, record, 0, 0, work.head);
        result = add_perpendicular_lines({line_of(w1, other), line_of(w2, other)}, work, budget_store_only).result;
      }
    }
    if (stops(result)) return result;
    if (rule_selected(rule_isosceles_from_angles) && l1 == line_of(w2, other)) {
      const int apex = figure::common_point_of_rays(w1.vertex, line_of(w1, other), forward_of(w1, other), w2.vertex,
                                                    l2, forward_of(w2, j));
      if (apex > 0) {
        reason_rec work = reason;
        work.head.rule = rule_isosceles_from_angles;
        result = add_equal_segments({w1.vertex, apex, w2.vertex, apex}, work, budget_store_only).result;
        if (stops(result)) return result;
      }
    }
  }
  return result;
}

bool triangle_rules_selected() {
  using namespace resources;
  return rule_selected(rule_sas) || (rule_selected(rule_asa) && rule_selected(rule_aas)) || rule_selected(rule_sss) ||
         rule_selected(rule_hl) || rule_selected(rule_isosceles_trapezoid_by_angles) ||
         rule_selected(rule_equal_intercepts);
}

int both_sides(int s1, int s2) {
  if (s1 == 1 && s2 == 1) return 1;
  if (s1 * s2 == -1) return -1;
  return 0;
}

// 10. Two equal angles that see a segment P0P1 from the same side, or an
// exterior angle equal to the interior opposite one: four concyclic points.
int concyclic_corners(const angle_layer_rec& w1, const angle_layer_rec& w2, const reason_rec& reason) {
  using namespace resources;
  if (!rule_selected(rule_concyclic_exterior_angle) && !rule_selected(rule_concyclic_equal_angles))
    return result_nothing;
  if (reason.head.premise_count > 0 && reason.head.premises[0].kind == facts::kind_concyclic_points)
    return result_nothing;
  const int p0 = figure::common_point_of_lines(w1.first_line, w2.first_line);
  const int p1 = figure::common_point_of_lines(w1.second_line, w2.second_line);
  for (int p : {p0, p1})
    if (p <= 0 || p == w1.vertex || p == w2.vertex) return result_nothing;
  const int s0 = both_sides(side_on_ray(p0, w1.vertex, w1.first_line, w1.first_forward),
                            side_on_ray(p0, w2.vertex, w2.first_line, w2.first_forward));
  const int s1 = both_sides(side_on_ray(p1, w1.vertex, w1.second_line, w1.second_forward),
                            side_on_ray(p1, w2.vertex, w2.second_line, w2.second_forward));
  int rule = rule_none;
  if (s0 == 1 && s1 == 1) rule = rule_concyclic_equal_angles;
  if (s0 * s1 == -1) rule = rule_concyclic_exterior_angle;
  if (rule == rule_none || !rule_selected(rule)) return result_nothing;
  reason_rec work = reason;
  work.head.rule = rule;
  return facts::add_concyclic_points({w1.vertex, p0, p1, w2.vertex}, work, budget_store_only).result;
}

// 2. The trigonometric values known of either angle are the other's; the
// premises gather over the records taken.
int carry_trig_values(int a, int b, const reason_rec& reason) {
  int result = result_nothing;
  reason_rec work = reason;
  for (int n = 1; n <= figure::table_counts.trig_values_count; ++n) {
    // A copy: the store may add records.
    const facts::trig_value_layer_rec values = facts::trig_values_table::live(n);
    if (values.angle != a && values.angle != b) continue;
    facts::add_premise(facts::kind_trig_values, n, 0, 0, work.head);
    const int other = values.angle == a ? b : a;
    result = rules::add_trig_values({other, values.sine, values.cosine, values.tangent, values.cotangent}, work,
                                    budget_store_only)
                 .result;
    if (stops(result)) return result;
  }
  return result;
}

}  // namespace

int equal_angles_consequences(int code, int a, int b, int third, int derived1, int derived2, int extra,
                              const reason_rec& reason, int reduced) {
  if (a <= 0 || b <= 0 || a == b) return result_nothing;
  // Copies: the stores below may add angles and move the table.
  const angle_layer_rec first = figure::angle_at(a);
  const angle_layer_rec second = figure::angle_at(b);
  int result = carry_value(first, second, reason);
  if (stops(result)) return result;
  result = carry_trig_values(a, b, reason);
  if (stops(result)) return result;
  int merged = result_nothing;
  if (common_line_at_vertex(first, second, reason, merged)) return merged;

  configuration c{0, a, b, third, extra, derived1, derived2};
  if (reduced == 0) {
    result = spread_over_groups(first, second, reason);
    if (stops(result)) return result;
    if (third != 0) {
      c.code = code;
    } else {
      angle_pair_rec pair;
      if (relate_angle_pair(a, b, pair) != 0) {
        c.code = pair.code;
        c.w1 = pair.first;
        c.w2 = pair.second;
        c.third = pair.sum_third;
        c.extra = pair.straight_third;
        c.derived1 = pair.first_part;
        c.derived2 = pair.second_part;
      }
    }
    result = by_configuration(c, a, b, reason);
    if (stops(result)) return result;
  }
  if (c.w1 <= 0 || c.w2 <= 0) return result;
  rules::relations_to_pair known(c.w1, c.w2);
  result = pairs_of_equal_sizes(code, c, reason, known);
  if (stops(result)) return result;
  result = other_equal_pairs(code, c, reason, known);
  if (stops(result)) return result;
  const angle_layer_rec w1 = figure::angle_at(c.w1);
  const angle_layer_rec w2 = figure::angle_at(c.w2);
  result = tangent_at_vertex(w1, w2, reason);
  if (stops(result)) return result;
  result = common_and_related_lines(w1, w2, reason);
  if (stops(result)) return result;
  if (triangle_rules_selected()) {
    result = triangles_from_equal_angles(c.w1, c.w2, reason, 0, budget_store_only, 1);
    if (stops(result)) return result;
  }
  return concyclic_corners(w1, w2, reason);
}

int equal_angles_rule_step(int record, const reason_rec& reason, int& /*budget*/) {
  const angle_relation_layer_rec r = angle_relation_at(record);
  if (r.sub_kind != sub_kind_equal_angles || r.angle_count != 2) return result_nothing;
  return equal_angles_consequences(r.pair_raw_codes[0], r.angle1, r.angle2, 0, 0, 0, 0, reason, 0);
}

}  // namespace rules
