#include "auxiliary/trial_log.h"

#include <utility>

#include "facts/data/aid_state.h"
#include "figure/data/registry.h"

namespace auxiliary {

std::vector<trial_rec> trial_log;

namespace {

// The rows belong to the search of one problem: whatever reads them while
// the next problem is solved (a watcher of the run, the benchmark) must not
// see the last problem's trials. They name elements by their numbers at
// the search, which a deletion gives to others, so a deletion drops them.
const bool registered = figure::register_table(
    {"trial_log", nullptr, nullptr, [] { trial_log.clear(); }, [](const figure::deleted_element&) { trial_log.clear(); }});

}  // namespace

int log_trial(const char* routine, std::vector<int> arguments, int result) {
  trial_log.push_back({routine, std::move(arguments), result, facts::aid_state.aid_level});
  return result;
}

}  // namespace auxiliary
