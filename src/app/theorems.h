// Building the theorem table and the textbook's table of contents at
// start-up, from the theorem list and the string table.
#pragma once

#include "resources/theorem_selection.h"

namespace app {

// Builds the textbook contents, sets the progress to every section, then
// builds the theorem table from the string table with its default selection.
void build_theorem_tables();

// The selection's former names here, while their callers move to the data
// beneath them.
using resources::all_sections_taught;
using resources::first_rule;
using resources::last_rule;
using resources::rule;
using resources::rule_rec;
using resources::rule_selected;
using resources::rules_count;
using resources::textbook_contents_count;
using resources::textbook_entries;
using resources::textbook_entry_rec;
using resources::theorem_tables;
using resources::theorems;
constexpr int approximate_computation_rule = resources::rule_approximate_computation;

}  // namespace app
