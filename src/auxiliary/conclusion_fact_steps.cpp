/*
 * Stores facts an open conclusion needs that follow from plain computation or from readings of the
 * figure, each with the substitution rule and the premise records it used. Lengths come from an
 * isosceles trapezoid's bases and leg, and perimeters from sides split by a point whose pieces
 * have known sums through equal segments. Angle relations come from bisector meets and from
 * opposite angles whose supplement follows from 360-valued relations. Angle facts that depend on
 * the configuration are stored only when holds_in_drawing finds them true in the drawn figure;
 * every store uses the store-only budget, and a result above result_stored is handed up at once.
 */
#include "auxiliary/conclusion_fact_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "arith/add.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_perimeter_store.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_list.h"

namespace auxiliary {

namespace {

using facts::reason_rec;

// Unordered comparison: A·B matches B·A.
bool same_segment(int a, int b, int c, int d) { return std::minmax(a, b) == std::minmax(c, d); }

reason_rec substitution() {
  reason_rec r;
  r.head.rule = resources::rule_substitution;
  return r;
}

// The size of angle `angle` as drawn, in degrees.
double drawn_degrees(int angle) {
  const auto& g = figure::angle_at(angle);
  const auto p = figure::place_of(g.first_point), v = figure::place_of(g.vertex), q = figure::place_of(g.second_point);
  // Each ray's direction from the vertex; the difference is folded into 0..180, so rays at 10° and
  // 350° give 340, read as 20.
  const double a = std::atan2(p.y - v.y, p.x - v.x), b = std::atan2(q.y - v.y, q.x - v.x);
  double d = std::abs(a - b) * 180 / std::numbers::pi;
  return d > 180 ? 360 - d : d;
}

// Whether k·angles = value holds in the drawing to within a degree: what
// rests on a reading of the figure's configuration is stored only then.
bool holds_in_drawing(const std::array<int, 3>& angles, const std::array<double, 3>& k, double value) {
  double sum = 0;
  for (int i = 0; i < 3; ++i)
    if (angles[i] != 0) sum += k[i] * drawn_degrees(angles[i]);
  // Example: a = 90, rb = 100, rl = 80 with weights 2, 1, 1 sum to 360 and pass; a zero angle slot
  // is left out of the sum.
  return std::abs(sum - value) < 1;
}

int vertex_of(int angle) { return figure::angle_at(angle).vertex; }

int angle_of(int p, int vertex, int q) {
  std::string text;
  // The sign angle_number gives is dropped, so both orientations yield the same angle number.
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

const facts::angle_relation_layer_rec& relation(int r) { return facts::angle_relations_table::live(r); }

int slot_angle(const facts::angle_relation_layer_rec& r, int slot) {
  return slot == 0 ? r.angle1 : slot == 1 ? r.angle2 : r.angle3;
}

}  // namespace

// The asked segment must be a diagonal p0·p2 or p1·p3 of an isosceles trapezoid whose sides p0·p1,
// p1·p2 and p2·p3 all have stored lengths; a zero record skips the trapezoid.
int isosceles_trapezoid_diagonal_length(int k) {
  const facts::segment_length_layer_rec asked = facts::goal_registry.conclusion_segment_lengths[k][0];
  const int a = asked.points[0], b = asked.points[1];
  for (int i = 1; i <= figure::table_counts.trapezoids_count; ++i) {
    const facts::trapezoid_layer_rec t = facts::trapezoids_table::live(i);
    if (t.quadrilateral <= 0 || facts::quadrilateral_at(t.quadrilateral).class_code != facts::class_isosceles_trapezoid)
      continue;
    const auto& p = t.vertices;
    if (!same_segment(a, b, p[0], p[2]) && !same_segment(a, b, p[1], p[3])) continue;
    std::string base1, leg, base2;
    const int r1 = facts::known_segment_length(p[0], p[1], base1);
    const int r2 = facts::known_segment_length(p[1], p[2], leg);
    const int r3 = facts::known_segment_length(p[2], p[3], base2);
    if (r1 == 0 || r2 == 0 || r3 == 0) continue;
    // The diagonal over the height and the half sum of the bases.
    const std::string half_sum = arith::divide(arith::add(base1, base2), "2");
    const std::string half_difference = arith::divide(arith::subtract(base1, base2), "2");
    // diagonal² = ((b1 + b2)/2)² + leg² − ((b1 − b2)/2)², the height squared being leg² less the
    // half difference squared: bases 10 and 4 with leg 5 give 49 + 25 − 9 = 65, so √65.
    const std::string square = arith::subtract(
        arith::add(arith::multiply(half_sum, half_sum), arith::multiply(leg, leg)),
        arith::multiply(half_difference, half_difference));
    int approximate = 0;
    const std::string value = arith::square_root_value(square, arith::simplified, approximate);
    reason_rec r = substitution();
    facts::add_premise(facts::kind_trapezoids, i, 0, 0, r.head);
    facts::add_premise(facts::kind_segment_lengths, r1, 0, 0, r.head);
    facts::add_premise(facts::kind_segment_lengths, r2, r3, 0, r.head);
    const int result =
        facts::add_segment_length({a, b, value, asked.positions[0], asked.positions[1], asked.line}, r,
                                  facts::budget_store_only)
            .result;
    // A stored or unchanged length lets the loop go on to other trapezoids, and the function then
    // ends with nothing even after a store.
    if (result > facts::result_stored) return result;
  }
  return facts::result_nothing;
}

// Looks for an equal-segments fact with A·B on one side and X·Y on the other, where X·Y + C·D has
// a stored length or sum; A·B + C·D then has that value, returned with those two records as
// premises.
bool known_sum_through_equal_segment(int a, int b, int c, int d, std::string& value, facts::reason_head_rec& premises,
                                     bool both) {
  if (both) {
    int pa = 0, pb = 0, pc = 0, pd = 0;
    figure::line_of_two_points(a, b, pa, pb);
    figure::line_of_two_points(c, d, pc, pd);
    // Each pair is put in the order of its points' positions on its line.
    if (pb < pa) std::swap(a, b);
    if (pd < pc) std::swap(c, d);
  }
  const int count = figure::table_counts.equal_segments_count;
  // j picks which side of the equal-segments fact must be A·B; the other side becomes X·Y.
  for (int j = 0; j < 2; ++j)
    for (int e = 1; e <= count; ++e) {
      const auto p = facts::equal_segments_table::live(e).points;
      if (!same_segment(p[2 * j], p[2 * j + 1], a, b)) continue;
      const int x = p[2 - 2 * j], y = p[3 - 2 * j];
      facts::segment_sum_judgement_rec out;
      out.mode = facts::position_test_only;
      facts::reason_head_rec scratch;
      // Judged in test-only mode with scratch premises, so nothing is stored; only a result of 1
      // with a positive record counts.
      if (facts::judge_segment_sum(x, y, c, d, 0, 0, 0, 0, 0, 0, "1", "1", "", out, scratch) != 1 ||
          out.record <= 0)
        continue;
      // Only a stored length or sum says what the sum is.
      if (out.kind == facts::kind_segment_lengths)
        value = facts::segment_lengths_table::live(out.record).value;
      else if (out.kind == facts::kind_segment_sums)
        value = facts::segment_sums_table::live(out.record).value;
      else
        continue;
      if (value.empty()) continue;
      premises = {};
      facts::add_premise(out.kind, out.record, 0, 0, premises);
      facts::add_premise(facts::kind_equal_segments, e, 0, 0, premises);
      return true;
    }
  // With both set, C·D is also tried as the segment with the equal partner, once only, since the
  // retry passes false.
  return both && known_sum_through_equal_segment(c, d, a, b, value, premises, false);
}

// A side U·W split at an inner point X: U·X + U·T and W·X + W·T, or U·X + W·T and W·X + U·T, add
// up to U·W + W·T + T·U. Sums 7 and 9 give a perimeter of 16.
int triangle_perimeter_from_split_sides(int k) {
  const int triangle = facts::goal_registry.conclusion_triangle_perimeters[k][0].triangle;
  if (triangle < 1 || triangle > figure::table_counts.triangles_count) return facts::result_nothing;
  const auto v = facts::triangles_table::live(triangle).vertices;
  for (int side = 0; side < 3; ++side) {
    const int u = v[side], w = v[(side + 1) % 3], t = v[(side + 2) % 3];
    int pu = 0, pw = 0;
    const int line = figure::line_of_two_points(u, w, pu, pw);
    if (line == 0) continue;
    const auto inner = figure::line_at(line).points_on;
    // Only points strictly between U and W by their positions on the line are tried.
    for (int position = std::min(pu, pw) + 1; position < std::max(pu, pw); ++position) {
      const int x = inner.at(position);
      std::string first, second;
      facts::reason_head_rec first_premises, second_premises;
      bool found = known_sum_through_equal_segment(u, x, u, t, first, first_premises, true) &&
                   known_sum_through_equal_segment(w, x, w, t, second, second_premises, true);
      if (!found)
        found = known_sum_through_equal_segment(u, x, w, t, first, first_premises, true) &&
                known_sum_through_equal_segment(w, x, u, t, second, second_premises, true);
      if (!found) continue;
      reason_rec r = substitution();
      facts::merge_premises(first_premises, r.head);
      facts::merge_premises(second_premises, r.head);
      // One perimeter is enough: the store does not look it up again.
      return facts::add_triangle_perimeter({triangle, arith::add(first, second)}, r, facts::budget_store_only)
          .result;
    }
  }
  return facts::result_nothing;
}

// Stores 2·a + rb + rl = 360, where a is the angle at W between two vertices whose halving
// relations have whole angles rb and rl; rb = 100 and rl = 80 give a = 90.
int angle_at_bisector_meet(int a) {
  const int w = vertex_of(a);
  // Relations that say a ray halves the angle at their common vertex.
  std::vector<int> halving;
  const auto& list = facts::angle_relation_data.lists.equal_angle_relations;
  for (int n = 0; n < figure::table_counts.equal_angle_relations_count && n < int(list.size()); ++n) {
    const auto& r = relation(list[n]);
    if ((r.pair_codes[0] == 3 || r.pair_codes[0] == 5) && r.angle1 > 0 && r.angle2 > 0 &&
        vertex_of(r.angle1) == vertex_of(r.angle2) && r.pair_third_angles[0] > 0)
      halving.push_back(list[n]);
  }
  for (std::size_t i = 0; i < halving.size(); ++i)
    for (std::size_t j = i + 1; j < halving.size(); ++j) {
      const int b = halving[i], l = halving[j];
      const int vb = vertex_of(relation(b).angle1), vl = vertex_of(relation(l).angle1);
      // The two vertices must differ from W and from each other, and the angle they make at W must
      // be a itself.
      if (vb == w || vl == w || vb == vl || angle_of(vb, w, vl) != a) continue;
      const int rb = relation(b).pair_third_angles[0], rl = relation(l).pair_third_angles[0];
      // W must be where the two halving rays meet, inside the quadrilateral.
      if (!holds_in_drawing({a, rb, rl}, {2, 1, 1}, 360)) continue;
      reason_rec r = substitution();
      facts::add_premise(facts::kind_angle_relations, b, l, 0, r.head);
      return facts::add_angle_relation({{a, rb, rl}, {"2", "1", "1"}, "360"}, r, facts::budget_store_only).result;
    }
  return facts::result_nothing;
}

// Gives "360" when a, b, c, d are exactly the vertex angles of one stored quadrilateral and ""
// otherwise; in the other mode, "180" when a joins c or d, b joins the remaining angle, and the
// two joined angles are known to sum to 180, else "F".
std::string angle_quadruple_sum(int a, int b, int c, int d, bool quadrilateral) {
  if (quadrilateral) {
    facts::quadrilateral_layer_rec key;
    int record = 0, position = 0;
    if (facts::find_quadrilateral_reordered(vertex_of(a), vertex_of(b), vertex_of(c), vertex_of(d), key, record,
                                            position) != -1)
      return "";
    const std::array<int, 4> mine{a, b, c, d};
    for (const int angle : facts::quadrilateral_at(record).vertex_angles)
      if (std::find(mine.begin(), mine.end(), angle) == mine.end()) return "";
    return "360";
  }
  const auto union_of = [](int x, int y) {
    facts::angle_pair_rec pair;
    // Two angles join only when relate_angle_pair returns -1 with code 3 or 5; the joined angle is
    // sum_third.
    if (facts::relate_angle_pair(x, y, pair) == -1 && (pair.code == 3 || pair.code == 5)) return pair.sum_third;
    return 0;
  };
  int first = union_of(a, c), rest = d;
  if (first == 0) {
    first = union_of(a, d);
    rest = c;
  }
  if (first == 0) return "F";
  const int second = union_of(b, rest);
  if (second == 0) return "F";
  std::string value = "180";
  std::array<int, 3> records{};
  std::array<int, 8> positions{};
  positions[0] = facts::position_test_only;
  facts::angle_relation_layer_rec normal;
  reason_rec scratch;
  // Judged in test-only mode with a scratch reason; -1 means first + second = 180 is already
  // known.
  const int known = facts::judge_angle_relation(first, second, 0, "1", "1", "0", value, value, records, positions,
                                                normal, scratch, facts::source_plain);
  return known == -1 ? "180" : "F";
}

int supplementary_opposite_angles(int a, int b) {
  // Relations about a (and b) of value 360 by their coefficients read from
  // its slot on: 2, 1, 1 and the signed forms of 1, -1, -1; each with its
  // other two angles.
  struct reading {
    int record;
    int x, y;
  };
  const auto minus_one = [](const std::string& k) { return k == "-1" || k == "@1"; };
  const auto read = [&](int angle, std::vector<reading>& doubled, std::vector<reading>& signed_ones) {
    for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) {
      const auto& q = relation(r);
      if (q.value != "360") continue;
      for (int slot = 0; slot < 3; ++slot) {
        if (slot_angle(q, slot) != angle) continue;
        const std::string &k0 = q.coefficients[slot], &k1 = q.coefficients[(slot + 1) % 3],
                          &k2 = q.coefficients[(slot + 2) % 3];
        // Slots are read cyclically from the angle's own slot, so an angle in slot 2 takes its
        // other angles from slots 0 and 1; a relation with a zero other angle is skipped.
        const reading entry{r, slot_angle(q, (slot + 1) % 3), slot_angle(q, (slot + 2) % 3)};
        if (entry.x <= 0 || entry.y <= 0) continue;
        if (k0 == "2" && k1 == "1" && k2 == "1") doubled.push_back(entry);
        if ((k0 == "1" && minus_one(k1) && minus_one(k2)) || (minus_one(k0) && k1 == "1" && k2 == "1"))
          signed_ones.push_back(entry);
      }
    }
  };
  std::vector<reading> a2, a1, b2, b1;
  read(a, a2, a1);
  read(b, b2, b1);
  int result = facts::result_nothing;
  const auto store = [&](int o, int t) {
    // Nothing is stored unless a + b is within a degree of 180 in the drawing.
    if (!holds_in_drawing({a, b, 0}, {1, 1, 0}, 180)) return facts::result_nothing;
    reason_rec r = substitution();
    facts::add_premise(facts::kind_angle_relations, o, t, 0, r.head);
    return facts::add_angle_relation({{a, b, 0}, {"1", "1", "0"}, "180"}, r, facts::budget_store_only).result;
  };
  // Signed forms: the four other angles must pair up into two joined angles known to sum to 180.
  for (const reading& o : a1)
    for (const reading& t : b1)
      if (angle_quadruple_sum(o.x, o.y, t.x, t.y, false) == "180") {
        result = store(o.record, t.record);
        // Only a result above result_stored stops the loops; otherwise later pairs may store again
        // and the last result is returned.
        if (result > facts::result_stored) return result;
      }
  // Doubled forms: 2a + x + y = 360 and 2b + x' + y' = 360, with x, y, x', y' the four vertex
  // angles of one quadrilateral, give 2a + 2b = 720 − 360, so a + b = 180.
  for (const reading& o : a2)
    for (const reading& t : b2)
      if (angle_quadruple_sum(o.x, o.y, t.x, t.y, true) == "360") {
        result = store(o.record, t.record);
        if (result > facts::result_stored) return result;
      }
  return result;
}

int aux_concyclic_angle_relations(int k) {
  const auto angles = facts::goal_registry.conclusion_concyclic_points[k][0].vertex_angles;
  // Opposite vertex angles 0 and 2 first, then 1 and 3.
  for (const auto& [first, second] : {std::pair{angles[0], angles[2]}, std::pair{angles[1], angles[3]}}) {
    int result = angle_at_bisector_meet(first);
    if (result <= facts::result_stored) result = angle_at_bisector_meet(second);
    // Each step runs only while the results so far stay at or below result_stored: bisector meet
    // on each angle, then the supplement.
    if (result <= facts::result_stored) result = supplementary_opposite_angles(first, second);
    if (result > facts::result_stored) return result;
  }
  // Results that stored without stopping are not passed up, so a finished run gives nothing.
  return facts::result_nothing;
}

}  // namespace auxiliary
