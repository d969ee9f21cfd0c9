/*
 * Holds the auxiliary elements and makes them a fact kind, so proofs can cite and number them. One
 * registration saves and restores the records by level, resets the whole store on clear, and
 * rewrites the records' point, line and circle numbers after a deletion. The kind record hands the
 * fact machinery each record's count, unindexed count, live-layer sort slots, status, reason head
 * and tail, plus a hook that grows the vector. Both are set up by static initialisers at start-up.
 */
#include "facts/data/auxiliary_element_table.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "facts/data/fact_tables.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"

namespace facts {

auxiliary_element_tables auxiliary_element_data;

namespace {

const bool registered = figure::register_table(
    {"auxiliary_elements",
     [](int l) {
       // Copies the records up to the live count into level l.
       figure::save_records(auxiliary_element_data.auxiliary_elements, figure::table_counts.auxiliary_elements_count,
                            l);
     },
     [](int l, const figure::table_counts_rec& saved) {
       // The level's count comes from the table counts saved with it, and the live count is handed
       // over to be reset.
       figure::restore_records(auxiliary_element_data.auxiliary_elements, saved.auxiliary_elements_count,
                               figure::table_counts.auxiliary_elements_count, l);
     },
     [] { auxiliary_element_data = {}; },
     [](const figure::deleted_element& gone) {
       // Points and lines are walked as whole lists, circles one number at a time, so every
       // reference follows the renumbering. A deleted one becomes whatever the walk gives it.
       follow_deletion_in_place(auxiliary_element_data.auxiliary_elements,
                                figure::table_counts.auxiliary_elements_count, kind_auxiliary_elements, gone,
                                [](auxiliary_element_layer_rec& element, record_walk& walk) {
                                  walk.points(element.element_points);
                                  walk.lines(element.element_lines);
                                  for (int& circle : element.element_circles) walk.circle(circle);
                                });
     }});

// Shared by every accessor of the kind record below. It indexes the vector directly.
auxiliary_element_rec& element(int record) { return auxiliary_element_data.auxiliary_elements[record]; }

// The elements are cited as facts of their own kind: the proof reads and
// numbers them like any fact. They are kept in the order they were added
// and never looked up by key.
const fact_kind_rec element_kind{
    kind_auxiliary_elements,
    {"auxiliary_elements", 0, 0u, []() -> int& { return figure::table_counts.auxiliary_elements_count; },
     []() -> int& { return figure::unindexed_counts.auxiliary_elements_count; },
     [](int record, int order) -> int& { return element(record).layers[figure::live_layer].reason.sort_slots[order]; },
     [](int record) -> int& { return element(record).tail.status; }, nullptr, nullptr, nullptr},
    [](int record) -> reason_head_rec& { return element(record).layers[figure::live_layer].reason; },
    [](int record) -> fact_tail_rec& { return element(record).tail; },
    [](int last) {
      auto& records = auxiliary_element_data.auxiliary_elements;
      // Asks for exactly last + 1 entries with no spare margin, unlike the tables that grow ten at
      // a time.
      figure::make_room(records, last + 1, last + 1);
    },
};

// declare_fact_kind returns what was declared under this code before, so the flag is true only
// when no other table held the code.
const bool declared = declare_fact_kind(kind_auxiliary_elements, &element_kind) == nullptr;

}  // namespace

}  // namespace facts
