// What a call for two equal angles stores, and what it leaves alone.
#include "rules/equal_angles_consequences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/figure_fixture.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "rules/trig_values_store.h"
#include "support/theorem_choice.h"

namespace facts {
namespace {

class EqualAnglesConsequencesTest : public figure::FigureTest {
 protected:
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  static int line(int p, int q) {
    int p1 = 0, p2 = 0;
    return figure::line_of_two_points(p, q, p1, p2);
  }
  // B, M, C left to right on a base line, A above M: AMB and AMC are a
  // linear pair of right angles.
  void linear_pair() {
    b = add_point("B", 100, 300);
    c = add_point("C", 500, 300);
    m = add_point("M", 300, 300);
    a = add_point("A", 300, 100);
    const int bc = line(b, c);
    int position = 0;
    ASSERT_TRUE(figure::insert_point_on_line(m, bc, position, 0));
    line(m, a);
  }
  // The equality as a given fact would carry it: one premise.
  static facts::reason_rec given() {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_angle_relations, 1, 0, 0, reason.head);
    return reason;
  }
  int a = 0, b = 0, c = 0, m = 0;
};

TEST_F(EqualAnglesConsequencesTest, OneAngleOrNoAngleStoresNothing) {
  linear_pair();
  const int amb = angle(a, m, b);
  for (const auto& [x, y] : {std::pair{amb, amb}, std::pair{0, amb}, std::pair{amb, 0}}) {
    EXPECT_EQ(rules::equal_angles_consequences(0, x, y, 0, 0, 0, 0, given(), 0), result_nothing);
    EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
    EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
  }
}

TEST_F(EqualAnglesConsequencesTest, EqualAnglesOfALinearPairAreRightAndTheirSizesWaitForThePass) {
  linear_pair();
  const int amb = angle(a, m, b), amc = angle(a, m, c);
  rules::equal_angles_consequences(0, amb, amc, 0, 0, 0, 0, given(), 0);
  EXPECT_EQ(figure::angle_at(amb).value, "90");
  EXPECT_EQ(figure::angle_at(amc).value, "90");
  // Stored with budget 0: their own consequences have not run.
  for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r)
    EXPECT_EQ(angle_relations_table::kind.tail(r).status, facts::status_new) << r;
}

TEST_F(EqualAnglesConsequencesTest, TheTrigonometricValuesOfOneAngleAreTheOthers) {
  // Two angles apart, each with sine 3/5 in the drawing.
  const int p = add_point("P", 100, 300), q = add_point("Q", 500, 300), r = add_point("R", 500, 0);
  const int s = add_point("S", 100, 500), t = add_point("T", 500, 500), u = add_point("U", 500, 200);
  for (const auto& [x, y] : {std::pair{p, q}, std::pair{p, r}, std::pair{s, t}, std::pair{s, u}}) line(x, y);
  const int qpr = angle(q, p, r), tsu = angle(t, s, u);
  const store_result known = rules::add_trig_values({qpr, "3/5", "", "", ""}, given(), budget_store_only);
  ASSERT_GT(known.record, 0);
  rules::equal_angles_consequences(0, tsu, qpr, 0, 0, 0, 0, given(), 1);
  int carried = 0;
  for (int n = 1; n <= figure::table_counts.trig_values_count; ++n)
    if (trig_values_table::live(n).angle == tsu) carried = n;
  ASSERT_GT(carried, 0);
  const trig_value_layer_rec& values = trig_values_table::live(carried);
  EXPECT_EQ(values.sine, "3/5");
  EXPECT_EQ(values.cosine, trig_values_table::live(known.record).cosine);
  bool from_known = false;
  for (const auto& premise : values.head.premises)
    from_known = from_known || (premise.kind == facts::kind_trig_values && premise.record == known.record);
  EXPECT_TRUE(from_known);
}

