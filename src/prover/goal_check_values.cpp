// Goals on values: a sum of two segments, a relation of two areas, the
// area of a triangle or quadrilateral, a triangle's perimeter, a circle's
// area and circumference, a sector's area, a point on a perpendicular
// bisector, and a vector. A value still holding the unknown proves
// nothing; a goal stating a value the facts contradict is a diagnosis.
#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/perimeter_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/triangle_perimeter_store.h"
#include "figure/data/table_counts.h"
#include "prover/goal_check_support.h"
#include "rules/vector_values.h"

namespace prover::goal_tests {

namespace {


}  // namespace

int test_segment_sum(int goal, int kind, int record) {
  const auto& g = goal_registry.conclusion_segment_sums[goal][goal_normal_layer];
  const auto& p = g.points;
  if (kind == facts::kind_segment_sums && record > 0) {
    facts::segment_sum_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec reason;
    if (facts::judge_segment_sum(p[0], p[1], p[2], p[3], g.positions[0], g.positions[1], g.positions[2], g.positions[3],
                                 g.lines[0], g.lines[1], g.coefficients[0], g.coefficients[1], g.value, out,
                                 reason) == 1 &&
        out.kind == facts::kind_segment_sums && out.record > 0 &&
        !unknown_value(facts::segment_sums_table::live(out.record).value))
      return record_fact_proof(goal, facts::kind_segment_sums, out.record);
  }
  // Both lengths known: the sum is worked out and filed for the goal.
  std::string first, second;
  const int length1 = known_length(p[0], p[1], first);
  const int length2 = length1 > 0 ? known_length(p[2], p[3], second) : 0;
  if (length2 == 0) return 0;
  const std::string value =
      arith::add(arith::multiply(first, g.coefficients[0], arith::simplified),
                 arith::multiply(second, g.coefficients[1], arith::simplified), arith::simplified);
  if (const int judged = judge_stated(g.value, value); judged >= 0) return judged;
  facts::segment_sum_layer_rec key = g;
  key.head = {};
  key.value = value;
  int q = 0;
  if (facts::segment_sums_table::find(key, 0, q, facts::give_record) == -1 && q > 0 &&
      facts::segment_sums_table::live(q).coefficients == key.coefficients &&
      same_value(facts::segment_sums_table::live(q).value, value))
    return record_fact_proof(goal, facts::kind_segment_sums, q);
  facts::reason_rec premises;
  facts::add_premise(facts::kind_segment_lengths, length1, length2, 0, premises.head);
  const int added = file_goal_fact<facts::segment_sums_table>(key, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

int test_area_relation(int goal, int, int) {
  const auto& g = goal_registry.conclusion_area_relations[goal][goal_normal_layer];
  std::string ratio = g.value;
  facts::area_relation_judgement_rec found;
  if (!facts::judge_area_relation(g.components[0], g.components[1], ratio, found)) return 0;
  if (found.kind == facts::kind_area_relations && found.record > 0) {
    const std::string& value = facts::area_relations_table::live(found.record).value;
    if (unknown_value(value)) return 0;
    if (const int judged = judge_stated(g.value, value); judged >= 0) return judged;
    return record_fact_proof(goal, facts::kind_area_relations, found.record);
  }
  // A figure compared with itself records nothing to prove it by.
  if (found.kind != facts::kind_areas) return 0;
  const auto [area1, area2] = found.area_records;
  if (unknown_value(facts::areas_table::live(area1).value) || unknown_value(facts::areas_table::live(area2).value))
    return 0;
  if (const int judged = judge_stated(g.value, found.value); judged >= 0) return judged;
  facts::area_relation_layer_rec key;
  key.components = found.components;
  key.value = found.value;
  facts::reason_rec premises;
  facts::add_premise(facts::kind_areas, area1, area2, 0, premises.head);
  const int added = file_goal_fact<facts::area_relations_table>(key, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

int test_area(int goal, int kind, int record) {
  const auto& g = goal_registry.conclusion_areas[goal][goal_normal_layer];
  if (kind == 0) {
    int position = 0;
    record = facts::find_area_record({g.component_kind, g.component}, position);
  } else if (kind != facts::kind_areas) {
    return 0;
  }
  if (record <= 0 || record > figure::table_counts.areas_count) return 0;
  auto& fact = facts::areas_table::live(record);
  if (fact.component_kind != g.component_kind || fact.component != g.component || unknown_value(fact.value)) return 0;
  if (const int judged = judge_stated(g.value, fact.value); judged >= 0) return judged;
  // A value worked out after the fact was stored is shown as a step of
  // its own.
  const int proof = fact.value != fact.initial_value ? -record : record;
  return record_proof(goal, proof, &fact.head);
}

int test_triangle_perimeter(int goal, int kind, int record) {
  const int triangle = goal_registry.conclusion_triangle_perimeters[goal][goal_normal_layer].triangle;
  if (triangle <= 0 || triangle > figure::table_counts.triangles_count) return 0;
  facts::triangle_perimeter_layer_rec key;
  key.triangle = triangle;
  const auto proved_by = [goal, triangle](int r) {
    if (r <= 0 || r > figure::table_counts.triangle_perimeters_count) return 0;
    auto& fact = facts::triangle_perimeters_table::live(r);
    if (fact.triangle != triangle || unknown_value(fact.value)) return 0;
    return record_proof(goal, r, &fact.head);
  };
  if (kind == facts::kind_triangle_perimeters) return proved_by(record);
  if (kind == 0) {
    // Known from the sides, the perimeter is stored and its report may
    // have closed the goal already.
    int found = 0;
    if (!facts::judge_triangle_perimeter(triangle, found)) return 0;
    return proving_fact(goal) != 0 ? 1 : proved_by(found);
  }
  if (kind != facts::kind_segment_relations) return 0;
  int q = 0;
  if (facts::triangle_perimeters_table::find(key, 0, q, facts::give_record) == -1 && q > 0) return proved_by(q);
  // AB + BC + CA stored as a relation of its own: its value is the
  // perimeter, stored as such on it.
  const auto& v = facts::triangles_table::live(triangle).vertices;
  facts::segment_relation_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec unused;
  if (facts::normalize_segment_relation({v[0], v[1], v[1], v[2], v[2], v[0]}, {}, {}, {"1", "1", "1"}, "", out,
                                        unused) != 1 ||
      out.kind != facts::kind_segment_relations || out.record <= 0)
    return 0;
  const auto& relation = facts::segment_relations_table::live(out.record);
  const std::array<std::string, 3> sides{"1", "1", "1"};
  if (relation.coefficients != sides || unknown_value(relation.value)) return 0;
  const std::string value = relation.value;
  facts::reason_rec premises;
  facts::add_premise(facts::kind_segment_relations, out.record, 0, 0, premises.head);
  const int added = facts::add_triangle_perimeter({triangle, value}, premises, facts::budget_store_only).record;
  // The report of the new perimeter may have closed the goal already.
  if (proving_fact(goal) != 0) return 1;
  return proved_by(added);
}

namespace {

// A circle's or a sector's value goal: the new fact of the goal's own kind
// about the goal's figure (`names_goal`), or in the sweep the judgement,
// which stores the value once its parts are known; a value holding the
// unknown proves nothing.
template <typename Table, typename Names, typename Judge>
int test_circle_value(int goal, int kind, int record, Names names_goal, Judge judge) {
  const auto proved_by = [goal, &names_goal](int r) {
    if (r <= 0 || r > Table::kind.index.count()) return 0;
    auto& fact = Table::live(r);
    if (!names_goal(fact) || unknown_value(fact.value)) return 0;
    return record_proof(goal, r, &fact.head);
  };
  if (kind == Table::kind.kind) return proved_by(record);
  if (kind != 0) return 0;
  int found = 0;
  if (!judge(found)) return 0;
  // A value stored just now was reported, and its report may have closed
  // the goal already.
  return proving_fact(goal) != 0 ? 1 : proved_by(found);
}

template <typename Table>
int test_circle_quantity(int goal, int kind, int record,
                         const facts::goal_list<facts::circle_quantity_layer_rec>& goals, bool (*judge)(int, int&)) {
  const int circle = goals[goal][goal_normal_layer].circle;
  if (circle <= 0) return 0;
  return test_circle_value<Table>(
      goal, kind, record, [circle](const facts::circle_quantity_layer_rec& fact) { return fact.circle == circle; },
      [circle, judge](int& found) { return judge(circle, found); });
}

}  // namespace

int test_circle_area(int goal, int kind, int record) {
  return test_circle_quantity<facts::circle_areas_table>(goal, kind, record, goal_registry.conclusion_circle_areas,
                                                         facts::judge_circle_area);
}

int test_circle_circumference(int goal, int kind, int record) {
  return test_circle_quantity<facts::circle_circumferences_table>(
      goal, kind, record, goal_registry.conclusion_circle_circumferences, facts::judge_circle_circumference);
}

// A sector whose three points hold no circle's centre is never judged.
int test_sector_area(int goal, int kind, int record) {
  const auto p = goal_registry.conclusion_sector_areas[goal][goal_normal_layer].points;
  if (p[0] <= 0 || p[1] <= 0 || p[2] <= 0) return 0;
  return test_circle_value<facts::sector_areas_table>(
      goal, kind, record, [p](const facts::sector_area_layer_rec& fact) { return fact.points == p; },
      [p](int& found) { return facts::judge_sector_area(p[0], p[1], p[2], found); });
}

int test_perpendicular_bisector(int goal, int kind, int) {
  if (kind != 0 && kind != facts::kind_perpendicular_bisectors) return 0;
  const auto& g = goal_registry.conclusion_perpendicular_bisectors[goal][goal_normal_layer];
  int record = 0, position = 0, position1 = 0;
  facts::perpendicular_bisector_layer_rec key;
  if (facts::judge_perpendicular_bisector(g.end1, g.foot, g.end2, g.point, record, position, position1, key) != -1 ||
      record <= 0)
    return 0;
  return record_fact_proof(goal, facts::kind_perpendicular_bisectors, record);
}

int test_vector_value(int goal, int kind, int record) {
  const int vector = goal_registry.conclusion_vector_values[goal];
  if (vector == 0 || (kind != 0 && kind != facts::kind_vector_values)) return 0;
  const auto answers = [vector](int r) {
    const auto& value = rules::vector_values_table::live(r);
    return value.vector == vector && !unknown_value(value.value);
  };
  if (kind == facts::kind_vector_values)
    return record >= 1 && record <= figure::table_counts.vector_values_count && answers(record)
               ? record_fact_proof(goal, facts::kind_vector_values, record)
               : 0;
  for (int r = 1; r <= figure::table_counts.vector_values_count; ++r)
    if (answers(r)) return record_fact_proof(goal, facts::kind_vector_values, r);
  return 0;
}

}  // namespace prover::goal_tests
