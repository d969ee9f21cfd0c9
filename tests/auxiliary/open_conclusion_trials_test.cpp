// Open conclusions of the search's first source: an angle at a circle's
// drawn centre has the midpoint of the chord it cuts tried, and equal
// segments have the feet of perpendiculars tried that could give them a
// matching right triangle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/midpoints.h"
#include "auxiliary/perpendiculars.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "platform/ui.h"
#include "support/fact_audit.h"
#include "resources/theorem_list.h"
#include "standing_trial.h"
#include "support/solve_run.h"
#include "trial_rows.h"
#include "support/theorem_choice.h"

namespace {

using test_support::trials_of;

using figure::place;

class OpenConclusionTrials : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    auxiliary::trial_log.clear();
  }
  void TearDown() override {
    facts::state.pause_request = facts::pause_none;
    HeadlessRunTest::TearDown();
  }
  // The run stops at the first new fact once `routine` has been entered,
  // so that the search ends there; `seen` takes what stands then.
  void stop_in(const std::string& routine) {
    test_support::stop_reading_trial(seen, [routine](const std::string&) { return !trials_of(routine).empty(); });
  }
  // The run stops at the first new fact found while a trial stands.
  void stop_in_first_trial() {
    test_support::stop_reading_trial(
        seen, [](const std::string&) { return figure::table_counts.auxiliary_elements_count > 0; });
  }
  static int angle(const char* a, const char* vertex, const char* b) {
    std::string text;
    return std::abs(figure::angle_number(point_named(a), point_named(vertex), point_named(b), text, 0));
  }
  static int line_of(const char* a, const char* b) { return figure::line_through(point_named(a), point_named(b)); }
  static const facts::auxiliary_element_text_rec& element_text(int n) {
    return facts::auxiliary_element_data.auxiliary_element_texts[n];
  }
  static std::string log_text() {
    std::string all;
    for (const auto& row : auxiliary::trial_log) {
      all += row.routine + "(";
      for (const int a : row.arguments) all += std::to_string(a) + " ";
      all += ") " + std::to_string(row.result) + "\n";
    }
    return all;
  }
  test_support::standing_trial seen;
};

// The circle about O through A, B and C; G the far end of the diameter
// through A; E off the circle.
const std::vector<app::point_place> circle_places{{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360},
                                                  {"C", 200, 300}, {"E", 420, 120}};
const std::vector<app::typed_row> circle_rows{{7, U"OAB"}, {7, U"OAC"}, {11, U"GAOOA"}, {0, U"E"}, {25, U"OEAE"}};

