// Angle relations brought to their normal form and judged against the
// stored ones; the short questions about angles built on that judgement.
#include "facts/judgements/angle_normal_form.h"

#include "angle_figure_fixture.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_store.h"

namespace facts::testing {
namespace {

// Builds the extended figure once and keeps the numbers of six angles. judge and given wrap the
// judgement and the store, so each test states relations as k1·x + k2·y = v with coefficients and
// values as text.
class AngleJudgementTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    extended();
    abc = angle(a, b, c);
    acb = angle(a, c, b);
    bam = angle(b, a, m);
    mac = angle(m, a, c);
    bac = angle(b, a, c);
    acd = angle(a, c, d);
  }
  // Holds what one judgement hands back: the result, the relation's normal form, up to three cited
  // records, and the value text. The judgement fills in that text when v is empty.
  struct verdict {
    int result = 0;
    angle_relation_layer_rec normal;
    std::array<int, 3> records{};
    std::string value;
  };
  static verdict judge(int x, int y, const std::string& kx, const std::string& ky, const std::string& v,
                       int mode = 0) {
    verdict out;
    out.value = v;
    std::array<int, 8> positions{};
    // positions[0] carries the mode. position_test_only judges without registering anything.
    positions[0] = mode;
    facts::reason_rec reason;
    // The third angle is 0 with coefficient "0", so every judgement here has at most two terms.
    out.result = judge_angle_relation(x, y, 0, kx, ky, "0", out.value, v, out.records, positions, out.normal, reason,
                                      source_plain);
    return out;
  }
  // Stores k1*x + k2*y = v as a given fact.
  static int given(int x, int y, const std::string& kx, const std::string& ky, const std::string& v) {
    // Stored with budget_store_only; the tests expect record numbers 1, 2 in storing order.
    return add_angle_relation({{x, y, 0}, {kx, ky, "0"}, v}, {}, budget_store_only).record;
  }
  int abc = 0, acb = 0, bam = 0, mac = 0, bac = 0, acd = 0;
};

TEST_F(AngleJudgementTest, AnAngleTwiceIsMerged) {
  // BAM + BAM = 90 merges into 2 BAM = 90, then divides through to BAM = 45, one angle with
  // coefficient 1.
  verdict twice = judge(bam, bam, "1", "1", "90");
  EXPECT_EQ(twice.result, 0);
  EXPECT_EQ(twice.normal.angle1, bam);
  EXPECT_EQ(twice.normal.angle2, 0);
  EXPECT_EQ(twice.normal.coefficients, (std::array<std::string, 3>{"1", "0", "0"}));
  EXPECT_EQ(twice.normal.value, "45");
  EXPECT_EQ(twice.normal.angle_count, 1);
  // BAM − BAM = 0 collapses to 0 = 0, which comes back as -1, the result a known relation gets.
  EXPECT_EQ(judge(bam, bam, "1", "-1", "0").result, -1);  // 0 = 0
}

TEST_F(AngleJudgementTest, TwoAnglesOfATriangleGiveTheThird) {
  // By the triangle sum, ABC + ACB = 90 becomes BAC = 180 − 90 = 90.
  const verdict v = judge(abc, acb, "1", "1", "90");
  EXPECT_EQ(v.result, 0);
  EXPECT_EQ(v.normal.angle1, bac);
  EXPECT_EQ(v.normal.angle2, 0);
  EXPECT_EQ(v.normal.coefficients[0], "1");
  EXPECT_EQ(v.normal.value, "90");
}

TEST_F(AngleJudgementTest, AStoredRelationEliminatesAnAngle) {
  ASSERT_LT(figure::angle_at(abc).group, figure::angle_at(mac).group);
  ASSERT_EQ(given(abc, mac, "1", "1", "90"), 1);
  // The stored ABC + MAC = 90 gives MAC = 90 − ABC. So MAC − ABC = 10 reads 90 − 2 ABC = 10 and
  // normalizes to ABC = 40, keeping the angle of the lower group.
  verdict v = judge(mac, abc, "1", "-1", "10");
  EXPECT_EQ(v.result, 0);
  EXPECT_EQ(v.normal.angle1, abc);
  EXPECT_EQ(v.normal.angle2, 0);
  EXPECT_EQ(v.normal.value, "40");
  // Multiples of the stored relation are known; others contradict it.
  v = judge(abc, mac, "2", "2", "180", position_test_only);
  EXPECT_EQ(v.result, -1);
  EXPECT_EQ(v.records[0], 1);
  // Halved, this reads ABC + MAC = 50 against the stored 90. The result is 0, yet records[0] still
  // names record 1.
  v = judge(abc, mac, "2", "2", "100", position_test_only);
  EXPECT_EQ(v.result, 0);
  EXPECT_EQ(v.records[0], 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);  // a test registers nothing
}

