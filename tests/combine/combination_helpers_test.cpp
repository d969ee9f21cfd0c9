// The shared steps of the relation combiners: ratio texts by case and
// segment facts unpacked in the rotation a combiner asks for.
#include <gtest/gtest.h>

#include <string>

#include "combine/combination_helpers.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"

namespace combine {
namespace {

// With ratio 2, case 0 yields 2 and 2/(2+1) = 2/3, case 1 yields 1/(2+1) and 1/2, and case 2
// yields (2+1)/2 and 2+1. The second text needs split and a nonzero code. Unsplit case 2 clears
// both texts, case 3 clears both when unsplit, and split case 3 leaves both untouched.
TEST(CombinationHelpers, ARatioIsReadFromEachOfItsSegments) {
  struct test_case {
    int case_code;
    bool split;
    int relation_code;
    std::string first, second;
  };
  const test_case cases[] = {
      {0, true, 3, "2", "2/3"}, {1, true, 5, "1/3", "1/2"}, {2, true, 3, "3/2", "3"},
      {0, false, 3, "2", ""},   {1, true, 0, "1/2", ""},    {2, false, 0, "", ""},
      {3, false, 3, "", ""},    {3, true, 3, "kept", "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.case_code << " split " << c.split << " code " << c.relation_code);
    std::string first = "kept", second = "kept";
    ratio_and_complement_texts("2", c.case_code, first, second, c.split, c.relation_code);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST(CombinationHelpers, ASegmentFactIsUnpackedInTheRotationAsked) {
  auto& sums = facts::segment_facts.segment_sums;
  // Records count from 1, so a size of 2 gives record 1 a slot.
  sums.resize(2);
  auto& s = facts::segment_sums_table::live(1);
  s.points = {1, 2, 3, 4};
  s.positions = {1, 2, 1, 2};
  s.lines = {5, 6};
  s.coefficients = {"1", "3"};
  s.value = "7";
  fact_segments_rec out;
  std::array<std::string, 3> coefficients;
  std::string constant;
  unpack_fact_points_and_values(facts::kind_segment_sums, 1, 1, out, coefficients, constant);
  EXPECT_EQ(out.points, (std::array{3, 4, 0, 0, 1, 2}));
  EXPECT_EQ(out.lines, (std::array{6, 0, 5}));
  EXPECT_EQ(coefficients, (std::array<std::string, 3>{"3", "0", "1"}));
  EXPECT_EQ(constant, "7");

  auto& midpoints = facts::segment_facts.midpoints;
  midpoints.resize(2);
  auto& m = facts::midpoints_table::live(1);
  m.ends = {1, 2, 3};
  m.positions = {1, 2, 3};
  m.line = 4;
  std::string first, second;
  // For midpoint ends 1, 2, 3, rotation 2 gives the whole segment 1–3 first, then the halves 1–2
  // and 2–3. Each half is "2" against the whole.
  EXPECT_TRUE(unpack_fact_segments(facts::kind_midpoints, 1, 2, out, first, second));
  EXPECT_EQ(out.points, (std::array{1, 3, 1, 2, 2, 3}));
  EXPECT_EQ(first, "2");
  EXPECT_EQ(second, "2");

  constant = "left";
  // An angle-relation kind yields all-zero points and leaves the constant as it was.
  unpack_fact_points_and_values(facts::kind_angle_relations, 1, 0, out, coefficients, constant);
  EXPECT_EQ(out.points, (std::array{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(constant, "left");
}

}  // namespace
}  // namespace combine
