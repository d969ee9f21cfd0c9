// Problems stated as a pupil types them and solved as Solve solves them:
// each test starts from the program's start-up state.
#pragma once

#include <gtest/gtest.h>

#include "app/headless.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "statement/templates.h"

namespace test_support {

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { platform::reset_platform(); }
  static void reset() {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
  }
  // The proof row of the fact that proves the first goal; null when none.
  static const app::proof_row* goal_row(const app::solve_outcome& solved) {
    for (const auto& row : solved.proof_rows)
      if (row.conclusion == 1) return &row;
    return nullptr;
  }
};

}  // namespace test_support
