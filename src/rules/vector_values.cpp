#include "rules/vector_values.h"

namespace rules {

std::vector<fact_rec<vector_value_layer_rec>> vector_values(1);

namespace {
const bool declared = vector_values_table::declare();
}  // namespace

}  // namespace rules
