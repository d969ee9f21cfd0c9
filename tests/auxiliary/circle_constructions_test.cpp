// Constructions on circles as the auxiliary search makes them: second
// meeting points of lines, parallel chords, far ends of diameters, chords
// across a radius line and tangents from a point. A trial is looked at by
// asking the run to stop at its first new fact, which leaves it standing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/circle_trials.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/line_circle_constructions.h"
#include "auxiliary/tangent_constructions.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "platform/ui.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using figure::place;

class CircleConstructions : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    auxiliary::trial_log.clear();
    platform::bind_status([this](int panel, const std::string& text) {
      if (panel == 1) statuses.push_back(text);
    });
  }
  void TearDown() override {
    facts::state.pause_request = facts::pause_none;
    HeadlessRunTest::TearDown();
  }
  // The next new fact stops the run, so that the trial stays to be looked at.
  static void stop_at_first_fact() { facts::state.pause_request = facts::stop_requested; }
  bool announced(const std::string& text) const {
    for (const auto& s : statuses)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  static int circle_of(const std::string& centre, const std::string& through) {
    return figure::find_circle_of_centre_and_point(point_named(centre), point_named(through));
  }
  static int line_of(const std::string& a, const std::string& b) {
    return figure::line_through(point_named(a), point_named(b));
  }
  static bool on_line(int point, int line) {
    int position = 0;
    return figure::point_position_on_line(point, figure::line_at(line), position) != 0;
  }
  static double off_circle(int circle, int point) {
    const auto& c = figure::circle_at(circle);
    const place p = figure::place_of(point);
    return std::abs(std::hypot(double(p.x - c.cx), double(p.y - c.cy)) - c.radius);
  }
  static const facts::auxiliary_element_text_rec& element_text(int n) {
    return facts::auxiliary_element_data.auxiliary_element_texts[n];
  }
  static const facts::auxiliary_element_layer_rec& element(int n) {
    return facts::auxiliary_element_data.auxiliary_elements[n].layers[0];
  }
  std::vector<std::string> statuses;
};

