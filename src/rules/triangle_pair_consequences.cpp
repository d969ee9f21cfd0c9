/*
 * Draws consequences from a stored pair of similar or congruent triangles. Each public procedure
 * takes a pair record number, the reason behind the pair fact and a budget, looks the pair up and
 * gets its corresponding vertices and angles from parts_of. It then stores equal angles, equal or
 * proportional segments, side ratios, perimeters, areas, regular polygons or a perpendicular, and
 * returns the last result, returning at once on any result above result_stored. Measures are
 * number texts combined by the arith functions, and text containing 'x' counts as unknown. Area
 * steps run only when areas_in_problem is 1.
 */
#include "rules/triangle_pair_consequences.h"

#include <algorithm>
#include <array>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/area_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/similarity_ratio.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_relation;
using facts::add_equal_segments;
using facts::add_perpendicular_lines;
using facts::add_proportional_segments;
using facts::add_regular_polygon;
using facts::add_segment_ratio;
using facts::add_segment_relation;
using facts::add_triangle_area;
using facts::area_relation_judgement_rec;
using facts::areas_table;
using facts::budget_store_only;
using facts::congruent_triangles_table;
using facts::corresponding_parts;
using facts::judge_area_relation;
using facts::judge_regular_polygon;
using facts::judged;
using facts::parts_of;
using facts::reason_rec;
using facts::regular_polygon_layer_rec;
using facts::regular_polygon_vertex_capacity;
using facts::result_nothing;
using facts::result_stored;
using facts::similar_triangles_table;
using facts::similarity_ratio_of_pair;
using facts::triangle_layer_rec;
using facts::triangle_pair_layer_rec;
using facts::triangles_table;

// Returns the live record by reference, not a copy.
const triangle_layer_rec& triangle(int t) { return triangles_table::live(t); }

int store_equal_angles(int a, int b, const reason_rec& reason, int budget) {
  return add_angle_relation({{a, b, 0}, {"1", "-1", "0"}, "0"}, reason, budget).result;
}

using figure::line_through;

// For example, "12" is known, while "" and "3x" are not.
bool known_value(const std::string& value) { return !value.empty() && value.find('x') == std::string::npos; }

bool has_area(const triangle_layer_rec& t) { return t.area_record >= 1 && known_value(t.area); }

// Congruent triangles have one area: the known area of the first (else of
// the second) is the other's.
int area_of_the_other(int record, const reason_rec& reason, int budget, int result) {
  // The first triangle is tried before the second. Any area record counts, even one whose value is
  // not yet known. With neither triangle having an area record, the incoming result is returned
  // unchanged.
  const triangle_pair_layer_rec pair = congruent_triangles_table::live(record);
  for (int side = 0; side < 2; ++side) {
    const triangle_layer_rec& known = triangle(pair.triangles[side]);
    if (known.area_record < 1) continue;
    reason_rec local = reason;
    local.head.rule = resources::rule_none;
    facts::add_premise(facts::kind_areas, known.area_record, 0, 0, local.head);
    // A copy: the store appends to the table that holds it.
    const std::string area = areas_table::live(known.area_record).value;
    return add_triangle_area({pair.triangles[1 - side], area}, local, budget).result;
  }
  return result;
}

// One triangle's perimeter gives the other's through the similarity ratio
// k (first over second): the second's is the first's over k.
int perimeter_from_ratio(const corresponding_parts& parts, const triangle_layer_rec& first,
                         const triangle_layer_rec& second, const std::string& k, const reason_rec& base) {
  // Runs only when exactly one of the two perimeters is known.
  const bool from_first = known_value(first.perimeter) && !known_value(second.perimeter);
  const bool from_second = known_value(second.perimeter) && !known_value(first.perimeter);
  if (!from_first && !from_second) return result_nothing;
  reason_rec local = base;
  facts::merge_premises(from_first ? first.perimeter_premises : second.perimeter_premises, local.head);
  local.head.rule = resources::rule_similar_perimeters;
  const auto& v = from_first ? parts.second : parts.first;
  const std::string value =
      from_first ? arith::divide(first.perimeter, k) : arith::multiply(k, second.perimeter);
  // The receiving triangle's three sides, each with coefficient 1, are stored as summing to the
  // value. The store runs with budget_store_only.
  return add_segment_relation({{v[0], v[1], v[1], v[2], v[2], v[0]}, {"1", "1", "1"}, value}, local, budget_store_only)
      .result;
}

