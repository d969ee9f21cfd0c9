// The example library as the list window uses it: loading by a double
// click, deleting by clicks, and records that cannot be used.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/example_library.h"
#include "app/headless.h"
#include "app/problem_source.h"
#include "app/solve_commands.h"
#include "board_scale.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "shell_fixture.h"
#include "statement/example_record.h"
#include "statement/sentences.h"

namespace {

std::vector<std::uint8_t> record(const std::string& title, int first_point_x) {
  statement::example_rec example;
  example.title = title;
  auto& p = example.problem;
  p.sentences_count = 1;
  p.sentences[0].kind = -1;
  const std::u32string letters = U"ABAC";
  for (size_t i = 0; i < letters.size(); ++i) p.sentences[0].letters[i] = letters[i];
  p.sentences[0].slots = {1, 2, 1, 3};
  p.points_count = 3;
  p.points[1] = {"A", first_point_x, 40, 0, 1};
  p.points[2] = {"B", 60, 120, 0, 1};
  p.points[3] = {"C", 140, 120, 0, 1};
  return *statement::encode_example(example);
}

class ExampleLibraryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    records = {record("第一题", 101), record("平行四边形的对边", 102), record("第三题", 103)};
    write_library(records);
    start();
    platform::use_responder(true);
  }

  void write_library(const std::vector<std::vector<std::uint8_t>>& list) const {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : list) bytes.insert(bytes.end(), r.begin(), r.end());
    ASSERT_TRUE(platform::write_file_bytes(library(), bytes));
  }
  std::string library() const { return (folder / "example.qel").string(); }
  std::string working_copy() const { return (folder / "example.qe_").string(); }
  std::vector<std::uint8_t> library_bytes() const { return platform::read_file_bytes(library()).value_or(std::vector<std::uint8_t>{}); }
  static std::string last_message() { return platform::questions_asked().back().text; }

  std::vector<std::vector<std::uint8_t>> records;
};

TEST_F(ExampleLibraryTest, ADoubleClickLoadsTheExampleOfItsEntry) {
  app::example_list_double_click(1);
  EXPECT_EQ(figure::point_at(1).x, 102);
  EXPECT_EQ(statement::display_row(0).text, "AB=AC.");
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—平行四边形的对边(自动解题)");
  EXPECT_EQ(platform::caption_of("Draw_form"), "作图板—平行四边形的对边    ");
  EXPECT_FALSE(platform::is_enabled("Inputcond"));
  EXPECT_FALSE(platform::is_enabled("conclusion"));
}

TEST_F(ExampleLibraryTest, AnUnlistedRecordKeepsTheOthersAtTheirRecords) {
  records[1][0] = 0;
  write_library(records);
  start();
  ASSERT_EQ(app::shell.example_titles.size(), 2u);
  app::example_list_double_click(1);
  EXPECT_EQ(figure::point_at(1).x, 103);
}

TEST_F(ExampleLibraryTest, ABadRecordOrARunningProofLoadsNothing) {
  records[0][276] = 31;  // 31 sentences
  write_library(records);
  statement::statement_data.sentences[0].slots[9] = 7;
  app::example_list_double_click(0);
  EXPECT_EQ(last_message(), "例题数据有误，未能调入。");
  EXPECT_EQ(statement::statement_data.sentences[0].slots[9], 7);

  facts::state.prover_phase = facts::first_running_phase;
  app::example_list_double_click(1);
  facts::state.prover_phase = 0;
  EXPECT_EQ(statement::statement_data.sentences[0].slots[9], 7);
}

// A record whose first point stands 2,000,000,000 pixels away once hung the
// program as its lines were traced pixel by pixel: it is refused, and the
// problem stays.
TEST_F(ExampleLibraryTest, ARecordWithAPlaceFarOffTheBoardIsRefusedAtOnce) {
  for (int i = 0; i < 4; ++i) records[0][2142 + i] = std::array<std::uint8_t, 4>{0x00, 0x94, 0x35, 0x77}[i];
  write_library(records);
  statement::statement_data.sentences[0].slots[9] = 7;
  app::example_list_double_click(0);
  EXPECT_EQ(last_message(), "例题数据有误，未能调入。");
  EXPECT_EQ(statement::statement_data.sentences[0].slots[9], 7);
}

