#include "rules/right_triangle_consequences.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/terms_table.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_selection.h"
#include "rules/exact_trig.h"
#include "rules/triangle_lines_and_centres.h"
#include "rules/trig_values_store.h"
#include "rules/vertex_positions.h"

namespace rules {

namespace {

using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::triangles_table;

constexpr int skip_median = 1;

#define STEP(call)                             \
  do {                                         \
    result = (call);                           \
    if (result > result_stored) return result; \
  } while (false)

bool undefined(const std::string& value) { return value.empty() || value.find('F') != std::string::npos; }

const facts::segment_length_layer_rec& length_at(int record) { return facts::segment_lengths_table::live(record); }

void add(reason_rec& reason, int kind, int record) {
  if (kind != 0 && record > 0) facts::add_premise(kind, record, 0, 0, reason.head);
}

// The triangle as the stores left it.
facts::triangle_layer_rec& live(int triangle) { return triangles_table::live(triangle); }

// The ratio text at vertex position k read as |Vk Vp| : |Vk Vq|.
std::string ratio_towards(const facts::triangle_layer_rec& t, int k, int p) {
  const std::string& text = t.side_ratio_texts[k];
  if (text.empty()) return text;
  int approximate = 0;
  return p == (k + 1) % 3 ? text : arith::divide_value("1", text, arith::simplified, approximate);
}

// |Vk Vp| : |Vk Vq| = value stored as a ratio and written into the
// triangle at k, in its direction, with the facts that carry it.
int record_ratio(int triangle, int k, int p, int q, const std::string& value, const reason_rec& reason) {
  if (undefined(value)) return result_nothing;
  const auto& v = live(triangle).vertices;
  const facts::segment_store_result stored =
      facts::add_segment_ratio({v[k], v[p], v[k], v[q], value}, reason, facts::budget_store_only);
  if (stored.result > result_stored) return stored.result;
  auto& t = live(triangle);
  const int kind = stored.kind != 0 ? stored.kind : facts::kind_segment_lengths;
  if (stored.record > 0) {
    t.ratio_premises[k][0] = {kind, stored.record};
  } else if (stored.lengths.first > 0 && stored.lengths.second > 0) {
    t.ratio_premises[k] = {facts::premise_rec{facts::kind_segment_lengths, stored.lengths.first},
                           facts::premise_rec{facts::kind_segment_lengths, stored.lengths.second}};
  } else {
    return stored.result;
  }
  int approximate = 0;
  t.side_ratio_texts[k] = p == (k + 1) % 3 ? value : arith::divide_value("1", value, arith::simplified, approximate);
  return stored.result;
}

// The side PQ of length `value`, written as the side opposite position k.
int record_length(int triangle, int k, int p, int q, const std::string& value, const reason_rec& reason) {
  if (undefined(value)) return result_nothing;
  const auto& v = live(triangle).vertices;
  const facts::store_result stored =
      facts::add_segment_length({v[p], v[q], value}, reason, facts::budget_store_only);
  if (stored.record > 0 && stored.kind == facts::kind_segment_lengths) live(triangle).side_lengths[k] = stored.record;
  return stored.result;
}

// An acute angle's tangent, sine and cosine from its size, the relation
// that gives the size added to `reason`; false for an angle without one.
struct trig_of_angle {
  std::string tangent, sine, cosine;
};
bool angle_trig(const facts::triangle_layer_rec& t, int k, reason_rec& reason, trig_of_angle& out) {
  const int angle = t.vertex_angles[k];
  if (angle <= 0) return false;
  const auto& record = figure::angle_at(angle);
  if (record.value.empty()) {
    if (t.angle_trig[k] <= 0) return false;
    const facts::trig_value_layer_rec& values = facts::trig_values_table::live(t.angle_trig[k]);
    if (values.tangent.empty() || values.sine.empty() || values.cosine.empty()) return false;
    out = {values.tangent, values.sine, values.cosine};
    facts::merge_premises(values.head, reason.head);
    return true;
  }
  std::uint8_t flag = 0;
  out = {facts::tan_text(record.value, flag), facts::sin_text(record.value, flag), facts::cos_text(record.value, flag)};
  add(reason, facts::kind_angle_relations, record.value_relation);
  return true;
}

bool angle_known(const facts::triangle_layer_rec& t, int k) {
  return t.vertex_angles[k] > 0 && (!figure::angle_at(t.vertex_angles[k]).value.empty() || t.angle_trig[k] > 0);
}

// The trigonometric values of the angle at k, written into the triangle.
int store_trig(int triangle, int k, const trig_values_operands& values, const reason_rec& reason, int budget) {
  const facts::store_result stored = add_trig_values(values, reason, budget);
  if (stored.record > 0 && stored.kind == facts::kind_trig_values) live(triangle).angle_trig[k] = stored.record;
  return stored.result;
}

// 1·P1Q1² + k·P2Q2² = constant by the Pythagorean theorem when it is
// chosen, once per triangle and the side whose square is the constant.
// The texts are copies: filing the terms can store lengths and move the
// table the caller's values were read from.
int pythagorean_equation(int triangle, std::array<int, 4> ends, std::string second, int mark, std::string constant,
                         reason_rec reason) {
  if (!resources::rule_selected(resources::rule_pythagoras)) return result_nothing;
  if (live(triangle).pythagoras_marks[mark] != 0 || undefined(constant)) return result_nothing;
  reason.head.rule = resources::rule_pythagoras;
  std::string factor;
  int first_term = 0, second_term = 0;
  char op = facts::term_product;
  facts::add_equation_of_terms(ends[0], ends[1], ends[0], ends[1], op, {}, 0, 0, "1", "1", factor, first_term);
  op = facts::term_product;
  facts::add_equation_of_terms(ends[2], ends[3], ends[2], ends[3], op, {}, 0, 0, "1", "1", factor, second_term);
  if (first_term == 0 || second_term == 0) return result_nothing;
  live(triangle).pythagoras_marks[mark] = 1;
  return facts::add_equation({{first_term, second_term, 0, 0}, {"1", second, "0", "0"}, constant}, reason,
                             facts::budget_store_only)
      .result;
}

// The ratio at k of the two sides whose lengths are the records `toward_p`
// (side kp) and `toward_q` (side kq), written in k's direction with the two
// lengths as its premises; no ratio fact is stored.
void write_length_ratio(int triangle, int k, int p, int toward_p, int toward_q) {
  const std::string kp = length_at(toward_p).value, kq = length_at(toward_q).value;
  int approximate = 0;
  const std::string value = p == (k + 1) % 3 ? arith::divide_value(kp, kq, arith::simplified, approximate)
                                             : arith::divide_value(kq, kp, arith::simplified, approximate);
  if (undefined(value) || approximate != 0) return;
  auto& t = live(triangle);
  t.side_ratio_texts[k] = value;
  t.ratio_premises[k] = {facts::premise_rec{facts::kind_segment_lengths, toward_p},
                         facts::premise_rec{facts::kind_segment_lengths, toward_q}};
}

// The right angle at position h, the hypotenuse and the leg opposite a
// known: the third side by the Pythagorean theorem, and the sine of the
// angle at a and the cosine of the angle at b (the side ratio leg :
// hypotenuse), their sizes when special.
int right_triangle_leg_rules(int triangle, int h, int a, int b, const reason_rec& base, int budget) {
  int result = result_nothing;
  const facts::triangle_layer_rec t = live(triangle);
  const int hypotenuse = t.side_lengths[h], leg = t.side_lengths[a];
  if (hypotenuse <= 0 || leg <= 0) return result;
  reason_rec reason = base;
  add(reason, facts::kind_segment_lengths, hypotenuse);
  add(reason, facts::kind_segment_lengths, leg);
  const facts::segment_length_layer_rec hyp = length_at(hypotenuse), known = length_at(leg);
  int approximate = 0;
  if (t.side_lengths[b] == 0 && resources::rule_selected(resources::rule_pythagoras)) {
    reason_rec pythagoras = reason;
    pythagoras.head.rule = resources::rule_pythagoras;
    const std::string square = arith::subtract_value(hyp.squared_value, known.squared_value, arith::unsimplified,
                                                     approximate);
    STEP(record_length(triangle, b, h, a, arith::square_root_value(square, arith::simplified, approximate),
                       pythagoras));
  }
  if (!resources::rule_selected(resources::rule_right_triangle_trig)) return result;
  reason.head.rule = resources::rule_right_triangle_trig;
  const std::string s = arith::divide_value(known.value, hyp.value, arith::simplified, approximate);
  if (undefined(s)) return result;
  if (!angle_known(live(triangle), a)) {
    const std::string size = angle_of_sine_text(s);
    if (!undefined(size)) STEP(facts::add_angle_value(t.vertex_angles[a], size, reason, facts::budget_store_only).result);
    STEP(store_trig(triangle, a, {t.vertex_angles[a], s, "", "", ""}, reason, budget));
    STEP(store_trig(triangle, b, {t.vertex_angles[b], "", s, "", ""}, reason, budget));
  }
  if (!angle_known(live(triangle), b)) {
    const std::string size = angle_of_cosine_text(s);
    if (!undefined(size)) STEP(facts::add_angle_value(t.vertex_angles[b], size, reason, facts::budget_store_only).result);
    STEP(store_trig(triangle, b, {t.vertex_angles[b], "", s, "", ""}, reason, budget));
    STEP(store_trig(triangle, a, {t.vertex_angles[a], s, "", "", ""}, reason, budget));
  }
  return result;
}

// The right angle at position h and a side ratio kept at c (d the third
// position): the sine of the angle at d and the cosine of the angle at c,
// their sizes when special, and the ratios of the hypotenuse to the leg at
// d and of the two legs.
int right_triangle_ratio_rules(int triangle, int h, int c, int d, const reason_rec& base, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_right_triangle_trig)) return result;
  const facts::triangle_layer_rec t = live(triangle);
  reason_rec reason = base;
  reason.head.rule = resources::rule_right_triangle_trig;
  for (const auto& premise : t.ratio_premises[c]) add(reason, premise.kind, premise.record);
  const std::string s = ratio_towards(t, c, h);  // CH : CD, sin D
  int approximate = 0;
  const std::string cosine = arith::square_root_value(
      arith::subtract_value("1", arith::multiply_value(s, s, arith::unsimplified, approximate), arith::unsimplified,
                            approximate),
      arith::simplified, approximate);
  if (undefined(s) || undefined(cosine) || approximate != 0) return result;
  STEP(store_trig(triangle, d, {t.vertex_angles[d], s, "", "", ""}, reason, budget));
  STEP(store_trig(triangle, c, {t.vertex_angles[c], "", s, "", ""}, reason, budget));
  const std::string size = angle_of_sine_text(s);
  if (!undefined(size) && figure::angle_at(t.vertex_angles[d]).value.empty()) {
    const facts::store_result stored = facts::add_angle_value(t.vertex_angles[d], size, reason, facts::budget_store_only);
    STEP(stored.result);
    if (figure::angle_at(t.vertex_angles[d]).value == size) {
      reason_rec rest = reason;
      add(rest, facts::kind_angle_relations, figure::angle_at(t.vertex_angles[d]).value_relation);
      STEP(facts::add_angle_value(t.vertex_angles[c],
                                  arith::subtract_value("90", size, arith::simplified, approximate), rest,
                                  facts::budget_store_only)
               .result);
    }
  }
  if (live(triangle).side_ratio_texts[d].empty())
    STEP(record_ratio(triangle, d, c, h, arith::divide_value("1", cosine, arith::simplified, approximate), reason));
  if (live(triangle).side_ratio_texts[h].empty())
    STEP(record_ratio(triangle, h, d, c, arith::divide_value(cosine, s, arith::simplified, approximate), reason));
  return result;
}

