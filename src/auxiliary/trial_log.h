// What the auxiliary search tried: one row per call of a construction
// routine, in call order, for tests and the benchmark. Writing it changes
// nothing else; a search empties it when it starts, and so does a new
// problem.
#pragma once

#include <string>
#include <vector>

namespace auxiliary {

struct trial_rec {
  std::string routine;
  std::vector<int> arguments;
  int result = 0;
  int level = 0;  // `aid_level` once the routine returned
};

extern std::vector<trial_rec> trial_log;

// Appends the row and gives `result` back, so that a routine can end with
// `return log_trial(...)`.
int log_trial(const char* routine, std::vector<int> arguments, int result);

}  // namespace auxiliary
