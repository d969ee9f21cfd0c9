/*
 * Runs ratio_value_by_code_add and ratio_value_by_code_sub on the ratio "2" for each code except
 * 2, checking the text written to the output and that the input stays "2". Code 2 rewrites both
 * input and output to "1", and an empty input ratio empties the output.
 */
#include "facts/judgements/ratio_transforms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct transform_case {
  int code;
  std::string added;
  std::string subtracted;
};

TEST(RatioTransforms, EachCodeCarriesTheRatioTwo) {
  const transform_case cases[] = {
      {0, "2", "2"},     {3, "2", "2"},       {1, "1/2", "1/2"}, {5, "1/2", "1/2"},
      {4, "3", "1"},     {6, "1/3", "-1/2"},  {7, "2/3", "-2"},  {8, "3/2", "1"},
      {9, "kept", "kept"},
  };
  for (const transform_case& c : cases) {
    std::string x = "2";
    std::string y = "kept";
    facts::ratio_value_by_code_add(c.code, x, y);
    EXPECT_EQ(y, c.added) << "add, code " << c.code;
    // The output is reset before subtracting, so code 9, which leaves the output alone, shows
    // "kept" again rather than the addition's result.
    y = "kept";
    facts::ratio_value_by_code_sub(c.code, x, y);
    EXPECT_EQ(y, c.subtracted) << "subtract, code " << c.code;
    EXPECT_EQ(x, "2");
  }
}

TEST(RatioTransforms, CodeTwoMakesBothOneAndAnEmptyRatioStaysEmpty) {
  std::string x = "2";
  std::string y;
  facts::ratio_value_by_code_add(2, x, y);
  EXPECT_EQ(x, "1");
  EXPECT_EQ(y, "1");
  x.clear();
  y = "5";
  facts::ratio_value_by_code_sub(4, x, y);
  EXPECT_EQ(y, "");
}

}  // namespace
