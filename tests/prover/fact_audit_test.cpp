// The numeric audit of the stored facts: it passes what the prover derives
// in a true figure, and fails a fact that is false in it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/points.h"
#include "platform/platform_state.h"
#include "resources/theorem_selection.h"
#include "rules/vector_values.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class FactAudit : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  // The planted facts are not the prover's: the listener's audit sees an
  // empty problem.
  void TearDown() override {
    figure::reset_for_new_problem();
    resources::theorems = saved_;
    platform::reset_platform();
  }

  static void solve_scalene_triangle() {
    ASSERT_TRUE(app::state_problem({{-20, U"ABC"}}, {{"A", 200, 450}, {"B", 620, 470}, {"C", 400, 140}}));
    app::solve_stated_problem();
  }
  static int point(const char* name) { return figure::find_point_by_letter(name); }

 private:
  resources::theorem_tables saved_ = resources::theorems;
};

TEST(FactAuditTables, EveryRegisteredTableIsWalkedOrClaimsNothing) {
  for (const auto& table : figure::registered_tables())
    EXPECT_TRUE(test_support::audit_covers_table(table.name)) << table.name;
}

TEST_F(FactAudit, APlantedEqualityOfTwoSidesOfAScaleneTriangleIsFalse) {
  solve_scalene_triangle();
  EXPECT_TRUE(test_support::stored_facts_hold());
  facts::reason_rec reason;
  reason.head.rule = resources::rule_intercepts_proportional;
  reason.head.premise_count = 1;
  reason.head.premises[0] = {facts::kind_collinear_points, 1};
  ASSERT_EQ(
      facts::add_equal_segments({point("A"), point("B"), point("A"), point("C")}, reason, facts::budget_store_only).result,
      1);
  const test_support::audit_result audit = test_support::audit_stored_facts();
  ASSERT_EQ(audit.false_facts.size(), 1u) << audit.report();
  EXPECT_EQ(audit.false_facts[0], "AB=AC (rule 99): 12 % off");
  EXPECT_FALSE(test_support::stored_facts_hold());
}

// Deleting D after a solve: every registered table follows it, so that the
// audit, which walks them all, finds every fact left true of the figure
// under the new numbers (O moves down one) and none naming a point, line,
// triangle or angle that is gone; no sentence row names D.
TEST_F(FactAudit, AfterDeletingAPointEveryFactLeftHoldsUnderTheNewNumbers) {
  ASSERT_TRUE(app::state_problem({{2, U"ABCD"}, {9, U"ADBCO"}, {25, U"AOOD"}},
                                 {{"A", 100, 100}, {"B", 400, 100}, {"C", 100, 250}, {"D", 250, 250}, {"O", 200, 200}}));
  app::solve_stated_problem();
  const int facts_before = test_support::audit_stored_facts().checked;
  ASSERT_GT(facts_before, 0);
  const int d = point("D"), o = point("O");
  ASSERT_GT(o, d);

  figure::delete_point(d, figure::show_on_board, figure::take_point_off_lines);

  EXPECT_EQ(point("O"), o - 1);
  EXPECT_EQ(figure::table_counts.points_count, 4);
  const test_support::audit_result audit = test_support::audit_stored_facts();
  EXPECT_TRUE(audit.passed()) << audit.report();
  EXPECT_GT(audit.checked, 0);
  EXPECT_LT(audit.checked, facts_before);
  for (const auto& [table, count] : audit.unchecked)
    for (const char* gone : {"(no line)", "(no angle)", "(no triangle)", "(no quadrilateral)", "(no figure)"})
      EXPECT_EQ(table.find(gone), std::string::npos) << table;
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
    for (int slot = 0; slot < statement::sentence_slot_count; ++slot)
      EXPECT_NE(statement::sentence_letter(row, slot), U'D') << "row " << row;
}

// Triangle ABC solved with the vector method: AB is "u" and AC is "v", so
// BC is v - u, and BC = u + v planted in its place is false.
TEST_F(FactAudit, AVectorValueIsCheckedAgainstTheBaseVectors) {
  figure::settings.proof_method = figure::proof_method_vector;
  solve_scalene_triangle();
  figure::settings.proof_method = figure::proof_method_traditional;
  EXPECT_TRUE(test_support::stored_facts_hold());
  std::string value;
  const int bc = rules::known_vector_value(point("B"), point("C"), value);
  ASSERT_GT(bc, 0);
  EXPECT_EQ(value, "-u+v");
  rules::vector_values_table::live(bc).value = "u+v";
  const test_support::audit_result audit = test_support::audit_stored_facts();
  ASSERT_EQ(audit.false_facts.size(), 1u) << audit.report();
  EXPECT_TRUE(audit.false_facts[0].starts_with("?BC}=u+v")) << audit.report();
}

