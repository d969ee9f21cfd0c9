/*
 * Holds the circle quantity tables and declares the area, sector-area and circumference tables at
 * static initialisation.
 */
#include "facts/index/circle_quantities.h"

namespace facts {

circle_quantity_tables circle_quantities;

namespace {
const bool declared =
    circle_areas_table::declare() && sector_areas_table::declare() && circle_circumferences_table::declare();
}  // namespace

}  // namespace facts
