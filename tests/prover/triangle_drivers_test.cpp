// The rules a newly known element of a triangle brings into play: what each
// driver stores, with its theorem and premises.
#include "resources/theorem_list.h"
#include "rules/triangle_drivers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "facts/data/area_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/rule_selection.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/terms.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/lines.h"
#include "prover/fact_text.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

// Premise naming angle relation record r. Given angle values and equal-angle facts come back as
// such records, so relation(1) is the first one a test stores after a reset.
constexpr facts::premise_rec relation(int r) { return {facts::kind_angle_relations, r}; }
constexpr facts::premise_rec length(int r) { return {facts::kind_segment_lengths, r}; }

// Adds helpers shared by the driver tests: fact sentences, the stored triangle record, equal-angle
// givens and line lookup.
class TriangleDriversTest : public TriangleTest {
 protected:
  // Renders stored fact `record` of `kind` as the prover's sentence, for comparing a derived fact
  // by its wording.
  static std::string sentence(int kind, int record) { return fact_text(kind, record, 0, fact_text_target{}); }
  // The stored record of triangle 1, the one add_abc creates. Writing here changes the table, not
  // the copy t, so tests that fill it copy it into t afterwards.
  static facts::triangle_layer_rec& live() { return facts::triangles_table::live(1); }
  // Stores ∠x − ∠y = 0, that is ∠x = ∠y, as a given relation with no premises and no follow-ups,
  // and returns its record number.
  static int given_equal_angles(int x, int y) {
    return facts::add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only).record;
  }
  // Triangle T with M on AB and N on AC, midway.
  void triangle_with_m_and_n() {
    // A(200,100), B(120,260), C(280,260) is the fixture's T. M(160,180) and N(240,180) are the
    // exact midpoints of AB and AC, so the drawing agrees with the midpoints the tests state.
    a = point("A", 200, 100);
    b = point("B", 120, 260);
    c = point("C", 280, 260);
    m = point("M", 160, 180);
    n = point("N", 240, 180);
    // Lines go in the fixture's order BC, CA, BA, with M and N placed on the sides they halve.
    line({b, c});
    line({c, n, a});
    line({b, m, a});
  }
  int m = 0, n = 0;
  // Number of the figure line through p and q. The two position outputs are discarded.
  static int line_through(int p, int q) {
    int pp = 0, pq = 0;
    return figure::line_of_two_points(p, q, pp, pq);
  }
};

TEST_F(TriangleDriversTest, AKnownMidpointGivesTheMedianAndTheMidlineThroughAnotherOne) {
  // Only the midline rule is enabled, so every parallel stored below comes from it.
  only_rules chosen({resources::rule_triangle_midline});
  triangle_with_m_and_n();
  add_abc();
  // M halves side 2 (AB), N side 1 (AC).
  t.side_midpoints[2] = given_midpoint(a, m, b);
  t.side_midpoints[1] = given_midpoint(a, n, c);
  // Element 1 is side AC's midpoint N, so the driver works from N together with the already known
  // midpoint M.
  rules::triangle_driver_midline_median(1, t, 1, facts::budget_store_only);
  // N halves AC, so the median recorded for it runs from the opposite vertex B through N.
  EXPECT_EQ(live().medians[1], line_through(b, n));
  EXPECT_EQ(t.medians[1], live().medians[1]);
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_EQ(sentence(facts::kind_parallel_lines, 1), "BC∥MN.");
  const auto& parallel = facts::parallel_lines_table::live(1).head;
  EXPECT_EQ(parallel.rule, resources::rule_triangle_midline);
  // The parallel's premises list M's midpoint fact (record 2) before N's (record 1).
  EXPECT_EQ(premises_of(parallel), (premise_list{{facts::kind_midpoints, 2}, {facts::kind_midpoints, 1}}));
  // The midline is half the third side: BC : MN = 2.
  EXPECT_EQ(ratio_of(b, c, m, n).value, "2");
}

TEST_F(TriangleDriversTest, ANewTriangleWithTwoKnownMidpointsGetsItsMidline) {
  only_rules chosen({resources::rule_triangle_midline});
  triangle_with_m_and_n();
  given_midpoint(a, m, b);
  given_midpoint(a, n, c);
  // Both midpoints are stored before the triangle, and no driver is called by hand. Adding the
  // triangle is what brings in the midline.
  add_abc();
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_EQ(sentence(facts::kind_parallel_lines, 1), "BC∥MN.");
  EXPECT_EQ(facts::parallel_lines_table::live(1).head.rule, resources::rule_triangle_midline);
}