TEST_F(AngleJudgementTest, AnEmptyValueAsksForTheLeftSide) {
  ASSERT_EQ(given(bam, 0, "1", "0", "30"), 1);
  ASSERT_EQ(given(mac, 0, "1", "0", "40"), 2);
  // With BAM = 30 and MAC = 40 stored, the empty value is filled with 30 + 40 = 70. records lists
  // record 2 before record 1.
  const verdict v = judge(bam, mac, "1", "1", "", position_test_only);
  EXPECT_EQ(v.result, -1);
  EXPECT_EQ(v.value, "70");
  EXPECT_EQ(v.records[0], 2);
  EXPECT_EQ(v.records[1], 1);
}

TEST_F(AngleJudgementTest, TheSizesOfTheirGroupsDecideARelationOfTwoAngles) {
  // AMB = 90, BCE = 130 and MAC = 40: AMC is 90 and DCE 50, though neither
  // record carries its size; the angles standing for their groups do. The
  // third angle of the pair, MAC, follows from the two sizes whatever the
  // relation says, and must not answer for it.
  const int amb = angle(a, m, b), amc = angle(a, m, c), dce = angle(d, c, e);
  ASSERT_GT(given(amb, 0, "1", "0", "90"), 0);
  ASSERT_GT(given(angle(b, c, e), 0, "1", "0", "130"), 0);
  ASSERT_GT(given(mac, 0, "1", "0", "40"), 0);
  // With their own sizes cleared, AMC and DCE must be reached through their groups: AMC is the
  // supplement of AMB, 180 − 90, and DCE that of BCE, 180 − 130.
  figure::angle_at(amc).value.clear();
  figure::angle_at(dce).value.clear();
  struct relation_case {
    const char* k_amc;
    const char* k_dce;
    const char* value;
    int result;
    const char* answer;
  };
  for (const relation_case& c : {relation_case{"1", "-1", "0", 0, "0"}, relation_case{"1", "-1", "40", -1, "40"},
                                 relation_case{"1", "1", "", -1, "140"}, relation_case{"1", "1", "40", 0, "40"}}) {
    const verdict v = judge(amc, dce, c.k_amc, c.k_dce, c.value, position_test_only);
    EXPECT_EQ(v.result, c.result) << c.k_amc << " AMC + " << c.k_dce << " DCE = " << c.value;
    EXPECT_EQ(v.value, c.answer) << c.k_amc << " AMC + " << c.k_dce << " DCE = " << c.value;
  }
}

TEST_F(AngleJudgementTest, KnownSizesAndSupplements) {
  ASSERT_EQ(given(acb, 0, "1", "0", "50"), 1);
  std::string size, w;
  int record = -1;
  facts::reason_head_rec premises;
  // D lies beyond C on BC, so ACD is the supplement of the stored ACB = 50. Its size, 180 − 50 =
  // 130, comes from record 1 with no further premise.
  EXPECT_EQ(known_angle_value(acd, size, w, record, premises), -1);
  EXPECT_EQ(size, "130");
  EXPECT_EQ(record, 1);
  EXPECT_EQ(premises.premise_count, 0);
}

TEST_F(AngleJudgementTest, ALinearPairIsSupplementaryWithNothingStored) {
  facts::reason_head_rec premises;
  int same_vertex = 0;
  // ACB and ACD form a linear pair and come back as -1, with same_vertex set to -1. ABC and ACB do
  // not, and same_vertex stays 0.
  EXPECT_EQ(judge_supplementary_angles(acb, acd, premises, same_vertex), -1);
  EXPECT_EQ(same_vertex, -1);
  same_vertex = 0;
  EXPECT_EQ(judge_supplementary_angles(abc, acb, premises, same_vertex), 0);
  EXPECT_EQ(same_vertex, 0);
  int r1 = 0, r2 = 0;
  EXPECT_EQ(judge_equal_angles(acb, angle(d, c, e), r1, r2), -1);  // vertical angles
  EXPECT_EQ(judge_equal_angles(abc, acb, r1, r2), 0);
  // Angle number 0 against ACB is judged 0.
  EXPECT_EQ(judge_equal_angles(0, acb, r1, r2), 0);
}

TEST_F(AngleJudgementTest, TheNormalFormOfTwoTermsComesBack) {
  int r1 = -1, r2 = -1, x1 = 0, x2 = 0;
  std::string c1, c2, cv;
  // −2 MAC + 2 BAM = 0 comes back divided by 2, with BAM first and a positive leading coefficient:
  // BAM − MAC = 0. Nothing is stored.
  EXPECT_EQ(judge_angle_relation_texts(mac, bam, "-2", "2", "0", "0", r1, r2, x1, x2, c1, c2, cv), 0);
  EXPECT_EQ(x1, bam);
  EXPECT_EQ(x2, mac);
  EXPECT_EQ(c1, "1");
  EXPECT_EQ(c2, "-1");
  EXPECT_EQ(cv, "0");
  EXPECT_EQ(r1, 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(AngleJudgementTest, AKnownSizeLeavesTheTerm) {
  ASSERT_EQ(given(bam, 0, "1", "0", "30"), 1);
  int term = bam;
  std::string k = "2", v = "100", w = "100";
  facts::reason_head_rec reason;
  // With BAM = 30 stored, fold_known_size moves 2 · 30 across: v = 100 − 60 = 40. The term and its
  // coefficient become 0, w keeps the value as given, and the one premise cites record 1.
  EXPECT_EQ(reduce_angle_term(term, k, v, w, reason, fold_known_size), 0);
  EXPECT_EQ(v, "40");
  EXPECT_EQ(w, "100");
  EXPECT_EQ(term, 0);
  EXPECT_EQ(k, "0");
  ASSERT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{72, 1}));
}

