// A new angle relation combined with the older ones: which partners are
// taken through an angle and which through a related angle, how a
// relation is written through its related angle, and two relations joined
// where their angles lie on a common line.
#include "combine/angle_relation_combination.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "combine/angle_relations_on_lines.h"
#include "facts/data/premises.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "merge_fixture.h"
#include "resources/theorem_list.h"

namespace combine::testing {
namespace {

using facts::angle_relation_at;
using facts::premise_rec;

// std::abs drops any sign that angle_number returns, so each angle is known by one positive
// handle.
int angle(int p, int q, int r) {
  std::string text;
  return std::abs(figure::angle_number(p, q, r, text, 0));
}

// ∠ABD = ∠DBC = 20 (BD halves ∠ABC = 40), ∠PQR = 20, ∠XYZ = 40 and
// ∠JKL = 30, the last three at vertices of their own.
class AngleCombinationTest : public MergeTest {
 protected:
  // Only angle handles are kept. The sizes in the class comment are what holds() evaluates
  // against.
  void SetUp() override {
    const int a = point("A", 400, 300), b = point("B", 200, 300), c = point("C", 353, 171),
              d = point("D", 388, 232);
    const int p = point("P", 650, 500), q = point("Q", 500, 500), r = point("R", 641, 449);
    const int x = point("X", 250, 560), y = point("Y", 100, 560), z = point("Z", 215, 464);
    const int j = point("J", 700, 200), k = point("K", 600, 200), l = point("L", 687, 150);
    abd = angle(a, b, d);
    dbc = angle(d, b, c);
    abc = angle(a, b, c);
    pqr = angle(p, q, r);
    xyz = angle(x, y, z);
    jkl = angle(j, k, l);
  }
  // Stores kx·x + ky·y = v with a zero third term, using budget_store_only, and returns its record
  // number.
  static int relate(int x, int y, const std::string& kx, const std::string& ky, const std::string& v) {
    return facts::add_angle_relation({{x, y, 0}, {kx, ky, "0"}, v}, {}, facts::budget_store_only).record;
  }
  static int relate3(int x, int y, int z, const std::string& v) {
    return facts::add_angle_relation({{x, y, z}, {"1", "1", "1"}, v}, {}, facts::budget_store_only).record;
  }
  // The stored relation over exactly these angles, or 0.
  static int relation_over(std::set<int> angles) {
    for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) {
      const auto& f = angle_relation_at(r);
      std::set<int> held;
      for (int g : {f.angle1, f.angle2, f.angle3})
        if (g != 0) held.insert(g);
      if (held == angles) return r;
    }
    return 0;
  }
  static int count() { return figure::table_counts.angle_relations_count; }
  // The stored relation holds for the sizes as drawn.
  bool holds(int record) const {
    if (record == 0) return false;
    const std::map<int, double> sizes{{abd, 20}, {dbc, 20}, {abc, 40}, {pqr, 20}, {xyz, 40}, {jkl, 30}};
    const auto& f = angle_relation_at(record);
    double sum = 0;
    const std::array<int, 3> angles{f.angle1, f.angle2, f.angle3};
    for (int i = 0; i < 3; ++i)
      if (angles[i] != 0) sum += std::stod(f.coefficients[i] == "@1" ? "-1" : f.coefficients[i]) * sizes.at(angles[i]);
    return std::abs(sum - std::stod(f.value)) < 1e-9;
  }
  int abd = 0, dbc = 0, abc = 0, pqr = 0, xyz = 0, jkl = 0;
};

TEST_F(AngleCombinationTest, TwoRelationsSharingAnAngleAreCombinedOnceByTheYoungerWithTheOlderAsPremise) {
  const int older = relate(abc, pqr, "1", "1", "60");
  const int younger = relate(pqr, xyz, "1", "1", "60");
  ASSERT_GT(younger, older);

  // Combining the older relation alone finds nothing, and no relation is stored.
  EXPECT_EQ(combine_angle_relation(older, 0), facts::result_nothing) << "the younger is no partner of the older";
  EXPECT_EQ(count(), 2);

  // From ∠ABC + ∠PQR = 60 and ∠PQR + ∠XYZ = 60, eliminating ∠PQR gives ∠ABC − ∠XYZ = 0. Its
  // premises list the younger relation first, then the older.
  EXPECT_EQ(combine_angle_relation(younger, 0), facts::result_stored);
  const int equal = relation_over({abc, xyz});
  ASSERT_NE(equal, 0);
  EXPECT_EQ(angle_relation_at(equal).value, "0");
  const auto& head = angle_relation_at(equal).head;
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (premise_rec{facts::kind_angle_relations, younger}));
  EXPECT_EQ(head.premises[1], (premise_rec{facts::kind_angle_relations, older}));
  EXPECT_EQ(head.rule, resources::rule_substitution);
  EXPECT_TRUE(tables_sound());
}