TEST_F(OpenConclusionTrials, AnAngleAtTheCentreHasTheMidpointOfItsChordOnItsRaysTriedAndKept) {
  ASSERT_TRUE(app::state_problem(circle_rows, circle_places));
  const int k = figure::find_circle_of_centre_and_point(point_named("O"), point_named("A"));
  struct chord_case {
    const char* ray1;
    const char* ray2;
    const char* end1;  // the chord's ends: the circle's points on the rays
    const char* end2;
    place midpoint;
  };
  // A and G lie on one side line: the ray picks A for angle AOB, G for
  // angle GOB.
  for (const chord_case& c : {chord_case{"A", "B", "A", "B", {340, 280}}, chord_case{"G", "B", "G", "B", {340, 380}}}) {
    SCOPED_TRACE(c.ray1);
    const int points = figure::table_counts.points_count, level = facts::aid_state.aid_level;
    auxiliary::trial_log.clear();
    EXPECT_LT(auxiliary::aux_midpoint_of_angle_chord(angle(c.ray1, "O", c.ray2)), 2);
    const auto chords = trials_of("aux_midpoint_of_chord");
    ASSERT_EQ(chords.size(), 1u) << log_text();
    const std::set<int> ends{chords[0][0], chords[0][1]};
    EXPECT_EQ(ends, (std::set<int>{point_named(c.end1), point_named(c.end2)}));
    EXPECT_EQ(chords[0][2], k);
    // A chord's midpoint stays although the conclusion is not reached.
    ASSERT_EQ(figure::table_counts.points_count, points + 1);
    const int m = points + 1;
    EXPECT_EQ(figure::place_of(m), c.midpoint);
    EXPECT_EQ(facts::aid_state.aid_level, level + 1);
    const int n = figure::table_counts.auxiliary_elements_count;
    const std::string chord = figure::point_name(chords[0][0]) + figure::point_name(chords[0][1]);
    EXPECT_EQ(element_text(n).text, "取线段" + chord + "的中点" + figure::point_name(m));
    EXPECT_EQ(element_text(n).kind, facts::kind_midpoints);
  }
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(OpenConclusionTrials, NoChordWithoutADrawnCentreAtTheVertexOrWithoutACirclePointOnASide) {
  ASSERT_TRUE(app::state_problem(circle_rows, circle_places));
  const int points = figure::table_counts.points_count;
  // The vertex is no centre; a side (OE) holds no point of the circle.
  EXPECT_EQ(auxiliary::aux_midpoint_of_angle_chord(angle("O", "A", "B")), 0);
  EXPECT_EQ(auxiliary::aux_midpoint_of_angle_chord(angle("E", "O", "B")), 0);
  EXPECT_EQ(auxiliary::aux_midpoint_of_angle_chord(0), 0);
  // A centre never drawn takes no part.
  figure::point_at(point_named("O")).drawn = 0;
  EXPECT_EQ(auxiliary::aux_midpoint_of_angle_chord(angle("A", "O", "B")), 0);
  EXPECT_TRUE(trials_of("aux_midpoint_of_chord").empty()) << log_text();
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(OpenConclusionTrials, SolveKeepsTheMidpointOfTheChordOfTheCentralAngleOfAnOpenAngleConclusion) {
  // The central angle twice the inscribed one, with the theorem that says
  // so not chosen. The run stops at the first fact found after the angles'
  // chord trials.
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {7, U"OAC"}, {55, U"AOBACB2"}},
                                 {{"O", 400, 300}, {"A", 165, 214}, {"B", 591, 139}, {"C", 378, 549}}));
  test_support::theorem_choice off{{resources::rule_inscribed_angle_half, false}};
  stop_in("aux_midpoint_of_angle_chord");
  EXPECT_EQ(app::solve_stated_problem().result, 5) << log_text();
  facts::state.pause_request = facts::pause_none;
  const int a = point_named("A"), b = point_named("B");
  // The inscribed angle ACB has its vertex on the circle: no chord.
  const auto angles = trials_of("aux_midpoint_of_angle_chord");
  const std::vector<std::vector<int>> expected{{angle("A", "O", "B")}, {angle("A", "C", "B")}};
  EXPECT_EQ(angles, expected) << log_text();
  const auto chords = trials_of("aux_midpoint_of_chord");
  ASSERT_EQ(chords.size(), 1u) << log_text();
  EXPECT_EQ((std::set<int>{chords[0][0], chords[0][1]}), (std::set<int>{a, b}));
  // The chord's midpoint stays, and what the search tries next nests above
  // it.
  ASSERT_GE(seen.elements_count(), 2);
  EXPECT_GE(seen.aid_level, 2);
  const int m = seen.element_points[1];
  EXPECT_EQ(seen.texts[1].text, "取线段" + figure::point_name(chords[0][0]) + figure::point_name(chords[0][1]) +
                                    "的中点" + seen.point_names[m]);
  EXPECT_EQ(seen.point_places[m], (place{378, 176}));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// Triangle XAB with its right angle at B, triangle YCD with the angle at C
// equal to the angle at A; AB = CD asked, which nothing gives.
const std::vector<app::point_place> right_and_oblique{{"A", 100, 300}, {"B", 250, 300}, {"X", 250, 150},
                                                      {"C", 330, 350}, {"D", 480, 350}, {"Y", 430, 250}};

