/*
 * Defines the quadrilateral fact tables and declares the five special-quadrilateral tables at
 * static initialization, in the order written.
 */
#include "facts/data/quadrilateral_fact_tables.h"

namespace facts {

quadrilateral_fact_tables quadrilateral_facts;

namespace {

const bool declared = parallelograms_table::declare() && rhombi_table::declare() && rectangles_table::declare() &&
                      trapezoids_table::declare() && squares_table::declare();

}  // namespace

}  // namespace facts
