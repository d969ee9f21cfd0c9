/*
 * Holds the program-wide solving state, registered so that a table reset puts back its defaults.
 */
#include "statement/solving.h"

#include "figure/data/registry.h"

namespace statement {

solving_rec solving;

namespace {
const bool registered =
    figure::register_table({"solving", nullptr, nullptr, [] { solving = solving_rec{}; }, figure::holds_no_elements});
}  // namespace

}  // namespace statement
