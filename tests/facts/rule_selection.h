// Only the listed theorems are selected while the object lives; the table
// as it was afterwards.
#pragma once

#include <vector>

#include "app/theorems.h"

namespace facts::testing {

class only_rules {
 public:
  explicit only_rules(const std::vector<int>& chosen) : saved_(app::theorems.rules) {
    for (auto& r : app::theorems.rules) r.selected = 0;
    for (int r : chosen) app::rule(r).selected = 1;
  }
  ~only_rules() { app::theorems.rules = saved_; }
  only_rules(const only_rules&) = delete;
  only_rules& operator=(const only_rules&) = delete;

 private:
  decltype(app::theorems.rules) saved_;
};

}  // namespace facts::testing
