// Goals on areas and perimeters: they name figure records (triangles,
// quadrilaterals, circles), found or added here, and draw nothing but the
// sides of two triangles whose areas are compared.
#include <algorithm>
#include <array>
#include <string>

#include "arith/numeric.h"
#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "facts/data/area_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "resources/theorem_selection.h"
#include "rules/drawn_circles.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// A perimeter's equation is worked on as deeply as a goal's expression.
constexpr int perimeter_equation_option = 3;

// Below this code a character ends a typed value.
constexpr char32_t value_terminator_limit = 14;

const statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

void select_rule(int r) { resources::rule(r).selected = 1; }

int triangle_of(const statement::sentence_rec& s, int first) {
  int code = 0;
  return facts::find_or_add_triangle(s.slots[first], s.slots[first + 1], s.slots[first + 2], code);
}

int quadrilateral_of(const statement::sentence_rec& s) {
  return facts::find_or_add_quadrilateral(s.slots[0], s.slots[1], s.slots[2], s.slots[3]);
}

// A typed area from the letter fields from `first` on: the digits and
// value signs keep their order in front, the letters (π, brackets) after
// them, joined by "*" when both are there, so that "3a" and "a3" are one
// value.
std::string typed_area_value(const statement::sentence_rec& s, int first) {
  std::u32string number, letters;
  for (int i = first; i < statement::sentence_slot_count; ++i) {
    const char32_t c = s.letters[i];
    if (c < value_terminator_limit) break;
    (c < U'A' ? number : letters) += c;
  }
  if (number.empty()) return statement::text_of(letters);
  if (letters.empty()) return statement::text_of(number);
  return statement::text_of(number + U"*" + letters);
}

// True when a stored area answers a goal stating `stated` (empty: asked).
bool answers(const std::string& stated, const std::string& stored) {
  if (stated.empty()) return true;
  return arith::value_contains_text(stored, "x", 1) == 0 && arith::subtract(stated, stored) == "0";
}

// Files an area goal of the figure `component` with `value` (empty when
// asked), reached at once when the area is stored. A stored area of
// another value leaves the goal open, for the goal check to find it wrong.
void file_area_goal(int g, const facts::area_component_rec& component, const std::string& value) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_areas;
  auto& normal = facts::goal_registry.conclusion_areas[g][facts::goal_normal_layer];
  normal = {};
  normal.component_kind = component.kind;
  normal.component = component.number;
  normal.value = value;
  int position = 0;
  const int record = facts::find_area_record(component, position);
  if (record > 0 && answers(value, facts::areas_table::live(record).value))
    facts::goal_registry.conclusion_status[0][g] = record;
}

// The area rules are selected before the triangle is found or added: a
// triangle added here runs its rules once on the side lengths it takes,
// and no later step runs them again for those lengths. Selected after it,
// the area of three given sides (or of two and the perimeter) would be
// found only when an earlier problem had left the rules selected.
void select_triangle_area_rules() {
  select_rule(resources::rule_area_by_sine);
  select_rule(resources::rule_heron);
}

// The circle a circle goal names by its centre (slot 0) and a point on it
// (slot 1): found, or added through that point.
int named_circle(int row) {
  const auto& s = sentence_of(row);
  return rules::find_or_add_circle(s.slots[0], figure::place_of(s.slots[0]), s.slots[1], 0, 0, 0, 1,
                                   figure::settings.condition_colour);
}

}  // namespace

void enter_find_circle_area_conclusion(int row) {
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_circle_areas;
  auto& normal = facts::goal_registry.conclusion_circle_areas[g][facts::goal_normal_layer];
  normal = {};
  normal.circle = named_circle(row);
}

void enter_find_circle_perimeter_conclusion(int row) {
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_circle_circumferences;
  auto& normal = facts::goal_registry.conclusion_circle_circumferences[g][facts::goal_normal_layer];
  normal = {};
  normal.circle = named_circle(row);
}

// The sector's centre is the first of B, A, C that is a circle's centre;
// its outer points go in ascending order, as the sector facts keep them.
// When none is a centre the entry keeps no points and is never judged.
void enter_find_sector_area_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int a = s.slots[0], b = s.slots[1], c = s.slots[2];
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_sector_areas;
  auto& normal = facts::goal_registry.conclusion_sector_areas[g][facts::goal_normal_layer];
  normal = {};
  const auto sector = [&normal](int p, int centre, int q) { normal.points = {std::min(p, q), centre, std::max(p, q)}; };
  for (int k = 1; k <= figure::table_counts.circles_count; ++k) {
    if (!figure::valid_circle(k)) continue;
    const int centre = figure::circle_at(k).centre;
    if (centre == b) return sector(a, b, c);
    if (centre == a) return sector(b, a, c);
    if (centre == c) return sector(b, c, a);
  }
}

