// Single constructions on small figures: where the new point stands, what
// it is called, what its element says, and when nothing is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/intersections.h"
#include "auxiliary/midpoints.h"
#include "auxiliary/perpendiculars.h"
#include "auxiliary/snapshot_stack.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "bare_figure.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class AuxiliaryConstructions : public test_support::BareFigureTest {
 protected:
  static const facts::auxiliary_element_text_rec& text_of(int element) {
    return facts::auxiliary_element_data.auxiliary_element_texts[element];
  }
};

TEST_F(AuxiliaryConstructions, TwoLinesMeetInANewPointOncePerPair) {
  const int a = placed("A", 100, 100), b = placed("B", 300, 100);
  const int c = placed("C", 200, 200), d = placed("D", 250, 300);
  const int ab = figure::line_through(a, b), cd = figure::line_through(c, d);
  int e = 0;
  facts::reason_head_rec premises;
  premises.premise_count = 1;
  EXPECT_LT(auxiliary::aux_intersect_two_lines(ab, cd, e, true, premises), 2);
  EXPECT_EQ(premises.premise_count, 0);
  ASSERT_EQ(e, 5);
  EXPECT_EQ(figure::point_at(e).name, "E");
  EXPECT_EQ(figure::point_at(e).x, 150);
  EXPECT_EQ(figure::point_at(e).y, 100);
  EXPECT_EQ(facts::aid_state.aid_level, 1);
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  // A line is named by its defining points in their order along it: the
  // steep line CD runs from bottom to top.
  EXPECT_EQ(text_of(1).text, "设直线AB与直线DC交于E");
  EXPECT_EQ(text_of(1).kind, facts::kind_auxiliary_elements);
  EXPECT_EQ(text_of(1).fact_number, 1);

  // Kept off: with the goal still open the trial is taken back.
  const int ac = figure::line_through(a, c), bd = figure::line_through(b, d);
  const int lines = figure::table_counts.lines_count;
  EXPECT_LT(auxiliary::aux_intersect_two_lines(ac, bd, false), 2);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(figure::table_counts.lines_count, lines);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(facts::aid_state.aid_level, 1);

  // The same pairs again, either order: nothing is pushed or built.
  auxiliary::trial_log.clear();
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(cd, ab, false), 0);
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(bd, ac, false), 0);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  ASSERT_EQ(auxiliary::trial_log.size(), 2u);
  EXPECT_EQ(auxiliary::trial_log[1].routine, "aux_intersect_two_lines");
  EXPECT_EQ(auxiliary::trial_log[1].level, 1);
}

TEST_F(AuxiliaryConstructions, NoLetterLeftGivesSixAndBuildsNothing) {
  const int a = placed("A", 100, 100), b = placed("B", 300, 100);
  const int c = placed("C", 200, 200), d = placed("D", 250, 300);
  for (char letter = 'E'; letter <= 'Z'; ++letter) placed(std::string(1, letter).c_str(), 10 + letter, 380);
  ASSERT_EQ(figure::table_counts.points_count, 26);
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(figure::line_through(a, b), figure::line_through(c, d), false),
            auxiliary::result_no_point_letter);
  EXPECT_EQ(figure::table_counts.points_count, 26);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(AuxiliaryConstructions, LinesParallelInTruthMeetNowhereNearTheBoard) {
  // M and N the midpoints of AB and AC, rounded to pixels: MN and BC are
  // parallel, their drawn lines meet far off the board.
  const int a = placed("A", 101, 100), b = placed("B", 40, 300), c = placed("C", 301, 350);
  const int m = placed("M", 70, 200), n = placed("N", 201, 225);
  (void)a;
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(figure::line_through(m, n), figure::line_through(b, c), true), 0);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(AuxiliaryConstructions, APointThatWouldStandOnTopOfAnotherIsNotBuilt) {
  const int a = placed("A", 100, 100), b = placed("B", 300, 100);
  const int c = placed("C", 200, 200), d = placed("D", 250, 300);
  placed("P", 154, 104);  // 5.7 pixels from where AB and CD meet
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(figure::line_through(a, b), figure::line_through(c, d), true), 0);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

