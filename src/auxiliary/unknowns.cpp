/*
 * Adds the unknowns of computation problems. Each entry first makes an auxiliary element with its
 * "设" sentence and fact kind through unknown_element, which also puts that element into the reason
 * as a premise; then it stores the quantity with the letter as its value under that reason with
 * the store-only budget; last it writes the stored record into the element's text entry, so the
 * sentence leads to its fact. Ratio and vector unknowns also set element_number to zero, which the
 * asked unknown does not do.
 */
#include "auxiliary/unknowns.h"

#include "auxiliary/auxiliary_elements.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "figure/points.h"
#include "prover/fact_text.h"
#include "rules/vector_values.h"

namespace auxiliary {

namespace {

constexpr int no_element_number = 0;

// Element n for `text` with the fact kind it gives; `reason` becomes its
// one premise (69, n).
int unknown_element(const std::string& text, int kind, facts::reason_rec& reason) {
  // The element has no figure points; only its text and the fact kind set next describe it.
  const int n = append_element({}, text);
  facts::auxiliary_element_data.auxiliary_element_texts[n].kind = kind;
  // The premise goes into the reason's head, so every fact stored next under this reason cites
  // element n.
  facts::add_premise(facts::kind_auxiliary_element_texts, n, 0, 0, reason.head);
  return n;
}

facts::auxiliary_element_text_rec& text_of(int n) { return facts::auxiliary_element_data.auxiliary_element_texts[n]; }

}  // namespace

void add_unknown_for_ratio(int a, int b, int c, int d, const std::string& value) {
  using figure::point_name;
  facts::reason_rec reason;
  const int n =
      unknown_element("设 " + point_name(a) + point_name(b) + "/" + point_name(c) + point_name(d) + "=" + value,
                      facts::kind_segment_ratios, reason);
  // Only the record is kept; the store's result byte is not returned.
  const int record = facts::add_segment_ratio({a, b, c, d, value}, reason, facts::budget_store_only).record;
  text_of(n).fact_number = record;
  text_of(n).element_number = no_element_number;
}

int add_asked_unknown(int i) {
  const auto& goals = facts::goal_registry;
  const int kind = goals.conclusion_kinds[i];
  facts::reason_rec reason;
  facts::store_result stored;
  int n = 0;
  if (kind == facts::kind_segment_lengths) {
    // The normal layer supplies the points, positions and line of the stored fact; the stated
    // layer supplies only the names in the sentence.
    const facts::segment_length_layer_rec s = goals.conclusion_segment_lengths[i][facts::goal_normal_layer];
    const int a = s.points[0], b = s.points[1];
    // The sentence names the segment as the problem states it.
    auto named = goals.conclusion_segment_lengths[i][facts::goal_stated_layer].points;
    // A stated layer with a missing point falls back to the normal layer's points.
    if (named[0] == 0 || named[1] == 0) named = s.points;
    n = unknown_element("设直线" + figure::point_name(named[0]) + figure::point_name(named[1]) + "= x", kind, reason);
    stored = facts::add_segment_length({a, b, "x", s.positions[0], s.positions[1], s.line}, reason,
                                       facts::budget_store_only);
  } else if (kind == facts::kind_areas) {
    const facts::area_layer_rec area = goals.conclusion_areas[i][facts::goal_normal_layer];
    // Any component kind other than a triangle is read as a quadrilateral.
    if (area.component_kind == facts::kind_triangle) {
      n = unknown_element("设直线" + prover::triangle_name_text(area.component, 1) + "= x", kind, reason);
      stored = facts::add_triangle_area({area.component, "x"}, reason, facts::budget_store_only);
    } else {
      n = unknown_element("设直线" + facts::quadrilateral_name(facts::quadrilateral_at(area.component), 1) + "= x",
                          kind, reason);
      stored = facts::add_quadrilateral_area({area.component, "x"}, reason, facts::budget_store_only);
    }
  } else {
    // No element is made for other kinds.
    return facts::result_nothing;
  }
  // A fact found already is the unknown's fact all the same.
  text_of(n).fact_number = stored.record;
  // The caller gets the store's byte, which tells a new fact from one found already.
  return stored.result;
}

int add_vector_variable(int a, int b, const std::string& name) {
  // Checked before the element is made, so a known vector leaves no sentence behind.
  if (rules::vector_value_known(a, b)) return facts::result_nothing;
  facts::reason_rec reason;
  const int n = unknown_element("设?" + figure::point_name(a) + figure::point_name(b) + "}= " + name,
                                facts::kind_vector_values, reason);
  const facts::store_result stored = rules::add_vector_value({a, b, name}, reason, facts::budget_store_only);
  text_of(n).fact_number = stored.record;
  text_of(n).element_number = no_element_number;
  return stored.result;
}

}  // namespace auxiliary
