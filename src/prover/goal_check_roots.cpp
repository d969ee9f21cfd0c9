// The goal of an equation with two given roots, r1 and r2: answered by
// x² − (r1 + r2)·x + r1·r2 = 0 once both roots are numbers, typed so or
// known lengths of the segments typed.
#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/terms/quadratic_equations.h"
#include "prover/goal_check_support.h"

namespace prover::goal_tests {

int test_quadratic_equation(int goal, int, int) {
  const auto& g = goal_registry.conclusion_quadratic_roots[goal][goal_normal_layer];
  std::array<std::string, 2> roots;
  facts::reason_rec premises;
  for (int i = 0; i < 2; ++i) {
    const auto& s = g.segments[i];
    if (s[0] > 0) {
      const int record = known_length(s[0], s[1], roots[i]);
      if (record == 0) return 0;
      facts::add_premise(facts::kind_segment_lengths, record, 0, 0, premises.head);
    } else {
      roots[i] = g.values[i];
    }
    if (roots[i].empty() || unknown_value(roots[i]) || roots[i].find('F') != std::string::npos) return 0;
  }
  facts::quadratic_equation_layer_rec key;
  key.a = "1";
  key.b = arith::subtract("0", arith::add(roots[0], roots[1], arith::simplified), arith::simplified);
  key.c = arith::multiply(roots[0], roots[1], arith::simplified);
  key.root1 = roots[0];
  key.root2 = roots[1];
  int found = 0;
  if (facts::quadratic_equations_table::find(key, 0, found, facts::give_record) != 0)
    return record_fact_proof(goal, facts::kind_quadratic_equations, found);
  const int record = file_goal_fact<facts::quadratic_equations_table>(key, premises);
  return record > 0 ? record_fact_proof(goal, facts::kind_quadratic_equations, record) : 0;
}

}  // namespace prover::goal_tests
