// The collection of textbook problems in data/problems/: every problem is
// stated as a pupil states it, its figure lies on the board, and it is
// solved as its file says, with every stored fact true in the figure. A
// proved problem that comes out open, or a value that changes, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/problem_source.h"
#include "board_scale.h"
#include "support/fact_audit.h"

namespace {

std::vector<std::string> collection_files() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(PROBLEM_COLLECTION))
    files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ProblemCollection, EveryChapterHasItsProblemsAndMostAreProofs) {
  std::map<std::string, int> per_chapter;
  int total = 0, proofs = 0;
  for (const std::string& file : collection_files()) {
    const app::read_result read = app::read_problem_source(file);
    ASSERT_TRUE(read.source) << file << ": " << read.error;
    per_chapter[read.source->chapter] += 1;
    total += 1;
    proofs += !app::asks_for_value(*read.source);
  }
  EXPECT_GE(total, 150);
  EXPECT_GE(proofs, 100);
  for (const app::chapter_rec& chapter : app::chapters) EXPECT_GE(per_chapter[chapter.name], 8) << chapter.name;
}

TEST(ProblemCollection, EveryProblemIsSolvedAsItsFileSays) {
  for (const std::string& file : collection_files()) {
    SCOPED_TRACE(file);
    const app::read_result read = app::read_problem_source(file);
    ASSERT_TRUE(read.source) << read.error;
    const app::problem_source& source = *read.source;
    ASSERT_FALSE(source.expected.empty());
    ASSERT_TRUE(app::state_problem(source.rows, source.places));
    EXPECT_EQ(app_test::board_scale_faults(), "");
    const app::source_run run = app::solve_problem_source(source);
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_TRUE(app::judge_outcome(run.outcome, source.expected) != app::outcome_verdict::worse)
        << "came out " << run.outcome << ", the file expects " << source.expected;
  }
}

TEST(ProblemCollection, AFileWithAnUnknownCodeOrAPointOffTheBoardIsCaught) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "collection";
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return app::read_problem_source((folder / name).string());
  };
  const std::string head = "等腰三角形的底角\nchapter 等腰三角形与轴对称\nexpect proved\n";

  const app::read_result unknown = write("unknown.txt", head + "point A 400 60\nrow 17 ABC\n");
  EXPECT_FALSE(unknown.source);
  EXPECT_NE(unknown.error.find("line 5"), std::string::npos) << unknown.error;

  const app::read_result chapter = write("chapter.txt", "题\nchapter 立体几何\n");
  EXPECT_FALSE(chapter.source);

  const app::read_result off = write("off.txt", head + "point A 400 60\npoint B 120 520\npoint C 830 520\n"
                                                       "row -1 ABAC\nrow 30 ABCACB\n");
  ASSERT_TRUE(off.source) << off.error;
  ASSERT_TRUE(app::state_problem(off.source->rows, off.source->places));
  EXPECT_EQ(app_test::board_scale_faults(), " C off the board;");

  const app::read_result near = write("near.txt", head + "point A 400 60\npoint B 120 520\npoint C 140 530\n"
                                                        "row -1 ABAC\nrow 30 ABCACB\n");
  ASSERT_TRUE(near.source) << near.error;
  ASSERT_TRUE(app::state_problem(near.source->rows, near.source->places));
  EXPECT_NE(app_test::board_scale_faults().find(" B and C too close;"), std::string::npos);
}

}  // namespace
