#include "statement/data/construction_rows.h"

#include "figure/data/registry.h"

namespace statement {

construct_tables construct_data;

namespace {
// Rows and counts only: the statement keeps the rows right.
const bool registered = figure::register_table(
    {"construct_data", nullptr, nullptr, [] { construct_data = construct_tables{}; }, figure::holds_no_elements});
}  // namespace

}  // namespace statement