void enter_find_triangle_area_conclusion(int row) {
  const auto& s = sentence_of(row);
  select_triangle_area_rules();
  file_area_goal(next_goal_index(), {facts::kind_triangle, triangle_of(s, 0)}, "");
  facts::state.areas_in_problem = 1;
}

void enter_find_quadrilateral_area_conclusion(int row) {
  file_area_goal(next_goal_index(), {facts::kind_quadrilateral, quadrilateral_of(sentence_of(row))}, "");
  select_rule(resources::rule_area_by_sine);
  select_rule(resources::rule_heron);
}

void enter_triangle_area_equals_conclusion(int row) {
  const auto& s = sentence_of(row);
  select_triangle_area_rules();
  file_area_goal(next_goal_index(), {facts::kind_triangle, triangle_of(s, 0)}, typed_area_value(s, 3));
  facts::state.areas_in_problem = 1;
}

void enter_quadrilateral_area_equals_conclusion(int row) {
  const auto& s = sentence_of(row);
  file_area_goal(next_goal_index(), {facts::kind_quadrilateral, quadrilateral_of(s)}, typed_area_value(s, 4));
  facts::state.areas_in_problem = 1;
}

void enter_find_triangle_perimeter_conclusion(int row) {
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_triangle_perimeters;
  auto& normal = facts::goal_registry.conclusion_triangle_perimeters[g][facts::goal_normal_layer];
  normal = {};
  normal.triangle = triangle_of(sentence_of(row), 0);
  facts::goal_registry.triangle_perimeter_asked = 1;
}

// Two triangles stated of equal area, or the ratio of their areas asked.
void enter_triangle_area_ratio_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2});
  for (const int first : {0, 3})
    for (int k = 0; k < 3; ++k) draw_relation_segment(s.slots[first + k], s.slots[first + (k + 1) % 3]);
  const facts::area_component_rec first{facts::kind_triangle, triangle_of(s, 0)};
  const facts::area_component_rec second{facts::kind_triangle, triangle_of(s, 3)};
  const bool equal_areas = s.kind == 68;
  std::string ratio = equal_areas ? "1" : "";
  facts::area_relation_judgement_rec judged;
  facts::judge_area_relation(first, second, ratio, judged);
  auto& normal = facts::goal_registry.conclusion_area_relations[g][facts::goal_normal_layer];
  normal = {};
  normal.components = judged.components;
  // The stated ratio, not the one two areas known already give: a wrong
  // conclusion must not be filed as its own answer.
  if (equal_areas) normal.value.assign(1, '1');
  // A triangle beyond the first three points is one the area rules are to
  // look at as well.
  for (const auto& c : normal.components) {
    if (c.kind != facts::kind_triangle || c.number <= 0) continue;
    if (facts::triangles_table::live(c.number).vertices[2] > 3) facts::area_components.push_back(c);
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_area_relations;
  select_rule(resources::rule_common_side);
  select_rule(resources::rule_common_height);
}

// Asked or stated, a quadrilateral's perimeter is the equation
// AB + BC + CD + DA = ? tied to the goal: filed at once, with no report,
// for the equations derived from it to answer the goal (with the stated
// value, when there is one).
void enter_quadrilateral_perimeter_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  facts::equation_layer_rec key;
  for (int i = 0; i < 4; ++i) {
    char op = facts::term_single;
    std::string factor;
    facts::add_equation_of_terms(s.slots[i], s.slots[(i + 1) % 4], 0, 0, op, {}, 0, 0, "1", "1", factor,
                                 key.term_numbers[i]);
  }
  std::sort(key.term_numbers.begin(), key.term_numbers.end());
  key.coefficients = {"1", "1", "1", "1"};
  key.factor = "1";
  key.display_factor = "1";
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < facts::equations_traits::orders; ++order)
    facts::equations_table::find(key, order, after[order], facts::give_position);
  facts::reason_rec reason = given_reason();
  reason.head.depth = 1;
  reason.tail.conclusion_number = g + 1;
  facts::append_fact(facts::equations_table::kind, reason, facts::status_new, after,
                     [&key](int record) { facts::equations_table::live(record) = key; });
  facts::goal_registry.conclusion_kinds[g] = facts::kind_equations;
  // A stated perimeter is the answer the sides must give: any other value
  // leaves the goal open.
  constexpr int stated_perimeter = 64;
  facts::goal_registry.conclusion_equations[g] =
      s.kind == stated_perimeter ? arith::decimal_value_text(typed_letters_text(s, 4)) : std::string();
  facts::state.equation_add_option = perimeter_equation_option;
}

}  // namespace construct
