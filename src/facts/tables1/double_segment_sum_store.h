// The facts AB + CD = 2·EF (kind 83). Nothing derives them, so the table
// stays empty; the prover's main loop still walks its kinds in a fixed
// order and asks each stored record for its consequences.
#pragma once

namespace facts {

// The consequences of record `fact_number`: none but that its status is
// finished (255). Gives 0.
int add_double_segment_sum(int fact_number, int budget);

}  // namespace facts
