// Facts on two lines that proved to be one line name the merged line
// afterwards, in their normal form, each found again by its judgement.
#include "combine/line_merges.h"
#include "facts/lines/line_merges.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "arith/numeric.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/texts/segment_texts.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "merge_fixture.h"

namespace combine::testing {
namespace {

using facts::reason_rec;
using facts::status_deleted;

// Four points A, B, C, D lie on the row y = 300 and E, F on y = 100. So ab (A, B) and bd (B, C, D)
// are two line records for one line that share B, and merge_lines joins them into ABCD. ef is
// parallel to them, and cf, at x = 300, is perpendicular to them and meets them at C.
class MergedFactsTest : public MergeTest {
 protected:
  void SetUp() override {
    a = point("A", 100, 300);
    b = point("B", 200, 300);
    c = point("C", 300, 300);
    d = point("D", 400, 300);
    e = point("E", 100, 100);
    f = point("F", 300, 100);
    ab = line({a, b});
    bd = line({b, c, d});
    ef = line_of(e, f);
    cf = line_of(c, f);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  int ab = 0, bd = 0, ef = 0, cf = 0;
};

// A record counts only inside 1..count and when not marked deleted, so 0 (no record) or a number
// past the table's end reads false without its status being read.
bool live(const facts::fact_kind_rec& table, int record) {
  return record >= 1 && record <= table.index.count() && table.index.status(record) != status_deleted;
}

// Whether `record` stands in the table's first sort order.
bool indexed(const facts::fact_kind_rec& table, int record) {
  // Positions up to unindexed() are skipped, so a record that is present but not yet sorted in
  // also reads false; only sort order 0 is searched.
  for (int position = table.index.unindexed() + 1; position <= table.index.count(); ++position)
    if (table.index.sort_slot(position, 0) == record) return true;
  return false;
}

TEST_F(MergedFactsTest, EveryFactOnTheOldLinesIsFoundOnTheMergedLine) {
  reason_rec given;
  int kind = 0;
  // A new relation is combined at once, even stored alone: first, it has
  // nothing to be combined with.
  const std::array<int, 6> relation{a, b, b, d, a, e};
  const std::array<std::string, 3> relation_k{"1", "1", "1"};
  // This is a relation over AB, BD and AE with these coefficients and value. The value is not
  // checked against the drawing here, only that the merge keeps the fact findable.
  facts::add_segment_relation({relation, relation_k, "10"}, given, facts::budget_store_only);
  // AB lies on ab and BC on bd, so the two equal segments meet at B across the lines that will
  // merge.
  facts::add_equal_segments({a, b, b, c}, given, facts::budget_store_only);
  facts::add_segment_length({c, d, "2"}, given, facts::budget_store_only);
  facts::add_perpendicular_lines({bd, cf}, given, facts::budget_store_only);
  std::string text;
  // angle_number may return a negative number, so its absolute value is taken as the angle's
  // record; text is filled as a by-product.
  const int eab = std::abs(figure::angle_number(e, a, b, text, 0));
  // After the merge, angle EAD is the same angle, since B and D lie on one ray from A, and it is
  // expected to carry this 90.
  facts::add_angle_value(eab, "90", given, facts::budget_store_only);
  facts::add_parallel_lines({ab, ef}, given, facts::budget_store_only);
  facts::add_segment_sum({b, d, e, f, "2", "3", "11"}, given, facts::budget_store_only);
  const std::array<int, 8> proportion{a, b, b, d, a, e, e, f};
  facts::add_proportional_segments({proportion}, given, facts::budget_store_only);
  facts::add_segment_ratio({a, b, e, f, "3/2"}, given, facts::budget_store_only);
  // O at (200, 200) with radius 100 lies exactly 100 from y = 300, and B = (200, 300) is on the
  // circle, so line AB touches it at B.
  const int o = point("O", 200, 200);
  const int circle = figure::append_circle_record();
  {
    // The circle record is filled by hand, and B is linked both ways, in the circle's points_on
    // and in the point's circles_through.
    auto& rec = figure::circle_at(circle);
    rec.centre = o;
    rec.cx = 200;
    rec.cy = 200;
    rec.radius = 100;
    rec.points_on.append(b);
    figure::point_at(b).circles_through.append(circle);
  }
  facts::add_tangent({ab, b, circle}, given, facts::budget_store_only);
  {
    // C = (300, 300) halves BD and CF is vertical, so CF is BD's perpendicular bisector. The judge
    // must report 0 (not yet known) before the record is appended with status_new and the key the
    // judge filled.
    facts::perpendicular_bisector_layer_rec key;
    int record = 0, position = 0, position1 = 0;
    ASSERT_EQ(facts::judge_perpendicular_bisector(b, c, d, f, record, position, position1, key), 0);
    facts::append_fact(facts::perpendicular_bisectors_table::kind, given, facts::status_new, {position, position1},
                       [&key](int r) { facts::perpendicular_bisectors_table::live(r) = key; });
  }
  {
    // One conclusion, AB = CD, is registered. Judging it with position_normal_form_only fills the
    // goal's normal layer, whose lines and positions the merge must then rewrite.
    figure::table_counts.conclusions_count = 1;
    facts::goal_registry.conclusion_kinds[0] = facts::kind_equal_segments;
    auto& goal = facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer];
    int record = 0, position = facts::position_normal_form_only, l1 = 0, l2 = 0;
    std::array<int, 3> positions{};
    facts::reason_head_rec scratch;
    facts::judge_equal_segments(a, b, c, d, 0, 0, 0, 0, 0, 0, record, position, positions, goal, l1, l2, kind,
                                scratch);
  }
  // Each table holds exactly one record before the merge, so a count of 2 afterwards means the
  // merge added exactly one record.
  for (const auto* table : {&facts::equal_segments_table::kind, &facts::segment_lengths_table::kind,
                            &facts::perpendicular_lines_table::kind, &facts::parallel_lines_table::kind,
                            &facts::segment_sums_table::kind, &facts::segment_relations_table::kind,
                            &facts::proportional_segments_table::kind, &facts::segment_ratios_table::kind,
                            &facts::perpendicular_bisectors_table::kind, &facts::tangents_table::kind})
    ASSERT_EQ(table->index.count(), 1) << table->index.name;

