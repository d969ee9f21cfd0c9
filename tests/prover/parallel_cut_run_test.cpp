// A problem stated as a pupil types it and run as Solve runs it: a parallel
// cut by two lines through a common point gives a pair of similar triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/rule_selection.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "prover/main_loop.h"
#include "resources/theorem_list.h"
#include "statement/templates.h"
#include "support/index_checker.h"

namespace {

class ParallelCutRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
  }
  void TearDown() override { platform::reset_platform(); }

  static std::array<int, 3> letters(const char* names) {
    std::array<int, 3> points{};
    for (int i = 0; i < 3; ++i) points[i] = figure::find_point_by_letter(std::string(1, names[i]));
    std::sort(points.begin(), points.end());
    return points;
  }
  static std::array<int, 3> vertices_of(int triangle) {
    std::array<int, 3> points = facts::triangles_table::live(triangle).vertices;
    std::sort(points.begin(), points.end());
    return points;
  }
};

// AB∥CD, the lines AD and BC meet at O; the conclusion AO = OD stays out
// of reach. The statement starts from the default choice of theorems; the
// tests choose theirs after it.
bool state_cut_parallels() {
  return app::state_problem({{2, U"ABCD"}, {9, U"ADBCO"}, {25, U"AOOD"}},
                            {{"A", 100, 100}, {"B", 400, 100}, {"C", 100, 250}, {"D", 250, 250}, {"O", 200, 200}});
}

TEST_F(ParallelCutRunTest, WithoutTheParallelCutTheoremNoPairIsFound) {
  ASSERT_TRUE(state_cut_parallels());
  const facts::testing::only_rules rules({resources::rule_angle_sum});
  EXPECT_EQ(prover::run_prover(0, 3, 0), 0);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
}

TEST_F(ParallelCutRunTest, AParallelCutByTwoLinesThroughAPointGivesSimilarTriangles) {
  ASSERT_TRUE(state_cut_parallels());
  const facts::testing::only_rules rules({resources::rule_angle_sum, resources::rule_similar_by_parallel});
  // The parallel row places A, C, D where clicked and B on its parallel.
  ASSERT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(figure::point_at(figure::find_point_by_letter("B")).x, 400);
  EXPECT_EQ(figure::point_at(figure::find_point_by_letter("D")).x, 250);
  // The run ends with nothing left to derive.
  EXPECT_EQ(prover::run_prover(0, 3, 0), 0);
  EXPECT_TRUE(test_support::index_is_sound(facts::similar_triangles_table::kind.index));
  EXPECT_TRUE(test_support::index_is_sound(facts::parallel_lines_table::kind.index));

  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  const facts::triangle_pair_layer_rec& pair = facts::similar_triangles_table::live(1);
  EXPECT_EQ(vertices_of(pair.triangles[0]), letters("ABO"));
  EXPECT_EQ(vertices_of(pair.triangles[1]), letters("CDO"));
  EXPECT_EQ(pair.code, -2);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_similar_triangles, 1, reason, false, facts::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 1}));
  EXPECT_EQ(reason.head.rule, resources::rule_similar_by_parallel);
  EXPECT_EQ(reason.head.depth, 2);
  const std::string status = platform::status_text(1);
  const std::string tail = "新增信息:△ABO∽△DCO";
  ASSERT_GE(status.size(), tail.size());
  EXPECT_EQ(status.substr(status.size() - tail.size()), tail);
}

}  // namespace
