/*
 * Holds the global triangle-pair tables and hooks each one into the figure registry: per-layer
 * save and restore, a reset that leaves one empty slot at index 0, and pruning when an element of
 * the figure is deleted. The two correspondence tables are also declared as fact kinds, so a fact
 * citing a pair record can reach its reason, status and depth. All of it runs during static
 * initialization through one constant joined by &&, so a step that fails skips every later one.
 */
#include "rules/triangle_pair_records.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "figure/data/registry.h"
#include "figure/data/table_growth.h"

namespace rules {

// Slot 0 of each vector is never used; records run from 1 up to their count in
// figure::table_counts.
triangle_pair_record_tables triangle_pair_records;

namespace {

// Hands every element a view names to the walk (its three vertices, its triangle and its three
// vertex angles), so a deletion can renumber them or mark the view gone.
void name_view(facts::triangle_view_rec& view, facts::record_walk& walk) {
  walk.points(view.vertices);
  walk.part(figure::part_kind::triangle, view.triangle);
  walk.parts(figure::part_kind::angle, view.vertex_angles);
}

void name_views(std::array<facts::triangle_view_rec, 2>& views, facts::record_walk& walk) {
  for (auto& view : views) name_view(view, walk);
}

// A pair record that names a deleted point goes, and the facts citing it
// with it; the others follow the renumbering.
template <std::vector<triangle_correspondence_rec> triangle_pair_record_tables::*Table, int Kind,
          int figure::table_counts_rec::*Count>
figure::registered_table correspondences(const char* name) {
  // The four entries are the save, restore, reset and deletion hooks; saving and restoring also
  // carry the table's count for the layer.
  return {name,
          [](int layer) { figure::save_records(triangle_pair_records.*Table, figure::table_counts.*Count, layer); },
          [](int layer, const figure::table_counts_rec& saved) {
            // The count held in the saved table counts is the one restored, so the record count
            // matches the records brought back.
            figure::restore_records(triangle_pair_records.*Table, saved.*Count, figure::table_counts.*Count, layer);
          },
          [] { (triangle_pair_records.*Table).assign(1, {}); },
          [](const figure::deleted_element& gone) {
            // Kind is passed so the facts that cite a dropped record can be found by their premise
            // kind.
            facts::follow_deletion_in_place(
                triangle_pair_records.*Table, figure::table_counts.*Count, Kind, gone,
                [](triangle_correspondence_layer_rec& r, facts::record_walk& walk) {
                  name_views(r.views, walk);
                  // The auxiliary point is walked as well, so deleting or renumbering it reaches
                  // the record.
                  walk.point(r.construction_point);
                });
          }};
}

// A candidate that names a deleted point leaves its list; the later ones
// close up.
template <std::vector<candidate_pair_rec> triangle_pair_record_tables::*Table, int figure::table_counts_rec::*Count>
figure::registered_table candidates(const char* name) {
  return {name,
          [](int layer) { figure::save_records(triangle_pair_records.*Table, figure::table_counts.*Count, layer); },
          [](int layer, const figure::table_counts_rec& saved) {
            figure::restore_records(triangle_pair_records.*Table, saved.*Count, figure::table_counts.*Count, layer);
          },
          [] { (triangle_pair_records.*Table).assign(1, {}); },
          [](const figure::deleted_element& gone) {
            // Compacts the list in place. For example, with count 4 and entry 2 naming the deleted
            // element, entries 1, 3 and 4 become 1, 2 and 3, slot 4 is cleared and count becomes
            // 3.
            auto& list = triangle_pair_records.*Table;
            int& count = figure::table_counts.*Count;
            int kept = 0;
            for (int e = 1; e <= count; ++e) {
              // A fresh walk for each entry, so goes() reflects only this candidate's views.
              facts::record_walk walk(gone);
              name_views(list[e].layers[figure::live_layer], walk);
              if (walk.goes()) continue;
              // Only the live layer moves; the saved layers of each slot stay where they were.
              list[++kept].layers[figure::live_layer] = list[e].layers[figure::live_layer];
            }
            // Clears the slots past the new count so no stale candidate stays beyond it.
            for (int e = kept + 1; e <= count; ++e) list[e].layers[figure::live_layer] = {};
            count = kept;
          }};
}

// The pair records are cited as facts of their kinds, so that a fact
// derived from one finds its reason and depth; they keep no sort order.
template <std::vector<triangle_correspondence_rec> triangle_pair_record_tables::*Table, int Kind,
          int figure::table_counts_rec::*Count>
const facts::fact_kind_rec pair_kind{
    Kind,
    {Kind == facts::kind_congruence_correspondences ? "congruence_correspondences" : "similarity_correspondences", 0,
     0u, []() -> int& { return figure::table_counts.*Count; }, []() -> int& { return figure::unindexed_counts.*Count; },
     [](int record, int order) -> int& {
       return (triangle_pair_records.*Table)[record].layers[figure::live_layer].reason.sort_slots[order];
     },
     [](int record) -> int& { return (triangle_pair_records.*Table)[record].tail.status; }, nullptr, nullptr, nullptr},
    [](int record) -> facts::reason_head_rec& {
      // The reason a citing fact reaches is the one in the live layer; its depth is at least 2, as
      // set when the record is added.
      return (triangle_pair_records.*Table)[record].layers[figure::live_layer].reason;
    },
    [](int record) -> facts::fact_tail_rec& { return (triangle_pair_records.*Table)[record].tail; },
    [](int last) { figure::make_room(triangle_pair_records.*Table, last + 1, last + 1); },
};

using tables = triangle_pair_record_tables;
using counts = figure::table_counts_rec;

// Registers the five tables, then declares both correspondence kinds; declare_fact_kind must
// return nullptr for the chain to go on.
const bool registered =
    figure::register_table(correspondences<&tables::congruence_correspondences, facts::kind_congruence_correspondences,
                                           &counts::congruence_correspondences_count>("congruence_correspondences")) &&
    figure::register_table(correspondences<&tables::similarity_correspondences, facts::kind_similarity_correspondences,
                                           &counts::similarity_correspondences_count>("similarity_correspondences")) &&
    figure::register_table(candidates<&tables::candidate_list1, &counts::candidate_list1_count>("candidate_list1")) &&
    figure::register_table(candidates<&tables::candidate_list2, &counts::candidate_list2_count>("candidate_list2")) &&
    figure::register_table(candidates<&tables::candidate_list3, &counts::candidate_list3_count>("candidate_list3")) &&
    facts::declare_fact_kind(facts::kind_congruence_correspondences,
                             &pair_kind<&tables::congruence_correspondences, facts::kind_congruence_correspondences,
                                        &counts::congruence_correspondences_count>) == nullptr &&
    facts::declare_fact_kind(facts::kind_similarity_correspondences,
                             &pair_kind<&tables::similarity_correspondences, facts::kind_similarity_correspondences,
                                        &counts::similarity_correspondences_count>) == nullptr;

}  // namespace

}  // namespace rules
