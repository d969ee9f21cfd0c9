// The steps of the angle-relation store and its normal form that the rules
// and the combiner take. The store sits below both and never names them;
// each layer fills its table when the program starts.
#pragma once

#include "facts/data/angle_relation_tables.h"
#include "facts/data/reason_records.h"

namespace facts {

struct angle_relation_rule_steps {
  // Two relations over the same angles that differ: `stored` (record
  // `record`) and `relation`, never stored itself, give a third without the
  // angle they share, stored on `premises`. A result byte.
  int (*eliminate_common_angle)(int record, const angle_relation_layer_rec& stored,
                                const angle_relation_layer_rec& relation, const reason_head_rec& premises) = nullptr;
};

struct angle_relation_combination_steps {
  // A relation left from eliminating a common angle, never stored itself,
  // combined at once with the stored relations it shares an item with. The
  // last result, 0 when no pair was formed.
  int (*combine_unstored_relation)(const angle_relation_layer_rec& relation, const reason_head_rec& head) = nullptr;
};

inline constinit angle_relation_rule_steps angle_relation_rules{};
inline constinit angle_relation_combination_steps angle_relation_combinations{};

}  // namespace facts
