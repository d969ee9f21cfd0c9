#include "facts/tables1/quadrilateral_fact_tables.h"

namespace facts {

quadrilateral_fact_tables quadrilateral_facts;

namespace {

// A class table without sort orders: its layers and its reset.
template <auto Table, auto Count>
bool register_class_table(const char* name) {
  return figure::register_table({name,
                                 [](int layer) {
                                   figure::save_records(quadrilateral_facts.*Table, figure::table_counts.*Count, layer);
                                 },
                                 [](int layer, const figure::table_counts_rec& saved) {
                                   figure::restore_records(quadrilateral_facts.*Table, saved.*Count,
                                                           figure::table_counts.*Count, layer);
                                 },
                                 [] { (quadrilateral_facts.*Table).assign(1, {}); }});
}

using tables = quadrilateral_fact_tables;
using counts = figure::table_counts_rec;

const bool declared =
    parallelograms_table::declare() && register_class_table<&tables::rhombi, &counts::rhombi_count>("rhombi") &&
    register_class_table<&tables::rectangles, &counts::rectangles_count>("rectangles") &&
    register_class_table<&tables::squares, &counts::squares_count>("squares") &&
    register_class_table<&tables::trapezoids, &counts::trapezoids_count>("trapezoids");

}  // namespace

int class_record_of(const std::vector<quadrilateral_class_rec>& table, int count, int quadrilateral) {
  for (int r = 1; r <= count; ++r)
    if (table[r].layers[figure::live_layer].quadrilateral == quadrilateral) return r;
  return 0;
}

}  // namespace facts
