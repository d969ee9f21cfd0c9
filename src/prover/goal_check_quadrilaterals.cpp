// Goals that a quadrilateral is a trapezoid, an isosceles one or a square.
// A trapezoid goal is proved by its trapezoid fact; a plain trapezoid whose
// legs are known equal is raised to an isosceles one on the spot, its
// reason gaining what shows the legs equal. A square is proved by its
// square fact or by the regular polygon of its corners.
#include <algorithm>
#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/data/table_counts.h"
#include "prover/goal_check_support.h"

namespace prover::goal_tests {

namespace {

// The trapezoid fact with the goal's bases, of class 20 or 108; 0 when
// none. A quadrilateral known as a parallelogram or more is no trapezoid.
int trapezoid_of_goal(const facts::trapezoid_goal_rec& g, int& quadrilateral) {
  const auto& p = g.points;
  int record = 0, class_code = facts::class_trapezoid;
  std::array<int, 4> vertices{};
  constexpr int may_add = 0;
  if (facts::judge_trapezoid(p[0], p[1], p[2], p[3], record, vertices, quadrilateral, facts::position_test_only,
                             class_code, may_add) == 0)
    return 0;
  if (class_code != facts::class_trapezoid && class_code != facts::class_isosceles_trapezoid) return 0;
  return record >= 1 && record <= figure::table_counts.trapezoids_count ? record : 0;
}

}  // namespace

int test_trapezoid(int goal, int, int) {
  int quadrilateral = 0;
  const int record = trapezoid_of_goal(goal_registry.conclusion_trapezoids[goal][goal_normal_layer], quadrilateral);
  if (record == 0) return 0;
  return record_fact_proof(goal, facts::kind_trapezoids, record);
}

int test_isosceles_trapezoid(int goal, int, int) {
  const auto& g = goal_registry.conclusion_trapezoids[goal][goal_normal_layer];
  int quadrilateral = 0;
  const int record = trapezoid_of_goal(g, quadrilateral);
  if (record == 0 || quadrilateral <= 0) return 0;
  if (facts::quadrilateral_at(quadrilateral).class_code != facts::class_isosceles_trapezoid) {
    // Equal legs make it isosceles only where its base angles are alike:
    // otherwise the legs are parallel and the figure a parallelogram.
    const auto& p = g.points;
    facts::reason_rec legs;
    if (!equal_segments_premises(p[0], p[3], p[1], p[2], legs.head) || !facts::base_angles_alike(p[0], p[1], p[2], p[3]))
      return 0;
    facts::reason_head_rec& head = facts::trapezoids_table::live(record).head;
    if (!facts::merge_all_premises(legs.head, head)) return 0;
    facts::reason_depth(head);
    facts::quadrilateral_at(quadrilateral).class_code = facts::class_isosceles_trapezoid;
  }
  // Proved, the goal is its trapezoid fact's, whose sentence says that it
  // is isosceles: the proof and the reason tree name it by that kind.
  goal_registry.conclusion_kinds[goal] = facts::kind_trapezoids;
  return record_fact_proof(goal, facts::kind_trapezoids, record);
}

int test_square(int goal, int kind, int record) {
  if (kind == facts::kind_squares || kind == 0) {
    const int quadrilateral = goal_registry.conclusion_squares[goal][goal_normal_layer].quadrilateral;
    const int square = quadrilateral > 0 ? facts::class_record_of(facts::quadrilateral_facts.squares,
                                                                  figure::table_counts.squares_count, quadrilateral)
                                         : 0;
    if (square > 0 && (kind == 0 || square == record)) return record_fact_proof(goal, facts::kind_squares, square);
    return 0;
  }
  if (kind != facts::kind_regular_polygons || record < 1 || record > figure::table_counts.regular_polygons_count)
    return 0;
  const auto& polygon = facts::regular_polygons_table::live(record);
  const int quadrilateral = goal_registry.conclusion_squares[goal][goal_normal_layer].quadrilateral;
  if (polygon.vertex_count != 4 || quadrilateral < 1 || quadrilateral > figure::table_counts.quadrilaterals_count)
    return 0;
  // The same four points make the same square, in whatever order.
  std::array<int, 4> corners = facts::quadrilateral_at(quadrilateral).vertices;
  std::array<int, 4> polygon_corners{};
  std::copy_n(polygon.vertices.begin(), 4, polygon_corners.begin());
  std::sort(corners.begin(), corners.end());
  std::sort(polygon_corners.begin(), polygon_corners.end());
  if (corners != polygon_corners) return 0;
  // A square is kept as a regular polygon: the goal becomes that
  // polygon's, so that the proof names it by its kind.
  goal_registry.conclusion_kinds[goal] = facts::kind_regular_polygons;
  auto& entry = goal_registry.conclusion_regular_polygons[goal][goal_normal_layer];
  entry = polygon;
  entry.head = {};
  return record_fact_proof(goal, facts::kind_regular_polygons, record);
}

}  // namespace prover::goal_tests
