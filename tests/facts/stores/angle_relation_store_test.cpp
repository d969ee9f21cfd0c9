// Storing angle relations: what a stored relation says, what it writes
// into the figure's angles and groups, what is refused, and the
// consequences of two equal angles of one triangle.
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/perpendicular_lines_store.h"

#include <array>
#include <map>

#include "arith/plain_operations.h"
#include "facts/angle_figure_fixture.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/tables/sorted_tables.h"
#include "figure/data/registry.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/index_checker.h"
#include "support/nested_roots.h"

namespace facts::testing {
namespace {

using coefficients = std::array<std::string, 3>;

class AngleRelationStoreTest : public AngleFigureTest {
 protected:
  // k1*x + k2*y = v with no premises.
  static int given(int x, int y, const std::string& kx, const std::string& ky, const std::string& v, int budget = 0,
                   int no_combine = 0) {
    return add_angle_relation(
               {.angles = {x, y, 0}, .coefficients = {kx, ky, "0"}, .value = v, .no_combine = no_combine != 0}, {},
               budget)
        .result;
  }
  static int given_size(int x, const std::string& v) { return add_angle_value(x, v, {}, budget_store_only).result; }
  static bool listed(angle_relation_list list, int record) {
    const auto& entries = angle_relation_list_entries(list);
    const int n = angle_relation_list_count(list);
    for (int i = 0; i < n; ++i)
      if (entries[i] == record) return true;
    return false;
  }
  // Three angles at three vertices with no line in common: no pair of them
  // is related through a third angle.
  std::array<int, 3> three_apart_angles() {
    const int g = point("G", 0, 0), h = point("H", 40, 80), i = point("I", 80, 0);
    const int j = point("J", 200, 0), k = point("K", 240, 80), l = point("L", 300, 10);
    const int n = point("N", 400, 0), o = point("O", 440, 80), q = point("Q", 500, 20);
    for (const auto& [p1, p2] : {std::pair{g, h}, {h, i}, {j, k}, {k, l}, {n, o}, {o, q}}) line({p1, p2});
    return {angle(g, h, i), angle(j, k, l), angle(n, o, q)};
  }
  // first = second with no premises.
  static int equal(int first, int second) {
    return add_angle_relation({{first, second, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).result;
  }
  static ::testing::AssertionResult sound() {
    auto result = test_support::index_is_sound(angle_relations_table::kind.index);
    if (!result) return result;
    return test_support::index_is_sound(angle_table);
  }
};

TEST_F(AngleRelationStoreTest, TwoAnglesOfATriangleGiveTheThirdsSize) {
  triangle();
  const int abc = angle(a, b, c), acb = angle(a, c, b), bac = angle(b, a, c);
  EXPECT_EQ(given(abc, acb, "1", "1", "90"), 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.angle1, bac);
  EXPECT_EQ(r.angle2, 0);
  EXPECT_EQ(r.coefficients, (coefficients{"1", "0", "0"}));
  EXPECT_EQ(r.value, "90");
  EXPECT_EQ(r.value2, "90");
  EXPECT_EQ(r.sub_kind, sub_kind_angle_size);
  EXPECT_TRUE(listed(angle_relation_list::known, 1));
  EXPECT_TRUE(listed(angle_relation_list::right, 1));
  EXPECT_FALSE(listed(angle_relation_list::two_angles, 1));
  EXPECT_EQ(figure::angle_at(bac).value, "90");
  EXPECT_EQ(figure::angle_at(bac).value_relation, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:∠BAC=90°");
  EXPECT_TRUE(sound());
}

TEST_F(AngleRelationStoreTest, EqualBaseAnglesAndTheirSizes) {
  triangle();
  const int abc = angle(a, b, c), acb = angle(a, c, b), bac = angle(b, a, c);
  EXPECT_EQ(given(abc, acb, "1", "-1", "0"), 1);
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.angle1, abc);
  EXPECT_EQ(r.angle2, acb);
  EXPECT_EQ(r.sub_kind, sub_kind_equal_angles);
  EXPECT_EQ(r.pair_codes[0], 15);
  EXPECT_EQ(r.pair_third_angles[0], bac);
  EXPECT_EQ(r.combine_pending, -1);
  EXPECT_TRUE(listed(angle_relation_list::equal, 1));
  EXPECT_TRUE(listed(angle_relation_list::two_angles, 1));
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:∠CBA=∠ACB");
  EXPECT_TRUE(sound());
}

TEST_F(AngleRelationStoreTest, ARelationWhoseReportEndsTheRunIsListedAllTheSame) {
  triangle();
  const int abc = angle(a, b, c), acb = angle(a, c, b);
  facts::state.pause_request = facts::stop_requested;
  EXPECT_EQ(given(abc, acb, "1", "-1", "0"), 5);
  facts::state.pause_request = 0;
  EXPECT_EQ(angle_relation_at(1).sub_kind, sub_kind_equal_angles);
  EXPECT_TRUE(listed(angle_relation_list::equal, 1));
  EXPECT_TRUE(listed(angle_relation_list::two_angles, 1));
}

TEST_F(AngleRelationStoreTest, EqualBaseAnglesOfAKnownApexHalveTheRest) {
  triangle();
  const int abc = angle(a, b, c), acb = angle(a, c, b), bac = angle(b, a, c);
  ASSERT_EQ(given_size(bac, "40"), 1);
  given(abc, acb, "1", "-1", "0", 1, 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 4);
  EXPECT_EQ(angle_relation_at(2).combine_pending, 0);
  for (const auto& [record, target] : {std::pair{3, abc}, std::pair{4, acb}}) {
    const auto& r = angle_relation_at(record);
    EXPECT_EQ(r.angle1, target);
    EXPECT_EQ(r.value, "70");
    EXPECT_EQ(r.head.premise_count, 2);
    EXPECT_EQ(r.head.premises[0], (facts::premise_rec{72, 2}));
    EXPECT_EQ(r.head.premises[1], (facts::premise_rec{72, 1}));
    EXPECT_EQ(r.head.rule, resources::rule_substitution);
    EXPECT_EQ(r.head.depth, 2);
    EXPECT_EQ(figure::angle_at(target).value, "70");
  }
  EXPECT_TRUE(sound());
}

TEST_F(AngleRelationStoreTest, TheMainLoopRunsTheConsequencesLater) {
  triangle();
  const int abc = angle(a, b, c), acb = angle(a, c, b), bac = angle(b, a, c);
  ASSERT_EQ(given_size(bac, "40"), 1);
  EXPECT_EQ(given(abc, acb, "1", "-1", "0"), 1);  // budget 0: stored and reported only
  EXPECT_EQ(figure::table_counts.angle_relations_count, 2);
  EXPECT_EQ(angle_relations_table::kind.tail(2).status, facts::status_new);
  angle_relation_store().expand(2, {}, 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 4);
  EXPECT_EQ(figure::angle_at(abc).value, "70");
  EXPECT_EQ(figure::angle_at(acb).value, "70");
  EXPECT_NE(angle_relations_table::kind.tail(2).status & facts::status_rules_applied, 0);
  // Once applied, the rules do not run again.
  angle_relation_store().expand(2, {}, 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 4);
}

TEST_F(AngleRelationStoreTest, ASizeSpreadsToTheFourAnglesOfItsGroup) {
  extended();
  const int acb = angle(a, c, b), dce = angle(d, c, e), acd = angle(a, c, d), bce = angle(b, c, e);
  EXPECT_EQ(given_size(acb, "50"), 1);
  for (const auto& [x, size] :
       {std::pair{acb, "50"}, std::pair{dce, "50"}, std::pair{acd, "130"}, std::pair{bce, "130"}}) {
    EXPECT_EQ(figure::angle_at(x).value, size);
    EXPECT_EQ(figure::angle_at(x).value_relation, 1);
  }
  const auto& group = angle_group_at(figure::angle_at(acb).group);
  EXPECT_EQ(group.group_value, "130");
  EXPECT_EQ(group.value_relation, 1);
  // Each angle is found by its size.
  for (const int x : {acb, dce, acd, bce}) {
    int q = 0;
    EXPECT_EQ(find_in_angles(figure::angle_at(x), second_order, q, give_record), -1);
    EXPECT_EQ(figure::angle_at(q).value, figure::angle_at(x).value);
  }
  EXPECT_TRUE(sound());
  // A second size for a known angle adds nothing.
  const auto before = angle_relation_data;
  EXPECT_EQ(given_size(acb, "40"), 0);
  EXPECT_EQ(angle_relation_data, before);
  EXPECT_EQ(figure::angle_at(acb).value, "50");
}

TEST_F(AngleRelationStoreTest, EqualAdjacentAnglesOnALineMakeItsLinesPerpendicular) {
  extended();
  const int amb = angle(a, m, b), amc = angle(a, m, c);
  EXPECT_EQ(given(amb, amc, "1", "-1", "0"), 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:" + perpendicular_text(1));
  EXPECT_EQ(given(amb, amc, "1", "-1", "0"), 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 1);
}

TEST_F(AngleRelationStoreTest, RefusedRelationsChangeNothing) {
  extended();
  const int abc = angle(a, b, c), acb = angle(a, c, b);
  const auto angles_before = figure::figure_data.angles;
  const auto relations_before = angle_relation_data;
  const auto refused = [](const angle_relation_operands& relation, int budget = budget_store_only) {
    const store_result stored = add_angle_relation(relation, {}, budget);
    EXPECT_EQ(stored.record, 0);
    return stored.result == result_nothing;
  };
  EXPECT_TRUE(refused({{abc, acb, 0}, {"F", "1", "0"}, "90"}));
  EXPECT_TRUE(refused({{-1, acb, 0}, {"1", "1", "0"}, "90"}));
  EXPECT_TRUE(refused({{figure::table_counts.angles_count + 1, 0, 0}, {"1", "0", "0"}, "9"}));
  EXPECT_TRUE(refused({{abc, acb, 0}, {"1", "1", "0"}, "90"}, budget_nothing));
  EXPECT_TRUE(refused({{abc, abc, 0}, {"1", "-1", "0"}, "0"}));
  EXPECT_TRUE(refused({{abc, 0, 0}, {"1", "1", "0"}, "90"}));  // empty place
  EXPECT_EQ(figure::figure_data.angles, angles_before);
  EXPECT_EQ(angle_relation_data, relations_before);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(AngleRelationStoreTest, ARatioOfTwoAngles) {
  extended();
  const int bam = angle(b, a, m), mac = angle(m, a, c);
  ASSERT_LT(bam, mac);
  facts::reason_rec reason;
  EXPECT_EQ(add_angle_ratio(bam, mac, "2", "3", reason, 0).result, 1);
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.angle1, bam);
  EXPECT_EQ(r.angle2, mac);
  EXPECT_EQ(r.coefficients, (coefficients{"3", "-2", "0"}));
  EXPECT_EQ(r.value, "0");
  EXPECT_EQ(r.sub_kind, sub_kind_angle_ratio);
  EXPECT_TRUE(listed(angle_relation_list::ratios, 1));
  EXPECT_EQ(angle_relation_data.small_angle_coefficients, 0);
  // An angle is named by the ends of its lines on its rays' sides: MAC by E.
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:∠BAM/∠MAE=2/3");
}

TEST_F(AngleRelationStoreTest, ADerivedRelationWithLargeCoefficientsIsRefused) {
  extended();
  const int bam = angle(b, a, m), mac = angle(m, a, c);
  EXPECT_EQ(angle_relation_data.small_angle_coefficients, -1);
  facts::reason_rec reason;
  reason.head.premise_count = 1;
  reason.head.premises[0] = {facts::kind_collinear_points, 1};
  EXPECT_EQ(add_angle_ratio(bam, mac, "2", "3", reason, 0).result, 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  EXPECT_EQ(angle_relation_data.small_angle_coefficients, -1);
}

TEST_F(AngleRelationStoreTest, SumsAndTheirCategories) {
  extended();
  const int abc = angle(a, b, c), mac = angle(m, a, c);
  EXPECT_EQ(given(abc, mac, "1", "1", "90"), 1);
  EXPECT_EQ(angle_relation_at(1).sub_kind, sub_kind_angle_sum);
  for (const auto list : {angle_relation_list::two_angles, angle_relation_list::sums,
                          angle_relation_list::complementary, angle_relation_list::two_angle_sums})
    EXPECT_TRUE(listed(list, 1));
  EXPECT_FALSE(listed(angle_relation_list::supplementary, 1));
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:∠DBA+∠MAE=90°");
  // The same two angles again with another value: the stored relation
  // eliminates one of them, and the store keeps what the two give.
  EXPECT_EQ(given(mac, abc, "1", "-1", "10"), 1);
  const auto& r = angle_relation_at(2);
  EXPECT_EQ(r.angle1, abc);
  EXPECT_EQ(r.value, "40");
  EXPECT_EQ(r.head.premise_count, 1);
  EXPECT_EQ(figure::angle_at(abc).value, "40");
  EXPECT_TRUE(sound());
}

TEST_F(AngleRelationStoreTest, EqualAdjacentAnglesMarkTheBisector) {
  extended();
  const int bam = angle(b, a, m), mac = angle(m, a, c);
  EXPECT_EQ(given(bam, mac, "1", "-1", "0"), 1);
  EXPECT_EQ(angle_relation_at(1).pair_codes[0], 3);
  const int am = figure::angle_at(bam).second_line;
  EXPECT_EQ(figure::line_at(am).angle_relation, 1);
}

TEST_F(AngleRelationStoreTest, TwoRelationsOverTheSameThreeAnglesGiveTheirDifference) {
  const auto [x, y, z] = three_apart_angles();
  const auto store = [](const angle_relation_operands& relation) {
    return add_angle_relation(relation, {}, budget_store_only).result;
  };
  EXPECT_EQ(store({{x, y, z}, {"1", "1", "1"}, "180"}), 1);
  EXPECT_TRUE(listed(angle_relation_list::three_angle_sums, 1));
  EXPECT_EQ(angle_relation_at(1).angle_count, 3);
  // x + 2y + z = 200 less x + y + z = 180: y = 20, on the stored relation.
  EXPECT_EQ(store({{x, y, z}, {"1", "2", "1"}, "200"}), 0);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 2);
  const auto& r = angle_relation_at(2);
  EXPECT_EQ(r.angle1, y);
  EXPECT_EQ(r.value, "20");
  EXPECT_EQ(r.head.premise_count, 1);
  EXPECT_EQ(r.head.premises[0], (facts::premise_rec{72, 1}));
  EXPECT_EQ(r.head.depth, 2);
  EXPECT_EQ(figure::angle_at(y).value, "20");
  EXPECT_EQ(facts::state.diagnosis, 0);  // no contradiction
  // The same left side with another value contradicts the conditions.
  EXPECT_EQ(store({{x, z, 0}, {"1", "1", "0"}, "150"}), 1);
  EXPECT_EQ(store({{z, x, 0}, {"1", "1", "0"}, "140"}), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 3);
  EXPECT_EQ(facts::state.diagnosis, 1);
  EXPECT_TRUE(sound());
}

// The same sum again with a value the arithmetic cannot tell from the
// stored one (a 0 written with roots in roots added to it): the two fold
// away to a number that is no contradiction, and nothing is stored.
TEST_F(AngleRelationStoreTest, TheSameSumWrittenWithNestedRootsIsNoContradiction) {
  const auto [x, y, z] = three_apart_angles();
  const auto store = [](const angle_relation_operands& relation) {
    return add_angle_relation(relation, {}, budget_store_only).result;
  };
  EXPECT_EQ(store({{x, z, 0}, {"1", "1", "0"}, "150"}), 1);
  const std::string also_150 = arith::add("150", test_support::zero_with_nested_roots());
  ASSERT_NE(also_150, "150");
  store({{z, x, 0}, {"1", "1", "0"}, also_150});
  EXPECT_EQ(facts::state.diagnosis, 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
  EXPECT_EQ(store({{z, x, 0}, {"1", "1", "0"}, "140"}), 0);
  EXPECT_EQ(facts::state.diagnosis, 1);
  EXPECT_TRUE(sound());
}

// A relation is found by its angles while it stands in the order, and not
// after a level that had not stored it came back and another relation took
// its number, nor once it left the index.
TEST_F(AngleRelationStoreTest, ARelationIsFoundByItsAnglesOnlyWhileItStands) {
  const auto [x, y, z] = three_apart_angles();
  const auto key_of = [](int record) {
    angle_relation_layer_rec key;
    key.angle1 = angle_relation_at(record).angle1;
    key.angle2 = angle_relation_at(record).angle2;
    key.angle3 = angle_relation_at(record).angle3;
    return key;
  };
  const auto found = [](const angle_relation_layer_rec& key) {
    int record = 0;
    return find_in_angle_relations(key, first_order, record, give_record) ? record : 0;
  };
  figure::save_layer(figure::first_aid_level);
  ASSERT_EQ(equal(x, y), 1);
  const angle_relation_layer_rec x_and_y = key_of(1);
  EXPECT_EQ(found(x_and_y), 1);
  EXPECT_EQ(found(x_and_y), 1);
  figure::restore_layer(figure::first_aid_level);
  ASSERT_EQ(equal(y, z), 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  EXPECT_EQ(found(x_and_y), 0);
  EXPECT_EQ(found(key_of(1)), 1);
  // Stored again, x = y is a new fact.
  ASSERT_EQ(equal(x, y), 1);
  EXPECT_EQ(found(x_and_y), 2);
  delete_fact_from_indexes(index_selector::angle_relations, 2, keep_record::no);
  EXPECT_EQ(found(x_and_y), 0);
  EXPECT_EQ(equal(x, y), 1);
  EXPECT_EQ(found(x_and_y), 3);
  EXPECT_TRUE(sound());
}

// A set of angles found missing is remembered with the place it would take,
// and the look-up must then answer as the bisection of the order does: a
// relation stored under it, another stored before it, a level coming back
// or a relation leaving the index changes the answer or the place.
TEST_F(AngleRelationStoreTest, AMissingRelationIsAnsweredAsTheOrderStands) {
  const auto [x, y, z] = three_apart_angles();
  // The look-up twice (the second may come from what the first noted) and
  // the plain bisection: answer and record or place.
  const auto answers = [](const std::array<int, 3>& a) {
    angle_relation_layer_rec key;
    key.angle1 = a[0];
    key.angle2 = a[1];
    key.angle3 = a[2];
    std::array<int, 6> seen{};
    seen[0] = find_angle_relation_by_angles(a[0], a[1], a[2], seen[1]);
    seen[2] = find_in_angle_relations(key, first_order, seen[3], give_record);
    seen[4] = angle_relations_table::find(key, first_order, seen[5], give_record);
    return seen;
  };
  const auto agree = [&answers](const std::array<int, 3>& a) {
    const std::array<int, 6> seen = answers(a);
    return seen[0] == seen[4] && seen[1] == seen[5] && seen[2] == seen[4] && seen[3] == seen[5];
  };
  const auto stored_angles = [](int record) {
    const auto& r = angle_relation_at(record);
    return std::array<int, 3>{r.angle1, r.angle2, r.angle3};
  };
  figure::save_layer(figure::first_aid_level);
  ASSERT_EQ(equal(y, z), 1);
  ASSERT_EQ(equal(x, z), 1);
  const std::array<int, 3> y_and_z = stored_angles(1), x_and_z = stored_angles(2);
  figure::restore_layer(figure::first_aid_level);
  ASSERT_EQ(equal(x, y), 1);
  const std::array<int, 3> x_and_y = stored_angles(1);
  for (const auto& key : {x_and_y, x_and_z, y_and_z}) EXPECT_TRUE(agree(key));
  EXPECT_EQ(answers(x_and_z)[0], 0);
  // Another relation moves the places behind it; then x = z itself.
  ASSERT_EQ(equal(y, z), 1);
  for (const auto& key : {x_and_y, x_and_z, y_and_z}) EXPECT_TRUE(agree(key));
  ASSERT_EQ(equal(x, z), 1);
  EXPECT_EQ(answers(x_and_z)[0], -1);
  for (const auto& key : {x_and_y, x_and_z, y_and_z}) EXPECT_TRUE(agree(key));
  delete_fact_from_indexes(index_selector::angle_relations, 3, keep_record::no);
  EXPECT_EQ(answers(x_and_z)[0], 0);
  for (const auto& key : {x_and_y, x_and_z, y_and_z}) EXPECT_TRUE(agree(key));
  figure::restore_layer(figure::first_aid_level);
  for (const auto& key : {x_and_y, x_and_z, y_and_z}) EXPECT_TRUE(agree(key));
  EXPECT_EQ(answers(x_and_y)[0], 0);
  EXPECT_TRUE(sound());
}

// The result of an elimination that folded away to 0 = 0 through a stored
// relation is not judged again while nothing moved; once that relation is
// gone (a level came back, or it left the index) the same result is new.
TEST_F(AngleRelationStoreTest, AnEliminationFoldedAwayIsNewOnceWhatFoldedItIsGone) {
  const int g = point("G", 0, 0), h = point("H", 40, 80), i = point("I", 80, 0);
  const int j = point("J", 200, 0), k = point("K", 240, 80), l = point("L", 300, 10);
  for (const auto& [p1, p2] : {std::pair{g, h}, {h, i}, {j, k}, {k, l}}) line({p1, p2});
  const int x = angle(g, h, i), y = angle(j, k, l);
  const auto equal = [x, y](int source) {
    return add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0", source}, {}, budget_store_only).result;
  };
  const auto& count = figure::table_counts.angle_relations_count;
  figure::save_layer(figure::first_aid_level);
  ASSERT_EQ(equal(source_plain), 1);
  for (int n = 0; n < 2; ++n) EXPECT_EQ(equal(source_eliminated), 0);
  EXPECT_EQ(count, 1);
  figure::restore_layer(figure::first_aid_level);
  ASSERT_EQ(count, 0);
  EXPECT_EQ(equal(source_eliminated), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(equal(source_eliminated), 0);
  delete_fact_from_indexes(index_selector::angle_relations, 1, keep_record::no);
  EXPECT_EQ(equal(source_eliminated), 1);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(sound());
}

// The right triangle ABC (right angle at C, legs 300 and 400) with its
// incentre I = (200, 300) and D on BC beyond C. Half of A plus half of B
// is 45, C's halves are 45, and every relation below holds in the figure.
// Two of the angles compose a third (two angles of a triangle, or angles
// at one vertex); whatever the store folds them into, what it keeps must
// still hold.
TEST_F(AngleRelationStoreTest, ARelationFoldedOverTheAngleTwoOfItsAnglesComposeStillHolds) {
  struct relation_case {
    const char* text;
    std::array<std::array<char, 3>, 3> angles;  // point names; all blank for none
    coefficients k;
    const char* value;
  };
  const relation_case cases[] = {
      // Two angles of triangle IBC with a third angle beside them.
      {"BAI+IBC+ICB=90", {{{'B', 'A', 'I'}, {'I', 'B', 'C'}, {'I', 'C', 'B'}}}, {"1", "1", "1"}, "90"},
      {"ICB+IAB+IBA=90", {{{'I', 'C', 'B'}, {'I', 'A', 'B'}, {'I', 'B', 'A'}}}, {"1", "1", "1"}, "90"},
      {"2IAB+2IBA+ICB=135", {{{'I', 'A', 'B'}, {'I', 'B', 'A'}, {'I', 'C', 'B'}}}, {"2", "2", "1"}, "135"},
      {"IAB+IBA-ICB=0", {{{'I', 'A', 'B'}, {'I', 'B', 'A'}, {'I', 'C', 'B'}}}, {"1", "1", "-1"}, "0"},
      // Two angles at C that leave ACI of the straight angle, and AIB.
      {"DCA+ICB-AIB=0", {{{'D', 'C', 'A'}, {'I', 'C', 'B'}, {'A', 'I', 'B'}}}, {"1", "1", "-1"}, "0"},
      // Two angles alone, of one sign and of opposite signs.
      {"IAB+IBA=45", {{{'I', 'A', 'B'}, {'I', 'B', 'A'}, {}}}, {"1", "1", "0"}, "45"},
      {"BCA-ICB=45", {{{'B', 'C', 'A'}, {'I', 'C', 'B'}, {}}}, {"1", "-1", "0"}, "45"},
      {"ICB-BCA=-45", {{{'I', 'C', 'B'}, {'B', 'C', 'A'}, {}}}, {"1", "-1", "0"}, "-45"},
      {"DCI-ACB=45", {{{'D', 'C', 'I'}, {'A', 'C', 'B'}, {}}}, {"1", "-1", "0"}, "45"},
      {"DCA-ICB=45", {{{'D', 'C', 'A'}, {'I', 'C', 'B'}, {}}}, {"1", "-1", "0"}, "45"},
      {"ACI-DCI=-90", {{{'A', 'C', 'I'}, {'D', 'C', 'I'}, {}}}, {"1", "-1", "0"}, "-90"},
      {"2DCA-2ICB=90", {{{'D', 'C', 'A'}, {'I', 'C', 'B'}, {}}}, {"2", "-2", "0"}, "90"},
      {"BCA-ICB-AIB=-90", {{{'B', 'C', 'A'}, {'I', 'C', 'B'}, {'A', 'I', 'B'}}}, {"1", "-1", "-1"}, "-90"},
  };
  for (const relation_case& c : cases) {
    SCOPED_TRACE(c.text);
    figure::reset_for_new_problem();
    std::map<char, int> at;
    at['A'] = point("A", 100, 100);
    at['C'] = point("C", 100, 400);
    at['B'] = point("B", 500, 400);
    at['I'] = point("I", 200, 300);
    at['D'] = point("D", 0, 400);
    line({at['C'], at['A']});
    line({at['A'], at['B']});
    line({at['D'], at['C'], at['B']});
    line({at['A'], at['I']});
    line({at['I'], at['B']});
    line({at['C'], at['I']});
    std::array<int, 3> angles{};
    for (int i = 0; i < 3; ++i)
      if (c.angles[i][0] != 0) angles[i] = angle(at[c.angles[i][0]], at[c.angles[i][1]], at[c.angles[i][2]]);
    add_angle_relation({angles, c.k, c.value}, {}, budget_store_only);
    EXPECT_GT(figure::table_counts.angle_relations_count, 0);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

}  // namespace
}  // namespace facts::testing
