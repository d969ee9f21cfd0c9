/*
 * Defines the segment fact tables and declares each of them in turn at static initialization. The
 * double segment sums table is registered directly, with its own save, restore, reset and deletion
 * handling. The && chain stops at the first declaration or registration that returns false, so no
 * later table is set up after that.
 */
#include "facts/data/segment_fact_tables.h"

namespace facts {

segment_fact_tables segment_facts;

namespace {

const bool declared =
    midpoints_table::declare() && equal_segments_table::declare() && segment_lengths_table::declare() &&
    segment_ratios_table::declare() && proportional_segments_table::declare() && segment_sums_table::declare() &&
    segment_relations_table::declare() && perpendicular_bisectors_table::declare() &&
    figure::register_table({"double_segment_sums",
                            [](int layer) {
                              figure::save_records(segment_facts.double_segment_sums,
                                                   figure::table_counts.double_segment_sums_count, layer);
                            },
                            [](int layer, const figure::table_counts_rec& saved) {
                              figure::restore_records(segment_facts.double_segment_sums,
                                                      saved.double_segment_sums_count,
                                                      figure::table_counts.double_segment_sums_count, layer);
                            },
                            [] { segment_facts.double_segment_sums.assign(1, {}); },
                            [](const figure::deleted_element& gone) {
                              // Deleted elements are handled in place under
                              // kind_double_segment_sums. The walk is given each layer's points
                              // and nothing else, so only points can make a record go.
                              follow_deletion_in_place(
                                  segment_facts.double_segment_sums, figure::table_counts.double_segment_sums_count,
                                  kind_double_segment_sums, gone,
                                  [](auto& layer, record_walk& walk) { walk.points(layer.points); });
                            }}) &&
    tangents_table::declare();

}  // namespace

}  // namespace facts