TEST_F(OpenConclusionTrials, EqualSegmentsHaveTheFootTriedThatMatchesARightTriangleOnTheOtherSegment) {
  // However the two segments are named, the angle at C matches the angle at
  // A and the right angle is at B: the perpendicular from C to YD.
  const std::u32string namings[] = {U"ABCD", U"CDAB", U"BADC"};
  for (const auto& asked : namings) {
    SCOPED_TRACE(&asked - namings);
    ASSERT_TRUE(app::state_problem({{0, U"ABX"}, {0, U"CDY"}, {3, U"XBAB"}, {-4, U"XABYCD"}, {25, asked}},
                                   right_and_oblique));
    auxiliary::trial_log.clear();
    stop_in_first_trial();
    EXPECT_EQ(app::solve_stated_problem().result, 5) << log_text();
    facts::state.pause_request = facts::pause_none;
    const int c = point_named("C"), yd = line_of("Y", "D");
    const std::vector<std::vector<int>> expected{{c, yd, yd}};
    EXPECT_EQ(trials_of("aux_drop_perpendicular"), expected) << log_text();
    EXPECT_EQ(trials_of("aux_perpendiculars_for_equal_segments"), (std::vector<std::vector<int>>{{0}}));
    ASSERT_EQ(seen.elements_count(), 1);
    const int e = seen.points_count();
    EXPECT_EQ(seen.point_names[e], "E");
    EXPECT_EQ(seen.point_places[e], (place{450, 290}));
    const std::string line = auxiliary::line_name(yd);
    EXPECT_EQ(seen.texts[1].text, "过C垂直" + line + "的直线交" + line + "于E");
    // Its defining fact is the first the trial reports.
    EXPECT_TRUE(seen.status.ends_with("新增信息:CE⊥DY.")) << seen.status;
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

// AB perpendicular to BC at B; D with CD = AB.
const std::vector<app::point_place> right_angle_at_b{{"A", 100, 100}, {"B", 100, 300}, {"C", 400, 300}, {"D", 280, 140}};

TEST_F(OpenConclusionTrials, APerpendicularOfOneSegmentThroughAnEndOfTheOtherHasTheFootFromItsFarEndTried) {
  ASSERT_TRUE(app::state_problem({{0, U"ABCD"}, {3, U"ABBC"}, {25, U"ABCD"}}, right_angle_at_b));
  stop_in_first_trial();
  EXPECT_EQ(app::solve_stated_problem().result, 5) << log_text();
  facts::state.pause_request = facts::pause_none;
  const int d = point_named("D"), bc = line_of("B", "C");
  const std::vector<std::vector<int>> expected{{d, bc, bc}};
  EXPECT_EQ(trials_of("aux_drop_perpendicular"), expected) << log_text();
  ASSERT_EQ(seen.elements_count(), 1);
  EXPECT_EQ(seen.point_places[seen.points_count()], (place{280, 300}));
  EXPECT_EQ(seen.texts[1].text, "过D垂直" + auxiliary::line_name(bc) + "的直线交" + auxiliary::line_name(bc) + "于E");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(OpenConclusionTrials, AFootOnceTriedIsNotTriedAgainAndWithoutRightAnglesNoneIsTried) {
  // The whole search runs; its trial of the foot was taken back.
  ASSERT_TRUE(app::state_problem({{0, U"ABCD"}, {3, U"ABBC"}, {25, U"ABCD"}}, right_angle_at_b));
  EXPECT_LT(app::solve_stated_problem().result, 2);
  const int points = figure::table_counts.points_count, level = facts::aid_state.aid_level;
  auxiliary::trial_log.clear();
  EXPECT_EQ(auxiliary::aux_perpendiculars_for_equal_segments(0), 0);
  const int d = point_named("D"), bc = line_of("B", "C");
  EXPECT_EQ(trials_of("aux_perpendicular_meet"), (std::vector<std::vector<int>>{{d, bc, bc}}));
  for (const auto& row : auxiliary::trial_log) {
    EXPECT_EQ(row.result, 0) << log_text();
    EXPECT_EQ(row.level, level) << log_text();
  }
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_TRUE(test_support::stored_facts_hold());

  // No right angle, no line perpendicular to either segment.
  ASSERT_TRUE(app::state_problem({{0, U"ABCD"}, {25, U"ABCD"}}, right_angle_at_b));
  EXPECT_LT(app::solve_stated_problem().result, 2);
  EXPECT_TRUE(trials_of("aux_drop_perpendicular").empty()) << log_text();
  EXPECT_EQ(trials_of("aux_perpendiculars_for_equal_segments"), (std::vector<std::vector<int>>{{0}}));
}

}  // namespace
