// The steps the prover takes from the application shell, filled in when
// the program starts.
#include "app/data/shell_state.h"
#include "app/info_base.h"
#include "prover/shell_steps.h"

namespace app {

namespace {

bool fill_prover_steps() {
  prover::shell_steps.info_rows = []() -> std::vector<statement::display_row_rec>& {
    return info_state.info_display_rows;
  };
  prover::shell_steps.note_results_unsaved = [] { shell.results_unsaved = 1; };
  return true;
}

const bool filled = fill_prover_steps();

}  // namespace

}  // namespace app