// Likewise the areas, through k squared.
int area_from_ratio(const triangle_pair_layer_rec& pair, const std::string& k, const reason_rec& base, int budget) {
  const triangle_layer_rec& first = triangle(pair.triangles[0]);
  const triangle_layer_rec& second = triangle(pair.triangles[1]);
  // Needs the receiving triangle to have no area record at all, not merely an unknown value.
  const bool from_first = has_area(first) && second.area_record == 0;
  const bool from_second = has_area(second) && first.area_record == 0;
  if (!from_first && !from_second) return result_nothing;
  reason_rec local = base;
  facts::add_premise(facts::kind_areas, from_first ? first.area_record : second.area_record, 0, 0, local.head);
  local.head.rule = resources::rule_similar_areas;
  const std::string square = arith::multiply(k, k);
  // With k = 2 the square is 4, so a first area of 12 gives the second 3, and a second area of 3
  // gives the first 12.
  const std::string value = from_first ? arith::divide(first.area, square) : arith::multiply(second.area, square);
  return add_triangle_area({pair.triangles[from_first ? 1 : 0], value}, local, budget).result;
}


}  // namespace

// A known ratio of corresponding sides carries a perimeter or an area from
// one triangle of the pair to the other.
int measures_through_ratio(int record, const reason_rec& reason, int& budget) {
  std::string k;
  reason_rec base = reason;
  // The premises behind k are merged into base.head. A zero return or a k that is not known ends
  // the rule.
  if (similarity_ratio_of_pair(record, k, base.head) == 0 || !known_value(k)) return result_nothing;
  const triangle_pair_layer_rec pair = similar_triangles_table::live(record);
  int result = result_nothing;
  if (resources::rule_selected(resources::rule_similar_perimeters)) {
    result = perimeter_from_ratio(parts_of(pair), triangle(pair.triangles[0]), triangle(pair.triangles[1]), k, base);
    // The area step is skipped if the perimeter store stops the run. Otherwise, when areas do not
    // count, the perimeter result is what is returned.
    if (result > result_stored) return result;
  }
  if (resources::rule_selected(resources::rule_similar_areas) && facts::state.areas_in_problem == 1)
    result = area_from_ratio(pair, k, base, budget);
  return result;
}

// A known ratio of the two areas, stored as a relation or through both
// areas, gives the ratio of corresponding sides: the square root of the
// first triangle's area over the second's.
int sides_from_area_ratio(int record, const reason_rec& reason, int&) {
  const triangle_pair_layer_rec pair = similar_triangles_table::live(record);
  std::string ratio;
  area_relation_judgement_rec judged;
  // The judgement may come from a stored area relation or from both triangles' area facts; any
  // other source gives nothing.
  if (!judge_area_relation({facts::kind_triangle, pair.triangles[0]}, {facts::kind_triangle, pair.triangles[1]}, ratio,
                           judged) ||
      !known_value(ratio))
    return result_nothing;
  reason_rec local = reason;
  if (judged.kind == facts::kind_area_relations) {
    facts::add_premise(facts::kind_area_relations, judged.record, 0, 0, local.head);
  } else if (judged.kind == facts::kind_areas) {
    facts::add_premise(facts::kind_areas, judged.area_records[1], 0, 0, local.head);
    facts::add_premise(facts::kind_areas, judged.area_records[0], 0, 0, local.head);
  } else {
    return result_nothing;
  }
  int approximate = 0;
  // For example, an area ratio of 4 gives k = 2. A root that cannot be simplified comes back not
  // known and ends the rule; the approximate flag is not read.
  const std::string k = arith::square_root_value(ratio, arith::simplified, approximate);
  if (!known_value(k)) return result_nothing;
  const corresponding_parts parts = parts_of(pair);
  const auto& x = parts.first;
  const auto& y = parts.second;
  int result = result_nothing;
  // The index pairs (0,1), (2,1) and (0,2) cover all three sides. Each stores x-side : y-side = k
  // with budget_store_only.
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{0, 2}}) {
    result = add_segment_ratio({x[i], x[j], y[i], y[j], k}, local, budget_store_only).result;
    if (result > result_stored) return result;
  }
  return result;
}