TEST_F(AngleCombinationTest, AnEliminationWhoseOtherAnglesAreAdjacentAlsoGivesTheirOuterAngle) {
  // ∠PQR + ∠ABD = 40 and ∠PQR + ∠DBC = 40. Since ∠ABD and ∠DBC together make ∠ABC, 2·20 + 40 = 80
  // follows as well.
  relate(pqr, abd, "1", "1", "40");
  const int younger = relate(pqr, dbc, "1", "1", "40");
  EXPECT_EQ(combine_angle_relation(younger, 0), facts::result_stored);
  EXPECT_TRUE(holds(relation_over({abd, dbc}))) << "∠ABD - ∠DBC = 0";
  const int outer = relation_over({pqr, abc});
  ASSERT_NE(outer, 0) << "2∠PQR + ∠ABC = 80";
  EXPECT_TRUE(holds(outer));
  EXPECT_EQ(angle_relation_at(outer).head.premise_count, 2);
}

TEST_F(AngleCombinationTest, EqualAnglesMeetOtherEqualAnglesOnlyThroughARelatedAngle) {
  // Stored as an equality of the two halves, with ∠ABC recorded as the related angle of that pair.
  const int halves = relate(abd, dbc, "1", "-1", "0");
  ASSERT_EQ(angle_relation_at(halves).sub_kind, facts::sub_kind_equal_angles);
  ASSERT_EQ(angle_relation_at(halves).pair_third_angles[0], abc);

  // Through ∠ABD itself: two equalities are never combined.
  const int through_angle = relate(abd, pqr, "1", "-1", "0");
  ASSERT_EQ(angle_relation_at(through_angle).sub_kind, facts::sub_kind_equal_angles);
  EXPECT_EQ(combine_angle_relation(through_angle, 0), facts::result_nothing);
  EXPECT_EQ(count(), 2);

  // Through ∠ABC, the angle the halves make together.
  const int through_related = relate(abc, xyz, "1", "-1", "0");
  EXPECT_EQ(combine_angle_relation(through_related, 0), facts::result_stored);
  const int doubled = relation_over({xyz, abd});
  ASSERT_NE(doubled, 0) << "∠XYZ = 2∠ABD";
  EXPECT_TRUE(holds(doubled));
  EXPECT_TRUE(holds(relation_over({xyz, dbc}))) << "and 2∠DBC, through the other form";
}

TEST_F(AngleCombinationTest, ASizeIsNeverAPartnerThroughItsAngle) {
  // A size relation on ∠PQR alone.
  const int size = facts::add_angle_value(pqr, "20", {}, facts::budget_store_only).record;
  ASSERT_EQ(angle_relation_at(size).sub_kind, facts::sub_kind_angle_size);
  const int halves = relate(abd, dbc, "1", "-1", "0");

  // ∠PQR + ∠JKL = 50, unstored, given by a relation newer than the size.
  facts::angle_relation_layer_rec later;
  later.angle1 = pqr;
  later.angle2 = jkl;
  later.coefficients = {"1", "1", "0"};
  later.value = "50";
  later.sub_kind = facts::sub_kind_angle_sum;
  later.angle_count = 2;
  facts::reason_head_rec head;
  facts::add_premise(facts::kind_angle_relations, halves, 0, 0, head);
  const int before = count();
  // The size is older than the relation being combined and shares ∠PQR with it, yet nothing is
  // combined or stored.
  EXPECT_EQ(combine_angle_relations_core(later, head), facts::result_nothing);
  EXPECT_EQ(count(), before);
}