  EXPECT_LE(merge_lines(ab, bd, 0, given, 0, 0), 1);
  // The first line_merges entry holds the merge just made, and its layer 0 names the merged line.
  const int m = facts::line_merges[1].layers[0].merged_line;
  ASSERT_EQ(points_of(m), "ABCD");

  // AB = BC meet at B on one line: B halves AC.
  ASSERT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(facts::midpoint_text(1), "B是AC的中点");
  // Positions are places on ABCD, with A = 1, B = 2 and C = 3; the old equal-segments fact is
  // replaced by this midpoint fact and is deleted.
  EXPECT_EQ(facts::midpoints_table::live(1).positions, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(facts::midpoints_table::live(1).line, m);
  EXPECT_FALSE(live(facts::equal_segments_table::kind, 1));

  const auto& length = facts::segment_lengths_table::live(1);
  EXPECT_EQ(length.line, m);
  // CD sits at places 3 and 4 of ABCD.
  EXPECT_EQ(length.positions, (std::array<int, 2>{3, 4}));

  // The perpendicular pair is stored anew on the merged line.
  EXPECT_FALSE(live(facts::perpendicular_lines_table::kind, 1));
  EXPECT_FALSE(indexed(facts::perpendicular_lines_table::kind, 1));
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 2);
  // Record 2 is the one the merge appended, and its single premise is the deleted record 1, so the
  // new fact rests on the old one.
  const auto& perpendicular = facts::perpendicular_lines_table::live(2);
  EXPECT_TRUE(perpendicular.lines[0] == m || perpendicular.lines[1] == m);
  ASSERT_EQ(perpendicular.head.premise_count, 1);
  EXPECT_EQ(perpendicular.head.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, 1}));

  // So is the tangent.
  EXPECT_FALSE(live(facts::tangents_table::kind, 1));
  EXPECT_FALSE(indexed(facts::tangents_table::kind, 1));
  ASSERT_EQ(figure::table_counts.tangents_count, 2);
  const auto& tangent = facts::tangents_table::live(2);
  EXPECT_EQ(tangent.line, m);
  EXPECT_EQ(tangent.touch_points[0], b);
  // B is the second point of ABCD.
  EXPECT_EQ(tangent.touch_positions[0], 2);
  ASSERT_EQ(tangent.head.premise_count, 1);
  EXPECT_EQ(tangent.head.premises[0], (facts::premise_rec{facts::kind_tangents, 1}));

