/*
 * Decides whether a triangle is equilateral by trying, in turn, a stored regular polygon, two
 * angles of 60, one angle of 60 with two equal sides or equal other angles, and two chained side
 * or angle equalities. Each way gathers premises in a scratch reason that is copied out only on
 * success.
 */
#include "facts/judgements/equilateral_triangle.h"

#include <array>
#include <string>

#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"

namespace facts {

namespace {


// Only a stored value text of exactly 60 counts.
bool sixty(int angle) { return figure::angle_at(angle).value == "60"; }

// The relation that fixed the angle's value is the premise.
void add_value_premise(int angle, reason_head_rec& reason) {
  add_premise(kind_angle_relations, figure::angle_at(angle).value_relation, 0, 0, reason);
}

// a = b known: the relations that show it join `reason`.
bool equal_angles_known(int a, int b, reason_head_rec& reason) {
  int record1 = 0, record2 = 0, x1 = 0, x2 = 0;
  std::string c1, c2, cv;
  // Asks whether 1·a − 1·b = 0 is known; -1 means it is, and the two records it gives become one
  // premise.
  if (judge_angle_relation_texts(a, b, "1", "-1", "0", "", record1, record2, x1, x2, c1, c2, cv) != -1) return false;
  add_premise(kind_angle_relations, record1, record2, 0, reason);
  return true;
}

}  // namespace

// This is a test-only judgement whose own reason in `found` is dropped. `premises` gets one
// premise: both length records when two lengths answer, else the single record of the kind found.
int equal_segments_known(int a, int b, int c, int d, reason_head_rec& premises) {
  int record = 0, position = position_test_only, length1 = 0, length2 = 0, kind = 0;
  std::array<int, 3> positions{};
  equal_segments_layer_rec key;
  reason_head_rec found;
  if (judge_equal_segments(a, b, c, d, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2, kind,
                           found) != -1)
    return 0;
  if (kind == kind_segment_lengths)
    add_premise(kind, length1, length2, 0, premises);
  else if (kind != 0)
    add_premise(kind, record, 0, 0, premises);
  return -1;
}

// Any nonzero result counts here, and the judgement writes into a copy of work.head. When equal
// lengths answer, all it added is kept; otherwise only the record of the kind found is added.
bool equal_segments_known(int a, int b, int c, int d, reason_rec& work) {
  int record = 0, position = position_test_only, length1 = 0, length2 = 0, kind = 0;
  std::array<int, 3> positions{};
  equal_segments_layer_rec key;
  reason_head_rec premises = work.head;
  if (judge_equal_segments(a, b, c, d, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2, kind,
                           premises) == 0)
    return false;
  if (kind == kind_segment_lengths) {
    work.head = premises;
    return true;
  }
  if (record <= 0 || kind == 0) return false;
  add_premise(kind, record, 0, 0, work.head);
  return true;
}

int judge_equilateral_triangle(int triangle, int& record, reason_head_rec& reason) {
  // Three points of one line make no triangle (0): its sides, all of the
  // empty point pair, would pass for equal.
  if (triangle <= 0 || triangle > figure::table_counts.triangles_count) return 0;
  for (int r = 1; r <= figure::table_counts.regular_polygons_count; ++r) {
    const auto& polygon = regular_polygons_table::live(r);
    if (polygon.vertex_count == 3 && polygon.triangle == triangle) {
      record = r;
      return -1;
    }
  }
  // Starts empty so that premises of failed ways never reach the caller.
  reason.premise_count = 0;
  const triangle_layer_rec t = triangles_table::live(triangle);
  const auto& v = t.vertices;
  const auto& angle = t.vertex_angles;
  // Two angles of 60 leave 60 for the third.
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
    if (!sixty(angle[i]) || !sixty(angle[j])) continue;
    add_value_premise(angle[i], reason);
    add_value_premise(angle[j], reason);
    return -1;
  }
  // At most one angle is 60 here, since two would have returned above. With it, any two equal
  // sides or the other two angles equal make the triangle equilateral.
  for (int i = 0; i < 3; ++i) {
    if (!sixty(angle[i])) continue;
    reason_head_rec with_sides = reason;
    add_value_premise(angle[i], with_sides);
    for (const auto& [p, q, r, s] :
         {std::array{0, 1, 1, 2}, std::array{0, 2, 1, 2}, std::array{0, 1, 0, 2}}) {
      if (equal_segments_known(v[p], v[q], v[r], v[s], with_sides) == -1) {
        reason = with_sides;
        return -1;
      }
    }
    if (equal_angles_known(angle[(i + 1) % 3], angle[(i + 2) % 3], with_sides)) {
      reason = with_sides;
      return -1;
    }
    break;
  }
  // Sides by index pairs: 0 is V0V1, 1 is V1V2, 2 is V0V2.
  const std::array<std::array<int, 2>, 3> side{{{v[0], v[1]}, {v[1], v[2]}, {v[0], v[2]}}};
  const auto sides_equal = [&side](int x, int y, reason_head_rec& premises) {
    return equal_segments_known(side[x][0], side[x][1], side[y][0], side[y][1], premises) == -1;
  };
  // Each pair of equalities shares a side (V0V2 = V1V2 and V0V1 = V0V2 for the first), so together
  // they make all three sides equal; `both` is kept only when both hold.
  for (const auto& [x1, y1, x2, y2] : {std::array{2, 1, 0, 2}, std::array{2, 1, 0, 1}, std::array{0, 1, 0, 2}}) {
    reason_head_rec both;
    const bool first = sides_equal(x1, y1, both);
    const bool second = sides_equal(x2, y2, both);
    if (first && second) {
      reason = both;
      return -1;
    }
  }
  for (const auto& [x1, y1, x2, y2] : {std::array{0, 1, 1, 2}, std::array{0, 1, 0, 2}, std::array{0, 2, 1, 2}}) {
    reason_head_rec both;
    const bool first = equal_angles_known(angle[x1], angle[y1], both);
    const bool second = equal_angles_known(angle[x2], angle[y2], both);
    if (first && second) {
      reason = both;
      return -1;
    }
  }
  reason.premise_count = 0;
  return 0;
}

}  // namespace facts
