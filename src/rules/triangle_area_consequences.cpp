/*
 * Works out what a newly stored triangle area implies. area_consequences reads the area record and
 * runs a fixed sequence of stages: products of the sides about known angles, the areas of the
 * other figures in each area relation, the heights or bases found from perpendicular feet, the
 * areas of congruent and similar triangles, and finally trapezoids cut between parallel lines.
 * Every stage starts its reason with area_premise for this record, stores through the fact stores,
 * and returns at once when stops() holds for a result. The sine, height and similarity stages run
 * only when resources::rule_selected allows their theorem.
 */
#include "rules/triangle_area_consequences.h"

#include <algorithm>

#include "arith/display_text.h"
#include "arith/plain_operations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/terms/term_factor_values.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/area_steps.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/similarity_ratio.h"
#include "facts/stores/value_conflict.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/sentences.h"

namespace rules {

namespace {

using facts::add_quadrilateral_area_fact;
using facts::add_segment_length;
using facts::add_triangle_area;
using facts::area_premise;
using facts::area_component_rec;
using facts::area_relations_table;
using facts::area_rules;
using facts::areas_table;
using facts::budget_store_only;
using facts::congruent_triangles_table;
using facts::find_foot_of_perpendicular;
using facts::known_segment_length;
using facts::lines_known_parallel;
using facts::parallel_lines_table;
using facts::reason_rec;
using facts::result_nothing;
using facts::similar_triangles_table;
using facts::similarity_ratio_of_pair;
using facts::sin_text;
using facts::stops;
using facts::store_product_equation;
using facts::triangle_layer_rec;
using facts::triangles_table;
using facts::trig_record_at;

// The equal areas of congruent triangles cite no theorem of their own.
constexpr int congruence_itself = resources::rule_none;

// True when c occurs anywhere in the text; below it rejects sine and product texts that contain an
// 'F'.
bool holds(const std::string& value, char c) { return value.find(c) != std::string::npos; }

// Returns a reference into the live triangles table.
const triangle_layer_rec& triangle_of(int triangle) { return triangles_table::live(triangle); }

// Each angle of the triangle whose size is known: the product of the two
// sides about it is twice the area over the angle's sine. An angle known
// only by its trigonometric values gives the product through its sine.
int sides_about_known_angles(int record) {
  // If the rule is not selected, no side product is derived.
  if (!resources::rule_selected(resources::rule_area_by_sine)) return result_nothing;
  // The area and the triangle are both copied, so stores made in the loop do not change them.
  const auto area = areas_table::live(record);
  const auto t = triangle_of(area.component);
  int result = result_nothing;
  for (int k = 0; k < 3; ++k) {
    // An angle number of zero or less means no angle is recorded at this vertex.
    if (t.vertex_angles[k] <= 0) continue;
    const auto angle = figure::angle_at(t.vertex_angles[k]);
    // An angle with no size but with a trigonometric record is handed to area_rules. The check at
    // the next step then skips it, because its value is still empty.
    if (angle.value.empty() && trig_record_at(t, k) > 0) {
      result = area_rules.product_of_sides_from_area(area.component, t, k, budget_store_only);
      if (stops(result)) return result;
    }
    if (angle.value.empty()) continue;
    std::uint8_t flag = 0;
    // The flag only receives output and is not read.
    const std::string sine = sin_text(angle.value, flag);
    if (holds(sine, 'F')) continue;
    // Computes the product as 2 · area / sine: an area of 6 with sine 1/2 gives 24.
    const std::string product = arith::divide(arith::multiply("2", area.value), sine);
    if (holds(product, 'F')) continue;
    reason_rec work = area_premise(record, resources::rule_area_by_sine);
    // The relation that fixed the angle's size joins the reason when one is recorded.
    if (angle.value_relation > 0)
      facts::add_premise(facts::kind_angle_relations, angle.value_relation, 0, 0, work.head);
    const int v = t.vertices[k];
    // States V·V(k+1) · V·V(k+2) = product, the two sides that meet at vertex k.
    result = store_product_equation(v, t.vertices[(k + 1) % 3], v, t.vertices[(k + 2) % 3], product, work,
                                    budget_store_only);
    if (stops(result)) return result;
  }
  // Returns the result of the last store attempted, or result_nothing when none ran.
  return result;
}

// A side of the triangle on one of two parallel lines and its apex on the
// other: a point P inside the side and a point Q of the apex's line with PQ
// parallel to another side cut off a trapezoid of the triangle's area (its
// two parallel sides add up to the triangle's base).
int trapezoids_between_parallels(int record) {
  const auto area = areas_table::live(record);
  const auto t = triangle_of(area.component);
  int result = result_nothing;
  // Each parallel pair is tried both ways round, with either line holding the side.
  for (int i = 1; i <= figure::table_counts.parallel_lines_count; ++i) {
    const auto lines = parallel_lines_table::live(i).lines;
    for (int side_of_pair = 0; side_of_pair < 2; ++side_of_pair) {
      const int on = lines[side_of_pair], across = lines[1 - side_of_pair];
      for (int k = 0; k < 3; ++k) {
        // Side k is the side opposite vertex k; it must be the `on` line, and vertex k serves as
        // the apex.
        if (on <= 0 || t.side_lines[k] != on) continue;
        const int apex = t.vertices[k];
        int b = t.vertices[(k + 1) % 3], c = t.vertices[(k + 2) % 3];
        const figure::line_layer_rec base = figure::line_at(on), far = figure::line_at(across);
        int pb = 0, pc = 0, pa = 0;
        // A position of 0 means the point is not on that line: B and C must lie on the base, and
        // the apex on the far line.
        if (figure::point_position_on_line(b, base, pb) == 0 || figure::point_position_on_line(c, base, pc) == 0 ||
            figure::point_position_on_line(apex, far, pa) == 0)
          continue;
        // Orders the two positions so that the loop below covers only the points strictly between
        // B and C.
        if (pb > pc) std::swap(pb, pc);
        // Each P is a point of the base line lying inside segment BC.
        for (int position = pb + 1; position < pc; ++position) {
          const int p = base.points_on.at(position);
          for (int j = 1; j <= far.points_on.count; ++j) {
            const int q = far.points_on.at(j);
            // Q may be any point of the far line other than the apex itself.
            if (q == apex) continue;
            int qp = 0, qq = 0;
            // Without a recorded line through P and Q, no parallel can be checked.
            const int m = figure::find_figure_line(p, q, qp, qq);
            if (m == 0) continue;
            // PQ parallel to the side opposite B makes the trapezoid AQBP,
            // to the side opposite C the trapezoid AQCP.
            int parallel = 0, corner = 0;
            // The trapezoid's parallel sides are AQ and P·corner. PQ parallel to the other side
            // makes a parallelogram, so AQ equals the rest of BC. Together the two parallel sides
            // then measure BC, the triangle's base under the same height.
            if (lines_known_parallel(m, t.side_lines[(k + 1) % 3], parallel) != 0 && parallel > 0)
              corner = t.vertices[(k + 1) % 3];
            else if (lines_known_parallel(m, t.side_lines[(k + 2) % 3], parallel) != 0 && parallel > 0)
              corner = t.vertices[(k + 2) % 3];
            // If PQ is parallel to neither other side, no trapezoid is formed.
            if (corner == 0) continue;
            reason_rec work = area_premise(record, resources::rule_none);
            // The premises are the pair holding the base and the apex, then the parallel fact for
            // PQ.
            facts::add_premise(facts::kind_parallel_lines, i, 0, 0, work.head);
            facts::add_premise(facts::kind_parallel_lines, parallel, 0, 0, work.head);
            // Gives quadrilateral apex, Q, corner, P exactly the triangle's area value.
            result = add_quadrilateral_area_fact({apex, q, corner, p, area.value}, work, budget_store_only).result;
            if (stops(result)) return result;
          }
        }
      }
    }
  }
  // Returns the result of the last store, or result_nothing when no trapezoid was found.
  return result;
}


}  // namespace

// The consequences of a triangle's area: the sides about its known angles,
// the other areas of its area relations, its heights, the areas of
// congruent and similar triangles, and the trapezoids between parallels.
int area_consequences(int record, const reason_rec&, int& budget) {
  const auto area = areas_table::live(record);
  // Areas of other kinds of component are left alone.
  if (area.component_kind != facts::kind_triangle) return result_nothing;
  const area_component_rec self{facts::kind_triangle, area.component};
  const std::string& s = area.value;
  // A component number of 0 marks an empty slot and stores nothing. mode is a scratch output.
  const auto state = [](const area_component_rec& c, const std::string& value, const reason_rec& work) {
    if (c.number == 0) return result_nothing;
    int mode = 0;
    return area_rules.add_area_of_figure(c.kind, c.number, value, mode, work);
  };
  // Side products from the angles come first; a stopping result ends the whole step.
  int result = sides_about_known_angles(record);
  if (stops(result)) return result;
  for (int i = 1; i <= figure::table_counts.area_relations_count; ++i) {
    const auto relation = area_relations_table::live(i);
    const auto& c = relation.components;
    const std::string& r = relation.value;
    reason_rec work = area_premise(record, resources::rule_substitution);
    facts::add_premise(facts::kind_area_relations, i, 0, 0, work.head);
    // A third component means the relation also names a whole made of the first two.
    const bool whole = c[2].number != 0;
    // Here the first component is r times the second. With s = 12 and r = 3, the second gets 4 and
    // the whole gets 16.
    if (c[0] == self) {
      const std::string other = arith::divide(s, r);
      result = state(c[1], other, work);
      if (!stops(result) && whole) result = state(c[2], arith::add(s, other), work);
    } else if (c[1] == self) {
      const std::string other = arith::multiply(s, r);
      result = state(c[0], other, work);
      if (!stops(result) && whole) result = state(c[2], arith::add(s, other), work);
    } else if (whole && c[2] == self) {
      const std::string part = arith::divide(s, arith::add("1", r));
      result = state(c[0], arith::multiply(r, part), work);
      if (!stops(result)) result = state(c[1], part, work);
    }
    // Each relation overwrites the result; only a stopping result ends the loop early.
    if (stops(result)) return result;
  }
  const auto t = triangle_of(area.component);
  if (resources::rule_selected(resources::rule_triangle_area)) {
    const std::string twice = arith::multiply("2", s);
    for (int k = 0; k < 3; ++k) {
      const int apex = t.vertices[k], b = t.vertices[(k + 1) % 3], c = t.vertices[(k + 2) % 3];
      int foot = 0, position = 0, pair = 0;
      // Drops a perpendicular from the apex to line BC; with no foot found, this vertex is
      // skipped.
      if (!find_foot_of_perpendicular(apex, figure::line_through(b, c), foot, position, pair) || foot <= 0)
        continue;
      reason_rec work = area_premise(record, resources::rule_triangle_area);
      std::string side, height;
      // With BC known, the height is 2 · area / BC: area 12 and BC = 6 give apex-to-foot 4.
      if (const int base = known_segment_length(b, c, side); base > 0) {
        facts::add_premise(facts::kind_perpendicular_lines, pair, 0, 0, work.head);
        facts::add_premise(facts::kind_segment_lengths, base, 0, 0, work.head);
        result = add_segment_length({apex, foot, arith::divide(twice, side)}, work, budget).result;
      } else if (const int h = known_segment_length(apex, foot, height); h > 0) {
        facts::add_premise(facts::kind_segment_lengths, h, 0, 0, work.head);
        result = add_segment_length({b, c, arith::divide(twice, height)}, work, budget).result;
      } else {
        // With neither length known, the product BC · height = 2 · area is stored instead.
        facts::add_premise(facts::kind_perpendicular_lines, pair, 0, 0, work.head);
        result = store_product_equation(b, c, apex, foot, twice, work, budget);
      }
      if (stops(result)) return result;
    }
  }
  for (int i = 1; i <= figure::table_counts.congruent_triangles_count; ++i) {
    const auto pair = congruent_triangles_table::live(i);
    // Finds the other triangle of the congruent pair, or 0 when this triangle is not in it.
    const int other = pair.triangles[0] == area.component   ? pair.triangles[1]
                      : pair.triangles[1] == area.component ? pair.triangles[0]
                                                            : 0;
    if (other == 0) continue;
    reason_rec work = area_premise(record, congruence_itself);
    facts::add_premise(facts::kind_congruent_triangles, i, 0, 0, work.head);
    // A congruent triangle gets exactly the same area text.
    result = state({facts::kind_triangle, other}, s, work);
    if (stops(result)) return result;
  }
  if (resources::rule_selected(resources::rule_similar_perimeters)) {
    for (int i = 1; i <= figure::table_counts.similar_triangles_count; ++i) {
      const auto pair = similar_triangles_table::live(i);
      const bool first = pair.triangles[0] == area.component;
      if (!first && pair.triangles[1] != area.component) continue;
      reason_rec work = area_premise(record, resources::rule_similar_perimeters);
      std::string k;
      // The similarity ratio k is read with work.head passed in; a return of 0 skips the pair.
      if (similarity_ratio_of_pair(i, k, work.head) == 0) continue;
      facts::add_premise(facts::kind_similar_triangles, i, 0, 0, work.head);
      // When this triangle is the first of the pair, the second gets s / k², otherwise s · k².
      // With k = 2 and s = 12, that is 3 or 48.
      const std::string squared = arith::multiply(k, k);
      result = add_triangle_area({first ? pair.triangles[1] : pair.triangles[0],
                                  first ? arith::divide(s, squared) : arith::multiply(s, squared)},
                                 work, budget)
                   .result;
      if (stops(result)) return result;
    }
  }
  const int trapezoids = trapezoids_between_parallels(record);
  // The trapezoid stage's result is returned unless it produced nothing; in that case the earlier
  // result stands.
  return trapezoids != result_nothing ? trapezoids : result;
}


}  // namespace rules
