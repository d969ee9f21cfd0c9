/*
 * Derives what follows from a stored angle size or a stored sum of two angles: composed angles,
 * the rest of a quadrilateral's 360, rectangles and squares, perpendicular sides, right isosceles
 * triangles and the triangle rules at the angle's vertex. angle_size_rule_step and
 * angle_sum_rule_step read a relation record and enter through angle_perpendicular_rules or
 * angle_sum_180. A size also spreads to the other angles of its group, and it pairs with every
 * angle sized by an earlier relation, whose sum goes back into angle_sum_180. Every step hands a
 * code above result_stored up at once, so the first such code stops the whole chain.
 */
#include "rules/angle_value_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "resources/theorem_selection.h"
#include "rules/combination_steps.h"
#include "rules/equal_angles_consequences.h"
#include "rules/equal_segment_rules.h"
#include "rules/square_consequences.h"
#include "rules/supplementary_angles.h"
#include "rules/triangle_pairs.h"

namespace rules {

using facts::add_angle_relation;
using facts::add_angle_value;
using facts::add_perpendicular_lines;
using facts::angle_group_at;
using facts::angle_relation_at;
using facts::angle_representatives;
using facts::budget_store_only;
using facts::classify_angle_pair;
using facts::combine_orientation_codes;
using facts::equal_segments_known;
using facts::parallelograms_table;
using facts::quadrilateral_at;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::rhombi_table;
using facts::triangle_layer_rec;
using facts::triangle_rules_dispatch;
using facts::triangle_view_rec;
using facts::triangles_table;

namespace {



// Exact sum of two written values, left unsimplified; the flag that tells of an approximate answer
// is discarded.
std::string sum(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::add_value(a, b, arith::unsimplified, approximate);
}

// Exact difference a - b, unsimplified; the approximate flag is discarded as in sum.
std::string difference(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::subtract_value(a, b, arith::unsimplified, approximate);
}

// The size of the angle two angles of sizes a and b compose, by the code
// of the pair; "" for a code that names no composed angle.
std::string composed_size(int code, const std::string& value, const std::string& a, const std::string& b) {
  // value is the stored sum of the two angles and a, b are their own sizes. Sum codes give value
  // itself, and the straight-angle codes give its rest to 180 or its excess over it. The
  // difference codes give a - b or b - a: code 4 with a = "70", b = "30" gives "40".
  switch (code) {
    case 3:
    case 5: return value;
    case 15:
    case 17: return difference("180", value);
    case 16:
    case 18: return difference(value, "180");
    // Code 23 with a = "120", b = "40" gives 180 - 120 + 40 = "100"; code 24 swaps the roles of a
    // and b.
    case 23: return sum(difference("180", a), b);
    case 24: return sum(difference("180", b), a);
    case 4:
    case 8: return difference(a, b);
    case 6:
    case 7: return difference(b, a);
    default: return "";
  }
}

// Both sizes known: the angle the two compose gets its size from the two
// relations that gave them.
int composed_angle(int angle1, int angle2, const std::string& value, const reason_rec& reason) {
  // Copies: classifying the pair may add angles.
  const figure::angle_layer_rec a = figure::angle_at(angle1);
  const figure::angle_layer_rec b = figure::angle_at(angle2);
  // Nothing happens unless both angles already carry a size. Further down it also stops when the
  // composed angle is missing or already sized, so no size it has is overwritten.
  if (a.value.empty() || b.value.empty()) return result_nothing;
  int representative = 0, third = 0;
  std::uint8_t code = 0, raw_code = 0;
  // third is the angle the pair composes; a value of 0 or less means the pair composes none.
  if (classify_angle_pair(angle1, angle2, representative, third, code, raw_code) == 0 || third <= 0)
    return result_nothing;
  if (!figure::angle_at(third).value.empty()) return result_nothing;
  const std::string size = composed_size(raw_code, value, a.value, b.value);
  if (size.empty()) return result_nothing;
  reason_rec work;
  // The new size rests on the two relations that gave a and b, under the substitution rule; the
  // reason passed in serves only the triangle-pair search below.
  work.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_angle_relations, a.value_relation, b.value_relation, 0, work.head);
  const int result = add_angle_value(third, size, work, budget_store_only).result;
  // The triangle search runs only for a composed size of exactly "60", whether or not the value
  // was newly stored. Codes 4 and 8 make angle1 the larger angle, codes 6 and 7 make angle2 the
  // larger, and other codes stop here.
  if (result > result_stored || size != "60") return result;
  // A difference of 60: the larger of the two angles first.
  const bool second_larger = raw_code == 6 || raw_code == 7;
  if (!second_larger && raw_code != 4 && raw_code != 8) return result;
  const int pairs = rules::find_congruent_or_similar_pair(second_larger ? angle2 : angle1,
                                                          second_larger ? angle1 : angle2,
                                                          rules::pair_search_sixty_apart, 0, reason);
  return pairs > result_stored ? pairs : result;
}

// Two angles at different vertices whose rays meet in pairs span a
// quadrilateral: the two other corners, where the first ray of each meets
// the second of the other. False when they span none.
bool quadrilateral_corners(const figure::angle_layer_rec& a, const figure::angle_layer_rec& b, int& p1, int& p2) {
  // Angles at one vertex span no quadrilateral; a corner counts only when common_point_of_rays
  // gives a positive point.
  if (a.vertex == b.vertex) return false;
  p1 = figure::common_point_of_rays(a.vertex, a.first_line, a.first_forward, b.vertex, b.second_line,
                                    b.second_forward);
  p2 = figure::common_point_of_rays(a.vertex, a.second_line, a.second_forward, b.vertex, b.first_line,
                                    b.first_forward);
  return p1 > 0 && p2 > 0;
}

// The other two angles of the quadrilateral two angles span make up the
// rest of 360.
int other_angles_of_quadrilateral(int angle1, int angle2, const std::string& value, const reason_rec& reason) {
  const auto a = figure::angle_at(angle1);
  const auto b = figure::angle_at(angle2);
  int p1 = 0, p2 = 0;
  if (!quadrilateral_corners(a, b, p1, p2)) return result_nothing;
  // Acts when any one of the three theorems is selected, though the relation is always stored
  // under rule_quadrilateral_angle_sum.
  if (!resources::rule_selected(resources::rule_quadrilateral_angle_sum) &&
      !resources::rule_selected(resources::rule_inscribed_quadrilateral) &&
      !resources::rule_selected(resources::rule_concyclic_supplementary))
    return result_nothing;
  std::string text;
  // g1 is the angle at p1 between the two vertices, g2 the one at p2; text is only scratch output.
  const int g1 = figure::angle_number(b.vertex, p1, a.vertex, text, 0);
  const int g2 = figure::angle_number(a.vertex, p2, b.vertex, text, 0);
  if (g1 <= 0 || g2 <= 0) return result_nothing;
  reason_rec work = reason;
  work.head.rule = resources::rule_quadrilateral_angle_sum;
  // The four angles make 360, so g1 + g2 = 360 - value: value "200" stores g1 + g2 = "160". The
  // copied reason keeps its premises.
  return add_angle_relation({{g1, g2, 0}, {"1", "1", "0"}, difference("360", value)}, work, budget_store_only).result;
}

// A right angle at a corner of a stored parallelogram makes it a
// rectangle, at a corner of a stored rhombus a square.
int rectangles_with_right_angle(int angle, const reason_rec& reason) {
  // Corners are compared by absolute number, so a corner stored with a negative sign still matches
  // the angle.
  const auto at_corner = [angle](int quadrilateral) {
    const auto& corners = quadrilateral_at(quadrilateral).vertex_angles;
    return std::any_of(corners.begin(), corners.end(), [angle](int a) { return std::abs(a) == std::abs(angle); });
  };
  // Each stored parallelogram with the angle at a corner is stored as a rectangle on its four
  // vertices; others give nothing.
  const int rectangles = walk_class_records<parallelograms_table>(
      facts::kind_parallelograms, reason, [&at_corner](int q, const std::array<int, 4>& v, const reason_rec& work) {
        return at_corner(q) ? add_rectangle({v[0], v[1], v[2], v[3]}, work, budget_store_only).result : result_nothing;
      });
  if (rectangles > result_stored) return rectangles;
  // Every stored rhombus is looked at: its single pass of consequences
  // leaves no status to tell the ones still open.
  const int squares = walk_class_records<rhombi_table>(
      facts::kind_rhombi, reason, [&at_corner](int q, const std::array<int, 4>& v, const reason_rec& work) {
        // Each rhombus with the angle at a corner runs square_consequences with a budget of 1.
        constexpr int square_budget = 1;
        int stored = 0;
        return at_corner(q) ? rules::square_consequences(v[0], v[1], v[2], v[3], stored, work, square_budget)
                            : result_nothing;
      });
  // A square code other than nothing wins; otherwise the rectangle walk's code stands.
  return squares != result_nothing ? squares : rectangles;
}

// A right angle makes its two sides perpendicular, unless the size came
// from those perpendicular lines.
int sides_of_right_angle(const figure::angle_layer_rec& alpha, const reason_rec& reason) {
  if (reason.head.premise_count > 0 && reason.head.premises[0].kind == facts::kind_perpendicular_lines)
    return result_nothing;
  return add_perpendicular_lines({alpha.first_line, alpha.second_line}, reason, budget_store_only).result;
}

// The points of a ray: those of its line beyond the vertex in the ray's
// direction.
std::vector<int> points_of_ray(int vertex, int line, int forward) {
  std::vector<int> points;
  // An invalid line, or a vertex not on the line, gives no points.
  if (!figure::valid_line(line)) return points;
  const auto& on = figure::line_at(line).points_on;
  int at = 0;
  // The vertex's place is found by absolute point number; if the number occurs more than once, the
  // last place wins.
  for (int k = 1; k <= on.count; ++k)
    if (std::abs(on.at(k)) == vertex) at = k;
  if (at == 0) return points;
  // Forward 1 takes the points after the vertex in line order; any other value takes those before
  // it, nearest first.
  if (forward == 1)
    for (int k = at + 1; k <= on.count; ++k) points.push_back(std::abs(on.at(k)));
  else
    for (int k = at - 1; k >= 1; --k) points.push_back(std::abs(on.at(k)));
  return points;
}

// A right angle with equal legs VP = VQ: its hypotenuse is twice the height.
int right_isosceles_triangles(const figure::angle_layer_rec& alpha, const reason_rec& reason) {
  // Every pair (p, q) from the two rays is tried, and each pair starts from a fresh copy of the
  // reason.
  int result = result_nothing;
  for (int p : points_of_ray(alpha.vertex, alpha.first_line, alpha.first_forward))
    for (int q : points_of_ray(alpha.vertex, alpha.second_line, alpha.second_forward)) {
      reason_rec work = reason;
      if (!equal_segments_known(alpha.vertex, p, alpha.vertex, q, work)) continue;
      result = hypotenuse_twice_the_height(p, q, alpha.vertex, false, work, budget_store_only);
      // Below result_stored the search goes on, so the code returned is that of the last pair with
      // equal legs, or nothing.
      if (result > result_stored) return result;
    }
  return result;
}

// Every triangle that has the angle runs the rules of a known angle at its
// vertex; a right angle marks the vertex first.
int angle_in_triangles(int angle, const std::string& value) {
  constexpr int no_element = -1;
  constexpr int single_element = 1;
  std::vector<triangle_view_rec> list;
  // list receives a view of the angle in each triangle that has it; entries without a positive
  // triangle are skipped.
  angle_representatives(angle, 0, list, false);
  int result = result_nothing;
  for (const auto& entry : list) {
    if (entry.triangle <= 0) continue;
    // k is the entry's orientation combined with 0; it marks the vertex both for right_vertex and
    // for the dispatch.
    const int k = combine_orientation_codes(entry.orientation, 0);
    auto& live = triangles_table::live(entry.triangle);
    // The mark goes on the live record before the copy is taken, so the dispatch sees the right
    // vertex. A size other than "90" leaves any earlier mark as it was.
    if (value == "90") live.right_vertex = k;
    const triangle_layer_rec copy = live;
    // Every element argument is no_element except one single_element; a triangle code above
    // result_stored ends the loop.
    result = triangle_rules_dispatch(entry.triangle, copy, k, no_element, no_element, no_element, no_element,
                                     no_element, no_element, no_element, single_element, budget_store_only);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int angle_perpendicular_rules(int angle, const std::string& value, const reason_rec& reason, int recursion,
                              int budget) {
  // An angle number of 0 or less stands for no angle.
  if (angle <= 0) return result_nothing;
  // The combination step runs first; a lower code from it is replaced by what the later steps
  // return.
  int result = combination_steps.combine_angle_with_terms(angle);
  if (result > result_stored) return result;
  // A copy is taken because the steps below may change the tables; where it matters, the live size
  // is read again.
  const figure::angle_layer_rec alpha = figure::angle_at(angle);
  // A right angle runs its three rules in turn, and a code above result_stored from any of them
  // ends the work.
  if (value == "90") {
    result = rectangles_with_right_angle(angle, reason);
    if (result > result_stored) return result;
    result = sides_of_right_angle(alpha, reason);
    if (result > result_stored) return result;
    result = right_isosceles_triangles(alpha, reason);
    if (result > result_stored) return result;
  }
  // Only the outer call spreads the size to the group's quadrant angles. Those calls pass
  // recursion 1, so they neither spread again nor pair with earlier sizes.
  if (recursion == 0 && alpha.group > 0) {
    const auto group = angle_group_at(alpha.group);
    for (int i = 0; i < 4; ++i) {
      const int beta = group.quadrant_angles[i];
      if (i == alpha.angle_case || beta <= 0 || beta == angle) continue;
      // Quadrants two apart are vertical angles and get the same size, while neighbours get its
      // supplement. At case 0 with "50", quadrant 2 gets "50" and quadrants 1 and 3 get "130".
      const bool vertical = (i - alpha.angle_case == 2) || (alpha.angle_case - i == 2);
      result = angle_perpendicular_rules(beta, vertical ? value : difference("180", value), reason, 1, budget);
      if (result > result_stored) return result;
      // The size is read again from the table; while it is "90", each quadrant angle is also
      // handed to equal_angles_consequences together with the angle.
      if (figure::angle_at(angle).value == "90") {
        result = equal_angles_consequences(0, angle, beta, 0, 0, 0, 0, reason, 1);
        if (result > result_stored) return result;
      }
    }
  }
  // The triangle rules run at every depth; everything after them runs only at recursion 0.
  result = angle_in_triangles(angle, value);
  if (result > result_stored || recursion != 0) return result;

  // Every angle whose size an earlier relation gave, with this one.
  const int own_relation = alpha.value_relation;
  // Groups are visited in first_order sort position, from just past the unindexed groups to the
  // table's count.
  for (int position = figure::unindexed_counts.angle_groups_count + 1;
       position <= figure::table_counts.angle_groups_count; ++position) {
    const int g = facts::angle_group_sort_slot(position, facts::first_order);
    if (g <= 0 || g == alpha.group) continue;
    const auto& group = angle_group_at(g);
    const int m = group.value_relation;
    // Only groups sized by a relation numbered below this angle's own value relation count, so
    // each pair of sized angles is met once, from the later one. An own_relation of 0 pairs with
    // none.
    if (group.group_value.empty() || m <= 0 || m >= own_relation) continue;
    const auto& relation = angle_relation_at(m);
    if (relation.angle1 <= 0) continue;
    // work starts from the incoming head, plus the group's size relation as a premise.
    reason_rec work;
    work.head = reason.head;
    facts::add_premise(facts::kind_angle_relations, m, 0, 0, work.head);
    const int gamma = relation.angle1;
    const std::string w = relation.value;
    // gamma + angle = w + value goes to angle_sum_180, whose composed-angle and quadrilateral
    // steps use the two sizes. For example, w = "30" and value = "50" give "80".
    result = angle_sum_180(gamma, angle, "1", "1", sum(w, value), work, budget_store_only);
    if (result > result_stored) return result;
    int approximate = 0;
    // A simplified difference of exactly 60 either way starts the triangle-pair search with the
    // larger angle first; w = "100", value = "40" puts gamma first. This search uses the incoming
    // reason, not work.
    const std::string apart = arith::subtract_value(w, value, arith::simplified, approximate);
    if (apart == "60" || apart == "-60") {
      result = rules::find_congruent_or_similar_pair(apart == "60" ? gamma : angle, apart == "60" ? angle : gamma,
                                                     rules::pair_search_sixty_apart, 0, reason);
      if (result > result_stored) return result;
    }
    // Equal written sizes make the two angles equal; the texts must match exactly.
    if (w == value) {
      result = equal_angles_consequences(0, gamma, angle, 0, 0, 0, 0, work, 0);
      if (result > result_stored) return result;
    }
  }
  return result;
}

int angle_sum_180(int angle1, int angle2, const std::string& k1, const std::string& k2, const std::string& value,
                  const reason_rec& reason, int budget) {
  // The coefficients must be exactly the texts "1" and "1", and both angles must be positive.
  if (k1 != "1" || k2 != "1" || angle1 <= 0 || angle2 <= 0) return result_nothing;
  // x + x = value sizes x as half of value, so "180" gives "90"; this path always stores with
  // budget_store_only.
  if (angle1 == angle2) {
    int approximate = 0;
    return add_angle_value(angle1, arith::divide_value(value, "2", arith::simplified, approximate), reason,
                           budget_store_only)
        .result;
  }
  int result = result_nothing;
  // A sum of exactly "180" runs the supplementary-angle rules first.
  if (value == "180") {
    result = rules::supplementary_angles_consequences(angle1, angle2, reason, 0);
    if (result > result_stored) return result;
  }
  // Composed angles are tried only under budget_store_only; their code replaces the supplementary
  // one unless it is nothing.
  if (budget == budget_store_only) {
    const int composed = composed_angle(angle1, angle2, value, reason);
    if (composed > result_stored) return composed;
    if (composed != result_nothing) result = composed;
  }
  // The quadrilateral step's code wins over the earlier ones unless it is nothing.
  const int quadrilateral = other_angles_of_quadrilateral(angle1, angle2, value, reason);
  if (quadrilateral > result_stored) return quadrilateral;
  return quadrilateral == result_nothing ? result : quadrilateral;
}

int angle_size_rule_step(int record, const reason_rec& reason, int& budget) {
  const auto r = angle_relation_at(record);
  // Only a relation with exactly one angle, a positive one, sizes an angle. It enters at recursion
  // 0, so the size spreads to the group and pairs with earlier sizes.
  if (r.angle_count != 1 || r.angle1 <= 0) return result_nothing;
  return angle_perpendicular_rules(r.angle1, r.value, reason, 0, budget);
}

int angle_sum_rule_step(int record, const reason_rec& reason, int& budget) {
  const auto r = angle_relation_at(record);
  // Only two-angle relations with a value other than "0" count as sums; their coefficients go
  // along, and angle_sum_180 acts only on "1", "1".
  if (r.angle_count != 2 || r.value == "0") return result_nothing;
  return angle_sum_180(r.angle1, r.angle2, r.coefficients[0], r.coefficients[1], r.value, reason, budget);
}

}  // namespace rules