TEST_F(EqualAnglesConsequencesTest, InReducedModeTheConfigurationOfThePairIsNotLookedAt) {
  linear_pair();
  const int amb = angle(a, m, b), amc = angle(a, m, c);
  rules::equal_angles_consequences(0, amb, amc, 0, 0, 0, 0, given(), 1);
  EXPECT_EQ(figure::angle_at(amb).value, "");
  EXPECT_EQ(figure::angle_at(amc).value, "");
}

TEST_F(EqualAnglesConsequencesTest, ASizeKnownForOneIsCarriedToTheOther) {
  linear_pair();
  const int amb = angle(a, m, b);
  const int p = add_point("P", 400, 200);
  line(m, p);
  const int pmc = angle(p, m, c);
  // A figure angle of 45 degrees, equal to half of AMB.
  ASSERT_EQ(add_angle_value(pmc, "45", {}, budget_store_only).result, result_stored);
  const int q = add_point("Q", 200, 200);
  line(m, q);
  const int qmb = angle(q, m, b);
  rules::equal_angles_consequences(0, pmc, qmb, 0, 0, 0, 0, given(), 1);
  EXPECT_EQ(figure::angle_at(qmb).value, "45");
  EXPECT_EQ(figure::angle_at(amb).value, "");
}

TEST_F(EqualAnglesConsequencesTest, EqualAnglesOnACommonLineAtOneVertexPutTheirOtherSidesOnOneLine) {
  b = add_point("B", 100, 300);
  c = add_point("C", 400, 300);
  a = add_point("A", 200, 200);
  const int g = add_point("G", 300, 100);  // on ray BA, drawn on a line of its own
  line(b, c);
  line(b, a);
  line(b, g);
  ASSERT_NE(figure::line_through(b, a), figure::line_through(b, g));
  const int cba = angle(c, b, a), cbg = angle(c, b, g);
  rules::equal_angles_consequences(0, cba, cbg, 0, 0, 0, 0, given(), 0);
  EXPECT_EQ(figure::line_through(b, a), figure::line_through(b, g));
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(EqualAnglesConsequencesTest, TheBisectorsOfTwoAnglesOfATriangleMeetOnTheThirdOnes) {
  a = add_point("A", 326, 143);
  b = add_point("B", 150, 450);
  c = add_point("C", 600, 430);
  const int i = add_point("I", 349, 329);  // the incentre
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{b, c}, std::pair{a, i}, std::pair{b, i},
                             std::pair{c, i}})
    line(p, q);
  test_support::theorem_choice incentre{{resources::rule_incentre, true}};
  ASSERT_EQ(add_angle_relation({{angle(a, b, i), angle(i, b, c), 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only)
                .result,
            result_stored);
  const int relations = figure::table_counts.angle_relations_count;
  // The halves at A taken with the stored halves at B: side AB is the
  // first line of the whole angle at A and the second of the one at B.
  rules::equal_angles_consequences(0, angle(b, a, i), angle(i, a, c), 0, 0, 0, 0, given(), 0);
  bool found = false;
  for (int r = relations + 1; r <= figure::table_counts.angle_relations_count; ++r) {
    const auto& relation = angle_relation_at(r);
    const std::pair at_c{angle(a, c, i), angle(b, c, i)};
    if (relation.angle_count != 2 || relation.value != "0") continue;
    if (std::pair{relation.angle1, relation.angle2} != at_c && std::pair{relation.angle2, relation.angle1} != at_c)
      continue;
    facts::reason_rec stored;
    fact_reason(facts::kind_angle_relations, r, stored, false, reason_access::read);
    EXPECT_EQ(stored.head.rule, resources::rule_incentre);
    found = true;
  }
  EXPECT_TRUE(found);
}

// B, C and E left to right on a transversal; A above B, D below C (the
// alternate angles ABC and BCD), F above C (the corresponding angles ABC
// and FCE).
class TransversalTest : public EqualAnglesConsequencesTest {
 protected:
  void SetUp() override {
    EqualAnglesConsequencesTest::SetUp();
    b = add_point("B", 200, 300);
    c = add_point("C", 500, 300);
    e = add_point("E", 600, 300);
    a = add_point("A", 100, 150);
    d = add_point("D", 600, 450);
    f = add_point("F", 400, 150);
    const int bc = line(b, c);
    int position = 0;
    ASSERT_TRUE(figure::insert_point_on_line(e, bc, position, 0));
    line(b, a);
    line(c, d);
    line(c, f);
  }
  static int parallel_rule() {
    if (figure::table_counts.parallel_lines_count != 1) return -1;
    facts::reason_rec stored;
    fact_reason(facts::kind_parallel_lines, 1, stored, false, reason_access::read);
    return stored.head.rule;
  }
  int d = 0, e = 0, f = 0;
  test_support::theorem_choice rules_{{resources::rule_parallel_corresponding, true},
                                      {resources::rule_parallel_alternate, true}};
};

TEST_F(TransversalTest, EqualAlternateAnglesMakeTheLinesParallel) {
  rules::equal_angles_consequences(0, angle(a, b, c), angle(b, c, d), 0, 0, 0, 0, given(), 1);
  EXPECT_EQ(parallel_rule(), resources::rule_parallel_alternate);
}

TEST_F(TransversalTest, EqualCorrespondingAnglesMakeTheLinesParallel) {
  rules::equal_angles_consequences(0, angle(a, b, c), angle(f, c, e), 0, 0, 0, 0, given(), 1);
  EXPECT_EQ(parallel_rule(), resources::rule_parallel_corresponding);
}

TEST_F(TransversalTest, AnEqualityThatRestsOnParallelLinesGivesNoParallelBack) {
  facts::reason_rec from_parallels;
  facts::add_premise(facts::kind_parallel_lines, 1, 0, 0, from_parallels.head);
  rules::equal_angles_consequences(0, angle(a, b, c), angle(b, c, d), 0, 0, 0, 0, from_parallels, 1);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
}

// O the centre of a circle of radius 100 through A (bottom), X (right) and
// B (left); T to the right of A on the tangent at A. The angle TAX between
// the tangent and the chord AX equals the inscribed angle ABX on that chord.
class TangentChordTest : public EqualAnglesConsequencesTest {
 protected:
  void SetUp() override {
    EqualAnglesConsequencesTest::SetUp();
    o = add_point("O", 300, 300);
    a = add_point("A", 300, 400);
    x = add_point("X", 400, 300);
    b = add_point("B", 200, 300);
    t = add_point("T", 400, 400);
    const int circle = figure::find_or_add_circle_by_centre(o, a, 0);
    for (int p : {x, b}) figure::add_point_to_circle(p, circle);
    for (const auto& [p, q] : {std::pair{a, t}, std::pair{a, x}, std::pair{b, a}, std::pair{b, x}}) line(p, q);
  }
  // Whether the tangent AT is stored perpendicular to OA, and with which rule.
  int tangent_rule() {
    int record = 0;
    if (lines_known_perpendicular(line(a, t), line(o, a), record) != -1 || record <= 0) return -1;
    facts::reason_rec stored;
    fact_reason(facts::kind_perpendicular_lines, record, stored, false, reason_access::read);
    return stored.head.rule;
  }
  int o = 0, x = 0, t = 0;
};

TEST_F(TangentChordTest, ALineMakingTheInscribedAngleWithAChordStandsPerpendicularOnTheRadius) {
  for (const bool selected : {true, false}) {
    SetUp();
    const test_support::theorem_choice choice{{resources::rule_tangent_chord_angle_converse, selected}};
    rules::equal_angles_consequences(0, angle(t, a, x), angle(a, b, x), 0, 0, 0, 0, given(), 1);
    EXPECT_EQ(tangent_rule(), selected ? resources::rule_tangent_chord_angle_converse : -1) << selected;
  }
}

}  // namespace
}  // namespace facts
