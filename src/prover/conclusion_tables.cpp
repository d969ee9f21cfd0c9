/*
 * Defines the prover's conclusion tables and registers a callback that sets them back to defaults.
 */
#include "prover/conclusion_tables.h"

#include "figure/registry.h"

namespace prover {

conclusion_tables_rec conclusion_tables;

namespace {
const bool registered = figure::register_table(
    {"conclusion_tables", nullptr, nullptr, [] { conclusion_tables = conclusion_tables_rec{}; }});
}  // namespace

}  // namespace prover
