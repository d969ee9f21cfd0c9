// The step the new-fact report takes from the prover: whether the
// problem's conclusions now hold. The report sits below the prover and
// never names it; the prover fills the table when the program starts.
#pragma once

namespace facts {

struct new_fact_report_steps_rec {
  // The goal check after fact (kind, record) is stored: 2 when every goal
  // now has its proving fact, else 0.
  int (*check_conclusions)(int kind, int record) = nullptr;
};

inline constinit new_fact_report_steps_rec new_fact_report_steps{};

}  // namespace facts
