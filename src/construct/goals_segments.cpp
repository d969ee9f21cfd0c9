// Goals on segment lengths and ratios.
#include "arith/numeric.h"
#include "arith/typed_expression.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "construct/ratio_goals.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/stores/segment_stores.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"
#include "statement/value_texts.h"

namespace construct {

namespace {

const statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

// Judges AB : CD = value of goal g's stated layer: its normal form into
// layer 0, and what the tables make of it (a ratio, equal segments, a
// midpoint, or known lengths). An asked value comes back in the stated
// layer when the tables give it.
facts::ratio_judgement_rec judge_ratio_goal(int g, bool& holds) {
  // Taken by non-const reference because the normal layer of this entry is written below, while
  // both judgements read the stated layer.
  auto& entry = facts::goal_registry.conclusion_segment_ratios[g];
  const auto& p = entry[facts::goal_stated_layer].points;
  facts::ratio_judgement_rec normal_form;
  normal_form.mode = facts::position_normal_form_only;
  facts::reason_head_rec premises;
  // The first judgement gets a copy of the stated value, so whatever it does with that argument,
  // the second call still sees the stated layer's value as entered.
  std::string value = entry[facts::goal_stated_layer].value;
  facts::judge_segment_ratio(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, value, normal_form, premises, true);
  // Only the key goes into the normal layer; enter_segment_ratio_goal later compares this layer's
  // value with "1".
  entry[facts::goal_normal_layer] = normal_form.key;
  // The key alone tells nothing of the stored facts: a look-up classifies
  // the goal, its key kept apart from the goal's normal form.
  facts::ratio_judgement_rec out;
  // This call runs in the record's default mode and reuses the premises head from the first call;
  // its result is what the caller gets in holds.
  holds = facts::judge_segment_ratio(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, entry[facts::goal_stated_layer].value,
                                     out, premises, true);
  return out;
}

// The goal kind of a ratio as judged: equal segments and midpoints keep
// their own kinds, anything else is asked as a ratio.
int ratio_goal_kind(int judged_kind) {
  // Example: a ratio found through two known lengths (kind_segment_lengths) is filed as
  // kind_segment_ratios.
  if (judged_kind == facts::kind_equal_segments || judged_kind == facts::kind_midpoints) return judged_kind;
  return facts::kind_segment_ratios;
}

void state_ratio_goal(int g, const std::array<int, 4>& points, const std::string& value) {
  auto& stated = facts::goal_registry.conclusion_segment_ratios[g][facts::goal_stated_layer];
  // Reset first, so nothing from an earlier use of slot g survives besides the points and value
  // set here.
  stated = {};
  stated.points = points;
  stated.value = value;
}

std::array<int, 4> ratio_points(const statement::sentence_rec& s) {
  return {s.slots[0], s.slots[1], s.slots[2], s.slots[3]};
}

}  // namespace

void enter_segment_ratio_goal(int g, const std::array<int, 4>& points, const std::string& value) {
  // The stated layer must be filled first, because judge_ratio_goal reads its points and value
  // from it.
  state_ratio_goal(g, points, value);
  bool holds = false;
  const facts::ratio_judgement_rec out = judge_ratio_goal(g, holds);
  facts::goal_registry.conclusion_kinds[g] = ratio_goal_kind(out.kind);
  // Status is set only when the judged kind is the goal's own kind. A ratio found through lengths
  // gives the goal kind_segment_ratios while out.kind stays kind_segment_lengths, so no record is
  // marked.
  if (holds && out.kind == facts::goal_registry.conclusion_kinds[g])
    facts::goal_registry.conclusion_status[0][g] = out.fact_number;
  // A ratio that does not hold is still refiled when its normal form has the value "1".
  if (holds || facts::goal_registry.conclusion_segment_ratios[g][facts::goal_normal_layer].value == "1")
    refile_ratio_goal(g);
}

void enter_proportion_goal(int g, const std::array<int, 8>& points) {
  auto& entry = facts::goal_registry.conclusion_proportional_segments[g];
  entry[facts::goal_stated_layer] = {};
  // The stated layer keeps the eight ends and the line through each pair; the normal layer gets
  // the key from a normal-form-only judgement.
  for (int i = 0; i < 8; ++i) entry[facts::goal_stated_layer].ends[i] = points[i];
  // Pair i is made of points 2i and 2i+1: for A,B,C,D,E,F,G,H the lines are AB, CD, EF and GH. The
  // two positions the look-up returns are dropped.
  for (int i = 0; i < 4; ++i) {
    int pos_p = 0, pos_q = 0;
    entry[facts::goal_stated_layer].lines[i] =
        figure::line_of_two_points(points[2 * i], points[2 * i + 1], pos_p, pos_q);
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_proportional_segments;
  facts::proportion_judgement_rec out;
  out.mode = facts::position_normal_form_only;
  facts::reason_head_rec premises;
  facts::judge_proportional_segments(points, {}, {}, out, premises);
  entry[facts::goal_normal_layer] = out.key;
}

void enter_segment_length_goal(int g, int a, int b, const std::string& value) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_segment_lengths;
  auto& normal = facts::goal_registry.conclusion_segment_lengths[g][facts::goal_normal_layer];
  normal = {};
  int record = 0;
  int position = facts::position_normal_form_only;
  std::array<int, 3> positions{};
  // The judgement receives the value through `typed`, and whatever `typed` holds afterwards
  // becomes both the value and the current value of the normal layer.
  std::string typed = value;
  facts::judge_segment_length(a, b, 0, 0, 0, typed, record, position, positions, normal);
  normal.value = typed;
  normal.current_value = typed;
  // The segment as typed, for sentences that name it so.
  auto& stated = facts::goal_registry.conclusion_segment_lengths[g][facts::goal_stated_layer];
  stated = {};
  stated.points = {a, b};
}

void enter_segment_ratio_value_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2});
  int end = 0;
  // The value text is read from the sentence's slots and parsed as a typed expression; `end` is
  // not used afterwards.
  const std::string value = arith::parse_typed_expression(statement::slot_values_text(row, 4, 18, end));
  // Both segments are drawn before the goal is entered, so they exist when
  // enter_segment_ratio_goal judges the ratio.
  draw_relation_segment(s.slots[0], s.slots[1]);
  draw_relation_segment(s.slots[2], s.slots[3]);
  enter_segment_ratio_goal(g, ratio_points(s), value);
}

