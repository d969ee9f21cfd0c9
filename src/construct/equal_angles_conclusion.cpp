/*
 * Registers the conclusion that two angles are equal, the first named by slots 0 to 2 and the
 * second by slots 3 to 5. Their non-free points lose freedom and the arms of both angles are drawn
 * as lines. The goal at index conclusions_count becomes an angle relation, with a proving record
 * from judge_equal_angles when one exists.
 */
#include "construct/equal_angles_conclusion.h"

#include <algorithm>
#include <string>
#include <utility>

#include "construct/counts.h"
#include "construct/goal_registry.h"
#include "facts/index/angle_terms.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "figure/tables.h"
#include "prover/fact_kinds.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr int freedom_lowering = 3;

int angle_of(int a, int b, int c) {
  std::string kind_text;
  const int number = figure::angle_number(a, b, c, kind_text, 0);
  // Angle numbers come back signed; only their size names the angle here.
  return number < 0 ? -number : number;
}

void relation_line(int a, int b) {
  int pa = 0, pb = 0;
  figure::draw_line_between_points(a, b, pa, pb, 2, -1, 0);
}

}  // namespace

void enter_equal_angles_conclusion(int row) {
  if (!statement::is_sentence_row(row)) return;
  const auto& slots = statement::statement_data.sentences[row].slots;
  for (int i = 0; i < 6; ++i) {
    // An empty slot ends the call, and points of earlier slots keep their lowered freedom.
    if (slots[i] <= 0) return;
    auto& point = figure::point_at(slots[i]);
    if (point.freedom > figure::freedom_free) point.freedom -= freedom_lowering;
  }
  relation_line(slots[0], slots[1]);
  relation_line(slots[1], slots[2]);
  relation_line(slots[3], slots[4]);
  relation_line(slots[4], slots[5]);
  const int a1 = angle_of(slots[0], slots[1], slots[2]);
  if (a1 == 0) return;
  const int a2 = angle_of(slots[3], slots[4], slots[5]);
  if (a2 == 0) return;
  const int goal = construct_data.conclusions_count;
  if (goal < 0 || goal >= goal_capacity) return;
  goal_registry.conclusion_kinds[goal] = prover::kind_angle_relations;
  goal_angle_relation_rec entry;
  // Sorting makes the entry independent of typing order: angles 12 and 5 give {5, 12, 0} with
  // coefficients 1 and −1.
  entry.angles = {std::min(a1, a2), std::max(a1, a2), 0};
  entry.coefficients[0] = "1";
  entry.coefficients[1] = "-1";
  entry.value.push_back('0');
  goal_registry.conclusion_angle_relations[goal] = std::move(entry);
  int record1 = 0, record2 = 0;
  if (facts::judge_equal_angles(a1, a2, record1, record2) == 0) return;
  if (record1 > 0) goal_registry.conclusion_status[0][goal] = record1;
}

}  // namespace construct
