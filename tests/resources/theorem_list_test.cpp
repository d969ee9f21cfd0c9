// The theorem list: one row for every theorem number, its name and statement
// in the strings the theorem table reads; and no source keeps theorem numbers
// under names of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "resources/theorem_list.h"

namespace {

TEST(TheoremList, EveryNumberFromTheOptionToTheLastTheoremHasOneRowInOrder) {
  int expected = resources::rule_approximate_computation;
  for (const resources::theorem_row& row : resources::theorem_rows) {
    if (expected == resources::rule_none) ++expected;
    EXPECT_EQ(row.number, expected);
    ++expected;
  }
  EXPECT_EQ(expected - 1, resources::rule_tangent_chord_angle_converse);
}

// From the Menelaus theorem to the incentre theorem a theorem takes two
// strings, its name and its statement, the next theorem the two after them;
// the last two theorems take one string each for both, and the approximate
// computation only a name.
TEST(TheoremList, NamesAndStatementsFollowTheStringTable) {
  int pair = 375;
  for (const resources::theorem_row& row : resources::theorem_rows) {
    if (row.number < resources::rule_menelaus || row.number > resources::rule_incentre) continue;
    EXPECT_EQ(row.name_string, pair) << "rule " << row.number;
    EXPECT_EQ(row.statement_string, pair + 1) << "rule " << row.number;
    pair += 2;
  }
  EXPECT_EQ(pair, 707);
  for (const resources::theorem_row& row : resources::theorem_rows) {
    if (row.number == resources::rule_approximate_computation) {
      EXPECT_EQ(row.name_string, 374);
      EXPECT_EQ(row.statement_string, 0);
    } else if (row.number > resources::rule_incentre) {
      EXPECT_EQ(row.name_string, 707 + row.number - resources::rule_bisector_theorem_corollary);
      EXPECT_EQ(row.statement_string, row.name_string);
    }
  }
}

// A theorem is named in the list only: a constant of its own elsewhere would
// let two files mean different theorems by one number.
TEST(TheoremList, NoOtherFileKeepsAConstantForATheorem) {
  const std::regex own_constant(R"(constexpr\s+int\s+rule_\w+\s*=)");
  const std::filesystem::path root = CORVANE_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const char* folder : {"src", "tests", "bench"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp" && extension != ".def") continue;
      if (entry.path() == root / "src/resources/theorem_list.h") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      const std::string source = text.str();
      if (std::regex_search(source, own_constant))
        offenders.push_back(std::filesystem::relative(entry.path(), root).string());
    }
  }
  EXPECT_EQ(offenders, std::vector<std::string>{});
}

}  // namespace
