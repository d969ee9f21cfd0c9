/*
 * Defines the area, area-relation and triangle-perimeter tables, and the area component list,
 * which its registered clear step empties.
 */
#include "facts/data/area_tables.h"

namespace facts {

area_tables area_data;
std::vector<area_component_rec> area_components;

namespace {
const bool declared =
    areas_table::declare() && area_relations_table::declare() && triangle_perimeters_table::declare() &&
    figure::register_table({"area_components", nullptr, nullptr, [] { area_components.clear(); }});
}  // namespace

}  // namespace facts
