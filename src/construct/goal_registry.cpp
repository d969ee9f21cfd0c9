/*
 * Holds the goal registry, registered as a figure table whose reset callback empties it, and
 * answers whether goal i is filed, still open and of a given kind.
 */
#include "construct/data/goal_registry.h"

#include "construct/data/counts.h"
#include "figure/data/registry.h"

namespace construct {

goal_registry_rec goal_registry;

namespace {
const bool registered =
    figure::register_table({"goal_registry", nullptr, nullptr, [] { goal_registry = goal_registry_rec{}; }});
}  // namespace

bool open_goal(int i, int kind) {
  // The index must lie below both the filed count and the capacity; status row 0 set to zero means
  // open.
  if (i < 0 || i >= construct_data.conclusions_count || i >= goal_capacity) return false;
  return goal_registry.conclusion_kinds[i] == kind && goal_registry.conclusion_status[0][i] == 0;
}

}  // namespace construct
