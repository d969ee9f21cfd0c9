/*
 * Holds the one construction state and registers a reset that puts it back to its default values.
 */
#include "construct/data/counts.h"

#include "figure/data/registry.h"

namespace construct {

construct_tables construct_data;

namespace {
const bool registered =
    figure::register_table({"construct_data", nullptr, nullptr, [] { construct_data = construct_tables{}; }});
}  // namespace

}  // namespace construct
