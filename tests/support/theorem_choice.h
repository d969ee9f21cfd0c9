// Selects theorems for the length of one test and puts the table's choice
// back afterwards, so that tests run in any order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "resources/theorem_selection.h"

namespace test_support {

class theorem_choice {
 public:
  // Each pair: a rule number and whether it is selected.
  theorem_choice(std::initializer_list<std::pair<int, bool>> choices) {
    for (const auto& [rule, on] : choices) choose(rule, on);
  }
  // Each of `rules` selected when `on`, else not.
  theorem_choice(const std::vector<int>& rules, bool on) {
    for (const int rule : rules) choose(rule, on);
  }
  ~theorem_choice() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) resources::rule(it->first).selected = it->second;
  }
  theorem_choice(const theorem_choice&) = delete;
  theorem_choice& operator=(const theorem_choice&) = delete;

 private:
  void choose(int rule, bool on) {
    saved_.emplace_back(rule, resources::rule(rule).selected);
    resources::rule(rule).selected = on ? 1 : 0;
  }
  std::vector<std::pair<int, std::uint8_t>> saved_;
};

}  // namespace test_support
