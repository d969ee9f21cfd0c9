// A value typed into a sentence's letter fields, read as it stands: up to
// its end, divided at its fraction bar, nothing else computed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/typed_value_reader.h"
#include "figure/data/registry.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace {

TEST(TypedValueReader, ReadsTheValueAsTyped) {
  struct value_case {
    std::u32string letters;  // from field 3 on
    const char* value;
  };
  const std::vector<value_case> cases{
      {U"12;", "12"},
      {U"12\r7", "12"},
      {U"6:4", "3/2"},
      {U"6/4 9", "3/2"},
      // A zero denominator leaves the numerator alone.
      {U"5/0", "5"},
      {U"x*y", "xy"},
      {U"2*x", "2*x"},
      {U"2*3", "2*3"},
      {U"x+1", "x+1"},
      {U"3√2", "3'2"},
      {U" 4", ""},
  };
  for (const value_case& c : cases) {
    figure::reset_for_new_problem();
    auto& sentence = statement::statement_data.sentences[0];
    sentence.letters.fill(statement::blank_letter);
    for (size_t i = 0; i < 3; ++i) sentence.letters[i] = U'A' + char32_t(i);
    for (size_t i = 0; i < c.letters.size(); ++i) sentence.letters[3 + i] = c.letters[i];
    EXPECT_EQ(construct::split_condition_terms(0, 3, 19), c.value) << c.value;
  }
}

TEST(TypedValueReader, AnEmptyRangeIsOneAndASingleFieldItsCharacter) {
  figure::reset_for_new_problem();
  auto& sentence = statement::statement_data.sentences[0];
  sentence.letters.fill(statement::blank_letter);
  sentence.letters[4] = U'7';
  EXPECT_EQ(construct::split_condition_terms(0, 5, 4), "1");
  EXPECT_EQ(construct::split_condition_terms(0, 4, 4), "7");
}

}  // namespace