// Corresponding angles equal and corresponding sides proportional.
int similarity_consequences(int record, const reason_rec& reason, int& budget) {
  if (!resources::rule_selected(resources::rule_similar_definition)) return result_nothing;
  const corresponding_parts parts = parts_of(similar_triangles_table::live(record));
  const auto& x = parts.first;
  const auto& y = parts.second;
  reason_rec local = reason;
  local.head.rule = resources::rule_similar_definition;
  int result = result_nothing;
  // For each i, the i-th angles are equal and the ratio of the adjacent sides x[i]x[j] : x[j]x[k]
  // matches the same ratio in y.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    result = store_equal_angles(parts.first_angles[i], parts.second_angles[i], local, budget);
    if (result > result_stored) return result;
    result = add_proportional_segments({{x[i], x[j], x[j], x[k], y[i], y[j], y[j], y[k]}}, local, budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

// A triangle similar to an equilateral one is equilateral.
int equilateral_transfer(int record, const reason_rec& reason, int&) {
  const triangle_pair_layer_rec pair = similar_triangles_table::live(record);
  // Each triangle in turn is tested as a stored three-vertex regular polygon, and found is that
  // stored record. The first side found passes the property to the other triangle, and the stores
  // use budget_store_only.
  for (int side = 0; side < 2; ++side) {
    regular_polygon_layer_rec polygon, key;
    const auto known = triangle(pair.triangles[side]).vertices;
    polygon.vertex_count = 3;
    polygon.vertices = {known[0], known[1], known[2]};
    int found = 0;
    if (judge_regular_polygon(polygon, found, key) == 0 || found == 0) continue;
    reason_rec r = reason;
    facts::add_premise(facts::kind_regular_polygons, found, 0, 0, r.head);
    const auto other = triangle(pair.triangles[1 - side]).vertices;
    std::array<int, regular_polygon_vertex_capacity> vertices{};
    // The other triangle's three vertices fill the front of a zero-filled array of full capacity.
    std::copy(other.begin(), other.end(), vertices.begin());
    return add_regular_polygon({3, vertices}, r, budget_store_only).result;
  }
  return result_nothing;
}

// Corresponding sides and angles equal; two triangles on either side of a
// common side make it perpendicular to the line of their third vertices;
// where areas count, a known area passes to the other triangle.
int congruence_consequences(int record, const reason_rec& reason, int& budget) {
  bool any = false;
  // Runs if any rule numbered from rule_congruent_sides to rule_congruent_perimeter_area is
  // selected.
  for (int rule = resources::rule_congruent_sides; rule <= resources::rule_congruent_perimeter_area; ++rule)
    any = any || resources::rule_selected(rule);
  if (!any) return result_nothing;
  const corresponding_parts parts = parts_of(congruent_triangles_table::live(record));
  const auto& x = parts.first;
  const auto& y = parts.second;
  reason_rec local = reason;
  int result = result_nothing;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (resources::rule_selected(resources::rule_congruent_sides)) {
      local.head.rule = resources::rule_congruent_sides;
      // Side i to i+1 of each triangle is stored as equal to its counterpart, so the three passes
      // cover all three sides.
      result = add_equal_segments({x[i], x[j], y[i], y[j]}, local, budget).result;
      if (result > result_stored) return result;
    }
    if (resources::rule_selected(resources::rule_congruent_angles)) {
      local.head.rule = resources::rule_congruent_angles;
      result = store_equal_angles(parts.first_angles[i], parts.second_angles[i], local, budget);
      if (result > result_stored) return result;
    }
  }
  local.head.rule = resources::rule_none;
  // Each case names two positions whose vertices are shared by both triangles, plus the remaining
  // position. The common side is perpendicular to the line through the two third vertices. Only
  // the first matching case is stored.
  const std::array<std::array<int, 3>, 3> cases{{{0, 1, 2}, {2, 1, 0}, {0, 2, 1}}};
  for (const auto& c : cases) {
    if (x[c[0]] != y[c[0]] || x[c[1]] != y[c[1]]) continue;
    result =
        add_perpendicular_lines({line_through(x[c[0]], x[c[1]]), line_through(x[c[2]], y[c[2]])}, local, budget).result;
    if (result > result_stored) return result;
    break;
  }
  if (facts::state.areas_in_problem != 1) return result;
  // Receives the original reason, not local, and passes on the last result when neither triangle
  // has an area.
  return area_of_the_other(record, reason, budget, result);
}


}  // namespace rules
