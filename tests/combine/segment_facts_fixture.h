// Segment facts filed through their stores without consequences, for the
// segment combiners to be run on one at a time, and what those stored,
// read back by the segments they name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "merge_fixture.h"
#include "support/fact_audit.h"

namespace combine::testing {

class SegmentFactsTest : public MergeTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(tables_sound());
    EXPECT_TRUE(test_support::stored_facts_hold());
  }

  static int length(int a, int b, const std::string& v) {
    return facts::add_segment_length({a, b, v}, {}, facts::budget_store_only).record;
  }
  static int equal(int a, int b, int c, int d) {
    return facts::add_equal_segments({a, b, c, d}, {}, facts::budget_store_only).record;
  }
  static int ratio(int a, int b, int c, int d, const std::string& v) {
    return facts::add_segment_ratio({a, b, c, d, v}, {}, facts::budget_store_only).record;
  }
  static int midpoint(int a, int m, int b) {
    return facts::add_midpoint({a, m, b}, {}, facts::budget_store_only).record;
  }

  // The stored length of PQ ("" when none) and its record.
  static std::string length_value(int p, int q, int* record = nullptr) {
    std::string value;
    const int found = facts::known_segment_length(p, q, value);
    if (record) *record = found;
    return value;
  }
  static bool same_segment(int a, int b, int c, int d) { return std::minmax(a, b) == std::minmax(c, d); }
  // The ratio AB : CD as the stored facts give it ("" when they do not),
  // and the ratio record that gives it (0 when another kind does).
  static std::string ratio_value(int a, int b, int c, int d, int* record = nullptr) {
    facts::ratio_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec scratch;
    std::string value;
    const bool known = facts::judge_segment_ratio(a, b, c, d, 0, 0, 0, 0, 0, 0, value, out, scratch);
    if (record) *record = known && out.kind == facts::kind_segment_ratios ? out.fact_number : 0;
    return known ? value : "";
  }
  // The record of the stored equality AB = CD, 0 when none.
  static int equality(int a, int b, int c, int d) {
    for (int r = 1; r <= facts::equal_segments_table::kind.index.count(); ++r) {
      const auto& p = facts::equal_segments_table::live(r).points;
      if ((same_segment(p[0], p[1], a, b) && same_segment(p[2], p[3], c, d)) ||
          (same_segment(p[0], p[1], c, d) && same_segment(p[2], p[3], a, b)))
        return r;
    }
    return 0;
  }
  static facts::reason_head_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
    return reason.head;
  }
  static int status(int kind, int record) { return facts::declared_fact_kind(kind)->tail(record).status; }

};

}  // namespace combine::testing