  const int ead = std::abs(figure::angle_number(e, a, d, text, 0));
  EXPECT_EQ(figure::angle_at(ead).value, "90");

  const auto& goal = facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer];
  EXPECT_EQ(goal.lines, (std::array<int, 2>{m, m}));
  // AB and CD now both lie on m, at places 1, 2 and 3, 4.
  EXPECT_EQ(goal.positions, (std::array<int, 4>{1, 2, 3, 4}));

  // Each fact walked is found again as it was stated.
  const auto test_only = facts::position_test_only;
  int record = 0;
  // A known pair gives -1 and its record, whose lines are stored with the smaller number first.
  EXPECT_EQ(facts::lines_known_parallel(m, ef, record), -1);
  EXPECT_TRUE(live(facts::parallel_lines_table::kind, record));
  EXPECT_EQ(facts::parallel_lines_table::live(record).lines, (std::array<int, 2>{std::min(m, ef), std::max(m, ef)}));
  EXPECT_EQ(facts::lines_known_perpendicular(m, cf, record), -1);
  // This is record 2, the re-stored pair, not the deleted record 1.
  EXPECT_EQ(record, 2);
  {
    std::string value;
    int position = test_only;
    std::array<int, 3> positions{};
    facts::segment_length_layer_rec key;
    EXPECT_EQ(facts::judge_segment_length(c, d, 0, 0, 0, value, record, position, positions, key), 1);
    EXPECT_TRUE(live(facts::segment_lengths_table::kind, record));
  }
  {
    facts::segment_sum_judgement_rec out;
    out.mode = test_only;
    facts::reason_head_rec scratch;
    EXPECT_EQ(facts::judge_segment_sum(b, d, e, f, 0, 0, 0, 0, 0, 0, "2", "3", "11", out, scratch), 1);
    // The table is looked up from the kind the judgement reports, which need not be the
    // segment-sums table.
    EXPECT_TRUE(live(*facts::declared_fact_kind(out.kind), out.record));
  }
  {
    facts::segment_relation_judgement_rec out;
    out.mode = test_only;
    facts::reason_head_rec scratch;
    EXPECT_EQ(facts::normalize_segment_relation(relation, {}, {}, relation_k, "10", out, scratch), 1);
    EXPECT_TRUE(live(*facts::declared_fact_kind(out.kind), out.record));
  }
  {
    facts::proportion_judgement_rec out;
    out.mode = test_only;
    facts::reason_head_rec scratch;
    EXPECT_TRUE(facts::judge_proportional_segments(proportion, {}, {}, out, scratch));
    EXPECT_TRUE(live(facts::proportional_segments_table::kind, out.fact_number));
  }
  {
    facts::ratio_judgement_rec out;
    out.mode = test_only;
    facts::reason_head_rec scratch;
    std::string value = "3/2";
    EXPECT_TRUE(facts::judge_segment_ratio(a, b, e, f, 0, 0, 0, 0, 0, 0, value, out, scratch));
    EXPECT_TRUE(live(facts::segment_ratios_table::kind, out.fact_number));
  }
  {
    facts::perpendicular_bisector_layer_rec key;
    int position = test_only, position1 = 0;
    // The judge now returns -1, against the 0 it gave before the fact was appended.
    EXPECT_EQ(facts::judge_perpendicular_bisector(b, c, d, f, record, position, position1, key), -1);
    EXPECT_TRUE(live(facts::perpendicular_bisectors_table::kind, record));
  }
  // No live record keeps an old line.
  const auto old = [m](int line) { return line != 0 && line != m && figure::line_at(line).merged == -1; };
  // lines_of maps a record number to its array of lines. Dead records are skipped, and each
  // failure names the table and the record.
  const auto no_old_line = [&old](const facts::fact_kind_rec& table, auto lines_of) {
    for (int r = 1; r <= table.index.count(); ++r) {
      if (!live(table, r)) continue;
      for (int l : lines_of(r)) EXPECT_FALSE(old(l)) << table.index.name << " " << r;
    }
  };
  no_old_line(facts::segment_sums_table::kind, [](int r) { return facts::segment_sums_table::live(r).lines; });
  no_old_line(facts::segment_relations_table::kind,
              [](int r) { return facts::segment_relations_table::live(r).lines; });
  no_old_line(facts::proportional_segments_table::kind,
              [](int r) { return facts::proportional_segments_table::live(r).lines; });
  no_old_line(facts::segment_ratios_table::kind, [](int r) { return facts::segment_ratios_table::live(r).lines; });
  // The perpendicular bisector keeps record 1; only its line is rewritten to m.
  EXPECT_EQ(facts::perpendicular_bisectors_table::live(1).line, m);
  EXPECT_TRUE(tables_sound());
}

}  // namespace
}  // namespace combine::testing

