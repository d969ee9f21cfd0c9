/*
 * Defines the common angle and common side tables and declares both.
 */
#include "facts/tables/common_parts.h"

namespace facts {

common_part_tables common_parts;

namespace {
const bool declared = common_angles_table::declare() && common_sides_table::declare();
}  // namespace

}  // namespace facts
