// The step of the parallel-lines consequences that the rules take: the
// angles a transversal makes with two parallels. The store sits below the
// rules and never names them; the rules fill the table when the program
// starts.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

struct parallel_lines_rule_steps {
  // The angles the line through c (on a) and d (on b) makes with the
  // parallel lines a and b, on the head of `reason`. A result byte.
  int (*transversal_angles)(int a, int b, int c, int d, const reason_rec& reason, int budget) = nullptr;
};

inline constinit parallel_lines_rule_steps parallel_lines_rules{};

}  // namespace facts
