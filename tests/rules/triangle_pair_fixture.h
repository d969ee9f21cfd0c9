// A figure for the triangle-pair rules: the prover in a given phase, lines
// drawn through pairs of points, and angles read by their points.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "facts/data/prover_state.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/lines.h"
#include "platform/platform.h"

namespace rules::testing {

template <int Phase>
class TrianglePairFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    facts::state.prover_phase = Phase;
  }
  void TearDown() override {
    facts::state.prover_phase = 0;
    platform::reset_platform();
  }
  static void lines(std::initializer_list<std::pair<int, int>> pairs) {
    for (const auto& [p, q] : pairs) {
      int p1 = 0, p2 = 0;
      figure::line_of_two_points(p, q, p1, p2);
    }
  }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
};

}  // namespace rules::testing
