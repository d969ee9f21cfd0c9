// Problems stated as a pupil types them and solved as Solve solves them:
// each test starts from the program's start-up state.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "facts/data/reason_records.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/figure.h"
#include "figure/points.h"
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
  // Every proof row with the theorem it cites, for failure messages.
  static std::string rows_of(const app::solve_outcome& solved) {
    std::string all;
    for (const auto& row : solved.proof_rows) all += row.text + " | " + std::to_string(row.rule) + "\n";
    return all;
  }
  static int point_named(const std::string& name) {
    for (int p = 1; p <= 26; ++p)
      if (figure::valid_point(p) && figure::point_at(p).name == name) return p;
    return 0;
  }
  // The stored length of segment XY ("" when none) and its record.
  static std::string stored_length(const std::string& x, const std::string& y, int& record) {
    std::string value;
    record = facts::known_segment_length(point_named(x), point_named(y), value);
    return value;
  }
  static facts::reason_head_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
    return reason.head;
  }
  static std::string finished(int count) { return "推理完成，共推出" + std::to_string(count) + "条信息。"; }
};

}  // namespace test_support
