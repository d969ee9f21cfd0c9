// The perpendicular-lines store: pairs kept once in their normal form, with
// their common point, listed in each line's perpendiculars, and reported.
#include <gtest/gtest.h>

#include "facts/data/aid_state.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "support/index_checker.h"

namespace facts {
namespace {

class PerpendicularLinesStore : public testing::JudgementTest {
 protected:
  // A, B and A, C give a horizontal and a vertical line meeting at A; D and E share x=300, so DE
  // is vertical and crosses AB only at (300,100), where there is no point.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    c = point("C", 100, 200);
    d = point("D", 300, 50);
    e = point("E", 300, 150);
    ab = line({a, b});
    ac = line({a, c});
    de = line({d, e});
  }
  // Stores the pair with an empty reason; the first test shows that the order of the two lines
  // does not change what is kept.
  static store_result store(int first, int second, int budget) { return add_perpendicular_lines({first, second}, {}, budget); }
  static const perpendicular_lines_layer_rec& fact(int record) { return perpendicular_lines_table::live(record); }
  int a = 0, b = 0, c = 0, d = 0, e = 0, ab = 0, ac = 0, de = 0;
};

TEST_F(PerpendicularLinesStore, APairIsStoredOnceWhateverTheOrder) {
  const store_result first = store(ab, ac, budget_store_only);
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  // The reversed pair is the same fact in normal form: the result is 0 and, unlike the
  // parallelogram store, no record is handed back.
  const store_result again = store(ac, ab, budget_store_only);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  EXPECT_EQ(fact(1).foot, a);
  EXPECT_TRUE(figure::line_at(ab).perpendiculars.contains(ac));
  EXPECT_TRUE(figure::line_at(ac).perpendiculars.contains(ab));
  // The text follows whichever line the normal form puts first, so either order is accepted.
  EXPECT_EQ(perpendicular_text(1), fact(1).lines[0] == ab ? "AB⊥AC." : "AC⊥AB.");
  int record = 0;
  // Asking with the lines swapped still finds record 1.
  EXPECT_EQ(lines_known_perpendicular(ac, ab, record), -1);
  EXPECT_EQ(record, 1);
  EXPECT_TRUE(test_support::index_is_sound(perpendicular_lines_table::kind.index));
}

TEST_F(PerpendicularLinesStore, LinesWithoutACommonPointHaveNoFoot) {
  const store_result first = store(ab, de, budget_store_only);
  EXPECT_EQ(first.result, 1);
  EXPECT_EQ(fact(first.record).foot, 0);
  // FG is horizontal at y=300, so it is perpendicular to DE with no shared point; the second pair
  // gets record 2.
  const int fg = line({point("F", 150, 300), point("G", 250, 300)});
  const store_result second = store(de, fg, budget_store_only);
  EXPECT_EQ(second.result, 1);
  EXPECT_EQ(second.record, 2);
  EXPECT_TRUE(test_support::index_is_sound(perpendicular_lines_table::kind.index));
}

TEST_F(PerpendicularLinesStore, RefusalsStoreNothing) {
  // The line through C and F lies at y=200, parallel to AB, so the pair is refused.
  const int parallel = line({c, point("F", 200, 200)});
  struct case_rec {
    const char* what;
    int first, second, budget;
  };
  for (const case_rec r : {case_rec{"one line", ab, ab, budget_store_only}, case_rec{"no line", ab, 0, budget_store_only},
                           case_rec{"no such line", ab, 40, budget_store_only},
                           case_rec{"budget 255", ab, ac, budget_nothing},
                           case_rec{"drawn parallel", ab, parallel, budget_store_only}}) {
    EXPECT_EQ(store(r.first, r.second, r.budget).result, 0) << r.what;
    EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0) << r.what;
  }
}

TEST_F(PerpendicularLinesStore, APairOfOlderLinesMarksTheTrialUseful) {
  struct case_rec {
    const char* what;
    int lines_at_push;
    int useful;
  };
  for (const case_rec c : {case_rec{"both lines older", 3, -1}, case_rec{"a line of the trial", 1, 0}}) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so each case starts from fresh figure tables.
    SetUp();
    facts::state.prover_phase = 10;
    aid_state.aid_level = 1;
    // The snapshot's line count marks which lines existed before the trial: at 3, both AB and AC
    // count as older and useful becomes -1; at 1, one of them counts as new and useful is 0.
    aid_state.aid_snapshots[1].lines_count = c.lines_at_push;
    EXPECT_EQ(store(ab, ac, budget_store_only).result, 1);
    EXPECT_EQ(aid_state.aid_snapshots[1].useful, c.useful);
    // The prover phase is put back so it does not carry into the next case.
    facts::state.prover_phase = 0;
  }
}

}  // namespace
}  // namespace facts
