/*
 * Defines the polygon fact tables and declares their two tables during static initialization.
 */
#include "facts/data/polygon_fact_tables.h"

namespace facts {

polygon_fact_tables polygon_facts;

namespace {
const bool declared = regular_polygons_table::declare() && concyclic_points_table::declare();
}  // namespace

}  // namespace facts
