// Problems whose auxiliary search once crashed, each with
// a conclusion false in the figure: stated as a pupil types them and
// solved as Solve runs. A point in brackets in a comment
// is clicked near where one of two meeting points stands, to choose it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"
#include "resources/theorem_list.h"

namespace {

using app::point_place;
using app::typed_row;

class SearchSoundnessRun : public test_support::HeadlessRunTest {
 protected:
  static app::solve_outcome state_and_solve(const std::vector<typed_row>& rows, const std::vector<point_place>& places) {
    EXPECT_TRUE(app::state_problem(rows, places)) << statement::statement_data.clash_message;
    return app::solve_stated_problem();
  }
};

TEST_F(SearchSoundnessRun, TwoPerpendicularMeetingsOnACircleReturn) {
  // CE = OD is false in the figure; [E 396,482] [D 594,60].
  const auto solved = state_and_solve(
      {{0, U"AO"}, {7, U"OAB"}, {1, U"ABC"}, {3, U"BYBO"}, {-23, U"CCOBYE"}, {-23, U"AAOCED"}, {25, U"CEOD"}},
      {{"A", 528, 300}, {"O", 597, 319}, {"B", 625, 385}, {"C", 495, 271}, {"Y", 499, 439}, {"E", 396, 482},
       {"D", 594, 60}});
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(SearchSoundnessRun, FeetOfPerpendicularsFromTheFootOfAnAltitudeReturn) {
  // B, Q, P, A on one circle is false in the figure.
  const auto solved = state_and_solve({{-20, U"ABC"}, {14, U"ABCD"}, {14, U"DABQ"}, {14, U"DACP"}, {23, U"BQPA"}},
                                      {{"A", 413, 92}, {"B", 748, 169}, {"C", 59, 537}});
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(SearchSoundnessRun, ABisectorPerpendicularToTheStraightLineIsNotProved) {
  // OE and OF halve the adjacent angles AOC and BOC; OE is perpendicular to
  // OF, not to OA. A trial once left the goal naming a line number that a
  // later trial gave the foot of a perpendicular.
  const auto solved = state_and_solve({{1, U"ABO"}, {0, U"C"}, {-50, U"OEAC"}, {-50, U"OFBC"}, {28, U"OEOA"}},
                                      {{"A", 50, 231}, {"B", 750, 546}, {"O", 366, 372}, {"C", 400, 53},
                                       {"E", 244, 161}, {"F", 597, 240}});
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.conclusion_status[0], 0);
}

TEST_F(SearchSoundnessRun, ABisectorThatHalvesTheBaseShowsEveryReason) {
  // AD halves the angle BAC and meets BC at D with BD = DC; AB = AC asked,
  // the bisector's proportion theorem left out.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-51, U"BACBCD"}, {-1, U"BDDC"}, {25, U"ABAC"}},
                                 {{"A", 250, 60}, {"B", 120, 300}, {"C", 380, 300}}));
  const test_support::theorem_choice off{{resources::rule_bisector_proportion, false}};
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2) << rows_of(solved);
  // Every derived row cites its reasons; the point the proof adds is made
  // before any row names it; all three conditions are used.
  for (const auto& row : solved.proof_rows) EXPECT_EQ(row.text.find("（已知）"), std::string::npos) << rows_of(solved);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows.front().text.rfind("延长AD到E", 0), 0u) << rows_of(solved);
  EXPECT_EQ(solved.diagnosis, 0);
}

TEST_F(SearchSoundnessRun, FalseLengthsAtACircumcentreEndUnproved) {
  // OA = BC and MA = OA are false in the figure; a line merged again and
  // again once added angles without end.
  const std::vector<point_place> places = {{"A", 323, 493}, {"B", 522, 64}, {"C", 723, 338}};
  const std::vector<std::vector<typed_row>> problems = {
      {{-20, U"ABC"}, {19, U"OABC"}, {25, U"OABC"}},
      {{-20, U"ABC"}, {19, U"OABC"}, {15, U"ABM"}, {25, U"MAOA"}},
  };
  for (const auto& rows : problems) {
    const auto solved = state_and_solve(rows, places);
    EXPECT_NE(solved.result, 2) << rows_of(solved);
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(test_support::table_invariant_faults(), std::vector<std::string>{});
  }
}

TEST_F(SearchSoundnessRun, AnAngleAtAFootOnTheBisectorIsNotProvedEqual) {
  // ∠BAF = ∠FDA is false in the figure by about 12 %; it was once proved
  // through a point the figure does not have.
  const auto solved = state_and_solve({{-20, U"ABC"}, {-51, U"BACBCD"}, {5, U"ADM"}, {-23, U"MADBCF"}, {30, U"BAFFDA"}},
                                      {{"A", 659, 539}, {"B", 90, 60}, {"C", 212, 200}});
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(SearchSoundnessRun, AnAngleOnALineMergedTheOtherWayKeepsItsSize) {
  // P on the bisector of ∠AOB, PC ⊥ OA, PD ⊥ OB, PC = PD; ∠AOP = ∠PDB is
  // false (∠PDB is right). A trial's line through O and P was merged into
  // one whose list ran the other way, and its angles kept the cases of the
  // old line: sums at a point took the wrong sign, and the run went on for
  // minutes among false facts.
  const auto solved = state_and_solve(
      {{0, U"OABP"}, {14, U"POAC"}, {14, U"POBD"}, {-1, U"PCPD"}, {30, U"AOPPDB"}},
      {{"O", 70, 40}, {"A", 630, 160}, {"B", 190, 580}, {"P", 340, 308}});
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
