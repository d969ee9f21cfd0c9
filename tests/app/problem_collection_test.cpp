// The collection of textbook problems in data/problems/: every problem is
// stated as a pupil states it, its figure lies on the board, and it is
// solved as its file says, with every stored fact true in the figure. A
// proved problem that comes out open, or a value that changes, fails here.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/problem_source.h"
#include "board_scale.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "platform/messages.h"
#include "support/fact_audit.h"
#include "support/false_twins.h"

namespace {

// The counts of the fact tables once the statement and the figure have
// given their facts: the first pass of a run starts from them. Taken by a
// receiver that every announced fact's message pump reaches until the
// seeding is done.
struct given_counts_watch {
  bool taken = false;
  figure::table_counts_rec counts;

  void arm() {
    taken = false;
    facts::state.seeding_done = 0;
    platform::set_input_receiver("test.given", [this](const platform::input_event&) {
      if (taken) return;
      if (facts::state.seeding_done == 0) {
        platform::script_input("test.given", {});
        return;
      }
      counts = figure::round_start_counts;
      taken = true;
    });
    platform::script_input("test.given", {});
  }
  void disarm() const {
    platform::drop_scripted_input("test.given");
    platform::set_input_receiver("test.given", nullptr);
  }
  // A fact the statement or the figure gave, stored before the run
  // derived anything; every fact counts while no pass has run.
  bool given(int kind, int record) const {
    const facts::fact_kind_row* row = facts::fact_kind_row_of(kind);
    if (!taken || row == nullptr || row->count == nullptr) return true;
    return record <= counts.*(row->count);
  }
};

// The proof rows that cite "（已知）" for a fact the run derived.
std::string derived_rows_shown_as_given(const app::solve_outcome& solved, const given_counts_watch& watch) {
  std::string faults;
  for (const app::proof_row& row : solved.proof_rows)
    if (row.text.find("（已知）") != std::string::npos && !watch.given(row.fact_kind, row.fact_index))
      faults += " " + row.text;
  return faults;
}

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

// One test per problem, so that shards of the sanitized run share the
// collection out between them.
class EveryProblem : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryProblem, IsSolvedAsItsFileSays) {
  const std::string& file = GetParam();
  const app::read_result read = app::read_problem_source(file);
  ASSERT_TRUE(read.source) << read.error;
  const app::problem_source& source = *read.source;
  ASSERT_FALSE(source.expected.empty());
  ASSERT_TRUE(app::state_problem(source.rows, source.places));
  EXPECT_EQ(app_test::board_scale_faults(), "");
  given_counts_watch watch;
  watch.arm();
  const app::source_run run = app::solve_problem_source(source);
  watch.disarm();
  EXPECT_EQ(derived_rows_shown_as_given(run.solved, watch), "") << "a derived fact cited as given";
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_TRUE(app::judge_outcome(run.outcome, source.expected) != app::outcome_verdict::worse)
      << "came out " << run.outcome << ", the file expects " << source.expected;
}

INSTANTIATE_TEST_SUITE_P(ProblemCollection, EveryProblem, ::testing::ValuesIn(collection_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = std::filesystem::path(info.param).stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The problems whose false twin the search gives up quickly, a few from
// each chapter; bench_corpus runs the twins of every proved problem.
const std::set<std::string> quick_twins = {
    "1-parallels-09",
    "2-congruence-05",
    "2-congruence-11",
    "3-isosceles-08",
    "3-isosceles-09",
    "3-isosceles-11",
    "4-right-05",
    "4-right-14",
    "5-parallelograms-02",
    "5-parallelograms-06",
    "5-parallelograms-08",
    "6-midlines-01",
    "6-midlines-02",
    "6-midlines-06",
    "6-midlines-08",
    "6-midlines-10",
    "7-similarity-12",
    "8-circles-05",
};

TEST(ProblemCollection, NoFalseTwinOfAProvedProblemIsProved) {
  size_t run = 0;
  for (const std::string& file : collection_files()) {
    if (quick_twins.count(std::filesystem::path(file).stem().string()) == 0) continue;
    for (const test_support::false_twin& twin : test_support::false_twins_of(file)) {
      SCOPED_TRACE(twin.name);
      ++run;
      ASSERT_TRUE(app::state_problem(twin.source.rows, twin.source.places));
      const app::source_run solved = app::solve_problem_source(twin.source);
      EXPECT_EQ(solved.outcome, "open");
      EXPECT_TRUE(test_support::stored_facts_hold());
      EXPECT_EQ(test_support::table_invariant_faults(), std::vector<std::string>{});
    }
  }
  EXPECT_EQ(run, quick_twins.size());
}

TEST(ProblemCollection, AFileWithAnUnknownCodeOrAPointOffTheBoardIsCaught) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const std::filesystem::path folder = temporary.path().toStdString();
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