namespace combine::testing {
namespace {

// Straight-line distance between two points' stored coordinates, used to check a fact's numbers
// against the drawing.
double length(int p, int q) {
  const auto& a = figure::point_at(p);
  const auto& b = figure::point_at(q);
  return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(MergedFactsTest, ARatioOrSumWhoseSegmentsChangePlacesKeepsWhatItSays) {
  // AB is on a lower line than EF before the merge and on a higher one
  // after it, so both facts name EF first afterwards.
  reason_rec given;
  // EF = 200 and AB = 100, so EF : AB = 2 agrees with the drawing; likewise 2·AB + 3·EF = 200 +
  // 600 = 800.
  facts::add_segment_ratio({e, f, a, b, "2"}, given, facts::budget_store_only);
  facts::add_segment_sum({a, b, e, f, "2", "3", "800"}, given, facts::budget_store_only);
  ASSERT_LE(merge_lines(ab, bd, 0, given, 0, 0), 1);
  // This holds the premise the test rests on: after the merge AB's line numbers above ef, so the
  // stores must reorder both facts.
  ASSERT_GT(figure::line_at(ab).own_index, ef);

  ASSERT_EQ(facts::segment_ratios_table::kind.index.count(), 1);
  const auto& ratio = facts::segment_ratios_table::live(1);
  EXPECT_EQ(ratio.points[0], e);
  // If the segments swap places, the value must turn with them: with EF first, EF / AB = 200 / 100
  // = 2.
  EXPECT_NEAR(length(ratio.points[0], ratio.points[1]) / length(ratio.points[2], ratio.points[3]),
              arith::value_to_double(ratio.value), 1e-9);
  ASSERT_EQ(facts::segment_sums_table::kind.index.count(), 1);
  const auto& sum = facts::segment_sums_table::live(1);
  EXPECT_EQ(sum.points[0], e);
  // With EF first, the coefficients must swap as well: 3·200 + 2·100 = 800.
  EXPECT_NEAR(arith::value_to_double(sum.coefficients[0]) * length(sum.points[0], sum.points[1]) +
                  arith::value_to_double(sum.coefficients[1]) * length(sum.points[2], sum.points[3]),
              arith::value_to_double(sum.value), 1e-6);
}

TEST_F(MergedFactsTest, OfTwoFactsThatBecomeOneTheShallowerStays) {
  reason_rec given;
  // bd ∥ ef is given. The second fact, ab ∥ ef, is derived from it through add_premise, so it
  // stands one level deeper (depth 2, asserted below).
  const int first = facts::add_parallel_lines({bd, ef}, given, facts::budget_store_only).record;
  reason_rec derived;
  facts::add_premise(facts::kind_parallel_lines, first, 0, 0, derived.head);
  const int second = facts::add_parallel_lines({ab, ef}, derived, facts::budget_store_only).record;
  ASSERT_EQ(first, 1);
  ASSERT_EQ(second, 2);
  ASSERT_EQ(facts::parallel_lines_table::live(2).head.depth, 2);

  merge_lines(ab, bd, 0, given, 0, 0);
  const int m = facts::line_merges[1].layers[0].merged_line;

  // After the merge both facts say m ∥ ef. The deeper record 2 is deleted, and record 1 stays,
  // rewritten to m.
  EXPECT_FALSE(live(facts::parallel_lines_table::kind, 2));
  ASSERT_TRUE(live(facts::parallel_lines_table::kind, 1));
  EXPECT_EQ(facts::parallel_lines_table::live(1).lines, (std::array<int, 2>{std::min(m, ef), std::max(m, ef)}));
  int record = 0;
  EXPECT_EQ(facts::lines_known_parallel(m, ef, record), -1);
  EXPECT_EQ(record, 1);
  EXPECT_TRUE(tables_sound());
}

}  // namespace
}  // namespace combine::testing