// The circle about O (300,300) through A (300,200) with B on it; C and D
// off it. No conclusion is reachable.
const std::vector<app::point_place> inscribed{
    {"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"C", 200, 400}, {"D", 300, 100}};
const std::vector<app::typed_row> inscribed_rows{{7, U"OAB"}, {0, U"CD"}, {25, U"OCCD"}};

TEST_F(CircleConstructions, ALineThroughAPointOfTheCircleIsMetAgainBeyondItAndTheMeetingPointIsAnnounced) {
  ASSERT_TRUE(app::state_problem(inscribed_rows, inscribed));
  const int k = circle_of("O", "A");
  const int a = point_named("A"), b = point_named("B"), c = point_named("C"), d = point_named("D");
  const int points = figure::table_counts.points_count;
  EXPECT_EQ(auxiliary::aux_line_meets_circle(a, b, line_of("A", "B"), k), 0);
  EXPECT_EQ(auxiliary::aux_line_meets_circle(a, d, line_of("A", "D"), k), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(facts::aid_state.aid_level, 0);

  const int ac = line_of("A", "C");
  stop_at_first_fact();
  EXPECT_EQ(auxiliary::aux_line_meets_circle(a, c, ac, k), 5);
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int x = points + 1;
  EXPECT_EQ(figure::point_name(x), "E");
  EXPECT_EQ(figure::place_of(x), (place{220, 360}));
  int position = 0;
  ASSERT_NE(figure::point_position_on_line(x, figure::line_at(ac), position), 0);
  int pos_a = 0, pos_c = 0;
  figure::point_position_on_line(a, figure::line_at(ac), pos_a);
  figure::point_position_on_line(c, figure::line_at(ac), pos_c);
  EXPECT_TRUE((pos_a < position && position < pos_c) || (pos_c < position && position < pos_a));
  EXPECT_NE(figure::point_on_circle(x, k), 0);
  const int n = figure::table_counts.auxiliary_elements_count;
  ASSERT_GT(n, 0);
  EXPECT_EQ(element_text(n).text, "设直线AC与⊙O(A)交于E");
  EXPECT_EQ(element_text(n).kind, facts::kind_auxiliary_elements);
  EXPECT_EQ(element_text(n).fact_number, n);
  EXPECT_TRUE(announced("设直线AC与⊙O(A)交于E"));
  facts::state.pause_request = facts::pause_none;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleConstructions, OnTheLineOfCentresEachCircleIsReachedFromTheOtherCentre) {
  struct trial {
    const char* from;
    const char* towards;
    const char* circle;
    place expected;
  };
  for (const trial& t : {trial{"P", "Q", "Q", {350, 300}}, trial{"Q", "P", "P", {400, 300}}}) {
    SCOPED_TRACE(t.from);
    ASSERT_TRUE(app::state_problem(
        {{7, U"PAC"}, {7, U"QAD"}, {13, U"BPAQA"}, {25, U"ACAD"}},
        {{"P", 300, 300}, {"A", 375, 234}, {"C", 229, 371}, {"Q", 450, 300}, {"D", 521, 371}, {"B", 375, 366}}));
    const int k = circle_of(t.circle, "A");
    const int centres = line_of("P", "Q");
    const int points = figure::table_counts.points_count;
    stop_at_first_fact();
    EXPECT_EQ(auxiliary::aux_line_meets_circle(point_named(t.from), point_named(t.towards), centres, k), 5);
    facts::state.pause_request = facts::pause_none;
    ASSERT_EQ(figure::table_counts.points_count, points + 1);
    const int x = points + 1;
    EXPECT_EQ(figure::place_of(x), t.expected);
    EXPECT_LE(off_circle(k, x), 1.0);
    EXPECT_NE(figure::point_on_circle(x, k), 0);
    EXPECT_TRUE(on_line(x, centres));
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(CircleConstructions, ATouchingLineALineThroughTheCentreAndAnExistingFarEndBuildNothing) {
  // Line AT touches the circle at A; line AO passes through the centre and
  // meets the circle again in G.
  ASSERT_TRUE(app::state_problem(
      {{7, U"OAB"}, {1, U"ATU"}, {11, U"GAOOA"}, {25, U"OTTU"}},
      {{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"T", 400, 200}, {"U", 450, 200}, {"G", 300, 400}}));
  const int k = circle_of("O", "A");
  const int points = figure::table_counts.points_count;
  EXPECT_EQ(auxiliary::aux_diameter_end(k, point_named("A")), 0);
  EXPECT_EQ(auxiliary::aux_diameter_end(k, point_named("G")), 0);
  stop_at_first_fact();
  // Every trial the circle offers would stop the run; none is made on AT or
  // AO, and the diameters through A and G end in points that exist.
  const int result = auxiliary::aux_circle_constructions(k, 0);
  for (const auto& row : auxiliary::trial_log) {
    const bool far_end_there = row.arguments[1] == point_named("A") || row.arguments[1] == point_named("G");
    if (row.routine == "aux_diameter_end" && far_end_there) {
      EXPECT_EQ(row.result, 0);
    }
  }
  if (result != 5) {
    EXPECT_EQ(figure::table_counts.points_count, points);
  }
  for (int p = points + 1; p <= figure::table_counts.points_count; ++p) {
    EXPECT_FALSE(on_line(p, line_of("A", "T"))) << figure::point_name(p);
    EXPECT_FALSE(on_line(p, line_of("A", "O"))) << figure::point_name(p);
  }
}

TEST_F(CircleConstructions, ADrawnLineThroughAPointOfTheCircleIsCutAgainAndTheMeetingPointAnnounced) {
  ASSERT_TRUE(
      app::state_problem({{7, U"OAB"}, {1, U"AFG"}, {25, U"OFFG"}},
                         {{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"F", 200, 400}, {"G", 150, 500}}));
  const int k = circle_of("O", "A");
  const int af = line_of("A", "F");
  const int points = figure::table_counts.points_count;
  stop_at_first_fact();
  EXPECT_EQ(auxiliary::aux_circle_constructions(k, 0), 5);
  facts::state.pause_request = facts::pause_none;
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int x = points + 1;
  EXPECT_EQ(figure::place_of(x), (place{220, 360}));
  EXPECT_TRUE(on_line(x, af));
  EXPECT_NE(figure::point_on_circle(x, k), 0);
  const int n = figure::table_counts.auxiliary_elements_count;
  const std::string text = "设直线" + auxiliary::line_name(af) + "与⊙O(A)交于" + figure::point_name(x);
  EXPECT_EQ(element_text(n).text, text);
  EXPECT_EQ(element_text(n).kind, facts::kind_auxiliary_elements);
  EXPECT_EQ(element(n).element_lines[0], af);
  EXPECT_TRUE(announced(text));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleConstructions, AParallelChordIsCutThroughAPointOnlyWhereNoChordOrTouchIsThere) {
  // B (380,360) and E (220,360) make a chord parallel to CD; the parallel
  // through A only touches.
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {7, U"OAE"}, {1, U"CDF"}, {25, U"OCCD"}}, {{"O", 300, 300},
                                                                                          {"A", 300, 200},
                                                                                          {"B", 380, 360},
                                                                                          {"E", 220, 360},
                                                                                          {"C", 100, 500},
                                                                                          {"D", 500, 500},
                                                                                          {"F", 300, 500}}));
  const int k = circle_of("O", "A");
  const int points = figure::table_counts.points_count;
  stop_at_first_fact();
  EXPECT_EQ(auxiliary::aux_parallel_chord(k, line_of("C", "D")), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);

  // Parallel to AB through E: a new point X with EX ∥ AB.
  const int ab = line_of("A", "B");
  EXPECT_EQ(auxiliary::aux_parallel_chord(k, ab), 5);
  facts::state.pause_request = facts::pause_none;
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int x = points + 1;
  EXPECT_LE(off_circle(k, x), 1.0);
  EXPECT_NE(figure::point_on_circle(x, k), 0);
  const int n = figure::table_counts.auxiliary_elements_count;
  EXPECT_EQ(element_text(n).text, "过点E平行" + auxiliary::line_name(ab) + "的直线交⊙O(A)于" + figure::point_name(x));
  EXPECT_EQ(element_text(n).kind, facts::kind_parallel_lines);
  const int record = element_text(n).fact_number;
  ASSERT_GT(record, 0);
  const auto lines = facts::parallel_lines_table::live(record).lines;
  const int ex = figure::line_through(point_named("E"), x);
  EXPECT_TRUE((lines[0] == ab && lines[1] == ex) || (lines[0] == ex && lines[1] == ab));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleConstructions, TheFarEndOfADiameterLiesOnTheCircleAndTheLineAndIsNotAnnounced) {
  ASSERT_TRUE(app::state_problem(inscribed_rows, inscribed));
  const int k = circle_of("O", "A");
  const int b = point_named("B");
  const int points = figure::table_counts.points_count;
  const int elements = figure::table_counts.auxiliary_elements_count;
  // Tried and taken back while the conclusion stays open.
  EXPECT_LE(auxiliary::aux_diameter_end(k, b), 1);
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, elements);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
  EXPECT_FALSE(announced("延长BO"));

  stop_at_first_fact();
  EXPECT_EQ(auxiliary::aux_diameter_end(k, b), 5);
  facts::state.pause_request = facts::pause_none;
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int n = points + 1;
  EXPECT_EQ(figure::place_of(n), (place{220, 240}));
  EXPECT_NE(figure::point_on_circle(n, k), 0);
  EXPECT_TRUE(on_line(n, line_of("B", "O")));
  const int e = figure::table_counts.auxiliary_elements_count;
  EXPECT_EQ(element_text(e).text, "延长BO交⊙O(A)于E");
  EXPECT_EQ(element_text(e).kind, facts::kind_auxiliary_elements);
  EXPECT_EQ(element_text(e).fact_number, e);
  EXPECT_FALSE(announced("延长BO"));
  // From the circle's first point the sentence names its second.
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// The circle about O (300,300) through X (300,200) with Y (380,360) on it;
// P on line XY beyond Y, outside the circle.
const std::vector<app::point_place> secant{{"O", 300, 300}, {"X", 300, 200}, {"Y", 380, 360}, {"P", 420, 440}};
const std::vector<app::typed_row> secant_rows{{7, U"OXY"}, {1, U"XYP"}, {25, U"OPXY"}};

TEST_F(CircleConstructions, FromAPointOutsideTheTangentIsDrawnAndKeptOnce) {
  ASSERT_TRUE(app::state_problem(secant_rows, secant));
  const int h = circle_of("O", "X");
  const int p = point_named("P"), x = point_named("X"), y = point_named("Y");
  const int points = figure::table_counts.points_count;
  const int result = auxiliary::aux_tangent_circle_construction(p, x, p, y, 0);
  EXPECT_LE(result, 1);
  // Kept although the conclusion is open.
  EXPECT_EQ(facts::aid_state.aid_level, 1);
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int t = points + 1;
  EXPECT_EQ(figure::point_name(t), "A");
  EXPECT_LE(off_circle(h, t), 1.0);
  // On the circle with OP as diameter: OT ⊥ TP.
  const place o{300, 300}, pt = figure::place_of(t), pp = figure::place_of(p);
  EXPECT_LE(std::abs(double(pt.x - o.x) * (pp.x - pt.x) + double(pt.y - o.y) * (pp.y - pt.y)), 300.0);
  const int n = figure::table_counts.auxiliary_elements_count;
  EXPECT_EQ(element_text(n).text, "过点A作⊙O(X)的切线PA");
  EXPECT_EQ(element_text(n).kind, facts::kind_tangents);
  const int record = element_text(n).fact_number;
  ASSERT_GT(record, 0);
  const auto& tangent = facts::tangents_table::live(record);
  EXPECT_EQ(tangent.line, figure::line_through(p, t));
  EXPECT_EQ(tangent.circles[0], h);
  EXPECT_EQ(element(n).element_circles[0], h);
  EXPECT_TRUE(test_support::stored_facts_hold());

  // A tangent from P is known now: no second one.
  EXPECT_EQ(auxiliary::aux_tangent_circle_construction(p, x, p, y, 0), 0);
  EXPECT_EQ(figure::table_counts.points_count, points + 1);
}

TEST_F(CircleConstructions, BetweenTheEndsTheChordAcrossTheRadiusLineIsDrawnWithItsRightAngle) {
  // P between X and Y on the chord.
  ASSERT_TRUE(app::state_problem({{7, U"OXY"}, {1, U"XYP"}, {25, U"OPXY"}},
                                 {{"O", 300, 300}, {"X", 300, 200}, {"Y", 380, 360}, {"P", 320, 240}}));
  const int h = circle_of("O", "X");
  const int o = point_named("O"), p = point_named("P"), x = point_named("X"), y = point_named("Y");
  const int points = figure::table_counts.points_count;
  EXPECT_LE(auxiliary::aux_tangent_circle_construction(x, p, p, y, 0), 1);
  ASSERT_EQ(figure::table_counts.points_count, points + 2);
  const int m = points + 1, n = points + 2;
  for (int q : {m, n}) {
    EXPECT_LE(off_circle(h, q), 1.0);
    EXPECT_NE(figure::point_on_circle(q, h), 0);
  }
  const int chord = figure::line_through(m, n);
  EXPECT_TRUE(on_line(p, chord));
  const int e = figure::table_counts.auxiliary_elements_count;
  EXPECT_EQ(element_text(e).text, "过点P作垂直于OP的直线交作⊙O(X)于 AB");
  EXPECT_EQ(element_text(e).kind, facts::kind_perpendicular_lines);
  EXPECT_EQ(element(e).element_points[0], m);
  EXPECT_EQ(element(e).element_points[1], n);
  const int record = element_text(e).fact_number;
  ASSERT_GT(record, 0);
  const auto lines = facts::perpendicular_lines_table::live(record).lines;
  const int op = figure::line_through(o, p);
  EXPECT_TRUE((lines[0] == op && lines[1] == chord) || (lines[0] == chord && lines[1] == op));
  EXPECT_EQ(facts::aid_state.aid_level, 1);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleConstructions, NoChordOrTangentWhereTheFigureHasNone) {
  // X only on the first circle, Y on the second, which holds P inside.
  ASSERT_TRUE(app::state_problem({{7, U"OXA"}, {7, U"QYB"}, {0, U"P"}, {25, U"OPXY"}}, {{"O", 300, 300},
                                                                                        {"X", 300, 200},
                                                                                        {"A", 200, 300},
                                                                                        {"Q", 500, 300},
                                                                                        {"Y", 500, 150},
                                                                                        {"B", 650, 300},
                                                                                        {"P", 480, 320}}));
  const int o = point_named("O"), p = point_named("P"), x = point_named("X"), y = point_named("Y");
  const int points = figure::table_counts.points_count;
  const int tangents = figure::table_counts.tangents_count;
  const int perpendiculars = figure::table_counts.perpendicular_lines_count;
  // Read as a tangent from P to the circle about Q: P lies inside it.
  EXPECT_EQ(auxiliary::aux_tangent_circle_construction(p, x, p, y, 0), 0);
  // Read as a chord through the centre O of the circle through X and A: no
  // line at right angles to OO.
  EXPECT_EQ(auxiliary::aux_tangent_circle_construction(x, o, o, point_named("A"), 0), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(figure::table_counts.tangents_count, tangents);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, perpendiculars);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(CircleConstructions, WithTwentyFivePointsTheChordAndTangentWantLettersTheyCannotHave) {
  // P inside the circle on chord XY, R outside on its line.
  std::vector<app::point_place> places{
      {"O", 300, 300}, {"X", 300, 200}, {"Y", 380, 360}, {"P", 320, 240}, {"R", 420, 440}};
  const std::u32string more = U"ABCDEFGHIJKLMNQSTU";
  for (std::size_t i = 0; i < more.size(); ++i)
    places.push_back({std::string(1, char(more[i])), 20 + 20 * int(i), 580});
  ASSERT_TRUE(app::state_problem({{7, U"OXY"}, {1, U"XYP"}, {1, U"XYR"}, {0, more}, {25, U"OPXY"}}, places));
  ASSERT_EQ(figure::table_counts.points_count, 23);
  // Two more make 25.
  for (const char* name : {"V", "W"}) {
    const int extra = figure::new_point_at({700, 100 + 50 * figure::table_counts.points_count}, figure::freedom_free);
    ASSERT_GT(extra, 0);
    figure::point_at(extra).name = name;
  }
  const int p = point_named("P"), r = point_named("R"), x = point_named("X"), y = point_named("Y");
  EXPECT_EQ(auxiliary::aux_tangent_circle_construction(r, x, r, y, 0), 6);
  EXPECT_EQ(auxiliary::aux_tangent_circle_construction(x, p, p, y, 0), 6);
  EXPECT_EQ(figure::table_counts.points_count, 25);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(CircleConstructions, TheDiameterThroughTheTouchPointOfATangentConclusion) {
  // Line TP touches the circle about O at P (300,200).
  ASSERT_TRUE(app::state_problem({{7, U"OAP"}, {0, U"T"}, {47, U"TPOAP"}},
                                 {{"O", 300, 300}, {"A", 380, 360}, {"P", 300, 200}, {"T", 400, 200}}));
  const int k = circle_of("O", "A");
  const int points = figure::table_counts.points_count;
  stop_at_first_fact();
  EXPECT_EQ(auxiliary::aux_tangent_point_diameter(0), 5);
  facts::state.pause_request = facts::pause_none;
  ASSERT_EQ(figure::table_counts.points_count, points + 1);
  const int n = points + 1;
  EXPECT_EQ(figure::place_of(n), (place{300, 400}));
  EXPECT_NE(figure::point_on_circle(n, k), 0);
  EXPECT_TRUE(on_line(n, line_of("P", "O")));
  const int e = figure::table_counts.auxiliary_elements_count;
  EXPECT_EQ(element_text(e).text, "过P作⊙O的直径P" + figure::point_name(n));
  EXPECT_EQ(element_text(e).kind, 0);
  EXPECT_FALSE(announced("的直径"));
  EXPECT_TRUE(test_support::stored_facts_hold());

  // The diameter ends in a point of the circle now.
  EXPECT_EQ(auxiliary::aux_tangent_point_diameter(0), 0);
  EXPECT_EQ(figure::table_counts.points_count, points + 1);
}

TEST_F(CircleConstructions, APairOfAnglesOnACircleTriesItsFourSidesInOrder) {
  // Inscribed angles at A and B on the circle about O, with C and D off it.
  ASSERT_TRUE(app::state_problem(inscribed_rows, inscribed));
  const int a = point_named("A"), b = point_named("B"), c = point_named("C"), d = point_named("D");
  std::string text;
  const int at_a = std::abs(figure::angle_number(c, a, d, text, 0));
  const int at_b = std::abs(figure::angle_number(c, b, d, text, 0));
  ASSERT_GT(at_a, 0);
  ASSERT_GT(at_b, 0);
  auxiliary::aux_constructions_for_angle_pair(at_a, at_b);
  std::vector<std::vector<int>> sides;
  for (const auto& row : auxiliary::trial_log)
    if (row.routine == "aux_line_meets_circle") sides.push_back({row.arguments[0], row.arguments[1]});
  const auto& first = figure::angle_at(at_a);
  const auto& second = figure::angle_at(at_b);
  const std::vector<std::vector<int>> expected{
      {a, first.first_point}, {a, first.second_point}, {b, second.first_point}, {b, second.second_point}};
  EXPECT_EQ(sides, expected);
  EXPECT_EQ(facts::aid_state.aid_level, 0);

  // With every letter taken nothing is tried.
  auxiliary::trial_log.clear();
  while (figure::table_counts.points_count < figure::max_lettered_points) {
    const int extra = figure::new_point_at({20 + 10 * figure::table_counts.points_count, 580}, figure::freedom_free);
    ASSERT_GT(extra, 0);
    figure::point_at(extra).name = figure::next_free_point_letter(extra);
  }
  EXPECT_EQ(auxiliary::aux_constructions_for_angle_pair(at_a, at_b), 6);
  ASSERT_EQ(auxiliary::trial_log.size(), 1u);
  EXPECT_EQ(figure::table_counts.points_count, 26);
}

// The circle about O through C and D, O the midpoint of AB at (200.5,
// 175), off whole pixels, its radius 73.99; D on the circle, P beyond D on
// CD, Q between C and D, E on line AD beyond the circle. Each new point
// stands where its construction puts it by the exact places. From pixels
// the point where AD meets the circle again stood 2.6 px off, the far end
// of the diameter through D 1.4 px, the touch point of the tangent from P
// 1.7 px, the ends of the chord through Q 0.8 and 1.1 px.
struct off_pixel_trial {
  const char* name;
  std::function<int(int circle)> run;
  int points_made;
  // What the new points satisfy besides standing on the circle.
  std::function<void(figure::exact_place first, figure::exact_place second)> check;
};

int named(const char* name) { return figure::find_point_by_letter(name); }

figure::exact_place exact_of(const char* name) { return figure::exact_place_of(named(name)); }

// How far c stands off line ab.
double off_line(figure::exact_place a, figure::exact_place b, figure::exact_place c) {
  return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

TEST_F(CircleConstructions, NewPointsOnACircleAboutAPointOffWholePixelsStandAtTheirExactPlaces) {
  const auto on_line_ad = [](figure::exact_place x, figure::exact_place) {
    EXPECT_NEAR(off_line(exact_of("A"), exact_of("D"), x), 0, 1e-6);
  };
  const std::vector<off_pixel_trial> trials{
      {"a drawn line cut again", [](int k) { return auxiliary::aux_circle_constructions(k, 0); }, 1, on_line_ad},
      {"a line met again beyond a point",
       [](int k) {
         return auxiliary::aux_line_meets_circle(named("D"), named("E"), figure::line_through(named("A"), named("D")),
                                                 k);
       },
       1, on_line_ad},
      {"the far end of a diameter", [](int k) { return auxiliary::aux_diameter_end(k, named("D")); }, 1,
       [](figure::exact_place x, figure::exact_place) {
         const figure::exact_place o = exact_of("O"), d = exact_of("D");
         EXPECT_NEAR(x.x, 2 * o.x - d.x, 1e-6);
         EXPECT_NEAR(x.y, 2 * o.y - d.y, 1e-6);
       }},
      {"the touch point of a tangent",
       [](int) {
         return auxiliary::aux_tangent_circle_construction(named("P"), named("C"), named("P"), named("D"), 0);
       },
       1,
       [](figure::exact_place t, figure::exact_place) {
         const figure::exact_place o = exact_of("O"), p = exact_of("P");
         const double radius = std::hypot(t.x - o.x, t.y - o.y), tangent = std::hypot(p.x - t.x, p.y - t.y);
         EXPECT_NEAR((t.x - o.x) * (p.x - t.x) + (t.y - o.y) * (p.y - t.y), 0, 1e-6 * radius * tangent);
       }},
      {"the ends of the chord across the radius line",
       [](int) {
         return auxiliary::aux_tangent_circle_construction(named("C"), named("Q"), named("Q"), named("D"), 0);
       },
       2,
       [](figure::exact_place m, figure::exact_place n) {
         // At right angles to OQ through Q, the chord has Q for its middle.
         const figure::exact_place q = exact_of("Q");
         EXPECT_NEAR((m.x + n.x) / 2, q.x, 1e-6);
         EXPECT_NEAR((m.y + n.y) / 2, q.y, 1e-6);
       }},
  };
  for (const auto& trial : trials) {
    SCOPED_TRACE(trial.name);
    reset();
    ASSERT_TRUE(app::state_problem(
        {{0, U"ABC"}, {5, U"ABO"}, {7, U"OCD"}, {1, U"CDP"}, {1, U"CDQ"}, {1, U"ADE"}, {25, U"OPCD"}},
        {{"A", 101, 100}, {"B", 300, 250}, {"C", 250, 230}, {"D", 127, 178}, {"P", 53, 147}, {"Q", 176, 199},
         {"E", 144, 232}}))
        << statement::statement_data.clash_message;
    const int k = circle_of("O", "C");
    ASSERT_GT(k, 0);
    const int points = figure::table_counts.points_count;
    stop_at_first_fact();
    trial.run(k);
    facts::state.pause_request = facts::pause_none;
    ASSERT_EQ(figure::table_counts.points_count, points + trial.points_made);
    const figure::exact_place o = exact_of("O");
    const double radius = std::hypot(exact_of("C").x - o.x, exact_of("C").y - o.y);
    std::array<figure::exact_place, 2> made{};
    for (int i = 0; i < trial.points_made; ++i) {
      made[i] = figure::exact_place_of(points + 1 + i);
      EXPECT_NEAR(std::hypot(made[i].x - o.x, made[i].y - o.y), radius, 1e-6) << figure::point_name(points + 1 + i);
      EXPECT_NE(figure::point_on_circle(points + 1 + i, k), 0);
    }
    trial.check(made[0], made[1]);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

}  // namespace
