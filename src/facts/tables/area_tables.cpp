/*
 * Defines the area tables and the area components list, and declares the areas, area relations and
 * triangle perimeters tables at start-up. The components get only two hooks: clearing empties
 * them, and a deletion drops those whose part is gone. They have no save or restore hooks.
 */
#include "facts/data/area_tables.h"

#include <vector>

namespace facts {

area_tables area_data;
std::vector<area_component_rec> area_components;

namespace {
const bool declared =
    areas_table::declare() && area_relations_table::declare() && triangle_perimeters_table::declare() &&
    figure::register_table({"area_components", nullptr, nullptr, [] { area_components.clear(); },
                            [](const figure::deleted_element&) {
                              // A triangle or quadrilateral the deletion emptied spreads nothing.
                              std::erase_if(area_components, [](const area_component_rec& c) {
                                // A component is named by a part kind, taken from its own kind,
                                // and that part's number.
                                return figure::part_gone(component_part(c.kind), c.number);
                              });
                            }});
}  // namespace

}  // namespace facts