// A circle through three points, a fourth put on it. Where two of the three
// lie close together, nudging one of them by a rounding swings the circle
// far, so a fourth point a rounding of the three off stands within what
// they allow; on a circle of three points spread wide, a point 10 pixels
// off is false.
TEST_F(FactAudit, APointOnACircleIsMeasuredAgainstTheCircleItsPointsMayDraw) {
  struct case_rec {
    const char* name;
    std::array<figure::exact_place, 4> places;
    bool holds;
  };
  const case_rec cases[] = {
      {"two of the three close together",
       {{{212.0641, 140.1769}, {232.9224, 133.6519}, {366, 159}, {307, 466}}},
       true},
      {"three spread wide", {{{100, 300}, {270, 130}, {440, 300}, {270, 480}}}, false},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.name);
    figure::reset_for_new_problem();
    std::array<int, 4> points{};
    for (int i = 0; i < 4; ++i) {
      points[i] = figure::new_point_at_exact(c.places[i], figure::freedom_free);
      figure::point_at(points[i]).name = std::string(1, char('A' + i));
    }
    const int circle = figure::find_or_add_circle_through(points[0], points[1], points[2], 0, figure::circle_condition);
    ASSERT_GT(circle, 0);
    ASSERT_TRUE(figure::add_point_to_circle(points[3], circle));
    const test_support::audit_result audit = test_support::audit_stored_facts();
    if (c.holds) {
      EXPECT_TRUE(audit.passed()) << audit.report();
    } else {
      ASSERT_EQ(audit.false_facts.size(), 1u) << audit.report();
      EXPECT_EQ(audit.false_facts[0], "circle 1 through D: 10.0 px off");
    }
  }
}

TEST_F(FactAudit, AValueWithALetterIsListedUnchecked) {
  solve_scalene_triangle();
  ASSERT_EQ(facts::add_segment_length({point("A"), point("B"), "2x"}, {}, facts::budget_store_only).result, 1);
  const test_support::audit_result audit = test_support::audit_stored_facts();
  EXPECT_TRUE(audit.passed()) << audit.report();
  EXPECT_EQ(audit.unchecked.at("segment_lengths (value not a number)"), 1) << audit.report();
  EXPECT_GT(audit.checked, 0);
}

// A trapezoid whose area the givens leave open: the search sets the area to
// x and stores lengths in x. The audit puts in for x the area as drawn
// (21): DC = (2x-24)/3 holds, and the same length with the other sign, as
// a root taken against the drawing gives it, is false.
TEST_F(FactAudit, AValueInTheUnknownIsCheckedWithTheDrawnQuantityPutInForX) {
  ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {14, U"DABE"}, {-6, U"AB8\r"}, {-6, U"DE3\r"}, {57, U"ABCD"}},
                                 {{"A", 50, 350}, {"B", 450, 350}, {"C", 400, 200}, {"D", 100, 200}}));
  app::solve_stated_problem();
  std::string value;
  const int dc = facts::known_segment_length(point("D"), point("C"), value);
  ASSERT_GT(dc, 0);
  ASSERT_EQ(value, "(-24+2x)/3");
  const test_support::audit_result before = test_support::audit_stored_facts();
  EXPECT_TRUE(before.passed()) << before.report();
  EXPECT_EQ(before.unchecked.count("segment_lengths (value not a number)"), 0u) << before.report();
  auto& planted = facts::segment_lengths_table::live(dc);
  planted.value = planted.current_value = "(24-2x)/3";
  const test_support::audit_result after = test_support::audit_stored_facts();
  ASSERT_EQ(after.false_facts.size(), 1u) << after.report();
  EXPECT_EQ(after.false_facts[0], "DC=(24-2x)/3 (rule 2): 200 % off");
  EXPECT_EQ(after.checked, before.checked - 1);
}