TEST_F(AngleCombinationTest, ANewSizeFindsTheOlderRelationsOfItsAngle) {
  relate(pqr, xyz, "1", "1", "60");
  const int size = facts::add_angle_value(pqr, "20", {}, facts::budget_store_only).record;
  // ∠PQR = 20 with ∠PQR + ∠XYZ = 60 gives ∠XYZ = 40, written into the angle's own value.
  EXPECT_EQ(combine_angle_relation(size, 0), facts::result_stored);
  EXPECT_EQ(figure::angle_at(xyz).value, "40");
}

// The partners are read from the sort orders as they stand after a trial's
// level came back: the relation stored in the trial is gone, and the one
// that took its number is found where its own angles file it.
TEST_F(AngleCombinationTest, AfterALevelCameBackThePartnersAreThoseStoredSince) {
  relate(abc, jkl, "1", "1", "70");
  // The relation stored between the save and the restore is dropped, so the next relation reuses
  // record 2.
  figure::save_layer(figure::first_aid_level);
  ASSERT_EQ(relate(pqr, xyz, "1", "1", "60"), 2);
  figure::restore_layer(figure::first_aid_level);
  ASSERT_EQ(relate(jkl, xyz, "1", "1", "70"), 2);
  const int younger = relate(xyz, pqr, "1", "-1", "20");

  // ∠XYZ − ∠PQR = 20 combined with ∠JKL + ∠XYZ = 70 gives ∠JKL + ∠PQR = 50, that is 30 + 20.
  EXPECT_EQ(combine_angle_relation(younger, 0), facts::result_stored);
  const int sum = relation_over({jkl, pqr});
  EXPECT_TRUE(holds(sum)) << "the partner stored after the level came back";
  EXPECT_EQ(angle_relation_at(sum).head.premises[1], (premise_rec{facts::kind_angle_relations, 2}));
  // No result joins ∠ABC + ∠JKL = 70 with the younger relation.
  EXPECT_EQ(relation_over({abc, jkl, pqr}), 0);
  EXPECT_TRUE(tables_sound());
}

TEST_F(AngleCombinationTest, AThreeAngleResultOfTwoParentsTakesOnlyOlderEqualitiesOfTwoAngles) {
  relate(abc, jkl, "1", "1", "70");
  relate(abc, xyz, "1", "-1", "0");
  const int first = relate(pqr, dbc, "1", "1", "40");
  const int second = relate(pqr, jkl, "1", "1", "50");
  const int newer_equality = relate(abc, abd, "1", "-2", "0");
  ASSERT_GT(newer_equality, second);

  // ∠ABC + ∠PQR + ∠XYZ = 100, as two parents gave it and it was not stored.
  facts::angle_relation_layer_rec three;
  three.angle1 = abc;
  three.angle2 = pqr;
  three.angle3 = xyz;
  three.coefficients = {"1", "1", "1"};
  three.value = "100";
  three.angle_count = 3;
  facts::reason_head_rec head;
  facts::add_premise(facts::kind_angle_relations, first, second, 0, head);
  ASSERT_EQ(head.premise_count, 2);

  const int before = count();
  // Substituting ∠XYZ for ∠ABC gives a relation over {PQR, XYZ}. Substituting the other way gives
  // one over {ABC, PQR}.
  combine_angle_relations_core(three, head);
  // The older equality ∠ABC = ∠XYZ, met through either angle, and nothing
  // else: neither the sums with a value nor the newer equality.
  EXPECT_EQ(count(), before + 2);
  EXPECT_TRUE(holds(relation_over({pqr, xyz})));
  EXPECT_TRUE(holds(relation_over({abc, pqr})));
  for (int r = before + 1; r <= count(); ++r) {
    const auto& head = angle_relation_at(r).head;
    for (int i = 0; i < head.premise_count; ++i) EXPECT_NE(head.premises[i].record, newer_equality);
  }
}

