// "Conditions contradict" (diagnosis 1) comes only from given conditions
// that cannot hold together: never from a fact the prover got wrong, nor
// from an equation in the unknown that the elimination could not carry
// through.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "facts/data/prover_state.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using ContradictionRun = test_support::HeadlessRunTest;

// AB a diameter with centre M, C where the perpendicular to AB at M meets
// the circle, D the midpoint of AC, E the foot of C on BD, F where CE
// meets AB: ∠CDB = ∠FDA holds. In triangle BEM two sides' ratio and the
// angle at E leave two triangles; the drawing says which one it is.
TEST_F(ContradictionRun, ATrueProblemIsNotFoundContradictory) {
  ASSERT_TRUE(app::state_problem({{0, U"AB"},
                                  {15, U"ABM"},
                                  {16, U"MABMAC"},
                                  {5, U"ACD"},
                                  {14, U"CBDE"},
                                  {9, U"CEABF"},
                                  {30, U"CDBFDA"}},
                                 {{"A", 343, 535}, {"B", 363, 53}, {"C", 594, 304}}))
      << statement::statement_data.clash_message;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.diagnosis, 1);
  EXPECT_EQ(solved.result, 2);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// CAB equilateral, D its centre, the parallels through D to AC and BC
// meeting AB at E and F: AE = EF = FB, and AD = EF is false. The search
// once judged two angles at D equal by the size of the third angle their
// pair makes, proved two triangles congruent that are not, and ended
// saying the conditions contradict each other; a line merged on the way
// once left a line through two of its points on a record of its own.
TEST_F(ContradictionRun, AFalseConclusionOnATrisectedSideIsNotFoundContradictory) {
  ASSERT_TRUE(app::state_problem(
      {{0, U"CA"}, {-16, U"CAB"}, {19, U"DCAB"}, {-22, U"DACABE"}, {-22, U"DBCABF"}, {25, U"ADEF"}},
      {{"C", 690, 356}, {"A", 347, 68}, {"B", 269, 509}}))
      << statement::statement_data.clash_message;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// C the midpoint of AB, D on the circle about C through A, E on BD, F the
// circumcentre of DCE, EY parallel to AB meeting the circle about F at G
// (clicked near (339,521)): GE = CB holds, GE = FB is false. F once stood
// at the circumcentre of its vertices' pixels, a pixel and a half off, so
// that FI (I where EA meets GC) was not quite parallel to DA: a trial's
// parallel to FI through D, which is DA, met the circle 13 px from A, and
// the new point, which is A, made the conditions contradict each other.
// A parallel chord's end found from pixels stood 6 px off its place.
class ContradictionCircleRun : public test_support::HeadlessRunTest {
 protected:
  static app::solve_outcome solve_with(const std::u32string& conclusion) {
    EXPECT_TRUE(app::state_problem({{0, U"AB"},
                                    {5, U"BAC"},
                                    {7, U"CAD"},
                                    {1, U"BDE"},
                                    {19, U"FDCE"},
                                    {2, U"ABEY"},
                                    {11, U"GEYFC"},
                                    {25, conclusion}},
                                   {{"A", 632, 394},
                                    {"B", 271, 91},
                                    {"D", 216, 226},
                                    {"E", 158, 369},
                                    {"Y", 257, 453},
                                    {"G", 339, 521}}))
        << statement::statement_data.clash_message;
    return app::solve_stated_problem();
  }
};

TEST_F(ContradictionCircleRun, AFalseLengthOnACircleThroughAMidpointIsNotFoundContradictory) {
  const app::solve_outcome solved = solve_with(U"GEFB");
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(ContradictionCircleRun, TheTrueLengthIsProved) {
  const app::solve_outcome solved = solve_with(U"GECB");
  EXPECT_EQ(solved.result, 2);
  EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
