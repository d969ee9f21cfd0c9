// The sort columns of a table whose records hold nine layers, kept in
// arrays of their own: filing a record shifts a run of adjacent numbers
// rather than one entry in each of many records a kilobyte apart, and a
// bisection reads one array. Each saved level keeps its own copy, saved and
// restored with the records.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "figure/data/layers.h"

namespace facts {

template <int Orders>
struct sort_columns_rec {
  std::array<std::vector<int>, Orders> live;
  std::array<std::array<std::vector<int>, Orders>, figure::layer_count> saved;

  // The record position `position` of column `order` names; positions up
  // to the count last fitted are held.
  int& at(int position, int order) { return live[order][position]; }

  // Room for positions 1..count; new positions hold 0.
  void fit(int count) {
    for (auto& column : live)
      if (static_cast<int>(column.size()) <= count) column.resize(std::max<std::size_t>(count + 1, column.size() * 2));
  }

  // Positions 1..count into `layer`.
  void save(int count, int layer) {
    fit(count);
    for (int order = 0; order < Orders; ++order)
      saved[layer][order].assign(live[order].begin(), live[order].begin() + count + 1);
  }

  // Positions 1..saved_count back from `layer` (0 where the layer holds
  // none); positions saved_count + 1..count emptied.
  void restore(int layer, int saved_count, int count) {
    fit(std::max(saved_count, count));
    for (int order = 0; order < Orders; ++order) {
      const auto& copy = saved[layer][order];
      auto& column = live[order];
      const int kept = std::min(saved_count + 1, static_cast<int>(copy.size()));
      std::copy(copy.begin(), copy.begin() + kept, column.begin());
      std::fill(column.begin() + kept, column.begin() + std::max(count, saved_count) + 1, 0);
    }
  }
};

}  // namespace facts
