/*
 * Derives new facts about one triangle from its record: the third angle by the angle sum, sides or
 * a side ratio by the sine law, sides, equations or angles by the cosine law, and areas, sides or
 * heights by Heron's formula, the base-times-height formula and the sine area formula. Each public
 * rule reads the triangle's vertices, side-length records, angle records and area record, and
 * returns nothing when its rule is deselected or an input is missing. Otherwise it builds a reason
 * whose premises are the facts it read and returns the fact store's result. Position k's
 * side_lengths entry is the side opposite vertex k, between the other two vertices. A result above
 * facts::result_stored ends the run, so loops return it at once.
 */
#include "rules/triangle_theorems.h"

#include <array>
#include <cstdint>
#include <string>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "arith/unknown_equations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "resources/theorem_selection.h"
#include "rules/exact_trig.h"
#include "rules/right_triangle_consequences.h"
#include "rules/vertex_positions.h"

namespace rules {

namespace {

// Any text containing the letter F counts as undefined. The store helpers below drop such values,
// and the trig lookups are checked the same way, so none becomes a fact.
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

// An angle number of 0 or less has no record and reads as empty text and relation 0, as angle_size
// does in triangle_steps.h.
std::string angle_value(int angle) { return angle > 0 ? figure::angle_at(angle).value : std::string(); }
int angle_relation(int angle) { return angle > 0 ? figure::angle_at(angle).value_relation : 0; }

// The live length record; formulas read its value and squared_value texts.
const facts::segment_length_layer_rec& length_at(int record) { return facts::segment_lengths_table::live(record); }

// Premises are appended to the reason's head with the two extra fields set to 0.
void add(facts::reason_rec& reason, int kind, int record) { facts::add_premise(kind, record, 0, 0, reason.head); }

// The rule is set after the premises; rule_none marks a derivation that cites no selectable
// theorem.
facts::reason_rec reason_with(int rule, std::initializer_list<facts::premise_rec> premises) {
  facts::reason_rec reason;
  for (const facts::premise_rec& p : premises) add(reason, p.kind, p.record);
  reason.head.rule = rule;
  return reason;
}

// The four store helpers share one shape: empty text (nothing computed) or undefined text stores
// nothing, and otherwise the store's result is passed back unchanged.
int store_length(int a, int b, const std::string& value, facts::reason_rec& reason, int budget) {
  if (value.empty() || undefined(value)) return facts::result_nothing;
  return facts::add_segment_length({a, b, value}, reason, budget).result;
}

int store_angle(int angle, const std::string& value, facts::reason_rec& reason, int budget) {
  if (value.empty() || undefined(value)) return facts::result_nothing;
  return facts::add_angle_value(angle, value, reason, budget).result;
}

int store_ratio(int a, int b, int c, int d, const std::string& value, const facts::reason_rec& reason, int budget) {
  if (value.empty() || undefined(value)) return facts::result_nothing;
  return facts::add_segment_ratio({a, b, c, d, value}, reason, budget).result;
}

// The angle premise of the cosine at vertex k.
void add_angle_premise(facts::reason_rec& reason, const facts::triangle_layer_rec& t, int k) {
  add(reason, facts::kind_angle_relations, angle_relation(t.vertex_angles[k]));
}

int store_area(int tri, const std::string& value, const facts::reason_rec& reason, int budget) {
  if (value.empty() || undefined(value)) return facts::result_nothing;
  return facts::add_triangle_area({tri, value}, reason, budget).result;
}

// The area fact stored for triangle tri; 0 none.
int area_fact_of(int tri) {
  // The key names the triangle as an area component; with give_record a match fills q with the
  // record number.
  facts::area_layer_rec key;
  key.component_kind = facts::kind_triangle;
  key.component = tri;
  int q = 0;
  return facts::areas_table::find(key, 0, q, facts::give_record) ? q : 0;
}

// The length fact of segment pq, tested only; 0 unknown.
int known_length(int p, int q) {
  // Only the record number is kept; the judged value and positions are discarded.
  std::string value;
  int record = 0, position = facts::position_test_only;
  std::array<int, 3> positions{};
  facts::segment_length_layer_rec key;
  facts::judge_segment_length(p, q, 0, 0, 0, value, record, position, positions, key);
  return record;
}

// The unknown side x = PQ beside angle k, with the side `opposite` k and
// the known side `beside` it: x² − 2·|beside|·cos k · x = |opposite|² −
// |beside|², an equation over the terms x·x and x. Nothing without a
// cosine of the angle.
int cosine_law_equation(int p, int q, int opposite, int beside, const std::string& angle, facts::reason_rec& reason,
                        int& approximate) {
  std::uint8_t flag = 0;
  // The cosine is taken from the angle's size text; an empty or undefined one leaves no equation.
  const std::string cosine = facts::cos_text(angle, flag);
  if (cosine.empty() || undefined(cosine)) return facts::result_nothing;
  // Worked: |beside| = 3 and cos 60 = 1/2 give linear = −2·3·1/2 = −3.
  const std::string linear = arith::multiply_value(
      "-2", arith::multiply_value(length_at(beside).value, cosine, arith::unsimplified, approximate),
      arith::unsimplified, approximate);
  std::string factor;
  int square = 0, single = 0;
  char op = facts::term_product;
  // The term record for x·x (p, q with itself) comes back in `square`; 0 means the term could not
  // be made.
  facts::add_equation_of_terms(p, q, p, q, op, {}, 0, 0, "1", "1", factor, square);
  if (square == 0) return facts::result_nothing;
  // A right angle leaves no term in x alone.
  if (linear != "0") {
    op = facts::term_single;
    facts::add_equation_of_terms(p, q, 0, 0, op, {}, 0, 0, "1", "1", factor, single);
    if (single == 0) return facts::result_nothing;
  }
  const std::string constant = arith::subtract_value(length_at(opposite).squared_value, length_at(beside).squared_value,
                                                     arith::unsimplified, approximate);
  // Coefficients 1 and `linear` go on the terms x·x and x; with a right angle `single` stays 0
  // under coefficient 0. Worked: |opposite| = 7 and |beside| = 3 give constant 49 − 9 = 40, so x²
  // − 3x = 40, whose positive root is 8. The equation is stored with budget_store_only whatever
  // budget the caller gave.
  return facts::add_equation({{square, single, 0, 0}, {"1", linear, "0", "0"}, constant}, reason,
                             facts::budget_store_only)
      .result;
}

// Not all three sides known.
int cosine_law_with_missing_side(const facts::triangle_layer_rec& t, int k, int budget, int& approximate) {
  // k1 and k2 are the next two positions round the triangle, so side[k] is opposite the angle and
  // side[k1] and side[k2] lie beside it.
  const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
  const auto& v = t.vertices;
  const auto& side = t.side_lengths;
  const int known = (side[0] > 0) + (side[1] > 0) + (side[2] > 0);
  const std::string angle = angle_value(t.vertex_angles[k]);

  // With at most one side known, a side ratio at k and none at k1, the law gives a ratio instead
  // of a length.
  if (known <= 1 && t.ratio_premises[k][0].kind != 0 && t.ratio_premises[k1][0].kind == 0) {
    // A deselected theorem is never cited.
    if (!resources::rule_selected(resources::rule_cosine_law)) return facts::result_nothing;
    facts::reason_rec reason;
    add_angle_premise(reason, t, k);
    for (const facts::premise_rec& p : t.ratio_premises[k]) add(reason, p.kind, p.record);
    reason.head.rule = resources::rule_cosine_law;
    // The ratio at k is |Vk Vk1| / |Vk Vk2|; the law wants the other side
    // over |Vk Vk1|.
    const std::string& stored = t.side_ratio_texts[k];
    const std::string r = rules::permutation_code(k, k1, k2) < 0 ? stored : arith::divide("1", stored);
    // No side texts or records are passed, only the ratio r, so the result is itself a ratio.
    const std::string value = cosine_law_side(angle, "", 0, 0, r, approximate);
    // The stored ratio is |Vk1 Vk2| (the side opposite k) over |Vk Vk1|.
    return store_ratio(v[k1], v[k2], v[k], v[k1], value, reason, facts::budget_store_only);
  }
  // The side opposite k and one side beside it are known; the unknown x is Vk Vk2.
  if (side[k] > 0 && side[k2] > 0 && side[k1] == 0) {
    facts::reason_rec reason = reason_with(
        resources::rule_none, {{facts::kind_segment_lengths, side[k]}, {facts::kind_segment_lengths, side[k2]}});
    add_angle_premise(reason, t, k);
    if (angle != "90") return cosine_law_equation(v[k], v[k2], side[k], side[k2], angle, reason, approximate);
    const std::string square = arith::subtract_value(
        length_at(side[k]).squared_value, length_at(side[k2]).squared_value, arith::unsimplified, approximate);
    // A right angle needs no equation: opposite 5 and beside 3 give √(25 − 9) = 4, stored as the
    // length of Vk2 Vk.
    const std::string root = arith::square_root_value(square, arith::simplified, approximate);
    return store_length(v[k2], v[k], root, reason, facts::budget_store_only);
  }
  if (side[k] > 0 && side[k1] > 0 && side[k2] == 0) {
    // The cosine is the angle's: its value is cited as in the case above.
    facts::reason_rec reason = reason_with(
        resources::rule_none, {{facts::kind_segment_lengths, side[k]}, {facts::kind_segment_lengths, side[k1]}});
    add_angle_premise(reason, t, k);
    return cosine_law_equation(v[k], v[k1], side[k], side[k1], angle, reason, approximate);
  }
  // Both sides beside angle k are known and the opposite one is not. A triangle with a right
  // vertex is skipped here, and this is the only case that stores with the caller's budget.
  if (side[k1] > 0 && side[k2] > 0 && side[k] == 0) {
    if (t.right_vertex != -1 || !resources::rule_selected(resources::rule_cosine_law)) return facts::result_nothing;
    facts::reason_rec reason = reason_with(
        resources::rule_cosine_law, {{facts::kind_segment_lengths, side[k1]}, {facts::kind_segment_lengths, side[k2]}});
    add_angle_premise(reason, t, k);
    const std::string value = cosine_law_side(angle, "", side[k1], side[k2], "", approximate);
    return store_length(v[k1], v[k2], value, reason, budget);
  }
  return facts::result_nothing;
}

// All three sides known: the right angle, then the special angles.
int cosine_law_with_three_sides(const facts::triangle_layer_rec& t, int k, int budget, int& approximate) {
  // The order starts at k, so vertex k is tried first in both loops below.
  const std::array<int, 3> order{k, (k + 1) % 3, (k + 2) % 3};
  const auto& side = t.side_lengths;
  // A side with the unknown x once makes an equation in x, which waits for
  // the equation solver; its lengths give no angles.
  for (int s : side)
    if (arith::count_unknown_in_value(length_at(s).value) == 1) return facts::result_nothing;
  // D of vertex v: the squares of the two sides at v less the square of the side opposite.
  std::array<std::string, 3> d;
  // Worked for sides 3, 4 and 5 with 5 opposite v: d[v] = 9 + 16 − 25 = 0, which marks a right
  // angle at v.
  for (int v = 0; v < 3; ++v) {
    const std::string sum =
        arith::add_value(length_at(side[(v + 1) % 3]).squared_value, length_at(side[(v + 2) % 3]).squared_value,
                         arith::unsimplified, approximate);
    d[v] = arith::subtract_value(sum, length_at(side[v]).squared_value, arith::unsimplified, approximate);
  }
  // The three length facts are the premises of every angle found here; each use copies this base
  // and sets its own rule.
  const facts::reason_rec base = reason_with(resources::rule_none, {{facts::kind_segment_lengths, side[order[0]]},
                                                                    {facts::kind_segment_lengths, side[order[1]]},
                                                                    {facts::kind_segment_lengths, side[order[2]]}});
  int result = facts::result_nothing;
  if (resources::rule_selected(resources::rule_pythagoras_converse)) {
    // Only the first vertex with D = 0 is looked at; the break follows even when its angle was
    // already known.
    for (int v : order) {
      if (d[v] != "0") continue;
      const int angle = t.vertex_angles[v];
      if (angle_value(angle).empty()) {
        facts::reason_rec reason = base;
        reason.head.rule = resources::rule_pythagoras_converse;
        result = store_angle(angle, "90", reason, budget);
        if (result > facts::result_stored) return result;
      }
      break;
    }
  }
  if (!resources::rule_selected(resources::rule_cosine_law)) return result;
  // Vertices with D = 0 are skipped because they belong to the converse above, as are angles whose
  // size is known.
  for (int v : order) {
    const int angle = t.vertex_angles[v];
    if (d[v] == "0" || !angle_value(angle).empty()) continue;
    const std::string product = arith::multiply_value(
        length_at(side[(v + 1) % 3]).value, length_at(side[(v + 2) % 3]).value, arith::unsimplified, approximate);
    // cos v = D / (2 · product of the two sides at v). Worked with all sides 2: D = 4 + 4 − 4 = 4
    // and cos = 4 / (2·4) = 1/2, which angle_of_cosine_text turns into a size.
    const std::string cosine = arith::divide_value(
        d[v], arith::multiply_value("2", product, arith::unsimplified, approximate), arith::simplified, approximate);
    const std::string size = angle_of_cosine_text(cosine);
    // A cosine with no size from angle_of_cosine_text is skipped and the next vertex is tried.
    if (undefined(size)) continue;
    facts::reason_rec reason = base;
    reason.head.rule = resources::rule_cosine_law;
    result = store_angle(angle, size, reason, budget);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace

// The first argument is not used. The angle at c is set only while unknown and only when a and b
// both have sizes. Worked: 50 and 60 give 180 − 50 − 60 = 70.
int angle_sum_180_in_triangle(int, const facts::triangle_layer_rec& t, int a, int b, int c, int budget) {
  if (!resources::rule_selected(resources::rule_angle_sum) || !angle_value(t.vertex_angles[c]).empty())
    return facts::result_nothing;
  const std::string first = angle_value(t.vertex_angles[a]), second = angle_value(t.vertex_angles[b]);
  if (first.empty() || second.empty()) return facts::result_nothing;
  facts::reason_rec reason =
      reason_with(resources::rule_angle_sum, {{facts::kind_angle_relations, angle_relation(t.vertex_angles[a])},
                                              {facts::kind_angle_relations, angle_relation(t.vertex_angles[b])}});
  return store_angle(t.vertex_angles[c], arith::subtract(arith::subtract("180", first), second), reason, budget);
}

int apply_sine_law(int tri, const facts::triangle_layer_rec& t, int c, int d, int f, int budget) {
  // A right triangle has rules of its own.
  const int r = t.right_vertex;
  // The right triangle's rules get the right vertex and whichever of c and d is not that vertex.
  if (r >= 0 && r <= 2) return rules::right_triangle_consequences(tri, t, r, r == c ? d : c, 0, budget);
  const auto& v = t.vertices;
  int first = 0, second = 0;
  // Equal angles at c and d make the sides from f to c and from f to d equal, cited by the two
  // relations the judgement returns.
  if (facts::judge_equal_angles(t.vertex_angles[c], t.vertex_angles[d], first, second) != 0) {
    if (!resources::rule_selected(resources::rule_isosceles_from_angles)) return facts::result_nothing;
    const facts::reason_rec reason =
        reason_with(resources::rule_isosceles_from_angles,
                    {{facts::kind_angle_relations, first}, {facts::kind_angle_relations, second}});
    return facts::add_equal_segments({v[f], v[c], v[f], v[d]}, reason, budget).result;
  }
  if (!resources::rule_selected(resources::rule_sine_law)) return facts::result_nothing;
  facts::reason_rec reason =
      reason_with(resources::rule_sine_law, {{facts::kind_angle_relations, angle_relation(t.vertex_angles[c])},
                                             {facts::kind_angle_relations, angle_relation(t.vertex_angles[d])}});
  std::uint8_t flag = 0;
  const std::string sine_c = facts::sin_text(angle_value(t.vertex_angles[c]), flag);
  const std::string sine_d = facts::sin_text(angle_value(t.vertex_angles[d]), flag);
  if (undefined(sine_c) || undefined(sine_d)) return facts::result_nothing;
  // side_c is opposite c, the segment from v[f] to v[d]; side_d is from v[f] to v[c].
  const int side_c = t.side_lengths[c], side_d = t.side_lengths[d];
  if (side_d > 0 && side_c == 0) {
    add(reason, facts::kind_segment_lengths, side_d);
    // Worked: side_d = 4, sin c = 1/2 and sin d = √2/2 give 4·(1/2)/(√2/2) = 2√2 for the side
    // opposite c.
    const std::string value = arith::divide(arith::multiply(length_at(side_d).value, sine_c), sine_d);
    return store_length(v[f], v[d], value, reason, budget);
  }
  if (side_c > 0 && side_d == 0) {
    add(reason, facts::kind_segment_lengths, side_c);
    const std::string value = arith::divide(arith::multiply(length_at(side_c).value, sine_d), sine_c);
    return store_length(v[f], v[c], value, reason, budget);
  }
  // With neither side length known, a ratio is stored only while the ratio at f has no premises.
  if (t.ratio_premises[f][0].kind != 0) return facts::result_nothing;
  // |Vf Vc| : |Vf Vd| = sin d : sin c, each side over the sine of its opposite angle.
  return store_ratio(v[f], v[c], v[f], v[d], arith::divide(sine_d, sine_c), reason, budget);
}

// The first argument is not used; three known sides lead to angles, fewer to sides, ratios or
// equations.
int apply_cosine_law(int, const facts::triangle_layer_rec& t, int k, int budget, int& approximate) {
  const auto& side = t.side_lengths;
  if (side[0] > 0 && side[1] > 0 && side[2] > 0) return cosine_law_with_three_sides(t, k, budget, approximate);
  return cosine_law_with_missing_side(t, k, budget, approximate);
}

namespace {

// The area of a triangle whose three sides are known.
int heron_area(const facts::triangle_layer_rec& t, int tri, int budget) {
  // A triangle that already has an area record, a deselected rule or a budget of nothing gets no
  // area here.
  if (t.area_record != 0 || resources::rule(resources::rule_heron).selected == 0 || budget == facts::budget_nothing)
    return facts::result_nothing;
  const auto& side = t.side_lengths;
  facts::reason_rec reason = reason_with(resources::rule_heron, {{facts::kind_segment_lengths, side[0]},
                                                                 {facts::kind_segment_lengths, side[1]},
                                                                 {facts::kind_segment_lengths, side[2]}});
  // An area fact found by lookup stops the formula. A value containing a decimal point is left as
  // it is; an exact value only has its reason compared with this one.
  const int known = area_fact_of(tri);
  if (known > 0) {
    auto& stored = facts::areas_table::live(known);
    if (stored.value.find('.') != std::string::npos) return facts::result_nothing;
    // An exact area known already keeps the shorter of the two derivations.
    facts::reason_depth(reason.head);
    facts::keep_shorter_reason(facts::kind_areas, known, reason.head, stored.head);
    return facts::result_nothing;
  }
  const std::string& s0 = length_at(side[0]).value;
  const std::string& s1 = length_at(side[1]).value;
  const std::string& s2 = length_at(side[2]).value;
  // p is the half perimeter.
  const std::string p = arith::divide(arith::add(arith::add(s0, s1), s2), "2");
  int approximate = 0;
  // The two half products are rooted apart, as the formula is taught.
  const std::string x =
      arith::square_root_value(arith::multiply(p, arith::subtract(p, s0)), arith::simplified, approximate);
  if (undefined(x)) return facts::result_nothing;
  const std::string y = arith::square_root_value(arith::multiply(arith::subtract(p, s1), arith::subtract(p, s2)),
                                                 arith::simplified, approximate);
  if (undefined(y)) return facts::result_nothing;
  const std::string area = arith::multiply(y, x);
  // A zero area means the three sides are collinear, so no area is stored.
  if (area == "0") return facts::result_nothing;
  return store_area(tri, area, reason, budget);
}

}  // namespace

int apply_heron_formula(facts::triangle_layer_rec& t, int tri, int budget) {
  // A triangle number of 0 is looked up from the record; a lookup that finds none stops the rule.
  if (tri == 0) tri = facts::find_triangle(t);
  if (tri <= 0) return facts::result_nothing;
  // The caller's record is overwritten with the live one, so the caller sees the current sides and
  // area.
  t = facts::triangles_table::live(tri);
  const auto& side = t.side_lengths;
  if (side[0] == 0 || side[1] == 0 || side[2] == 0) return facts::result_nothing;
  for (int i = 0; i < 3; ++i) {
    const std::string others = arith::add(length_at(side[(i + 1) % 3]).squared_value, length_at(side[(i + 2) % 3]).squared_value);
    // The squared texts are compared as text, so 25 against 9 + 16 matches only when both sides
    // give the same text.
    if (length_at(side[i]).squared_value != others) continue;
    facts::reason_rec reason = reason_with(resources::rule_none, {{facts::kind_segment_lengths, side[0]},
                                                                  {facts::kind_segment_lengths, side[1]},
                                                                  {facts::kind_segment_lengths, side[2]}});
    // The right angle at vertex i is stored as a relation of value 90 with budget_store_only; only
    // the first such vertex is tried.
    const int result =
        facts::add_angle_relation({{t.vertex_angles[i], 0, 0}, {"1", "0", "0"}, "90"}, reason, facts::budget_store_only)
            .result;
    if (result > facts::result_stored) return result;
    break;
  }
  // Heron's formula runs whether or not a right angle was found.
  return heron_area(t, tri, budget);
}

int apply_triangle_area_formula(int tri, const facts::triangle_layer_rec& t, int a, int b, int c, int budget) {
  // Nothing is done when the right angle is at b or c, or when no altitude fact from a exists.
  if (!resources::rule_selected(resources::rule_triangle_area) || t.right_vertex == b || t.right_vertex == c ||
      t.altitude_facts[a] == 0)
    return facts::result_nothing;
  // The altitude's foot comes from its perpendicular fact; a foot of 0 stops the rule.
  const int foot = facts::perpendicular_lines_table::live(t.altitude_facts[a]).foot;
  if (foot == 0) return facts::result_nothing;
  const auto& v = t.vertices;
  // The height is the segment from v[a] to the foot; the base is the side opposite a, from v[b] to
  // v[c].
  const int height = known_length(v[a], foot);
  const int base = t.side_lengths[a];
  // With the area known, whichever of height and base is missing is 2·area over the other; when
  // both or neither are known, nothing is stored.
  if (t.area_record > 0) {
    const std::string twice_area = arith::multiply("2", facts::areas_table::live(t.area_record).value);
    if (height > 0) {
      if (base > 0) return facts::result_nothing;
      facts::reason_rec reason = reason_with(
          resources::rule_triangle_area, {{facts::kind_segment_lengths, height}, {facts::kind_areas, t.area_record}});
      return store_length(v[b], v[c], arith::divide(twice_area, length_at(height).value), reason, budget);
    }
    if (base == 0) return facts::result_nothing;
    facts::reason_rec reason = reason_with(resources::rule_triangle_area,
                                           {{facts::kind_segment_lengths, base}, {facts::kind_areas, t.area_record}});
    return store_length(v[a], foot, arith::divide(twice_area, length_at(base).value), reason, budget);
  }
  if (base == 0 || height == 0) return facts::result_nothing;
  const facts::reason_rec reason = reason_with(
      resources::rule_triangle_area, {{facts::kind_segment_lengths, height}, {facts::kind_segment_lengths, base}});
  // Worked: height 4 and base 6 give area 4·6/2 = 12; with area 12 and base 6 the height is 24/6 =
  // 4.
  const std::string area = arith::divide(arith::multiply(length_at(height).value, length_at(base).value), "2");
  return store_area(tri, area, reason, budget);
}

int apply_area_formula_sine(int tri, const facts::triangle_layer_rec& t, int b, int c, int d, int budget) {
  // Triangle number 0 or a budget of nothing stops the rule before any lookup.
  if (tri == 0 || budget == facts::budget_nothing) return facts::result_nothing;
  const int g = t.side_lengths[b], h = t.side_lengths[c];
  const int angle = t.vertex_angles[d];
  const std::string size = angle_value(angle);
  if (size.empty() || !resources::rule_selected(resources::rule_area_by_sine)) return facts::result_nothing;
  std::uint8_t flag = 0;
  const std::string sine = facts::sin_text(size, flag);
  if (undefined(sine)) return facts::result_nothing;
  const auto& v = t.vertices;
  if (t.area_record > 0) {
    // With the area known, only g can be derived, and only when h is known: |Vc Vd| = 2·area /
    // (h·sin d).
    if (g != 0 || h == 0) return facts::result_nothing;
    facts::reason_rec reason =
        reason_with(resources::rule_area_by_sine, {{facts::kind_areas, t.area_record},
                                                   {facts::kind_segment_lengths, h},
                                                   {facts::kind_angle_relations, angle_relation(angle)}});
    const std::string twice_area = arith::multiply("2", facts::areas_table::live(t.area_record).value);
    return store_length(v[c], v[d], arith::divide(twice_area, arith::multiply(length_at(h).value, sine)), reason,
                        budget);
  }
  if (g == 0 || h == 0) return facts::result_nothing;
  const facts::reason_rec reason =
      reason_with(resources::rule_area_by_sine, {{facts::kind_segment_lengths, g},
                                                 {facts::kind_segment_lengths, h},
                                                 {facts::kind_angle_relations, angle_relation(angle)}});
  // Worked: g = 4, h = 5 and an angle of 30 with sine 1/2 give 4·5·(1/2)/2 = 5.
  const std::string product = arith::multiply(arith::multiply(length_at(g).value, length_at(h).value), sine);
  return store_area(tri, arith::divide(product, "2"), reason, budget);
}

}  // namespace rules