// A stored equation that asks for the value of an expression in the square
// of a side: the Pythagorean theorem as an equation of the three squares.
// `v` is a copy: the terms it files may move the triangle table.
int pythagoras_for_an_expression(std::array<int, 3> v, int b, int c, int d, const reason_rec& reason) {
  const auto is_side_square = [&v](int term) {
    if (term <= 0) return false;
    const auto& k = facts::term_at(term);
    if (k.operator_char != facts::term_product || k.factor1 != k.factor2) return false;
    for (const auto& [p, q] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}})
      if (figure::same_pair(k.factor1[0], k.factor1[1], v[p], v[q]) != 0) return true;
    return false;
  };
  bool asked = false;
  for (int e = 1; e <= figure::table_counts.equations_count && !asked; ++e) {
    const auto& equation = facts::equations_table::live(e);
    if (!equation.constant.empty() && equation.constant != "0") continue;
    for (int term : equation.term_numbers) asked = asked || is_side_square(term);
  }
  if (!asked) return result_nothing;
  std::array<int, 3> terms{};
  const std::array<std::array<int, 2>, 3> sides{{{v[c], v[d]}, {v[b], v[d]}, {v[b], v[c]}}};
  for (int k = 0; k < 3; ++k) {
    char op = facts::term_product;
    std::string factor;
    const auto [p, q] = sides[k];
    facts::add_equation_of_terms(p, q, p, q, op, {}, 0, 0, "1", "1", factor, terms[k]);
    if (terms[k] == 0) return result_nothing;
  }
  return facts::add_equation({{terms[0], terms[1], terms[2], 0}, {"1", "-1", "-1", "0"}, "0"}, reason,
                             facts::budget_store_only)
      .result;
}

