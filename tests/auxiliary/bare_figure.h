// A fixture for single constructions on a figure of placed points, with no
// problem stated: the board of 500 by 400 pixels, empty tables, an empty
// trial log, and the prover's state as at start-up.
#pragma once

#include <gtest/gtest.h>

#include "auxiliary/trial_log.h"
#include "figure/data/registry.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "prover/data/prover_state.h"

namespace test_support {

class BareFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    platform::resize_canvas(figure::board(), 500, 400);
    figure::reset_for_new_problem();
    prover::state = {};
    auxiliary::trial_log.clear();
  }
  void TearDown() override {
    figure::reset_for_new_problem();
    prover::state = {};
    platform::reset_platform();
  }
};

}  // namespace test_support
