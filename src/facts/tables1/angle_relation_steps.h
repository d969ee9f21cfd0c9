// The step of the angle-relation store that the combiner takes. The store
// sits below the combiner and never names it; the combiner fills the table
// when the program starts.
#pragma once

#include "facts/data/angle_relation_tables.h"
#include "facts/data/reason_records.h"

namespace facts {

struct angle_relation_combination_steps {
  // A relation left from eliminating a common angle, never stored itself,
  // combined at once with the stored relations it shares an item with. The
  // last result, 0 when no pair was formed.
  int (*combine_unstored_relation)(const angle_relation_layer_rec& relation, const reason_head_rec& head) = nullptr;
};

inline constinit angle_relation_combination_steps angle_relation_combinations{};

}  // namespace facts
