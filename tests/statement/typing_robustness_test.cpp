// Whatever a pupil types into a sentence, composing its text ends, keeps the
// row's 20 letters, and gives well-formed text: random keys into every code.
#include <random>

#include "figure/data/registry.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

bool is_utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

TEST_F(StatementTest, RandomTypingIntoEveryCodeStaysWithinTheRow) {
  const std::u32string keys = U"ABCDEOPTxyabc0123456789/.-'^()\r\b ;√:";
  std::mt19937 random(13);
  std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
  std::uniform_int_distribution<int> length(0, 20);
  for (int code = -54; code <= 69; ++code) {
    for (int round = 0; round < 40; ++round) {
    figure::reset_for_new_problem();
      auto& sentence = statement_data.sentences[0];
      sentence.kind = code;
      std::u32string typed;
      for (int n = length(random); n > 0; --n) typed += keys[key(random)];
      for (std::size_t i = 0; i < typed.size(); ++i) sentence.letters[i] = typed[i];
      figure::table_counts.problem_rows_count = 1;
      const auto letters_before = sentence.letters;
      const int result = statement::compose_sentence_text(0, statement::compose_typing);
      SCOPED_TRACE(::testing::Message() << "code " << code << " round " << round);
      EXPECT_TRUE(result == 0 || result == 255 || result == statement::compose_row_deleted) << result;
      EXPECT_TRUE(is_utf8(text())) << text();
      // Composing rewrites letters only in place (case, a closing ";", a
      // backspace's blank), never by shifting them.
      for (std::size_t i = typed.size(); i < letters_before.size(); ++i)
        EXPECT_EQ(statement_data.sentences[0].letters[i], letters_before[i]) << "letter " << i;
    }
  }
}

}  // namespace
}  // namespace statement_test
