/*
 * Applies the triangle area formula, area = ½·ab·sin C, in both directions.
 * product_of_sides_from_area combines a known area with the sine of one vertex angle to give the
 * value of the product of the two sides about that vertex, stored as an equation of terms.
 * apply_area_formula_to_product goes the other way: a product term with a value whose two segments
 * share an end, together with the angle's known value at that shared vertex, gives the triangle's
 * area. Each direction cites the records its numbers came from as premises.
 */
#include "rules/product_of_sides.h"

#include <cstdint>
#include <string>

#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/terms_table.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/terms/term_factor_values.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/data/tables.h"
#include "resources/theorem_selection.h"

namespace rules {

int product_of_sides_from_area(int, const facts::triangle_layer_rec& t, int v, int) {
  // v picks the vertex 0–2. The area, its record and that vertex's angle must all be known.
  if (v < 0 || v > 2 || t.area.empty() || t.area_record <= 0 || t.vertex_angles[v] <= 0)
    return facts::result_nothing;
  facts::term_hand_over with;
  facts::add_premise(facts::kind_areas, t.area_record, 0, 0, with.reason.head);
  // The sine of the angle's known size, or of its trigonometric values.
  std::string sine;
  // The sine is taken from a trigonometric-values record when there is one. Otherwise it comes
  // from the angle's stored value, and the premise follows the source used.
  if (const int trig = facts::trig_record_at(t, v); trig > 0) {
    sine = facts::trig_values_table::live(trig).sine;
    facts::add_premise(facts::kind_trig_values, trig, 0, 0, with.reason.head);
  } else {
    const auto& angle = figure::angle_at(t.vertex_angles[v]);
    std::uint8_t flag = 0;
    sine = facts::sin_text(angle.value, flag);
    facts::add_premise(facts::kind_angle_relations, angle.value_relation, 0, 0, with.reason.head);
  }
  // A zero sine would mean dividing by zero, and an empty sine or one holding 'F' has no usable
  // value.
  if (sine.empty() || sine.find('F') != std::string::npos || sine == "0") return facts::result_nothing;
  int approximate = 0;
  // Product = 2·area / sin: an area of 6 with sine 1/2 gives 24.
  const std::string product = arith::divide_value(
      arith::multiply_value("2", t.area, arith::unsimplified, approximate), sine, arith::simplified, approximate);
  if (product.find('F') != std::string::npos || approximate != 0) return facts::result_nothing;
  with.value = product;
  // P and Q are the two other vertices, so the term made is VP·VQ.
  const int p = t.vertices[(v + 1) % 3], q = t.vertices[(v + 2) % 3];
  char op = facts::term_product;
  std::string factor;
  int term = 0;
  return facts::add_equation_of_terms(t.vertices[v], p, t.vertices[v], q, op, {}, 0, 0, "1", "1", factor, term, with);
}

namespace {

// The area of the triangle with the sides VX and VY about its vertex V,
// whose product term `term` has a value.
int area_from_product_and_angle(int term, int x, int v, int y) {
  int code = 0;
  const int triangle = facts::find_or_add_triangle(v, x, y, code);
  if (triangle <= 0) return facts::result_nothing;
  const facts::triangle_layer_rec t = facts::triangles_table::live(triangle);
  int k = 0;
  while (k < 3 && t.vertices[k] != v) ++k;
  if (k == 3 || t.vertex_angles[k] <= 0) return facts::result_nothing;
  const figure::angle_layer_rec angle = figure::angle_at(t.vertex_angles[k]);
  if (angle.value.empty()) return facts::result_nothing;
  std::string length;
  if (facts::known_segment_length(v, x, length) != 0 && facts::known_segment_length(v, y, length) != 0)
    return facts::result_nothing;
  std::uint8_t flag = 0;
  const std::string sine = facts::sin_text(angle.value, flag);
  if (sine.empty() || sine.find('F') != std::string::npos) return facts::result_nothing;
  const facts::term_layer_rec product = facts::term_at(term);
  int approximate = 0;
  // Area = product·sin / 2: a product of 24 with sine 1/2 gives 6.
  const std::string area = arith::divide_value(
      arith::multiply_value(product.value, sine, arith::unsimplified, approximate), "2", arith::simplified,
      approximate);
  if (area.find('F') != std::string::npos || approximate != 0) return facts::result_nothing;
  facts::reason_rec reason;
  // The premises behind the product's value and the angle's value record are both cited.
  facts::merge_premises(product.value_premises, reason.head);
  facts::add_premise(facts::kind_angle_relations, angle.value_relation, 0, 0, reason.head);
  return facts::add_triangle_area({triangle, area}, reason, facts::budget_store_only).result;
}

}  // namespace

int apply_area_formula_to_product(int term) {
  if (!resources::rule_selected(resources::rule_area_by_sine) || !facts::valid_term(term))
    return facts::result_nothing;
  const facts::term_layer_rec t = facts::term_at(term);
  if (t.operator_char != facts::term_product || t.value.empty() || t.lines[0] <= 0 || t.lines[1] <= 0)
    return facts::result_nothing;
  const auto [p, q] = t.factor1;
  const auto [r, s] = t.factor2;
  if (p <= 0 || q <= 0 || r <= 0 || s <= 0) return facts::result_nothing;
  // The first pair of equal ends found is the common vertex.
  if (p == r) return area_from_product_and_angle(term, q, p, s);
  if (p == s) return area_from_product_and_angle(term, q, p, r);
  if (q == r) return area_from_product_and_angle(term, p, q, s);
  if (q == s) return area_from_product_and_angle(term, p, q, r);
  return facts::result_nothing;
}

}  // namespace rules