TEST_F(ExampleLibraryTest, DeletingAnEntryRewritesTheLibraryWithoutIt) {
  platform::write_file_bytes(working_copy(), {'s', 't', 'a', 'l', 'e'});
  platform::queue_reply(platform::box_reply::yes);
  app::example_list_mouse_down(2, 0);
  EXPECT_EQ(platform::status_text(1), "用鼠标点击要删除的例题。");

  platform::queue_reply(platform::box_reply::yes);
  platform::queue_reply(platform::box_reply::no);
  app::example_list_mouse_down(1, 1);
  const auto& asked = platform::questions_asked();
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[asked.size() - 2].text, "是否要删除例题《平行四边形的对边》");
  EXPECT_EQ(asked.back().text, "是否要继续删除操作。");

  std::vector<std::uint8_t> expected = records[0];
  expected.insert(expected.end(), records[2].begin(), records[2].end());
  EXPECT_EQ(library_bytes().size(), 7330u);
  EXPECT_EQ(library_bytes(), expected);
  EXPECT_FALSE(std::filesystem::exists(working_copy()));
  EXPECT_EQ(app::shell.example_titles.size(), 2u);
  EXPECT_EQ(app::shell.next_example_record, 3);

  // Delete mode ended with the No: a click loads nothing and deletes nothing.
  app::example_list_mouse_down(1, 0);
  EXPECT_EQ(library_bytes(), expected);
  app::example_list_double_click(1);
  EXPECT_EQ(figure::point_at(1).x, 103);
}

TEST_F(ExampleLibraryTest, ALibraryThatCannotBeRewrittenKeepsTheExample) {
  platform::queue_reply(platform::box_reply::yes);
  app::example_list_mouse_down(2, 0);
  platform::fail_file_writes(true);
  platform::queue_reply(platform::box_reply::yes);
  platform::queue_reply(platform::box_reply::no);
  app::example_list_mouse_down(1, 1);
  platform::fail_file_writes(false);
  const auto& asked = platform::questions_asked();
  EXPECT_EQ(asked[asked.size() - 2].text, "例题库未能改写，例题没有删除。");
  EXPECT_EQ(library_bytes().size(), 3u * 3665u);
  EXPECT_FALSE(std::filesystem::exists(working_copy()));
  EXPECT_EQ(app::shell.example_titles.size(), 3u);
}

}  // namespace

namespace {

// The library the build made from the problems data/example_library.txt
// names.
// Ink around a point's place: its dot and, right and below it, its letter.
int ink_at(const figure::place& p) {
  int count = 0;
  for (int y = p.y - 3; y <= p.y + 12; ++y)
    for (int x = p.x - 3; x <= p.x + 12; ++x) count += platform::pixel(figure::board(), x, y) != 0xFFFFFFu;
  return count;
}

class ShippedExamplesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(EXAMPLE_LIBRARY, folder / "example.qel");
    start();
    platform::use_responder(true);
  }
  static std::vector<app::problem_source> listed_problems() {
    std::vector<app::problem_source> problems;
    std::ifstream list(EXAMPLE_LIST);
    std::string name;
    while (std::getline(list, name)) {
      if (name.empty()) continue;
      const app::read_result read = app::read_problem_source(std::string(PROBLEM_COLLECTION) + "/" + name);
      EXPECT_TRUE(read.source) << name << ": " << read.error;
      if (read.source) problems.push_back(*read.source);
    }
    return problems;
  }
};

TEST_F(ShippedExamplesTest, TheLibraryListsItsProblemsByChapterWithTheChapterFirst) {
  const auto problems = listed_problems();
  ASSERT_GE(problems.size(), 25u);
  const auto bytes = platform::read_file_bytes((folder / "example.qel").string()).value();
  ASSERT_EQ(bytes.size(), problems.size() * 3665u);
  ASSERT_EQ(app::shell.example_titles.size(), problems.size());
  int chapter = 0;
  std::set<int> chapters;
  for (size_t i = 0; i < problems.size(); ++i) {
    const int index = app::chapter_index(problems[i].chapter);
    EXPECT_GE(index, chapter) << problems[i].title;
    chapter = index;
    chapters.insert(index);
    std::string title = app::shell.example_titles[i];
    title.erase(title.find_last_not_of(' ') + 1);
    EXPECT_EQ(title, std::string(app::chapters[index].tag) + "：" + problems[i].title);
  }
  EXPECT_EQ(chapters.size(), app::chapters.size());
  // "平行线：", the first title, in code page 936.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<std::uint8_t>{0xC6, 0xBD, 0xD0, 0xD0, 0xCF, 0xDF, 0xA3, 0xBA}));
}