// One element of a triangle given to the dispatcher runs its own driver.
TEST_F(TriangleDriversTest, TheDispatcherRunsTheDriverOfTheElementItIsGiven) {
  struct case_rec {
    const char* element;
    std::vector<int> rules;
    std::function<void()> given;
    // Positions of the dispatcher arguments that each row sets.
    std::array<int, 4> selectors;  // b, c, e, g
    std::function<void()> check;
  };
  // The 3-4-5 triangle R, with BC = 5, AC = 4, AB = 3 at 100 pixels a unit, has area ½·3·4 = 6.
  const auto area_is_6 = [] {
    ASSERT_EQ(figure::table_counts.areas_count, 1);
    EXPECT_EQ(facts::areas_table::live(1).value, "6");
  };
  // Each row leaves every selector at -1 except the one for its element. Its check recognises that
  // element's driver by the kind of fact it stored.
  const case_rec cases[] = {
      {"angle",
       {resources::rule_isosceles_base_angles},
       [this] {
         triangle_t();
         add_abc();
         given_angle(angle(b, a, c), "60");
         given_angle(angle(a, b, c), "60");
       },
       {0, -1, -1, -1},
       [] { EXPECT_EQ(figure::table_counts.regular_polygons_count, 1); }},
      {"side length",
       {resources::rule_heron},
       [this] {
         triangle_r();
         add_abc();
         // side_lengths is indexed by the opposite vertex: [0] BC, [1] AC, [2] AB.
         live().side_lengths = {given_length(b, c, "5"), given_length(a, c, "4"), given_length(a, b, "3")};
         t = live();
       },
       {-1, 0, -1, -1},
       area_is_6},
      {"side ratio",
       {},
       [this] {
         triangle_t();
         add_abc();
         // Ratio slot 0 holds AB : AC = 1. With 60° at A, BC : AC must also come out as 1.
         live().side_ratio_texts[0] = "1";
         live().ratio_premises[0] = {facts::premise_rec{facts::kind_segment_ratios, given_ratio(a, b, a, c, "1")},
                                     facts::premise_rec{}};
         given_angle(angle(b, a, c), "60");
         t = live();
       },
       {-1, -1, 0, -1},
       [this] { EXPECT_EQ(ratio_of(b, c, a, c).value, "1"); }},
      {"altitude",
       {resources::rule_triangle_area},
       [this] {
         triangle_r();
         add_abc();
         t.altitude_facts[1] = facts::add_perpendicular_lines({3, 2}, {}, facts::budget_store_only).record;
         given_length(a, b, "3");
         t.side_lengths[1] = given_length(a, c, "4");
       },
       {-1, -1, -1, 1},
       area_is_6},
  };
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.element);
    // Each row draws its own triangle, so the figure and fact tables are emptied first. The rule
    // choice follows the reset.
    figure::reset_for_new_problem();
    only_rules chosen(row.rules);
    row.given();
    // Selector order is b, c, e, g. The other dispatcher arguments stay -1.
    const auto [b_at, c_at, e_at, g_at] = row.selectors;
    facts::triangle_rules_dispatch(1, t, b_at, c_at, -1, e_at, -1, g_at, -1, -1, 1, facts::budget_store_only);
    row.check();
  }
}

TEST_F(TriangleDriversTest, AnAltitudeWithItsBaseGivesTheArea) {
  only_rules chosen({resources::rule_triangle_area});
  triangle_r();
  add_abc();
  // Right-angled at A: the altitude from B onto AC is the leg AB.
  t.altitude_facts[1] = facts::add_perpendicular_lines({3, 2}, {}, facts::budget_store_only).record;
  given_length(a, b, "3");
  t.side_lengths[1] = given_length(a, c, "4");
  // The altitude AB = 3 on base AC = 4 gives ½·4·3 = 6. The driver reports 1 for the area it
  // stored.
  EXPECT_EQ(rules::triangle_driver_area_orthocentre(1, t, 1, facts::budget_store_only), 1);
  ASSERT_EQ(figure::table_counts.areas_count, 1);
  EXPECT_EQ(facts::areas_table::live(1).value, "6");
  EXPECT_EQ(facts::areas_table::live(1).head.rule, resources::rule_triangle_area);
}

