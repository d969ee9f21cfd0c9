// The steps the stores take from the prover, filled in when the program
// starts.
#include "facts/stores/new_fact_report_steps.h"
#include "prover/goal_check.h"

namespace prover {

namespace {

bool fill_store_steps() {
  facts::new_fact_report_steps.check_conclusions = check_conclusions;
  return true;
}

const bool filled = fill_store_steps();

}  // namespace

}  // namespace prover