void enter_proportion_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2, 4, 5, 6, 7});
  // The proportion's four segments come from consecutive slot pairs and are drawn before the goal
  // is judged.
  for (int i = 0; i < 4; ++i) draw_relation_segment(s.slots[2 * i], s.slots[2 * i + 1]);
  std::array<int, 8> points{};
  for (int i = 0; i < 8; ++i) points[i] = s.slots[i];
  enter_proportion_goal(g, points);
}

void enter_segment_length_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_relation_segment(s.slots[0], s.slots[1]);
  // Only sentence kind 54 passes the letters typed in slot 2 as the length; every other kind
  // enters the goal with an empty value.
  enter_segment_length_goal(g, s.slots[0], s.slots[1], s.kind == 54 ? typed_letters_text(s, 2) : "");
}

void enter_find_segment_ratio_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  const int a = s.slots[0], b = s.slots[1], c = s.slots[2], d = s.slots[3];
  draw_relation_segment(a, b);
  draw_relation_segment(c, d);
  // The goal starts with an empty value, and judge_ratio_goal may write the value it finds into
  // the stated layer.
  state_ratio_goal(g, ratio_points(s), "");
  bool holds = false;
  const facts::ratio_judgement_rec out = judge_ratio_goal(g, holds);
  // A ratio the tables cannot give is still filed as a segment-ratio goal, with no status record.
  if (!holds) {
    facts::goal_registry.conclusion_kinds[g] = facts::kind_segment_ratios;
    return;
  }
  int record = out.fact_number;
  int kind = out.kind;
  const auto& stated = facts::goal_registry.conclusion_segment_ratios[g][facts::goal_stated_layer];
  const auto& normal = facts::goal_registry.conclusion_segment_ratios[g][facts::goal_normal_layer];
  facts::reason_rec reason = given_reason();
  // The goal then names the ratio as stated; a ratio of 1 is never filed.
  const auto file_as_stated = [&] {
    const facts::store_result filed = facts::insert_segment_ratio(a, b, c, d, stated.value, reason);
    // A store result of kind 0 leaves record and kind as they were judged.
    if (filed.kind == 0) return;
    record = filed.record;
    kind = filed.kind;
  };
  // A ratio derived from two known lengths is filed as a new fact, with those two length facts as
  // its premises.
  if (kind == facts::kind_segment_lengths) {
    facts::add_premise(facts::kind_segment_lengths, out.length1, out.length2, 0, reason.head);
    file_as_stated();
  } else if (normal.points != std::array<int, 4>{a, b, c, d}) {
    facts::add_premise(kind, record, 0, 0, reason.head);
    reason.head.rule = resources::rule_substitution;
    file_as_stated();
  }
  facts::goal_registry.conclusion_kinds[g] = kind;
  facts::goal_registry.conclusion_status[0][g] = record;
}

// AB + BC + CA = V, the perimeter as typed: filed in the relation's normal
// form only; the figure already shows the triangle.
void enter_triangle_perimeter_equals_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  const std::string value = arith::decimal_value_text(typed_letters_text(s, 3));
  const int a = s.slots[0], b = s.slots[1], c = s.slots[2];
  facts::reason_rec reason = given_reason();
  facts::segment_relation_judgement_rec out;
  out.mode = facts::position_test_only;
  // Test-only normalisation of AB + BC + CA, with coefficient 1 on each side and the typed
  // perimeter as the constant, under given_reason's head.
  facts::normalize_segment_relation({a, b, b, c, c, a}, {}, {}, {"1", "1", "1"}, value, out, reason.head);
  facts::goal_registry.conclusion_segment_relations[g][facts::goal_normal_layer] = out.key;
  facts::goal_registry.conclusion_kinds[g] = facts::kind_segment_relations;
  facts::goal_registry.triangle_perimeter_asked = 1;
}

}  // namespace construct
