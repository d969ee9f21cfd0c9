// The store of vector values: one record per line vector with the value's
// square, reported as a vector value, and the values it refuses; a new
// value passes on along a path of two vectors to the third side.
#include "rules/vector_values.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/lines/line_vectors.h"
#include "facts/reasons/reasons.h"
#include "combine/line_merges.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class VectorValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    a = placed("A", 100, 100);
    b = placed("B", 300, 100);
    int pa = 0, pb = 0;
    const int line = figure::line_of_two_points(a, b, pa, pb);
    figure::line_at(line).arrow = 1;
  }
  void TearDown() override { platform::reset_platform(); }
  static facts::reason_rec given() {
    facts::reason_rec reason;
    reason.head.depth = 1;
    return reason;
  }
  int a = 0, b = 0;
};

TEST_F(VectorValuesTest, AVectorValueIsKeptWithItsSquareAndReportedAsAVectorValue) {
  const facts::store_result stored = rules::add_vector_value({a, b, "3"}, given(), facts::budget_store_only);
  EXPECT_EQ(stored.result, facts::result_stored);
  EXPECT_EQ(stored.kind, facts::kind_vector_values);
  ASSERT_EQ(figure::table_counts.vector_values_count, 1);
  const auto& record = rules::vector_values_table::live(1);
  EXPECT_EQ(record.value, "3");
  EXPECT_EQ(record.squared_value, "9");
  EXPECT_EQ(facts::line_vectors[record.vector].layers[0].points, (std::array{a, b}));
  const std::string status = platform::status_text(1);
  EXPECT_EQ(status.substr(status.size() - 4), "AB=3");

  // The vector the other way round is the same record, its value negated.
  const facts::store_result again = rules::add_vector_value({b, a, "-3"}, given(), facts::budget_store_only);
  EXPECT_EQ(again.result, facts::result_nothing);
  EXPECT_EQ(figure::table_counts.vector_values_count, 1);
}

TEST_F(VectorValuesTest, TwoValuesOfOneSquareMakeTheirSegmentsEqual) {
  const int c = placed("C", 100, 300), d = placed("D", 300, 300);
  int pc = 0, pd = 0;
  figure::line_at(figure::line_of_two_points(c, d, pc, pd)).arrow = 1;
  rules::add_vector_value({a, b, "3"}, given(), facts::budget_store_only);
  const int equalities = figure::table_counts.equal_segments_count;
  rules::add_vector_value({d, c, "3"}, given(), facts::budget_store_only);
  ASSERT_EQ(figure::table_counts.equal_segments_count, equalities + 1);
  facts::reason_rec stored;
  facts::fact_reason(facts::kind_equal_segments, equalities + 1, stored, false, facts::reason_access::read);
  ASSERT_EQ(stored.head.premise_count, 2);
  EXPECT_EQ(stored.head.premises[0].kind, facts::kind_vector_values);
}

// A (100,100), B (300,100), C (300,300): AB + BC = AC, on lines the figure
// holds; no line is made for a vector that none holds.
TEST_F(VectorValuesTest, TwoVectorsOnAPathGiveTheThirdSide) {
  const int c = placed("C", 300, 300), d = placed("D", 500, 400);
  int p = 0, q = 0;
  figure::line_at(figure::line_of_two_points(b, c, p, q)).arrow = 1;
  figure::line_at(figure::line_of_two_points(a, c, p, q)).arrow = 1;
  rules::add_vector_value({a, b, "u"}, given(), facts::budget_store_only);
  rules::add_vector_value({c, b, "v"}, given(), facts::budget_store_only);
  std::string value;
  const int record = rules::known_vector_value(a, c, value);
  ASSERT_GT(record, 0);
  EXPECT_EQ(value, "u-v");
  EXPECT_EQ(rules::known_vector_value(c, a, value), record);
  EXPECT_EQ(value, "-u+v");
  facts::reason_rec stored;
  facts::fact_reason(facts::kind_vector_values, record, stored, false, facts::reason_access::read);
  ASSERT_EQ(stored.head.premise_count, 2);
  EXPECT_EQ(stored.head.premises[0].kind, facts::kind_vector_values);
  EXPECT_EQ(stored.head.premises[1].kind, facts::kind_vector_values);

  figure::line_at(figure::line_of_two_points(b, d, p, q)).arrow = 1;
  const int lines = figure::table_counts.lines_count;
  rules::add_vector_value({b, d, "w"}, given(), facts::budget_store_only);
  EXPECT_EQ(figure::table_counts.vector_values_count, 4);
  EXPECT_EQ(figure::table_counts.lines_count, lines) << "no line made for AD or CD";
  EXPECT_FALSE(rules::vector_value_known(a, d));
}

TEST_F(VectorValuesTest, OnePointTwiceAnUndefinedValueAndADeepReasonAreRefused) {
  // A premise of depth 30 makes the reason 31 deep.
  rules::add_vector_value({a, b, "2"}, given(), facts::budget_store_only);
  rules::vector_values_table::live(1).head.depth = 30;
  facts::reason_rec on_deep;
  facts::add_premise(facts::kind_vector_values, 1, 0, 0, on_deep.head);
  const int c = placed("C", 500, 100);
  figure::line_at(1).points_on.append(c);
  figure::point_at(c).lines_through.append(1);
  struct case_rec {
    const char* what;
    rules::vector_value_operands operands;
    facts::reason_rec reason;
  };
  for (const case_rec& k : {case_rec{"one point", {a, a, "3"}, given()}, case_rec{"undefined", {a, c, "F"}, given()},
                            case_rec{"empty", {a, c, ""}, given()}, case_rec{"too deep", {a, c, "3"}, on_deep}}) {
    EXPECT_EQ(rules::add_vector_value(k.operands, k.reason, facts::budget_store_only).result, facts::result_nothing)
        << k.what;
  }
  EXPECT_EQ(figure::table_counts.vector_values_count, 1);
}

// A (100,100), B (300,100), C (500,100) on lines AB and CB, merged into
// one under the vector method. The vectors AB and BC were made on the old
// lines; two values of one length make B the midpoint of AC on the merged
// line, not equal segments on lines that are gone.
TEST_F(VectorValuesTest, EqualVectorsOnLinesMergedIntoOneFindTheMergedLine) {
  struct method_kept {
    std::uint8_t method = figure::settings.proof_method;
    ~method_kept() { figure::settings.proof_method = method; }
  } kept;
  figure::settings.proof_method = figure::proof_method_vector;
  const int c = placed("C", 500, 100);
  int p = 0, q = 0;
  const int ab = figure::line_of_two_points(a, b, p, q);
  const int cb = figure::line_of_two_points(c, b, p, q);
  figure::line_at(cb).arrow = -1;
  int sign = 0;
  ASSERT_GT(facts::find_or_add_line_vector(a, b, sign), 0);
  ASSERT_GT(facts::find_or_add_line_vector(b, c, sign), 0);
  combine::merge_lines(ab, cb, 0, given(), 0, facts::budget_store_only);
  ASSERT_EQ(figure::line_at(ab).merged, figure::merged_line_mark);
  const int merged = figure::line_at(ab).own_index;

  rules::add_vector_value({a, b, "u"}, given(), facts::budget_store_only);
  rules::add_vector_value({b, c, "u"}, given(), facts::budget_store_only);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  ASSERT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(facts::midpoints_table::live(1).ends, (std::array{a, b, c}));
  EXPECT_EQ(facts::midpoints_table::live(1).line, merged);
}

}  // namespace