TEST_F(AngleJudgementTest, TheSupplementBecomesTheRepresentative) {
  // ACB is the group's representative (made first); ACD is its supplement.
  int term = acd;
  std::string k = "1", v = "50", w = "50";
  facts::reason_head_rec reason;
  // ACD = 180 − ACB, so 1 · ACD = 50 becomes −ACB = 50 − 180 = −130. k turns to −1, both v and w
  // change, and the call returns 1.
  EXPECT_EQ(reduce_angle_term(term, k, v, w, reason, reduce_to_representative), 1);
  EXPECT_EQ(term, acb);
  EXPECT_EQ(k, "-1");
  EXPECT_EQ(v, "-130");
  EXPECT_EQ(w, "-130");
  term = angle(d, c, e);
  k = "3";
  // DCE is vertical to ACB, so it maps onto ACB with k left at 3, and the call returns 0.
  EXPECT_EQ(reduce_angle_term(term, k, v, w, reason, reduce_to_representative), 0);
  EXPECT_EQ(term, acb);
  EXPECT_EQ(k, "3");
}

TEST_F(AngleJudgementTest, SmallCoefficients) {
  // The values ±1, ±2 and 0, also with '#' or '@' in front, give -1. The values 3 and −3, a
  // fraction and the empty text give 0.
  for (const char* small : {"1", "+1", "#1", "-1", "@1", "2", "+2", "#2", "-2", "@2", "0"})
    EXPECT_EQ(coefficient_code(small), -1) << small;
  for (const char* large : {"3", "1/2", "", "-3"}) EXPECT_EQ(coefficient_code(large), 0) << large;
}

// The combination mode, for relations being combined: adjacent angles with
// matching coefficients become their outer angle, others lose the angle of
// the greatest group.
class AngleCombinationTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    extended();
    bac = angle(b, a, c);  // made first: the lowest group
    bam = angle(b, a, m);
    mac = angle(m, a, c);
  }
  struct relation {
    int f = 0, s = 0, third = 0, raw_third = 0;
    std::string kf, ks, v, v2;
    std::uint8_t code = 0, raw_code = 0;
    facts::reason_head_rec reason;
  };
  relation combine(int f, int s, const std::string& kf, const std::string& ks, const std::string& v) {
    // Mode 0 is the combination mode. v2 starts equal to v, and the reason starts empty.
    relation r{f, s, 0, 0, kf, ks, v, v, 0, 0, {}};
    normalize_angle_relation(r.f, r.s, r.third, r.raw_third, r.kf, r.ks, r.v, r.v2, r.code, r.raw_code, 0, r.reason);
    return r;
  }
  int bac = 0, bam = 0, mac = 0;
};

TEST_F(AngleCombinationTest, AdjacentAnglesBecomeTheirOuterAngle) {
  // BAM and MAC share vertex A and the ray AM, and both have coefficient 1. So BAM + MAC = 70
  // becomes BAC = 70 with code 0.
  const relation r = combine(bam, mac, "1", "1", "70");
  EXPECT_EQ(r.f, bac);
  EXPECT_EQ(r.s, 0);
  EXPECT_EQ(r.kf, "1");
  EXPECT_EQ(r.ks, "0");
  EXPECT_EQ(r.v, "70");
  EXPECT_EQ(r.code, 0);
  // The judgement keeps adjacent angles as they are.
  relation kept{bam, mac, 0, 0, "1", "1", "70", "70", 0, 0, {}};
  // In judgement_mode both terms stay, BAC is reported as their third angle, and the code is 3.
  normalize_angle_relation(kept.f, kept.s, kept.third, kept.raw_third, kept.kf, kept.ks, kept.v, kept.v2, kept.code,
                           kept.raw_code, judgement_mode, kept.reason);
  EXPECT_EQ(kept.f, bam);
  EXPECT_EQ(kept.s, mac);
  EXPECT_EQ(kept.third, bac);
  EXPECT_EQ(kept.code, 3);
}

TEST_F(AngleCombinationTest, TheAngleOfTheGreatestGroupGivesWay) {
  // BAM + 2 MAC = 100 with MAC = BAC - BAM: 2 BAC - BAM = 100.
  const relation r = combine(bam, mac, "1", "2", "100");
  EXPECT_EQ(r.f, bac);
  EXPECT_EQ(r.kf, "2");
  EXPECT_EQ(r.s, bam);
  EXPECT_EQ(r.ks, "-1");
  EXPECT_EQ(r.v, "100");
  EXPECT_EQ(r.third, mac);
  EXPECT_EQ(r.code, 4);  // BAC - BAM = MAC
}

}  // namespace
}  // namespace facts::testing
