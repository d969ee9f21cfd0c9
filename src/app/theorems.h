// Building the theorem table and the textbook's table of contents at
// start-up, from the theorem list and the string table.
#pragma once

#include "resources/theorem_selection.h"

namespace app {

// Builds the textbook contents, sets the progress to every section, then
// builds the theorem table from the string table with its default selection.
void build_theorem_tables();

}  // namespace app
