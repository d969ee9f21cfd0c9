/*
 * Judges area facts from the areas and area-relations tables. find_component_area looks a figure
 * up by kind and number. judge_area_relation brings two components to a normal form, then answers
 * from a stored relation or from two stored areas. Otherwise it records where a new relation would
 * be filed. exchanged_code keeps the segment relation code in step when the normal form swaps the
 * two components.
 */
#include "facts/judgements/area_judgements.h"

#include <utility>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/judgements/area_components.h"
#include "facts/judgements/ratio_transforms.h"
#include "facts/judgements/segment_judgements.h"

namespace facts {

namespace {

int find_component_area(const area_component_rec& component, int& position) {
  area_layer_rec key;
  key.component_kind = component.kind;
  key.component = component.number;
  int q = 0;
  // On a miss, q holds the place the search left for insertion; position is written only then.
  if (areas_table::find(key, 0, q, give_record)) return q;
  position = q;
  return 0;
}

// The code of a relation read with its two figures exchanged.
int exchanged_code(int code) {
  // Reading the pair the other way swaps "far end" with "near end" and the two follow codes; codes
  // not listed read the same either way.
  switch (code) {
    case segments_apart:
      return segments_apart_exchanged;
    case second_follows_first:
      return first_follows_second;
    case first_follows_second:
      return second_follows_first;
    case second_is_far_end_of_first:
      return second_is_near_end_of_first;
    case second_is_near_end_of_first:
      return second_is_far_end_of_first;
    case first_is_far_end_of_second:
      return first_is_near_end_of_second;
    case first_is_near_end_of_second:
      return first_is_far_end_of_second;
    default:
      return code;
  }
}

}  // namespace

int find_triangle_area_record(int triangle, int& position) {
  return find_component_area({kind_triangle, triangle}, position);
}

int find_area_record(const area_component_rec& component, int& position) {
  if (component.kind == kind_triangle) return find_triangle_area_record(component.number, position);
  return find_component_area(component, position);
}

bool find_area_record_of_component(const area_component_rec& component, int& record) {
  // Other kinds give false without a search, and record is left unchanged.
  if (component.kind != kind_triangle && component.kind != kind_quadrilateral) return false;
  int position = 0;
  record = find_area_record(component, position);
  return record > 0;
}

bool judge_area_relation(const area_component_rec& c1, const area_component_rec& c2, std::string& x,
                         area_relation_judgement_rec& judgement) {
  judgement = {};
  if (c1.number == 0 || c2.number == 0) return false;
  // The same figure twice gives ratio 1 with kind 0; nothing needs to be stored.
  if (c1 == c2) {
    judgement.components = {c1, c2, {}};
    judgement.value.assign(1, '1');
    return true;
  }
  // Two triangles on a common side are kept as the two figures one of
  // them is cut into or the two make up together (code s); unrelated
  // figures keep their components as given.
  auto& k = judgement.components;
  k = {c1, c2, {}};
  const int code = combine_area_components(c1, c2, k[0], k[1], k[2]);
  // The normal form puts the component with the smaller key first.
  const bool swapped = k[1].key() < k[0].key();
  // S(k0) / S(k1) from S(c1) / S(c2).
  const auto normal_value = [code, swapped](std::string ratio) {
    std::string y;
    ratio_value_by_code_sub(code, ratio, y);
    if (swapped && !y.empty() && y != "0") y = arith::divide("1", y, arith::simplified);
    return y;
  };
  judgement.value = normal_value(x);
  if (swapped) std::swap(k[0], k[1]);
  const int normal_code = swapped ? exchanged_code(code) : code;
  area_relation_layer_rec key;
  key.components = k;
  int q = 0;
  if (area_relations_table::find(key, 0, q, give_record)) {
    judgement.kind = kind_area_relations;
    judgement.record = q;
    judgement.value = area_relations_table::live(q).value;
    std::string y = judgement.value;
    // The stored value is turned back into x, the ratio of c1 to c2, through the code as the
    // normal form reads it.
    ratio_value_by_code_add(normal_code, y, x);
    return true;
  }
  int unused = 0;
  const int area1 = find_area_record(c1, unused);
  const int area2 = find_area_record(c2, unused);
  if (area1 > 0 && area2 > 0) {
    judgement.kind = kind_areas;
    judgement.area_records = {area1, area2};
    // Divides the areas of c1 and c2 as given, then normalizes the quotient like a stated ratio.
    x = arith::divide(areas_table::live(area1).value, areas_table::live(area2).value, arith::simplified);
    judgement.value = normal_value(x);
    return true;
  }
  // With no answer, each of the three orders records where a new relation belongs.
  for (int order = 0; order < 3; ++order) area_relations_table::find(key, order, judgement.after[order], give_position);
  return false;
}

}  // namespace facts
