#include "facts/follow_ups/similar_from_proportion.h"

#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/stores/triangle_pair_stores.h"
#include "figure/angles.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


// Two segments with a common end: the other end of the first, the common
// point and the other end of the second.
struct corner {
  int outer1 = 0, shared = 0, outer2 = 0;
};

bool corner_of(int a, int b, int c, int d, corner& out) {
  if (a == c) out = {b, a, d};
  else if (b == c) out = {a, b, d};
  else if (a == d) out = {b, a, c};
  else if (b == d) out = {a, b, c};
  else return false;
  return out.outer1 != out.outer2;
}

int angle_of(int p, int vertex, int q) {
  std::string text;
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// The right angle at `vertex` of the triangle, or 0.
int right_angle(int p, int vertex, int q) {
  const int angle = angle_of(p, vertex, q);
  if (angle == 0) return 0;
  const auto value = figure::angle_at(angle);  // a copy: the store below may grow the table
  return value.value == "90" ? angle : 0;
}

void add_angle_premise(int angle, reason_rec& work) {
  const int relation = figure::angle_at(angle).value_relation;
  if (relation > 0) add_premise(kind_angle_relations, relation, 0, 0, work.head);
}

// The reason the two corners are similar on, false when they are not known
// to be: equal included angles, else a right angle at both first ends or
// at both second ends.
bool similar_reason(const corner& c1, const corner& c2, const reason_rec& reason, reason_rec& work) {
  work = reason;
  work.head.rule = resources::rule_similar_by_sides_and_angle;
  const int first = angle_of(c1.outer1, c1.shared, c1.outer2);
  const int second = angle_of(c2.outer1, c2.shared, c2.outer2);
  int record1 = 0, record2 = 0;
  if (first > 0 && second > 0 && judge_equal_angles(first, second, record1, record2) != 0) {
    if (record1 > 0) add_premise(kind_angle_relations, record1, 0, 0, work.head);
    if (record2 > 0) add_premise(kind_angle_relations, record2, 0, 0, work.head);
    return true;
  }
  for (const bool at_first : {true, false}) {
    const corner r1 = at_first ? c1 : corner{c1.outer2, c1.shared, c1.outer1};
    const corner r2 = at_first ? c2 : corner{c2.outer2, c2.shared, c2.outer1};
    const int right1 = right_angle(r1.shared, r1.outer1, r1.outer2);
    const int right2 = right_angle(r2.shared, r2.outer1, r2.outer2);
    if (right1 > 0 && right2 > 0) {
      add_angle_premise(right1, work);
      add_angle_premise(right2, work);
      return true;
    }
  }
  return false;
}

// The two sides about the corners in proportion and a third side in the
// same proportion: B1A1 : C1A1 = B2A2 : C2A2, else A1C1 : B1C1 = A2C2 :
// B2C2 (rule 107). The reason keeps the proportion, its first premise, and
// takes the test's; `stored` is the proportion the test found stored.
bool third_sides_reason(const corner& c1, const corner& c2, const reason_rec& reason, reason_rec& work,
                        int& stored) {
  if (!resources::rule_selected(resources::rule_similar_by_sides)) return false;
  const std::array<std::array<int, 8>, 2> tests{{
      {c1.shared, c1.outer1, c1.outer2, c1.outer1, c2.shared, c2.outer1, c2.outer2, c2.outer1},
      {c1.outer1, c1.outer2, c1.shared, c1.outer2, c2.outer1, c2.outer2, c2.shared, c2.outer2},
  }};
  for (const auto& sides : tests) {
    work = {};
    if (reason.head.premise_count > 0) {
      const premise_rec& first = reason.head.premises[0];
      add_premise(first.kind, first.record, 0, 0, work.head);
    }
    work.tail = reason.tail;
    if (!proportion_known(sides, work.head, stored)) continue;
    if (stored > 0 && proportional_segments_table::live(stored).similar_pair != 0) continue;
    work.head.rule = resources::rule_similar_by_sides;
    return true;
  }
  return false;
}

}  // namespace

int similar_triangles_from_proportion(const proportion_layer_rec& proportion, int record, const reason_rec& reason,
                                      int budget) {
  const auto& x = proportion.ends;
  // Segment k of S1 : S2 = S3 : S4 is ends 2k, 2k+1; a reading pairs
  // (first, second) of one triangle against (third, fourth) of the other.
  static constexpr int readings[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};
  int result = 0;
  const bool by_angle = resources::rule_selected(resources::rule_similar_by_sides_and_angle);
  for (const auto& s : readings) {
    corner c1, c2;
    if (!corner_of(x[2 * s[0]], x[2 * s[0] + 1], x[2 * s[1]], x[2 * s[1] + 1], c1) ||
        !corner_of(x[2 * s[2]], x[2 * s[2] + 1], x[2 * s[3]], x[2 * s[3] + 1], c2))
      continue;
    reason_rec work;
    int other = 0;
    if (!(by_angle && similar_reason(c1, c2, reason, work)) && !third_sides_reason(c1, c2, reason, work, other))
      continue;
    const store_result stored = add_similar_triangles_by_points(
        {c1.outer1, c1.shared, c1.outer2, c2.outer1, c2.shared, c2.outer2}, work, budget);
    result = stored.result;
    if (stored.record > 0 && stored.kind == kind_similar_triangles) {
      for (const int linked : {record, other})
        if (linked > 0) proportional_segments_table::live(linked).similar_pair = stored.record;
    }
    if (result > 1) return result;
  }
  return result;
}

}  // namespace facts
