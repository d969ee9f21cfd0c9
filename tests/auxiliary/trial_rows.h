// The rows of the trial log that one construction routine wrote, by their
// arguments, in call order.
#pragma once

#include <string>
#include <vector>

#include "auxiliary/trial_log.h"

namespace test_support {

inline std::vector<std::vector<int>> trials_of(const std::string& routine) {
  std::vector<std::vector<int>> found;
  for (const auto& row : auxiliary::trial_log)
    if (row.routine == routine) found.push_back(row.arguments);
  return found;
}

}  // namespace test_support
