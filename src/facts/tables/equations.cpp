/*
 * Defines the equations table with entry 0 unused, and declares it.
 */
#include "facts/data/equations.h"

namespace facts {

std::vector<fact_rec<equation_layer_rec>> equations(1);

namespace {
const bool declared = equations_table::declare();
}  // namespace

}  // namespace facts