// The 13-14-15 triangle with BC as base: AD bisects the angle at A, BE
// that at B, and they meet in the incentre I.
class BisectorDriverTest : public TriangleDriversTest {
 protected:
  // BC = 280, AB = 260 and CA = 300 pixels make 14, 13 and 15 at 20 pixels a unit. D(230,340)
  // gives BD : DC = 130 : 150 = 13 : 15. I(220,260) sits 80 pixels, the inradius 84/21 = 4, above
  // BC.
  void SetUp() override {
    TriangleDriversTest::SetUp();
    a = point("A", 200, 100);
    b = point("B", 100, 340);
    c = point("C", 380, 340);
    d = point("D", 230, 340);
    e = point("E", 287, 216);
    i = point("I", 220, 260);
    line({b, d, c});
    line({c, e, a});
    line({b, a});
    line({a, i, d});
    line({b, i, e});
    add_abc();
    // The copy starts with no bisector known, so each test sets only the ones it names.
    t.bisector_relations = {};
    t.bisectors = {};
  }
  void bisect_at_a() {
    t.bisectors[0] = line_through(a, d);
    // Stores ∠BAD = ∠DAC. As the first relation of a test it is relation(1).
    t.bisector_relations[0] = given_equal_angles(angle(b, a, d), angle(d, a, c));
  }
  void bisect_at_b() {
    t.bisectors[1] = line_through(b, e);
    t.bisector_relations[1] = given_equal_angles(angle(a, b, e), angle(e, b, c));
  }
  int d = 0, e = 0, i = 0;
};

TEST_F(BisectorDriverTest, TheBisectorDividesTheOppositeSideAsTheSidesAtItsVertex) {
  only_rules chosen({resources::rule_bisector_proportion});
  bisect_at_a();
  // Element 0 is the bisector from A. Its one premise is that equal-angle relation.
  rules::triangle_driver_angle_bisector(1, t, 0, facts::budget_store_only);
  ASSERT_EQ(figure::table_counts.proportional_segments_count, 1);
  const auto& proportion = facts::proportional_segments_table::live(1).head;
  EXPECT_EQ(proportion.rule, resources::rule_bisector_proportion);
  EXPECT_EQ(premises_of(proportion), (premise_list{relation(1)}));
  EXPECT_EQ(sentence(facts::kind_proportional_segments, 1), "BD/DC=BA/CA");
}

TEST_F(BisectorDriverTest, TwoBisectorsGiveTheIncentreAndTheThird) {
  only_rules chosen({resources::rule_incentre});
  bisect_at_a();
  bisect_at_b();
  EXPECT_EQ(rules::triangle_driver_angle_bisector(1, t, 0, facts::budget_store_only), 1);
  EXPECT_EQ(live().incentre, i);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 3);
  // The third bisector, from C through I, is stored as relation 3 in slot 2. Its premises list B's
  // relation before A's.
  EXPECT_EQ(live().bisector_relations[2], 3);
  const auto& third = facts::angle_relation_at(3);
  EXPECT_EQ(third.head.rule, resources::rule_incentre);
  EXPECT_EQ(premises_of(third.head), (premise_list{relation(2), relation(1)}));
  EXPECT_EQ(sentence(facts::kind_angle_relations, 3), "∠ACI=∠ICB");
}

TEST_F(BisectorDriverTest, NoIncentreUnlessExactlyOneOtherBisectorIsKnown) {
  only_rules chosen({resources::rule_incentre});
  struct case_rec {
    const char* name;
    bool at_c;
  };
  // The rows share one figure without a reset. The relation count is read just before the call, so
  // only what the driver adds is compared.
  for (const case_rec row : {case_rec{"neither", false}, case_rec{"both", true}}) {
    SCOPED_TRACE(row.name);
    bisect_at_a();
    if (row.at_c) {
      bisect_at_b();
      // All three bisectors are already known, so there is no third one left for the incentre to
      // give.
      t.bisector_relations[2] = given_equal_angles(angle(a, c, i), angle(i, c, b));
    }
    const int relations = figure::table_counts.angle_relations_count;
    EXPECT_EQ(rules::triangle_driver_angle_bisector(1, t, 0, facts::budget_store_only), 0);
    EXPECT_EQ(live().incentre, 0);
    EXPECT_EQ(figure::table_counts.angle_relations_count, relations);
  }
}

TEST_F(TriangleDriversTest, TwoSixtyDegreeAnglesMakeTheTriangleEquilateral) {
  only_rules chosen({resources::rule_isosceles_base_angles});
  triangle_t();
  add_abc();
  given_angle(angle(b, a, c), "60");
  given_angle(angle(a, b, c), "60");
  // Two 60° angles leave 60° for the third, so the triangle is stored as equilateral. The later
  // angle's relation comes first among the premises.
  rules::triangle_driver_isosceles_special(1, t, 0, facts::budget_store_only);
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 1);
  const auto& polygon = facts::regular_polygons_table::live(1);
  EXPECT_EQ(polygon.head.rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(premises_of(polygon.head), (premise_list{relation(2), relation(1)}));
  EXPECT_EQ(sentence(facts::kind_regular_polygons, 1), "△ABC是正三角形.");
}

