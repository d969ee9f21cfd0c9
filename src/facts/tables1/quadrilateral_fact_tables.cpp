/*
 * Defines the global tables of quadrilateral class facts and registers each of the five tables
 * with the figure when the program is initialised. Parallelograms, rhombi, rectangles and
 * trapezoids register through their table types' declare, and squares through
 * register_class_table. That template turns member pointers into the save, restore, reset and
 * deletion hooks that figure::register_table expects.
 */
#include "facts/data/quadrilateral_fact_tables.h"

namespace facts {

quadrilateral_fact_tables quadrilateral_facts;

namespace {

// A class table without sort orders: its layers, its reset, and its
// records going with their quadrilaterals.
template <auto Table, auto Count, int Kind>
bool register_class_table(const char* name) {
  // Table and Count are member pointers into quadrilateral_fact_tables and table_counts_rec, so
  // one template serves any class table. Kind tags the deletion walk. The reset keeps only the
  // placeholder record 0, so records stay numbered from 1.
  return figure::register_table({name,
                                 [](int layer) {
                                   figure::save_records(quadrilateral_facts.*Table, figure::table_counts.*Count, layer);
                                 },
                                 [](int layer, const figure::table_counts_rec& saved) {
                                   figure::restore_records(quadrilateral_facts.*Table, saved.*Count,
                                                           figure::table_counts.*Count, layer);
                                 },
                                 [] { (quadrilateral_facts.*Table).assign(1, {}); },
                                 [](const figure::deleted_element& gone) {
                                   // Each record's quadrilateral is walked as a quadrilateral
                                   // part, so deleting a quadrilateral affects the class records
                                   // that name it.
                                   follow_deletion_in_place(quadrilateral_facts.*Table, figure::table_counts.*Count,
                                                            Kind, gone, [](auto& layer, record_walk& walk) {
                                                              walk.part(figure::part_kind::quadrilateral,
                                                                        layer.quadrilateral);
                                                            });
                                 }});
}

using tables = quadrilateral_fact_tables;
using counts = figure::table_counts_rec;

// Initialising this bool runs the registrations during static initialisation. With &&, a declare
// that returns false skips every registration after it.
const bool declared = parallelograms_table::declare() && rhombi_table::declare() && rectangles_table::declare() &&
                      trapezoids_table::declare() &&
                      register_class_table<&tables::squares, &counts::squares_count, prover::kind_squares>("squares");

}  // namespace

}  // namespace facts