// Equal legs, or legs in a known ratio: the tangent of the acute angles,
// their sizes when special, and the ratios of the legs to the hypotenuse.
int legs_in_ratio(int triangle, const facts::triangle_layer_rec& t, int b, int c, int d, reason_rec reason,
                  int budget) {
  int result = result_nothing;
  for (const auto& premise : t.ratio_premises[b]) add(reason, premise.kind, premise.record);
  const std::string tangent = ratio_towards(t, b, d);  // BD : BC, tan C
  int approximate = 0;
  const std::string one_plus = arith::add_value(
      "1", arith::multiply_value(tangent, tangent, arith::unsimplified, approximate), arith::unsimplified, approximate);
  const std::string root = arith::square_root_value(one_plus, arith::simplified, approximate);
  if (approximate != 0) return result;
  if (t.vertex_angles[c] > 0) STEP(store_trig(triangle, c, {t.vertex_angles[c], "", "", tangent, ""}, reason, budget));
  if (t.vertex_angles[d] > 0) STEP(store_trig(triangle, d, {t.vertex_angles[d], "", "", "", tangent}, reason, budget));
  if (t.side_ratio_texts[c].empty())
    STEP(record_ratio(triangle, c, b, d, arith::divide_value("1", root, arith::simplified, approximate), reason));
  if (t.side_ratio_texts[d].empty())
    STEP(record_ratio(triangle, d, c, b, arith::divide_value(root, tangent, arith::simplified, approximate), reason));
  const std::string size = angle_of_tangent_text(tangent);
  if (!undefined(size) && t.vertex_angles[c] > 0)
    STEP(facts::add_angle_value(t.vertex_angles[c], size, reason, facts::budget_store_only).result);
  if (tangent == "1" && t.vertex_angles[d] > 0)
    STEP(facts::add_angle_value(t.vertex_angles[d], "45", reason, facts::budget_store_only).result);
  return result;
}

