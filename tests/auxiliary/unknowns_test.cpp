// Unknowns standing for a ratio or an asked quantity.
#include <gtest/gtest.h>

#include <string>

#include "auxiliary/conclusion_constructions.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/unknowns.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"
#include "support/solve_run.h"

namespace {

using test_support::placed;

// One auxiliary element is made for the ratio: its sentence, the kind segment_ratios,
// element_number 0 because no point is built, and fact_number pointing to a stored ratio whose
// value is k.
TEST(Unknowns, ARatioTakesTheLetterUnderASentenceOfItsOwn) {
  const int a = placed("A", 100, 100), b = placed("B", 200, 100), c = placed("C", 100, 300),
            d = placed("D", 300, 300);
  auxiliary::add_unknown_for_ratio(a, b, c, d, "k");
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "设 AB/CD=k");
  EXPECT_EQ(text.kind, facts::kind_segment_ratios);
  EXPECT_EQ(text.element_number, 0);
  ASSERT_GT(text.fact_number, 0);
  const auto& ratio = facts::segment_ratios_table::live(text.fact_number);
  EXPECT_EQ(ratio.value, "k");
  facts::reason_rec reason;
  // The ratio's reason has a single premise, auxiliary element text 1, so the ratio rests on the
  // sentence that introduced it.
  facts::fact_reason(facts::kind_segment_ratios, text.fact_number, reason, false, facts::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));
}

class StatedUnknowns : public test_support::HeadlessRunTest {};

TEST_F(StatedUnknowns, AGivenRatioOfSquaresFilesItsRatioAsTheUnknownK) {
  // The given ratio of squares is turned into an unknown while the problem is stated, before any
  // solve, and it gets the same sentence as the direct call in the test above.
  ASSERT_TRUE(app::state_problem({{-19, U"ABCD"}, {-49, U"AB^2/CD^2=AD/BC\r"}, {35, U"AB"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 300}, {"D", 100, 300}}));
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(facts::auxiliary_element_data.auxiliary_element_texts[1].text, "设 AB/CD=k");
}

}  // namespace

namespace {

class OpenConclusions : public test_support::HeadlessRunTest {
 protected:
  // Counts the trial-log rows written by one routine; each bool comparison adds 1 or 0.
  static int calls_of(const std::string& routine) {
    int n = 0;
    for (const auto& trial : auxiliary::trial_log) n += trial.routine == routine;
    return n;
  }
  // Counts the element texts that begin with the prefix 设直线; rfind(prefix, 0) == 0 tests only the
  // start of the text.
  static int unknowns() {
    int n = 0;
    const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
    for (int e = 1; e <= figure::table_counts.auxiliary_elements_count; ++e)
      n += texts[e].text.rfind("设直线", 0) == 0;
    return n;
  }
};

TEST_F(OpenConclusions, OnlyTheFirstAskedQuantityOfASearchTakesTheUnknown) {
  // Two lengths asked, neither reached.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"BC10\r"}, {35, U"AB"}, {35, U"AC"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  // Status 0 means the first conclusion was not reached, and yet only one unknown exists even
  // though two lengths were asked.
  ASSERT_EQ(solved.conclusion_status[0], 0);
  EXPECT_EQ(unknowns(), 1);
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "设直线AB= x");
  EXPECT_EQ(text.kind, facts::kind_segment_lengths);
  // Both lengths had their chord midpoints tried.
  EXPECT_EQ(calls_of("aux_midpoint_of_chord"), 2);
  int record = 0;
  // stored_length fills record with AB's length fact, whose value is x; it must be the same fact
  // that the element's text points to.
  EXPECT_EQ(stored_length("A", "B", record), "x");
  EXPECT_EQ(text.fact_number, record);
  EXPECT_EQ(reason_of(facts::kind_segment_lengths, record).premises[0],
            (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));

  // An area asked once the search has its unknown: nothing at all.
  facts::goal_registry.conclusion_kinds[2] = facts::kind_areas;
  // The log size is taken so the call below can be shown to write no trial rows.
  const std::size_t trials = auxiliary::trial_log.size();
  // The flag is passed by reference already set to true, the state the comment above describes;
  // the call returns 0, adds no element, and leaves the log unchanged.
  bool unknown = true;
  EXPECT_EQ(auxiliary::constructions_for_conclusion(2, unknown), 0);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(auxiliary::trial_log.size(), trials);
}

}  // namespace

namespace {

class AskedAreaSearch : public test_support::HeadlessRunTest {};

TEST_F(AskedAreaSearch, AnAreaLeftOpenGetsItsUnknownAndTheSearchTakesItsConstructionsBack) {
  // An isosceles trapezoid's area needs a height no given line gives: the
  // area is set to x, the search tries its constructions as for any other
  // problem, and none of them stays when none proves it.
  ASSERT_TRUE(app::state_problem({{-14, U"ABCD"}, {-6, U"AB10\r"}, {-6, U"CD4\r"}, {-6, U"AD5\r"}, {57, U"ABCD"}},
                                 {{"A", 746, 50}, {"B", 54, 370}, {"C", 390, 550}}));
  // If the point count is the same after the solve, every point that a trial built was taken back.
  const int points = figure::table_counts.points_count;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.conclusion_status[0], 0);
  ASSERT_GE(figure::table_counts.auxiliary_elements_count, 1);
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.kind, facts::kind_areas);
  // The unknown's sentence must start with the prefix; if it does not, the whole text is printed.
  EXPECT_EQ(text.text.rfind("设直线", 0), 0u) << text.text;
  EXPECT_FALSE(auxiliary::trial_log.empty());
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
