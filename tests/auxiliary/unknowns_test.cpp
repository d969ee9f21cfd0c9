// Unknowns standing for a ratio or an asked quantity.
#include <gtest/gtest.h>

#include "auxiliary/auxiliary_elements.h"
#include "auxiliary/unknowns.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/data/table_counts.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"
#include "support/placed_points.h"
#include "support/solve_run.h"

namespace {

using test_support::placed;

TEST(Unknowns, ARatioTakesTheLetterUnderASentenceOfItsOwn) {
  const int a = placed("A", 100, 100), b = placed("B", 200, 100), c = placed("C", 100, 300),
            d = placed("D", 300, 300);
  auxiliary::add_unknown_for_ratio(a, b, c, d, "k");
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  const auto& text = auxiliary::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "设 AB/CD=k");
  EXPECT_EQ(text.kind, prover::kind_segment_ratios);
  EXPECT_EQ(text.element_number, 0);
  ASSERT_GT(text.fact_number, 0);
  const auto& ratio = facts::segment_ratios_table::live(text.fact_number);
  EXPECT_EQ(ratio.value, "k");
  prover::reason_rec reason;
  prover::fact_reason(prover::kind_segment_ratios, text.fact_number, reason, false, prover::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (prover::premise_rec{prover::kind_auxiliary_element_texts, 1}));
}

class StatedUnknowns : public test_support::HeadlessRunTest {};

TEST_F(StatedUnknowns, AGivenRatioOfSquaresFilesItsRatioAsTheUnknownK) {
  ASSERT_TRUE(app::state_problem({{-19, U"ABCD"}, {-49, U"AB^2/CD^2=AD/BC\r"}, {35, U"AB"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 300}, {"D", 100, 300}}));
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(auxiliary::auxiliary_element_data.auxiliary_element_texts[1].text, "设 AB/CD=k");
}

}  // namespace
