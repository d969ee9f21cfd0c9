/*
 * Stores triangle and quadrilateral areas. A triangle area goes through run_store, and its
 * after-report step (note_area_component) takes the new area further. It stores side × height
 * products from perpendicular pairs that have a foot, updates the area-component list (running the
 * area method's relation rules when a smaller triangle is replaced), and gives twice the area to
 * stored parallelograms that contain the triangle. A quadrilateral area is filed by
 * add_quadrilateral_area through append_fact without judging. A known quadrilateral area only has
 * its value compared through a second description. Both area stores give result_nothing while
 * areas_held_back() is true.
 */
#include "facts/stores/area_stores.h"

#include <algorithm>

#include "arith/display_text.h"
#include "arith/plain_operations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/line_judgements.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/term_factor_values.h"
#include "facts/stores/area_steps.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/follow_ups/similarity_ratio.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/value_conflict.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/sentences.h"

namespace facts {

namespace {

constexpr int area_words = 1040;           // "的面积="
constexpr int quadrilateral_words = 1041;  // "四边形"

// Filing a quadrilateral's area needs at least one of the Heron, sine and triangle-area rules to
// be selected.
bool an_area_rule_selected() {
  return resources::rule_selected(resources::rule_heron) || resources::rule_selected(resources::rule_area_by_sine) ||
         resources::rule_selected(resources::rule_triangle_area);
}

bool holds(const std::string& value, char c) { return value.find(c) != std::string::npos; }

const triangle_layer_rec& triangle_of(int triangle) { return triangles_table::live(triangle); }

// Reads the component as a triangle number and asks whether all of its vertices are no newer than
// the snapshot's point count.
bool area_uses_older_points(int record, const aid_snapshot_rec& level) {
  const auto& v = triangle_of(areas_table::live(record).component).vertices;
  return std::all_of(v.begin(), v.end(), [&level](int p) { return p <= level.points_count; });
}

// The side opposite vertex k lies on line L and the vertex on the other
// line of a perpendicular pair with a foot: that side times the height to
// the foot is twice the area.
int heights_from_perpendiculars(int record) {
  const auto area = areas_table::live(record);
  const auto t = triangle_of(area.component);
  // The product of base and height is twice the area, so the value is doubled once for every pair.
  const std::string twice = arith::multiply("2", area.value);
  int result = result_nothing;
  for (int i = 1; i <= figure::table_counts.perpendicular_lines_count; ++i) {
    const auto pair = perpendicular_lines_table::live(i);
    // A perpendicular pair without a foot has no height to measure, so it is skipped.
    if (pair.foot == 0) continue;
    for (int k = 0; k < 3; ++k) {
      const int apex = t.vertices[k];
      int other = 0;
      // Side k, which is opposite vertex k, must be one of the pair's lines; the other line then
      // carries the height.
      if (pair.lines[0] == t.side_lines[k])
        other = pair.lines[1];
      else if (pair.lines[1] == t.side_lines[k])
        other = pair.lines[0];
      int position = 0;
      // The apex must lie on the other line; a 0 from point_position_on_line skips this side.
      if (other == 0 || figure::point_position_on_line(apex, figure::line_at(other), position) == 0) continue;
      reason_rec work = area_premise(record, resources::rule_triangle_area);
      add_premise(kind_perpendicular_lines, i, 0, 0, work.head);
      // With vertices A, B, C and k = 0, this stores BC · AH = 2·value, where H is the pair's
      // foot. The equation is stored only, with no expansion.
      result = store_product_equation(t.vertices[(k + 1) % 3], t.vertices[(k + 2) % 3], apex, pair.foot, twice, work,
                                      budget_store_only);
      if (stops(result)) return result;
      // Each pair yields at most one side, the first whose line it contains.
      break;
    }
  }
  return result;
}

// A stored parallelogram whose vertices include the triangle's three has
// twice its area, unless its area is known.
int parallelograms_of_triangle(int record) {
  const auto area = areas_table::live(record);
  // A value holding 'x' gives no parallelogram areas.
  if (holds(area.value, 'x')) return result_nothing;
  const auto v = triangle_of(area.component).vertices;
  int result = result_nothing;
  for (int i = 1; i <= figure::table_counts.parallelograms_count; ++i) {
    const reason_rec work = area_premise(record, resources::rule_none);
    int stored = 0;
    // A parallelogram whose area is already known (nonzero) is skipped; a stopping result ends the
    // scan.
    const int known = parallelogram_area_known(i, work.head, stored);
    if (stops(known)) return known;
    if (known != 0) continue;
    const int quadrilateral = parallelograms_table::live(i).quadrilateral;
    const auto corners = quadrilateral_at(quadrilateral).vertices;
    const auto corner = [&corners](int p) { return std::find(corners.begin(), corners.end(), p) != corners.end(); };
    // All three triangle vertices must be corners of the parallelogram's quadrilateral.
    if (!std::all_of(v.begin(), v.end(), corner)) continue;
    int mode = 0;
    // Mode 0 asks add_area_of_figure to store the doubled value as the quadrilateral's area.
    result = area_rules.add_area_of_figure(kind_quadrilateral, quadrilateral, arith::multiply("2", area.value),
                                           mode, work);
    if (stops(result)) return result;
  }
  return result;
}

// A new triangle area takes the place of a smaller triangle in the list of
// components through which area relations spread, and is related to the
// triangles over the area method's triples; or it joins the list.
int note_area_component(int record, int) {
  const int triangle = areas_table::live(record).component;
  // The height products are stored before the list is touched, and a stopping result skips the
  // rest.
  int result = heights_from_perpendiculars(record);
  if (stops(result)) return result;
  bool placed = false;
  for (auto& entry : area_components) {
    // The first triangle entry with a smaller triangle number is overwritten by this one.
    if (entry.kind == kind_triangle && entry.number < triangle) {
      entry.number = triangle;
      placed = true;
      break;
    }
  }
  if (placed) {
    // Relation rules run only when an entry was replaced; an appended triangle waits.
    result = area_rules.triangle_area_relation_rules(triangle);
    if (stops(result)) return result;
  } else {
    area_components.push_back({kind_triangle, triangle});
  }
  const int parallelograms = parallelograms_of_triangle(record);
  if (stops(parallelograms)) return parallelograms;
  // The parallelograms' result counts only when it stops the work; otherwise the result is at
  // least result_stored.
  return result > result_stored ? result : result_stored;
}

// Single-pass consequences, with pending rules rerun during search when a shorter reason is found.
constinit store_rec triangle_area_description = [] {
  store_rec store;
  store.table = &areas_table::kind;
  store.text = area_text;
  store.uses_older_objects = area_uses_older_points;
  store.consequences = consequence_style::single_pass;
  store.known.rerun = rerun_after_shorter::pending_rules_in_search;
  store.after_report = note_area_component;
  return store;
}();

// A known quadrilateral area meets a new statement of it: its value is
// compared and the shorter reason kept.
store_rec quadrilateral_area_description = [] {
  store_rec store;
  store.table = &areas_table::kind;
  store.text = area_text;
  store.uses_older_objects = area_uses_older_points;
  store.consequences = consequence_style::single_pass;
  return store;
}();

}  // namespace

// (PQ · RS) · 1 = `product` as an equation over the term PQ·RS.
int store_product_equation(int p, int q, int r, int s, const std::string& product, const reason_rec& reason,
                           int budget) {
  char op = term_product;
  std::string factor;
  int term = 0;
  // Builds or finds the term PQ·RS with coefficients "1" and "1". add_equation_of_terms fills in
  // `factor` and `term`.
  const int made = add_equation_of_terms(p, q, r, s, op, {}, 0, 0, "1", "1", factor, term);
  if (stops(made)) return made;
  // No term means nothing can be stored.
  if (term == 0) return result_nothing;
  // An empty factor is read as "1", so the equation becomes term × factor = product.
  return add_equation({{term, 0, 0, 0}, {factor.empty() ? "1" : factor, "0", "0", "0"}, product}, reason, budget)
      .result;
}

// A fresh reason whose only premise is the area record, under the given rule.
reason_rec area_premise(int record, int rule) {
  reason_rec work;
  add_premise(kind_areas, record, 0, 0, work.head);
  work.head.rule = rule;
  return work;
}

// Held back only while a proof is shown (nonzero display mode) and area derivation is off.
bool areas_held_back() { return state.derive_areas == 0 && statement::statement_data.proof_display_mode != 0; }

store_rec& triangle_area_store() { return triangle_area_description; }

std::string area_text(int record) {
  const auto& area = areas_table::live(record);
  const std::string value = arith::value_to_display_text(area.value);
  if (area.component_kind == kind_quadrilateral)
    return resources::string_text(quadrilateral_words) + quadrilateral_name(quadrilateral_at(area.component), 1) +
           resources::string_text(area_words) + value;
  std::string text = "△";
  for (const int v : triangle_of(area.component).vertices) text += figure::point_name(v);
  return text + "=" + value;
}

store_result add_triangle_area(const triangle_area_operands& area, const reason_rec& reason, int budget) {
  const int triangle = area.triangle;
  const std::string& value = area.value;
  // Checked before the refusal test, so a held-back call returns without judging.
  if (areas_held_back()) return {result_nothing};
  store_call call;
  call.refuse = [&]() -> store_result {
    // Refused for a refused value or a triangle number outside 1..triangles_count.
    if (refused_value(value) || triangle <= 0 || triangle > figure::table_counts.triangles_count)
      return {result_nothing};
    return {go_on};
  };
  // Depth of the incoming reason, set only when the area is already known; the value check
  // compares it with the stored depth.
  int fresh_depth = 0;
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    area_layer_rec key;
    key.component_kind = kind_triangle;
    key.component = triangle;
    int q = 0;
    // Looks up order 0: q becomes the stored record, or the sort position for a new one.
    if (areas_table::find(key, 0, q, give_record)) {
      judgement.verdict = judged::known;
      judgement.found_record = q;
      judgement.found_kind = kind_areas;
      fresh_depth = local.head.depth;
      return judgement;
    }
    judgement.after[0] = q;
    const premise_rec& origin = triangle_of(triangle).origin_premise;
    // A new area cites the fact that made its triangle, when there is one.
    if (origin.record > 0) add_premise(origin.kind, origin.record, 0, 0, local.head);
    return judgement;
  };
  call.check_value = [&](int record, int checked_budget) {
    auto& stored = areas_table::live(record);
    const int result =
        check_value_conflict(stored.value, value, kind_areas, record, reason.head, checked_budget);
    // An exact value takes the place of an approximate one it derives more
    // shortly.
    if (holds(stored.value, '.') && !holds(value, '.') && fresh_depth < stored.head.depth) stored.value = value;
    return result;
  };
  call.write = [&](int record) {
    auto& area = areas_table::live(record);
    area.component_kind = kind_triangle;
    area.component = triangle;
    area.value = area.initial_value = value;
    auto& t = triangles_table::live(triangle);
    // The triangle's area text takes the value unless it holds 'x'; the area record number is set
    // in either case.
    if (!holds(value, 'x')) t.area = value;
    t.area_record = record;
  };
  return run_store(triangle_area_description, call, reason, budget);
}

