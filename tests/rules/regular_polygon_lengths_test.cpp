// One known side or diagonal of a regular polygon gives all its sides and
// diagonals, exact and in canonical form.
#include "rules/regular_polygon_lengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgement_fixture.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "platform/platform.h"

namespace {

// The platform is reset both before the base setup and in teardown, so no status text or state
// crosses between tests. A test that calls `SetUp` again inside a loop starts from empty stores,
// with record numbers restarting at 1.
class RegularPolygonLengths : public facts::testing::JudgementTest {
 protected:
  void SetUp() override {
    platform::reset_platform();
    JudgementTest::SetUp();
  }
  void TearDown() override { platform::reset_platform(); }
  // A regular polygon of n vertices round (300, 300), stored.
  std::vector<int> polygon(int n, int first_name = 0) {
    std::vector<int> v;
    facts::regular_polygon_operands operands{n, {}};
    for (int k = 0; k < n; ++k) {
      // Vertex k sits at angle 2πk/n on a radius of 200, and `int()` truncates each coordinate.
      // For n = 3 and k = 1, cos gives 300 − 100 = 200 and sin gives 300 + 173 = 473, so B is
      // (200, 473).
      const double t = 2 * M_PI * k / n;
      v.push_back(point(std::string(1, char('A' + first_name + k)), 300 + int(200 * std::cos(t)),
                        300 + int(200 * std::sin(t))));
      operands.vertices[k] = v.back();
    }
    // The polygon is stored only, so its consequences are left to the rule under test. In a fresh
    // store it is regular polygon record 1.
    EXPECT_EQ(facts::add_regular_polygon(operands, {}, facts::budget_store_only).result, 1);
    return v;
  }
  // Stores the length only and returns its record number, which the derived lengths must cite as a
  // premise.
  static int known(int p, int q, const char* value) {
    const facts::store_result stored = facts::add_segment_length({p, q, value}, {}, facts::budget_store_only);
    EXPECT_EQ(stored.result, 1);
    return stored.record;
  }
  static std::string value_of(int p, int q) {
    std::string value;
    // A segment with no known length reads as "none", so a missing value fails with a readable
    // mismatch.
    return facts::known_segment_length(p, q, value) > 0 ? value : "none";
  }
  // The chords V(k)V(k+step) of the polygon `v` all have `value`.
  static void expect_chords(const std::vector<int>& v, int step, const std::string& value, const char* what) {
    const int n = static_cast<int>(v.size());
    // For a square or hexagon, the chords of step n/2 are diameters, and chord k equals chord k +
    // n/2. Only n/2 of them are checked. For n = 6 and step 3 that is k = 0, 1, 2, giving AD, BE
    // and CF.
    const int count = (n == 4 || n == 6) && step == n / 2 ? n / 2 : n;
    for (int k = 0; k < count; ++k) EXPECT_EQ(value_of(v[k], v[(k + step) % n]), value) << what << " k=" << k;
  }
};

TEST_F(RegularPolygonLengths, OneChordGivesEverySideAndDiagonal) {
  struct case_rec {
    int n, step;
    const char* value;
    std::vector<std::pair<int, const char*>> chords;  // step, value of every chord of that step
  };
  // Each case gives one chord V0Vstep and its value. Then every chord of each listed step is
  // checked, and the first pair repeats the given step, so the sides or diagonals equal to the
  // given one are checked too.
  const std::vector<case_rec> cases{
      {3, 1, "3", {{1, "3"}}},
      {4, 1, "1", {{1, "1"}, {2, "'2"}}},
      {4, 2, "2", {{2, "2"}, {1, "'2"}}},
      // 1 + √5 and √5 − 1 in their canonical texts.
      {5, 1, "2", {{1, "2"}, {2, "'5#1"}}},
      {5, 2, "2", {{2, "2"}, {1, "'5@1"}}},
      {6, 1, "1", {{1, "1"}, {3, "2"}, {2, "'3"}}},
      {6, 3, "4", {{3, "4"}, {1, "2"}, {2, "2'3"}}},
      {6, 2, "3", {{2, "3"}, {1, "'3"}, {3, "2'3"}}},
  };
  for (const auto& x : cases) {
    // Restarting per case keeps the polygon at record 1, which the premise check below relies on.
    SetUp();
    const std::string what = std::to_string(x.n) + " vertices, step " + std::to_string(x.step);
    const auto v = polygon(x.n);
    const int length = known(v[0], v[x.step], x.value);
    EXPECT_EQ(rules::regular_polygon_lengths(length), 1) << what;
    for (const auto& [step, value] : x.chords) expect_chords(v, step, value, what.c_str());
    // Each rests on the known length and the polygon, under no theorem.
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      if (r == length) continue;
      facts::reason_rec reason;
      facts::fact_reason(facts::kind_segment_lengths, r, reason, false, facts::reason_access::read);
      EXPECT_EQ(reason.head.rule, 0);
      ASSERT_EQ(reason.head.premise_count, 2) << what;
      EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_segment_lengths, length}));
      EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_regular_polygons, 1}));
    }
  }
}

TEST_F(RegularPolygonLengths, ALengthOnTwoPolygonsGivesBothInTableOrder) {
  // The second triangle ABD shares side AB with the first, and D is (300, 600).
  const auto first = polygon(3);
  const int d = point("D", 300, 600);
  facts::regular_polygon_operands second{3, {}};
  second.vertices = {first[0], first[1], d};
  ASSERT_EQ(facts::add_regular_polygon(second, {}, facts::budget_store_only).result, 1);
  const int length = known(first[0], first[1], "3");
  rules::regular_polygon_lengths(length);
  for (const auto& [p, q] : {std::pair{first[1], first[2]}, std::pair{first[2], first[0]}, std::pair{first[1], d},
                             std::pair{d, first[0]}})
    EXPECT_EQ(value_of(p, q), "3");
  // AB is given, and each triangle adds its two other sides, so the count is 1 + 2 + 2 = 5. The
  // shared side is not stored twice.
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 5);
  // The first polygon's sides come first.
  const auto& third = facts::segment_lengths_table::live(2).points;
  EXPECT_TRUE(third[0] != d && third[1] != d);
}

TEST_F(RegularPolygonLengths, TheLengthStoreDerivesThemWithItsConsequences) {
  const auto v = polygon(3);
  // With a budget of 1 instead of store-only, the length store itself goes on to derive BC and CA.
  facts::add_segment_length({v[0], v[1], "3"}, {}, 1);
  EXPECT_EQ(value_of(v[1], v[2]), "3");
  EXPECT_EQ(value_of(v[2], v[0]), "3");
}

TEST_F(RegularPolygonLengths, ASegmentOfNoPolygonGivesNothing) {
  const auto v = polygon(4);
  const int e = point("E", 0, 0);
  // E is no vertex of the stored square, so the rule returns 0 and the given length stays the only
  // record.
  EXPECT_EQ(rules::regular_polygon_lengths(known(v[0], e, "2")), 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
}

}  // namespace
