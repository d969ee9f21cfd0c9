#include "auxiliary/trial_log.h"

#include <utility>

#include "facts/data/aid_state.h"

namespace auxiliary {

std::vector<trial_rec> trial_log;

int log_trial(const char* routine, std::vector<int> arguments, int result) {
  trial_log.push_back({routine, std::move(arguments), result, facts::aid_state.aid_level});
  return result;
}

}  // namespace auxiliary