store_result add_quadrilateral_area(const quadrilateral_area_operands& area, const reason_rec& reason, int budget) {
  const int quadrilateral = area.quadrilateral;
  const std::string& value = area.value;
  if (quadrilateral <= 0 || quadrilateral > figure::table_counts.quadrilaterals_count) return {result_nothing};
  area_layer_rec key;
  key.component_kind = kind_quadrilateral;
  key.component = quadrilateral;
  // The stored area's record, or the sort position of a new one.
  int q = 0;
  // A stored area returns its record with result_nothing, and the quadrilateral's area text is
  // left as it was.
  if (areas_table::find(key, 0, q, give_record)) return {result_nothing, q, kind_areas};
  auto& figure_quadrilateral = quadrilateral_at(quadrilateral);
  // The area text is set before the filing checks, so it holds the value even when no fact is
  // filed.
  figure_quadrilateral.area = value;
  // Filed only with a real budget, an area rule selected, and either area derivation on or a
  // reason with no premises.
  const bool wanted = budget != budget_nothing && (state.derive_areas != 0 || reason.head.premise_count == 0) &&
                      an_area_rule_selected();
  if (!wanted) return {result_nothing, q, kind_areas};
  reason_rec local = reason;
  // Depth is worked out from the premises; a fact deeper than max_fact_depth is not filed.
  reason_depth(local.head);
  if (local.head.depth > max_fact_depth) return {result_nothing, q, kind_areas};
  const premise_rec& source = figure_quadrilateral.source;
  if (source.record > 0) add_premise(source.kind, source.record, 0, 0, local.head);
  std::array<int, sort_slot_capacity> after{};
  after[0] = q;
  // The new record goes after position q in order 0 and is filled by the initializer.
  const int record = append_fact(areas_table::kind, local, status_new, after, [&](int added) {
    auto& area = areas_table::live(added);
    area.component_kind = kind_quadrilateral;
    area.component = quadrilateral;
    area.value = area.initial_value = value;
  });
  if (record == 0) return {result_nothing, q, kind_areas};
  auto& aid = aid_state;
  // During construction, an aid level not yet marked useful becomes -1 when all four vertices are
  // no newer than its snapshot.
  if (state.prover_phase == construction_phase && aid.aid_level > 0) {
    auto& level = aid.aid_snapshots[aid.aid_level];
    const auto& v = figure_quadrilateral.vertices;
    if (level.useful == 0 && std::all_of(v.begin(), v.end(), [&level](int p) { return p <= level.points_count; }))
      level.useful = -1;
  }
  return {report_new_fact(area_text(record), kind_areas, record), record, kind_areas};
}

