// Goals on angles: each files an angle relation
// k1·angle1 + k2·angle2 + k3·angle3 = constant over the figure's angle
// numbers.
#include <algorithm>
#include <cstdlib>

#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/typed_expression.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "facts/data/goal_registry.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "figure/angles.h"
#include "statement/sentences.h"
#include "statement/value_texts.h"

namespace construct {

namespace {

statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

// The angle of the points in slots s, s + 1, s + 2, vertex in the middle.
int angle_of_slots(const statement::sentence_rec& sentence, int s) {
  // The name text that angle_number fills is thrown away; only the signed number is kept, and
  // callers take its absolute value, with 0 for a degenerate angle.
  std::string text;
  return figure::angle_number(sentence.slots[s], sentence.slots[s + 1], sentence.slots[s + 2], text, 0);
}

// Draws the two arms of the angle in slots s, s + 1, s + 2.
void draw_angle_arms(const statement::sentence_rec& sentence, int s) {
  draw_relation_segment(sentence.slots[s], sentence.slots[s + 1]);
  draw_relation_segment(sentence.slots[s + 1], sentence.slots[s + 2]);
}

// The coefficients are moved into the record. An unused angle is 0 with coefficient "0", so a
// relation of one or two angles still fills three slots.
facts::angle_relation_layer_rec stated_relation(std::array<int, 3> angles, std::array<std::string, 3> coefficients,
                                                const std::string& constant) {
  facts::angle_relation_layer_rec r;
  r.angle1 = angles[0];
  r.angle2 = angles[1];
  r.angle3 = angles[2];
  r.coefficients = std::move(coefficients);
  r.value = constant;
  return r;
}

// Layer 1 holds the relation as stated; layer 0 the normal form the
// judgement builds of it. Gives the judgement's answer and first record.
int file_angle_relation(int g, const facts::angle_relation_layer_rec& stated, int mode, int& record) {
  auto& entry = facts::goal_registry.conclusion_angle_relations[g];
  entry[facts::goal_stated_layer] = stated;
  std::string value = stated.value;
  std::array<int, 3> records{};
  std::array<int, 8> positions{};
  // The mode travels in the first position: position_test_only from enter_angle_relation_goal, and
  // 0 from the handlers below.
  positions[0] = mode;
  facts::reason_rec reason = given_reason();
  // Cleared before the judgement writes the normal form into it, so nothing an earlier goal left
  // at index g survives.
  entry[facts::goal_normal_layer] = {};
  const int holds =
      facts::judge_angle_relation(stated.angle1, stated.angle2, stated.angle3, stated.coefficients[0],
                                  stated.coefficients[1], stated.coefficients[2], value, value, records, positions,
                                  entry[facts::goal_normal_layer], reason, facts::source_plain);
  record = records[0];
  return holds;
}

}  // namespace

void enter_angle_relation_goal(int g, const std::array<int, 3>& angles, const std::array<std::string, 3>& coefficients,
                               const std::string& value) {
  facts::goal_registry.conclusion_kinds[g] = facts::kind_angle_relations;
  int record = 0;
  // Only a relation that holds touches the status, which takes the first record; a record of 0
  // still leaves the goal open.
  if (file_angle_relation(g, stated_relation(angles, coefficients, value), facts::position_test_only, record) != 0)
    facts::goal_registry.conclusion_status[0][g] = record;
}

void enter_equal_angles_conclusion(int row) {
  const auto& sentence = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(sentence, {0, 1, 2, 4, 5, 6});
  draw_angle_arms(sentence, 0);
  draw_angle_arms(sentence, 3);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_angle_relations;
  auto& normal = facts::goal_registry.conclusion_angle_relations[g][facts::goal_normal_layer];
  // A degenerate angle leaves the goal an empty relation rather than what
  // an earlier, dropped goal left at this index.
  normal = {};
  const int a1 = std::abs(angle_of_slots(sentence, 0));
  // Returning here leaves the goal's kind set with an empty relation.
  if (a1 == 0) return;
  const int a2 = std::abs(angle_of_slots(sentence, 3));
  if (a2 == 0) return;
  // The smaller angle goes first with coefficients 1 and -1: angles 7 and 3 give 1·angle3 -
  // 1·angle7 = 0, whichever order the sentence states them in.
  normal = stated_relation({std::min(a1, a2), std::max(a1, a2), 0}, {"1", "-1", "0"}, "0");
  int record1 = 0, record2 = 0;
  if (facts::judge_equal_angles(a1, a2, record1, record2) == 0) return;
  // Only a positive first record marks the goal as reached; a holding answer without one leaves it
  // open.
  if (record1 > 0) facts::goal_registry.conclusion_status[0][g] = record1;
}

void enter_angle_value_conclusion(int row) {
  const auto& sentence = sentence_of(row);
  const int g = next_goal_index();
  // Kind 53 states the angle's value, typed from slot 3 on; the other kind routed here asks for
  // the value and files it empty.
  const std::string value = sentence.kind == 53 ? typed_letters_text(sentence, 3) : "";
  // Both arms run toward the vertex in slot 1, the middle point that angle_of_slots takes.
  draw_relation_segment(sentence.slots[0], sentence.slots[1]);
  draw_relation_segment(sentence.slots[2], sentence.slots[1]);
  enter_angle_relation_goal(g, {std::abs(angle_of_slots(sentence, 0)), 0, 0}, {"1", "0", "0"}, value);
}

void enter_angle_equals_sum_conclusion(int row) {
  const auto& sentence = sentence_of(row);
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_angle_relations;
  const int a1 = std::abs(angle_of_slots(sentence, 0));
  const int a2 = std::abs(angle_of_slots(sentence, 3));
  const int a3 = std::abs(angle_of_slots(sentence, 6));
  for (const int s : {0, 3, 6}) draw_angle_arms(sentence, s);
  int record = 0;
  // angle1 = angle2 + angle3 is filed as 1·angle1 - angle2 - angle3 = 0.
  file_angle_relation(g, stated_relation({a1, a2, a3}, {"1", "-1", "-1"}, "0"), 0, record);
}

void enter_angle_sum_value_conclusion(int row) {
  const auto& sentence = sentence_of(row);
  const int g = next_goal_index();
  const int a1 = std::abs(angle_of_slots(sentence, 0));
  const int a2 = std::abs(angle_of_slots(sentence, 3));
  const std::string value = typed_letters_text(sentence, 6);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_angle_relations;
  draw_angle_arms(sentence, 0);
  draw_angle_arms(sentence, 3);
  int record = 0;
  // angle1 + angle2 equals the value typed from slot 6 on.
  file_angle_relation(g, stated_relation({a1, a2, 0}, {"1", "1", "0"}, value), 0, record);
}

void enter_angle_ratio_conclusion(int row) {
  const auto& sentence = sentence_of(row);
  const int g = next_goal_index();
  int end = 0;
  // The ratio typed in slots 6 to 18 is parsed as an expression before it becomes a coefficient.
  const std::string ratio = arith::parse_typed_expression(statement::slot_values_text(row, 6, 18, end));
  const int a1 = std::abs(angle_of_slots(sentence, 0));
  const int a2 = std::abs(angle_of_slots(sentence, 3));
  draw_angle_arms(sentence, 0);
  draw_angle_arms(sentence, 3);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_angle_relations;
  int approximate = 0;
  const auto stated =
      stated_relation({a1, a2, 0}, {"1", arith::multiply_value("-1", ratio, arith::simplified, approximate), "0"}, "0");
  int record = 0;
  file_angle_relation(g, stated, 0, record);
  const auto& coefficients = facts::goal_registry.conclusion_angle_relations[g][facts::goal_normal_layer].coefficients;
  // This reads the normal form the judgement built, not the stated one. When any of its
  // coefficients has code 0, small_angle_coefficients is cleared in the shared angle-relation
  // data.
  const bool plain = std::all_of(coefficients.begin(), coefficients.end(),
                                 [](const std::string& k) { return facts::coefficient_code(k) != 0; });
  if (!plain) facts::angle_relation_data.small_angle_coefficients = 0;
}

}  // namespace construct