// The foot of the perpendicular from A to BC, at (250, 300), joined to A.
// With a line AP through A that passes a few pixels beside the foot, the
// new line would lie along AP on the board, and the prover, finding the
// two one line, would read the drawing by a foot that stands off it:
// nothing is built. With AP through the foot in the drawing, the foot is
// built (the stop at its first fact keeps it standing).
TEST_F(AuxiliaryConstructions, AFootJustBesideALineThroughItsJoinedPointIsNotBuilt) {
  struct case_rec {
    int p_x;
    bool built;
  };
  for (const case_rec& k : {case_rec{252, false}, case_rec{250, true}}) {
    SCOPED_TRACE(k.p_x);
    SetUp();
    const int a = placed("A", 250, 100), b = placed("B", 100, 300), c = placed("C", 400, 300);
    const int p = placed("P", k.p_x, 200);
    const int bc = figure::line_through(b, c);
    figure::line_through(a, p);
    facts::state.pause_request = facts::stop_requested;
    const int result = auxiliary::aux_perpendicular_meet(a, bc, bc);
    if (!k.built) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(figure::table_counts.points_count, 4);
      EXPECT_EQ(facts::aid_state.aid_level, 0);
      continue;
    }
    EXPECT_EQ(result, facts::result_stopped);
    ASSERT_EQ(figure::table_counts.points_count, 5);
    EXPECT_EQ(figure::point_at(5).name, "D");
    EXPECT_EQ(figure::point_at(5).x, 250);
    EXPECT_EQ(figure::point_at(5).y, 300);
    EXPECT_EQ(facts::aid_state.aid_level, 1);
  }
}

TEST_F(AuxiliaryConstructions, MidpointRoundsHalvesToEvenAndAnExtensionIsMadeOnce) {
  const int a = placed("A", 0, 100), c = placed("C", 45, 133);
  figure::line_through(a, c);
  EXPECT_LT(auxiliary::aux_midpoint_or_extension(a, 0, c, 0), 2);
  ASSERT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::point_at(3).name, "B");
  EXPECT_EQ(figure::point_at(3).x, 22);
  EXPECT_EQ(figure::point_at(3).y, 116);
  EXPECT_EQ(text_of(1).text, "取线段AC的中点B");
  EXPECT_EQ(text_of(1).kind, facts::kind_midpoints);

  const int p = placed("P", 40, 40), q = placed("Q", 60, 50);
  figure::line_through(p, q);
  EXPECT_LT(auxiliary::aux_midpoint_or_extension(p, q, 0, 0), 2);
  ASSERT_EQ(figure::table_counts.points_count, 6);
  EXPECT_EQ(text_of(2).text, "延长PQ到D使得QD=PQ");
  EXPECT_EQ(figure::point_at(6).x, 80);
  EXPECT_EQ(figure::point_at(6).y, 60);
  EXPECT_EQ(auxiliary::aux_midpoint_or_extension(p, q, 0, 0), 0);
  EXPECT_EQ(figure::table_counts.points_count, 6);
}

TEST_F(AuxiliaryConstructions, AroundAKnownMidpointTheMedianIsDoubledFirst) {
  // D the midpoint of BC, the drawn line AD.
  const int a = placed("A", 400, 80), b = placed("B", 330, 250), c = placed("C", 470, 250);
  const int d = placed("D", 400, 250);
  const int bc = figure::line_through(b, c);
  int position = 0;
  figure::insert_point_on_line(d, bc, position, 0);
  figure::line_at(figure::line_through(a, d)).line_kind = figure::line_kind_on;
  auxiliary::aux_midpoints_around_triangle(b, d, c);
  ASSERT_GE(auxiliary::trial_log.size(), 2u);
  EXPECT_EQ(auxiliary::trial_log[0].routine, "aux_midpoint_or_extension");
  EXPECT_EQ(auxiliary::trial_log[0].arguments, (std::vector<int>{a, d, 0, auxiliary::pop_failed_trial}));
  EXPECT_EQ(auxiliary::trial_log.back().routine, "aux_midpoints_around_triangle");
  // Taken back: the goal is open.
  EXPECT_EQ(figure::table_counts.points_count, 4);
}

}  // namespace