TEST_F(TriangleDriversTest, ASixtyDegreeAngleBetweenSidesOfEqualLengthMakesTheTriangleEquilateral) {
  struct case_rec {
    std::string ab, ac;
    bool equilateral;
  };
  // AB = AC = 5 with 60° between them is equilateral. With 5 and 6 the sides differ and nothing is
  // stored.
  for (const case_rec& row : {case_rec{"5", "5", true}, case_rec{"5", "6", false}}) {
    SCOPED_TRACE(row.ab + " " + row.ac);
    figure::reset_for_new_problem();
    only_rules chosen({resources::rule_equilateral_from_isosceles});
    triangle_t();
    add_abc();
    given_angle(angle(b, a, c), "60");
    t.side_lengths[2] = given_length(a, b, row.ab);
    t.side_lengths[1] = given_length(a, c, row.ac);
    rules::triangle_driver_isosceles_special(1, t, 0, facts::budget_store_only);
    ASSERT_EQ(figure::table_counts.regular_polygons_count, row.equilateral ? 1 : 0);
    if (!row.equilateral) continue;
    const auto& polygon = facts::regular_polygons_table::live(1);
    EXPECT_EQ(polygon.head.rule, resources::rule_equilateral_from_isosceles);
    // The premises are the two lengths, the later-stored one first, followed by the 60° angle.
    EXPECT_EQ(premises_of(polygon.head), (premise_list{length(2), length(1), relation(1)}));
  }
}

TEST_F(TriangleDriversTest, TheAreaAndAnAngleGiveTheProductOfTheSidesBesideIt) {
  struct case_rec {
    std::string angle_at_a;  // "" unknown
    std::string product;     // the value of AB·AC, "" none
  };
  // Area = ½·AB·AC·sin A. With area 6 and A = 30°, ½·AB·AC·½ = 6 gives AB·AC = 24. Without an
  // angle at A no product follows.
  for (const case_rec& row : {case_rec{"30", "24"}, case_rec{"", ""}}) {
    SCOPED_TRACE(row.angle_at_a);
    figure::reset_for_new_problem();
    only_rules chosen({});
    triangle_t();
    add_abc();
    if (!row.angle_at_a.empty()) given_angle(angle(b, a, c), row.angle_at_a);
    // Area 6 for triangle 1, stored with no premises. Its record number is kept for the premise
    // check.
    const int area = facts::add_triangle_area({1, "6"}, facts::reason_rec{}, facts::budget_store_only).record;
    t.area = "6";
    t.area_record = area;
    rules::triangle_driver_isosceles_special(1, t, 0, facts::budget_store_only);
    // The equation of one term is kept as the value of the product.
    EXPECT_EQ(figure::table_counts.equations_count, 0);
    ASSERT_EQ(figure::table_counts.terms_count, row.product.empty() ? 0 : 1);
    if (row.product.empty()) continue;
    const auto& product = facts::term_at(1);
    EXPECT_EQ(product.operator_char, '*');
    EXPECT_EQ(product.value, row.product);
    // The product is marked as passed on, and its value rests on the angle at A and the area fact.
    EXPECT_EQ(product.progress_mark, facts::progress_passed_on);
    EXPECT_EQ(premises_of(product.value_premises), (premise_list{relation(1), {facts::kind_areas, area}}));
  }
}

TEST_F(TriangleDriversTest, AKnownAngleGivesTheThirdByTheAngleSum) {
  only_rules chosen({resources::rule_angle_sum});
  triangle_t();
  add_abc();
  given_angle(angle(b, a, c), "50");
  given_angle(angle(a, b, c), "60");
  rules::triangle_driver_isosceles_special(1, t, 0, facts::budget_store_only);
  // The angle sum gives ∠ACB = 180 − 50 − 60 = 70, stored with the angle-sum rule as its reason.
  EXPECT_EQ(size_of(angle(a, c, b)), "70");
  EXPECT_EQ(relation_reason(angle(a, c, b)).rule, resources::rule_angle_sum);
}