// The right triangle ABC with its right angle at B, AB = 2x and AC = x²+1
// typed, and BD = 9 for the scale: the given lengths fix x at 3 as drawn.
// BC = x²-1 holds there; the same length with the other sign, as the root
// taken without the drawing gave it, is false. Without the scale nothing
// fixes x, and the lengths in it are listed unchecked.
TEST_F(FactAudit, AValueInATypedUnknownIsCheckedWhereTheGivenLengthsFixX) {
  const std::vector<app::typed_row> typed_x{{-21, U"BCA"}, {-6, U"AB2x\r"}, {-6, U"ACx^2+1\r"}};
  const std::vector<app::typed_row> scale{{1, U"BCD"}, {-6, U"BD9\r"}};
  const std::vector<app::point_place> places{{"A", 100, 100}, {"B", 100, 340}, {"C", 420, 340}, {"D", 460, 340}};
  std::vector<app::typed_row> rows = typed_x;
  rows.insert(rows.end(), scale.begin(), scale.end());
  rows.push_back({35, U"BC"});
  ASSERT_TRUE(app::state_problem(rows, places));
  app::solve_stated_problem();
  std::string value;
  const int bc = facts::known_segment_length(point("B"), point("C"), value);
  ASSERT_GT(bc, 0);
  ASSERT_EQ(value, "-1+xx");
  const test_support::audit_result before = test_support::audit_stored_facts();
  EXPECT_TRUE(before.passed()) << before.report();
  EXPECT_EQ(before.unchecked.count("segment_lengths (value not a number)"), 0u) << before.report();
  auto& planted = facts::segment_lengths_table::live(bc);
  planted.value = planted.current_value = "1-xx";
  const test_support::audit_result after = test_support::audit_stored_facts();
  ASSERT_EQ(after.false_facts.size(), 1u) << after.report();
  EXPECT_EQ(after.false_facts[0], "BC=1-xx (rule 51): 200 % off");
  EXPECT_EQ(after.checked, before.checked - 1);

  rows = typed_x;
  rows.push_back({35, U"BC"});
  ASSERT_TRUE(app::state_problem(rows, places));
  app::solve_stated_problem();
  const test_support::audit_result unscaled = test_support::audit_stored_facts();
  EXPECT_TRUE(unscaled.passed()) << unscaled.report();
  EXPECT_EQ(unscaled.unchecked.at("segment_lengths (value not a number)"), 2) << unscaled.report();
}

// The same trapezoid: a length stored on premises that do not give it is
// reported, though its value holds in the figure (with x at the area as
// drawn); on premises that give it, it passes.
TEST_F(FactAudit, ALengthOnPremisesThatDoNotGiveItIsReported) {
  ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {14, U"DABE"}, {-6, U"AB8\r"}, {-6, U"DE3\r"}, {57, U"ABCD"}},
                                 {{"A", 50, 350}, {"B", 450, 350}, {"C", 400, 200}, {"D", 100, 200}}));
  app::solve_stated_problem();
  ASSERT_TRUE(test_support::stored_facts_hold());
  const auto length = [](const char* a, const char* b) {
    std::string value;
    return facts::premise_rec{facts::kind_segment_lengths, facts::known_segment_length(point(a), point(b), value)};
  };
  const auto equality = [](const char* a, const char* b, const char* c, const char* d) {
    const std::array<int, 4> wanted{point(a), point(b), point(c), point(d)};
    for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r)
      if (facts::equal_segments_table::live(r).points == wanted)
        return facts::premise_rec{facts::kind_equal_segments, r};
    return facts::premise_rec{};
  };
  struct planted_case {
    facts::premise_rec fact;
    std::vector<facts::premise_rec> premises;
    std::string fault;
  };
  const std::vector<planted_case> cases{
      {length("D", "G"), {equality("A", "B", "D", "G"), length("A", "B")}, ""},
      {length("M", "G"), {length("A", "B")}, "MG=16 (rule 1): its premises never name M (cited: AB=8)"},
      {length("H", "D"),
       {equality("B", "C", "A", "H"), length("E", "D")},
       "HD=(48-2x)/3 (rule 1): its premises give no value in x (cited: BC=AH; ED=3)"},
      {length("D", "G"),
       {equality("A", "B", "D", "G")},
       "DG=8 (rule 1): its premises leave AB, DG free (cited: 在直线DC上取一点G使得DG=BA)"},
  };
  for (const planted_case& c : cases) {
    ASSERT_GT(c.fact.record, 0);
    auto& head = facts::segment_lengths_table::live(c.fact.record).head;
    const facts::reason_head_rec kept = head;
    head.premise_count = 0;
    for (const facts::premise_rec& p : c.premises) {
      ASSERT_GT(p.record, 0);
      head.premises[head.premise_count++] = p;
    }
    const test_support::audit_result audit = test_support::audit_stored_facts();
    if (c.fault.empty()) {
      EXPECT_TRUE(audit.passed()) << audit.report();
    } else {
      ASSERT_EQ(audit.false_facts.size(), 1u) << audit.report();
      EXPECT_EQ(audit.false_facts[0], c.fault);
    }
    head = kept;
  }
}

}  // namespace