TEST_F(AngleCombinationTest, TheEmptyPassCombinesTheDeepRelationsStoredSinceItLastRanOnce) {
  relate(abc, pqr, "1", "1", "60");
  const int deep = relate(pqr, xyz, "1", "1", "60");
  const int shallow = relate(abc, jkl, "1", "1", "70");
  const auto status = [](int r) -> int& { return facts::angle_relation_data.angle_relations[r].tail.status; };
  // Depth 4 is taken by the pass and depth 3 is not. The shallow relation stays new and gets no
  // partner.
  facts::angle_relations_table::live(deep).head.depth = 4;
  facts::angle_relations_table::live(shallow).head.depth = 3;

  EXPECT_EQ(hand_over_angle_relations(0), facts::result_stored);
  EXPECT_TRUE(holds(relation_over({abc, xyz}))) << "the deep sum, combined with the older one";
  EXPECT_EQ(status(deep) & facts::status_combined, facts::status_combined);
  EXPECT_EQ(status(shallow), facts::status_new);
  EXPECT_EQ(relation_over({pqr, jkl}), 0);

  // The next pass takes only what was stored since: the relation just
  // derived (deep on its deep parent), not the earlier ones again.
  status(deep) = facts::status_new;
  const int derived = count();
  hand_over_angle_relations(0);
  EXPECT_EQ(status(derived) & facts::status_combined, facts::status_combined);
  EXPECT_EQ(status(deep), facts::status_new);
}

// A relation written through its related angle, by pair code.
TEST(RewriteAngleRelation, ThroughTheRelatedAngleByPairCode) {
  struct row {
    int code;
    std::string k1, k2, v;
    int form;
    std::string related, kept, value;
  };
  // Each row gives the pair code, the two coefficients and the value, then the form and the
  // expected related coefficient, kept coefficient and value. A kept coefficient of "0" leaves the
  // kept angle slot empty.
  const row rows[] = {
      {3, "2", "3", "100", 0, "3", "-1", "100"},  {3, "2", "3", "100", 1, "2", "1", "100"},
      {15, "1", "2", "100", 0, "-2", "-1", "-260"}, {15, "1", "2", "100", 1, "-1", "1", "-80"},
      {4, "1", "1", "30", 0, "-1", "2", "30"},     {9, "1", "1", "200", 1, "-1", "0", "-160"},
  };
  for (const row& r : rows) {
    facts::angle_relation_layer_rec relation;
    relation.angle1 = 11;
    relation.angle2 = 12;
    relation.angle3 = 13;
    relation.coefficients = {r.k1, r.k2, "5"};
    relation.value = r.v;
    relation.pair_codes[0] = static_cast<std::uint8_t>(r.code);
    relation.pair_third_angles[0] = 20;
    relation.pair_raw_third_angles[0] = 21;
    rules::angle_terms_rec out;
    ASSERT_TRUE(rewrite_angle_relation(relation, related_angle_item, r.form, out)) << r.code;
    // Form 0 puts the related angle (20) first and keeps angle1 (11). Form 1 uses the raw related
    // angle (21) and keeps angle2 (12). The third term always passes through unchanged.
    EXPECT_EQ(out.angles[0], r.form == 0 ? 20 : 21) << r.code;
    EXPECT_EQ(out.angles[1], r.kept == "0" ? 0 : r.form == 0 ? 11 : 12) << r.code;
    EXPECT_EQ(out.angles[2], 13);
    EXPECT_EQ(out.coefficients[0], r.related) << r.code << " form " << r.form;
    EXPECT_EQ(out.coefficients[1], r.kept) << r.code << " form " << r.form;
    EXPECT_EQ(out.coefficients[2], "5");
    EXPECT_EQ(out.value, r.value) << r.code << " form " << r.form;
  }
  facts::angle_relation_layer_rec rotated;
  rotated.angle1 = 11;
  rotated.angle2 = 12;
  rotated.angle3 = 13;
  rotated.coefficients = {"1", "2", "3"};
  rotated.value = "9";
  rules::angle_terms_rec out;
  // Item 2 rotates the third term to the front together with its coefficient.
  ASSERT_TRUE(rewrite_angle_relation(rotated, 2, 0, out));
  EXPECT_EQ(out.angles, (std::array<int, 3>{13, 11, 12}));
  EXPECT_EQ(out.coefficients, (std::array<std::string, 3>{"3", "1", "2"}));
  // Without a pair code there is no related angle to rewrite through, and item 4 is out of range.
  EXPECT_FALSE(rewrite_angle_relation(rotated, related_angle_item, 0, out)) << "no pair code, no related angle";
  EXPECT_FALSE(rewrite_angle_relation(rotated, 4, 0, out));
}

