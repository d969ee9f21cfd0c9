// Judgements of area facts: the stored area of a figure, and the relation
// of the areas of two figures in its normal form.
#pragma once

#include <array>
#include <string>

#include "facts/data/area_tables.h"

namespace facts {

// The record of `areas` holding the area of triangle `triangle`; 0 when
// none (`position` then the place after which it belongs).
int find_triangle_area_record(int triangle, int& position);

// The record of `areas` holding the area of the component; 0 when none
// (`position` then the place after which it belongs).
int find_area_record(const area_component_rec& component, int& position);

// True with the area's record in `record` when `areas` holds the area of
// the component, a triangle or a quadrilateral; false for any other kind.
bool find_area_record_of_component(const area_component_rec& component, int& record);

struct area_relation_judgement_rec {
  std::array<area_component_rec, 3> components{};  // the normal form
  std::string value;  // the ratio of the normal form
  int kind = 0;       // 84 a stored relation, 114 two stored areas, 0 one figure
  int record = 0;     // the stored relation
  std::array<int, 3> after{};  // where a new relation is filed, per order
  std::array<int, 2> area_records{};  // the two areas, kind 114
};

// area(c1) = x × area(c2): true when it holds or nothing is to be stored,
// with `x` the stated ratio it implies (known from the stored relation or
// the two stored areas). The components are put in order (the smaller
// kind, then the smaller number, first), the value following.
bool judge_area_relation(const area_component_rec& c1, const area_component_rec& c2, std::string& x,
                         area_relation_judgement_rec& judgement);

}  // namespace facts
