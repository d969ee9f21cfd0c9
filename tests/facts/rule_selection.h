// Only the listed theorems are selected while the object lives; the table
// as it was afterwards.
#pragma once

#include <vector>

#include "resources/theorem_selection.h"

namespace facts::testing {

class only_rules {
 public:
  explicit only_rules(const std::vector<int>& chosen) : saved_(resources::theorems.rules) {
    for (auto& r : resources::theorems.rules) r.selected = 0;
    for (int r : chosen) resources::rule(r).selected = 1;
  }
  ~only_rules() { resources::theorems.rules = saved_; }
  only_rules(const only_rules&) = delete;
  only_rules& operator=(const only_rules&) = delete;

 private:
  decltype(resources::theorems.rules) saved_;
};

}  // namespace facts::testing
