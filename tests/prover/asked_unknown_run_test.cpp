// A computation problem whose asked length the prover cannot reach: the
// auxiliary search sets the length to the unknown x, and that stays after
// the search fails; a length carried from it over an equality carries x.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class AskedUnknownRun : public test_support::HeadlessRunTest {};

TEST_F(AskedUnknownRun, AnUnreachedLengthIsSetToXOnceAndKeptAfterTheSearch) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"BC10\r"}, {35, U"AB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.conclusion_status[0], 0);
  const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  int unknowns = 0;
  for (int e = 1; e <= figure::table_counts.auxiliary_elements_count; ++e)
    unknowns += texts[e].text.rfind("设直线", 0) == 0;
  EXPECT_EQ(unknowns, 1);
  ASSERT_GE(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(texts[1].text, "设直线AB= x");
  EXPECT_EQ(texts[1].kind, facts::kind_segment_lengths);
  int record = 0;
  EXPECT_EQ(stored_length("A", "B", record), "x");
  EXPECT_EQ(texts[1].fact_number, record);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
  ASSERT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));
  EXPECT_NE(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
}

// The right trapezoid ABCD (∠DAB = 90°, AB = 7, CD = AD = 4) asks for BC,
// drawn 5 long. The search sets BC to x and draws AK = BC: AK then carries
// x from BC = AK and BC = x. Found 5 on other premises, AK keeps those, for
// BC = AK and BC = x do not give 5.
TEST_F(AskedUnknownRun, ALengthCarriedFromTheUnknownOverAnEqualityCarriesX) {
  platform::resize_canvas(figure::board(), 800, 600);
  ASSERT_TRUE(app::state_problem(
      {{-15, U"ABCD"}, {-5, U"DAB90\r"}, {-6, U"AB7\r"}, {-6, U"CD4\r"}, {-6, U"AD4\r"}, {35, U"BC"}},
      {{"A", 57, 513}, {"B", 765, 476}, {"C", 441, 87}, {"D", 36, 108}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.diagnosis, 0);
  int bc = 0;
  ASSERT_EQ(stored_length("B", "C", bc), "x");
  int ak = 0;
  const std::string value = stored_length("A", "K", ak);
  ASSERT_GT(ak, 0) << "the search no longer draws K";
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, ak);
  bool from_bc = false, over_equality = false;
  for (int i = 0; i < reason.premise_count; ++i) {
    from_bc = from_bc || reason.premises[i] == facts::premise_rec{facts::kind_segment_lengths, bc};
    const facts::premise_rec& p = reason.premises[i];
    if (p.kind != facts::kind_equal_segments) continue;
    const auto& e = facts::equal_segments_table::live(p.record).points;
    const auto names = [](int a, int b) { return figure::point_at(a).name + figure::point_at(b).name; };
    over_equality = over_equality || ((names(e[0], e[1]) == "BC" || names(e[0], e[1]) == "CB") &&
                                      (names(e[2], e[3]) == "AK" || names(e[2], e[3]) == "KA"));
  }
  const bool carried = reason.premise_count == 2 && from_bc && over_equality;
  EXPECT_TRUE(!carried || value == "x") << "AK=" << value << " from BC=AK and BC=x";
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