TEST_F(TriangleDriversTest, ARightAngleIsMarkedInTheTriangleAndStopsTheGeneralRules) {
  only_rules chosen({resources::rule_angle_sum, resources::rule_isosceles_base_angles});
  triangle_r();
  add_abc();
  given_angle(angle(b, a, c), "90");
  given_angle(angle(a, b, c), "45");
  // Vertex 0, A, is right, so the driver returns 0 and leaves ∠ACB unset even though ∠ABC = 45° is
  // known.
  EXPECT_EQ(rules::triangle_driver_isosceles_special(1, t, 0, facts::budget_store_only), 0);
  EXPECT_EQ(live().right_vertex, 0);
  EXPECT_EQ(t.right_vertex, 0);
  EXPECT_EQ(size_of(angle(a, c, b)), "");
}

TEST_F(TriangleDriversTest, ThreeKnownSidesGiveTheAreaUnlessTheTriangleIsRight) {
  struct case_rec {
    int right_vertex;
    int areas;
  };
  // A right_vertex of -1 marks the triangle as not right, so Heron gives area 6. A right_vertex of
  // 0 marks it right at A, and Heron stores nothing.
  for (const case_rec row : {case_rec{-1, 1}, case_rec{0, 0}}) {
    SCOPED_TRACE(row.right_vertex);
    figure::reset_for_new_problem();
    only_rules chosen({resources::rule_heron});
    triangle_r();
    add_abc();
    live().side_lengths = {given_length(b, c, "5"), given_length(a, c, "4"), given_length(a, b, "3")};
    t = live();
    t.right_vertex = row.right_vertex;
    rules::triangle_driver_lengths(1, t, 0, facts::budget_store_only);
    ASSERT_EQ(figure::table_counts.areas_count, row.areas);
    if (row.areas == 0) continue;
    EXPECT_EQ(facts::areas_table::live(1).value, "6");
    EXPECT_EQ(facts::areas_table::live(1).head.rule, resources::rule_heron);
  }
}

// The ratio AB : AC at A and one known angle give BC : AC by the law of
// cosines. A known angle at B or C and the ratio fit two triangles where
// the quadratic has two positive roots; the drawing says which one the
// figure is.
TEST_F(TriangleDriversTest, TheRatioOfTwoSidesAndAKnownAngleGiveTheThirdSidesRatio) {
  struct case_rec {
    const char* ratio;  // AB : AC
    int angle_at;       // the known 60-degree angle
    std::array<int, 2> b, c;
    std::string bc_to_ac;
  };
  // With AB : AC = 8 : 7 and 60° at B, the law of cosines gives 49 = 64 + x² − 8x, so x = 3 or 5.
  // C at 190 or 250 against B at 100 draws BC as 90 or 150 pixels, which picks the root. The 7 : 8
  // rows with the angle at C work the same way.
  const case_rec cases[] = {{"1", 0, {120, 260}, {280, 260}, "1"},
                            {"8/7", 1, {100, 300}, {190, 300}, "3/7"},
                            {"8/7", 1, {100, 300}, {250, 300}, "5/7"},
                            {"7/8", 2, {250, 300}, {100, 300}, "5/8"},
                            {"7/8", 2, {190, 300}, {100, 300}, "3/8"}};
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.bc_to_ac);
    figure::reset_for_new_problem();
    only_rules chosen({});
    // The 60°-at-A row uses T's apex. The other rows put A at (220,92), so the drawn 60° angle
    // falls at B or C.
    draw(row.angle_at == 0 ? std::array{200, 100} : std::array{220, 92}, row.b, row.c);
    add_abc();
    const int ratio = given_ratio(a, b, a, c, row.ratio);
    live().side_ratio_texts[0] = row.ratio;
    live().ratio_premises[0] = {facts::premise_rec{facts::kind_segment_ratios, ratio}, facts::premise_rec{}};
    const std::array<int, 3> angles{angle(b, a, c), angle(a, b, c), angle(a, c, b)};
    given_angle(angles[size_t(row.angle_at)], "60");
    t = live();
    rules::triangle_driver_side_ratio(1, t, 0, facts::budget_store_only);
    // Reads BC : AC from the stored facts by a test-only judgement, with no new fact stored.
    const known_ratio found = ratio_of(b, c, a, c);
    EXPECT_EQ(found.value, row.bc_to_ac);
    ASSERT_NE(found.fact, 0);
    facts::reason_rec reason;
    facts::fact_reason(found.kind, found.fact, reason, false, facts::reason_access::read);
    // The derived ratio carries no theorem rule. Its premises are the given ratio and the 60°
    // angle.
    EXPECT_EQ(reason.head.rule, resources::rule_none);
    EXPECT_EQ(premises_of(reason.head), (premise_list{{facts::kind_segment_ratios, ratio}, relation(1)}));
  }
}

}  // namespace
}  // namespace prover::testing
