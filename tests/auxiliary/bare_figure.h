// A fixture for single constructions on a figure of placed points, with no
// problem stated: the board of 500 by 400 pixels, empty tables, an empty
// trial log, and the prover's state as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "auxiliary/trial_log.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "rules/triangle_pair_records.h"

namespace test_support {

class BareFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    platform::resize_canvas(figure::board(), 500, 400);
    figure::reset_for_new_problem();
    facts::state = {};
    auxiliary::trial_log.clear();
  }
  void TearDown() override {
    figure::reset_for_new_problem();
    facts::state = {};
    platform::reset_platform();
  }
  // Appends to a candidate list of the rules the pair of triangles with
  // these vertices (first side first); `count` is the list's count.
  static void add_candidate_pair(std::vector<rules::candidate_pair_rec>& list, int& count,
                                 const std::array<int, 3>& first, const std::array<int, 3>& second) {
    ++count;
    if (int(list.size()) <= count) list.resize(count + 1);
    auto& pair = list[count].layers[figure::live_layer];
    pair[0].vertices = first;
    pair[1].vertices = second;
  }
};

}  // namespace test_support