// Neither the hypotenuse nor the leg BD known: the ratios of a known acute
// angle, or the median to the hypotenuse.
int no_hypotenuse_no_leg(int triangle, const facts::triangle_layer_rec& t, int b, int c, int d,
                         const reason_rec& base) {
  int result = result_nothing;
  reason_rec reason = base;
  trig_of_angle trig;
  if (angle_trig(t, c, reason, trig)) {
    STEP(record_ratio(triangle, b, d, c, trig.tangent, reason));
    STEP(record_ratio(triangle, d, b, c, trig.sine, reason));
    return record_ratio(triangle, c, b, d, trig.cosine, reason);
  }
  if (angle_known(t, d)) return right_triangle_consequences(triangle, live(triangle), b, d, skip_median, 0);
  if (t.side_midpoints[b] == 0 || !resources::rule_selected(resources::rule_median_to_hypotenuse)) return result;
  const auto& v = t.vertices;
  const int m = live(triangle).side_midpoints[b] > 0 ? facts::midpoints_table::live(t.side_midpoints[b]).ends[1] : 0;
  if (m == 0) return result;
  reason_rec median = base;
  median.head.rule = resources::rule_median_to_hypotenuse;
  add(median, facts::kind_midpoints, t.side_midpoints[b]);
  STEP(facts::add_segment_ratio({v[c], v[d], v[b], m, "2"}, median, facts::budget_store_only).result);
  for (int e : {c, d}) {
    std::string text;
    const int at_b = figure::angle_number(m, v[b], v[e], text, 0);
    if (at_b == 0 || t.vertex_angles[e] <= 0) continue;
    STEP(facts::add_angle_relation({{t.vertex_angles[e], at_b < 0 ? -at_b : at_b, 0}, {"1", "-1", "0"}, "0"}, median,
                                   facts::budget_store_only)
             .result);
  }
  return result;
}

}  // namespace