TEST_F(AngleCombinationTest, RelationsOnAdjacentAnglesAreAddedIntoTheirOuterAngle) {
  const int first = relate(abd, pqr, "1", "1", "40");
  const int second = relate(dbc, xyz, "1", "1", "60");
  // ∠ABD + ∠PQR = 40 plus ∠DBC + ∠XYZ = 60, with ∠ABD + ∠DBC = ∠ABC, gives ∠ABC + ∠PQR + ∠XYZ =
  // 100.
  EXPECT_EQ(combine_angle_relation_pair(first, second), facts::result_stored);
  const int joined = relation_over({abc, pqr, xyz});
  ASSERT_NE(joined, 0);
  const auto& f = angle_relation_at(joined);
  EXPECT_EQ(f.coefficients, (std::array<std::string, 3>{"1", "1", "1"}));
  EXPECT_EQ(f.value, "100");
  ASSERT_EQ(f.head.premise_count, 2);
  EXPECT_EQ(f.head.premises[0], (premise_rec{facts::kind_angle_relations, second}));
  EXPECT_EQ(f.head.premises[1], (premise_rec{facts::kind_angle_relations, first}));
  EXPECT_EQ(f.head.rule, resources::rule_substitution);
}

TEST_F(AngleCombinationTest, RelationsOnOneAngleAreSubtracted) {
  const int first = relate(abd, pqr, "1", "1", "40");
  const int second = relate(abd, xyz, "1", "1", "60");
  // Subtracting on the shared ∠ABD gives ∠PQR − ∠XYZ = 40 − 60 = −20.
  EXPECT_EQ(combine_angle_relation_pair(first, second), facts::result_stored);
  const int difference = relation_over({pqr, xyz});
  ASSERT_NE(difference, 0);
  EXPECT_TRUE(holds(difference)) << "∠PQR - ∠XYZ = -20";
  EXPECT_EQ(angle_relation_at(difference).head.premise_count, 2);
}

TEST_F(AngleCombinationTest, AJoinThatLeavesFourUnrelatedAnglesStoresNothing) {
  // Adding this to ∠DBC + ∠JKL = 50 would leave ∠ABC, ∠PQR, ∠XYZ and ∠JKL, four angles for three
  // slots, so nothing is stored.
  const int first = relate3(abd, pqr, xyz, "80");
  const int second = relate(dbc, jkl, "1", "1", "50");
  const int before = count();
  EXPECT_EQ(combine_angle_relation_pair(first, second), facts::result_nothing);
  EXPECT_EQ(count(), before);
}

}  // namespace
}  // namespace combine::testing
