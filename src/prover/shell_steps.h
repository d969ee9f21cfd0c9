// A fact's text goes to the problem window or to the information window,
// and a changed row of the results makes them unsaved. Both windows belong
// to the application shell above the prover: the prover reaches them
// through this table, which the shell fills when the program starts.
#pragma once

#include <vector>

#include "statement/sentences.h"

namespace prover {

struct shell_steps_rec {
  // The information window's rows: app::info_state.info_display_rows.
  std::vector<statement::display_row_rec>& (*info_rows)() = nullptr;
  // A row of the results changed: app::shell.results_unsaved becomes 1.
  void (*note_results_unsaved)() = nullptr;
};

inline constinit shell_steps_rec shell_steps{};

}  // namespace prover
