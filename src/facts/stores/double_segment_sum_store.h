// The facts AB + CD = 2·EF (kind 83). Nothing derives them, so the table
// stays empty; the prover's main loop still walks its kinds in a fixed
// order and expands each stored record.
#pragma once

#include "facts/stores/store_skeleton.h"

namespace facts {

// Expanding a record does nothing but finish its status (255); it gives 0.
const store_rec& double_segment_sum_store();

}  // namespace facts