// Every example opens with its whole figure on the board of the smallest
// screen, and Solve, with the theorems the program starts with, comes out
// as the example's problem file says; the auxiliary lines tried and taken
// back on the way leave every point of the figure with its dot and letter,
// and an auxiliary point the proof shows stands on the board, lettered.
TEST_F(ShippedExamplesTest, EveryExampleOpensWholeOnTheSmallestBoardAndSolvesAsItsFileSays) {
  const auto problems = listed_problems();
  ASSERT_EQ(app::shell.example_titles.size(), problems.size());
  platform::resize_canvas(figure::board(), app_test::board_width, app_test::board_height);
  for (size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(problems[i].title);
    // The solved example before it is let go.
    platform::queue_reply(platform::box_reply::discard);
    app::example_list_double_click(static_cast<int>(i));
    EXPECT_FALSE(platform::is_enabled("Inputcond"));
    EXPECT_EQ(figure::table_counts.problem_rows_count, static_cast<int>(problems[i].rows.size()));
    EXPECT_EQ(app_test::example_board_faults(), "");
    EXPECT_NE(problems[i].expected, "open") << "an example is one the program solves";
    const int points = figure::table_counts.points_count;
    std::vector<int> ink(points + 1);
    for (int p = 1; p <= points; ++p) ink[p] = ink_at(figure::place_of(p));
    app::solve_clicked();
    const std::string outcome = app::shown_outcome(problems[i]);
    EXPECT_EQ(app::judge_outcome(outcome, problems[i].expected), app::outcome_verdict::as_expected)
        << "came out " << outcome << ", the file expects " << problems[i].expected;
    // A line drawn since may cross a letter; a point taken off loses most.
    for (int p = 1; p <= points; ++p)
      EXPECT_GE(ink_at(figure::place_of(p)) * 5, ink[p] * 4) << figure::point_at(p).name << " lost its dot or letter";
    // A point the proof shows stands on the board with its letter.
    for (int p = points + 1; p <= figure::table_counts.points_count; ++p) {
      if (figure::point_at(p).drawn == 0) continue;
      const figure::place at = figure::place_of(p);
      EXPECT_TRUE(at.x >= 0 && at.x < app::smallest_board_width && at.y >= 0 && at.y < app::smallest_board_height)
          << figure::point_at(p).name << " at " << at.x << ", " << at.y;
      EXPECT_GT(ink_at(at), 0) << figure::point_at(p).name;
    }
  }
}

// An example keeps no freedom for its points; loaded, each point is free,
// bound to its line or circle, or fixed as it was when the problem was
// typed, so the same points drag.
TEST_F(ShippedExamplesTest, EveryExamplesPointsDragAsWhenItsProblemIsTyped) {
  const auto problems = listed_problems();
  ASSERT_EQ(app::shell.example_titles.size(), problems.size());
  const auto freedoms = [] {
    std::map<std::string, int> by_name;
    for (int p = 1; p <= figure::table_counts.points_count; ++p) by_name[figure::point_at(p).name] = figure::point_at(p).freedom;
    return by_name;
  };
  for (size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(problems[i].title);
    ASSERT_TRUE(app::state_problem(problems[i].rows, problems[i].places));
    const auto typed = freedoms();
    platform::queue_reply(platform::box_reply::discard);
    app::example_list_double_click(static_cast<int>(i));
    EXPECT_EQ(freedoms(), typed);
  }
}

TEST_F(ShippedExamplesTest, AnExampleLoadsAsPackedAndPacksAgainAlike) {
  const auto bytes = platform::read_file_bytes((folder / "example.qel").string()).value();
  app::example_list_double_click(0);
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—平行线：内错角相等(自动解题)");
  EXPECT_EQ(statement::display_row(0).text, "AB∥CD.");
  EXPECT_EQ(statement::display_row(3).text, "∠AGH=∠GHD.");
  EXPECT_FALSE(platform::is_enabled("conclusion"));

  // Packed again from the loaded problem, the record is the same.
  statement::example_rec again{"平行线：内错角相等", "", statement::pack_example_record()};
  const auto repacked = statement::encode_example(again).value();
  EXPECT_EQ(repacked, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 3665));
}

}  // namespace