store_result add_quadrilateral_area_fact(const quadrilateral_area_fact_operands& area, const reason_rec& reason,
                                         int budget) {
  const std::string& value = area.value;
  // Refused for a refused value, a value holding 'F', budget_nothing, or held-back areas.
  if (refused_value(value) || holds(value, 'F') || budget == budget_nothing || areas_held_back())
    return {result_nothing};
  int quadrilateral = 0, found = 0;
  const int judged = judge_quadrilateral_area(area.a, area.b, area.c, area.d, found, value, quadrilateral);
  // Repeated, collinear or crossed points: no quadrilateral, nothing stored.
  if (quadrilateral == 0) return {result_nothing};
  // A new area is filed through add_quadrilateral_area at budget_store_only, whatever budget the
  // caller passed.
  if (judged == 0) return add_quadrilateral_area({quadrilateral, value}, reason, budget_store_only);
  // A result above result_stored from the judge is passed up as it is.
  if (judged > result_stored) return {judged};
  // A known area is compared only when it has a record and the prover is still before the
  // construction phase.
  if (found <= 0 || state.prover_phase >= construction_phase) return {result_nothing};
  store_call call;
  // The judge always reports the found record as known, so run_store goes straight to the value
  // check.
  call.judge = [found](reason_rec&) {
    judgement_rec judgement;
    judgement.verdict = judged::known;
    judgement.found_record = found;
    judgement.found_kind = kind_areas;
    return judgement;
  };
  // The stored value, not the quadrilateral's area text, is what was
  // proved.
  call.check_value = [&](int record, int checked_budget) {
    return check_value_conflict(areas_table::live(record).value, value, kind_areas, record, reason.head,
                                checked_budget);
  };
  return run_store(quadrilateral_area_description, call, reason, budget);
}

}  // namespace facts