int right_triangle_consequences(int triangle, facts::triangle_layer_rec t, int b, int c, int mode, int budget) {
  int result = result_nothing;
  if (triangle <= 0 || b < 0 || b > 2 || c < 0 || c > 2 || b == c) return result;
  const int d = side_code_of_vertex_pair(b, c);
  const auto& v = t.vertices;
  if (mode == 0) {
    facts::triangle_layer_rec copy = t;
    copy.right_vertex = b;
    STEP(apply_median_to_hypotenuse(triangle, copy, b, facts::budget_store_only));
  }
  const int right_angle = t.vertex_angles[b];
  if (right_angle <= 0) return result;
  reason_rec base;
  add(base, facts::kind_angle_relations, figure::angle_at(right_angle).value_relation);
  if (resources::rule_selected(resources::rule_pythagoras)) {
    reason_rec pythagoras = base;
    pythagoras.head.rule = resources::rule_pythagoras;
    STEP(pythagoras_for_an_expression(live(triangle).vertices, b, c, d, pythagoras));
    // The hypotenuse and a leg known: their ratio at the leg's far end,
    // then the other leg and the acute angles.
    const facts::triangle_layer_rec known = live(triangle);
    if (known.side_lengths[b] > 0 && known.side_lengths[c] > 0) {
      if (known.side_ratio_texts[d].empty()) write_length_ratio(triangle, d, c, known.side_lengths[b], known.side_lengths[c]);
      STEP(right_triangle_leg_rules(triangle, b, c, d, pythagoras, budget));
    } else if (known.side_lengths[b] > 0 && known.side_lengths[d] > 0) {
      if (known.side_ratio_texts[c].empty()) write_length_ratio(triangle, c, d, known.side_lengths[b], known.side_lengths[d]);
      STEP(right_triangle_leg_rules(triangle, b, d, c, pythagoras, budget));
    }
  }
  const facts::triangle_layer_rec now = live(triangle);
  if (!now.side_ratio_texts[b].empty()) return legs_in_ratio(triangle, now, b, c, d, base, budget);
  if (!now.side_ratio_texts[c].empty()) return right_triangle_ratio_rules(triangle, b, c, d, base, budget);
  if (!now.side_ratio_texts[d].empty()) return right_triangle_ratio_rules(triangle, b, d, c, base, budget);
  const int hypotenuse = now.side_lengths[b], leg_bd = now.side_lengths[c];
  if (hypotenuse == 0 && leg_bd == 0) return no_hypotenuse_no_leg(triangle, now, b, c, d, base);
  int approximate = 0;
  reason_rec reason = base;
  trig_of_angle trig;
  if (hypotenuse == 0) {
    add(reason, facts::kind_segment_lengths, leg_bd);
    STEP(pythagorean_equation(triangle, {v[c], v[d], v[b], v[c]}, "-1", c, length_at(leg_bd).squared_value, reason));
    const std::string bd = length_at(leg_bd).value;
    if (angle_trig(now, c, reason, trig)) {
      STEP(record_length(triangle, b, c, d, arith::divide_value(bd, trig.sine, arith::simplified, approximate),
                         reason));
      if (now.side_lengths[d] == 0)
        STEP(record_length(triangle, d, b, c, arith::divide_value(bd, trig.tangent, arith::simplified, approximate),
                           reason));
      return result;
    }
    if (angle_trig(now, d, reason, trig))
      return record_length(triangle, b, c, d, arith::divide_value(bd, trig.cosine, arith::simplified, approximate),
                           reason);
    return result;
  }
  add(reason, facts::kind_segment_lengths, hypotenuse);
  STEP(pythagorean_equation(triangle, {v[b], v[c], v[b], v[d]}, "1", b, length_at(hypotenuse).squared_value, reason));
  const std::string cd = length_at(hypotenuse).value;
  if (angle_trig(now, c, reason, trig)) {
    if (now.side_lengths[c] == 0)
      STEP(record_length(triangle, c, b, d, arith::multiply_value(cd, trig.sine, arith::simplified, approximate),
                         reason));
    if (now.side_lengths[d] == 0)
      STEP(record_length(triangle, d, b, c, arith::multiply_value(cd, trig.cosine, arith::simplified, approximate),
                         reason));
    return result;
  }
  if (angle_known(now, d)) return right_triangle_consequences(triangle, live(triangle), b, d, skip_median, 0);
  return result;
}

#undef STEP

}  // namespace rules
