// A circle's area and circumference and a sector's area: found stored, or
// worked out from the known radius (and angle) and stored on the spot with
// a reason one step deeper than what it rests on, reported as every new
// fact is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "facts/data/aid_state.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/data/bisection.h"
#include "figure/angles.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"

namespace facts {
namespace {

class CircleQuantities : public testing::JudgementTest {
 protected:
  // O the centre; A and C on the circle about O, the angle AOC right.
  void SetUp() override {
    JudgementTest::SetUp();
    o = point("O", 200, 200);
    a = point("A", 300, 200);
    c = point("C", 200, 100);
    line({o, a});
    line({o, c});
    circle = figure::find_or_add_circle_by_centre(o, a, 0);
    figure::add_point_to_circle(c, circle);
  }
  int length(int p, int q, const std::string& value, const facts::reason_rec& reason = {}) {
    return add_segment_length({p, q, value}, reason, budget_store_only).record;
  }
  int right_angle() const {
    std::string unused;
    return std::abs(figure::angle_number(a, o, c, unused, 0));
  }
  int o = 0, a = 0, c = 0, circle = 0;
};

TEST_F(CircleQuantities, ASectorsAreaIsAMultipleOfPiOrADecimal) {
  struct case_rec {
    const char* angle;
    const char* radius;
    const char* area;
  };
  const std::vector<case_rec> cases{
      {"90", "2", "\\"},
      {"60", "3", "(3/2)\\"},
      {"90", "3", "(9/4)\\"},
      {"120", "3", "3\\"},
      {"30.5", "2", "1.0642"},
  };
  for (const auto& k : cases) EXPECT_EQ(sector_area_value(k.angle, k.radius), k.area) << k.angle << " " << k.radius;
}

TEST_F(CircleQuantities, TheAreaAndCircumferenceOfACircleFollowFromItsRadius) {
  struct case_rec {
    const char* radius;
    const char* area;
    const char* circumference;
  };
  const std::vector<case_rec> cases{
      {"3", "9\\", "18.8495"},
      {"1", "\\", "6.2831"},
      // A square of more than one term is put in brackets, so that pi
      // multiplies all of it.
      {"1+'2", "(2'2#3)\\", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.radius);
    SetUp();
    const int radius = length(o, a, k.radius);
    ASSERT_GT(radius, 0);
    int area = 0, circumference = 0;
    ASSERT_TRUE(judge_circle_area(circle, area));
    EXPECT_EQ(circle_areas_table::live(area).value, k.area);
    EXPECT_NE(platform::status_text(1).find("⊙O(A)的面积="), std::string::npos) << platform::status_text(1);
    ASSERT_TRUE(judge_circle_circumference(circle, circumference));
    if (*k.circumference != '\0') {
      EXPECT_EQ(circle_circumferences_table::live(circumference).value, k.circumference);
    }
    EXPECT_EQ(figure::table_counts.reported_facts_count, 3);
    // Asked again, the stored record answers.
    int again = 0;
    ASSERT_TRUE(judge_circle_area(circle, again));
    EXPECT_EQ(again, area);
    EXPECT_EQ(figure::table_counts.circle_areas_count, 1);
    for (const auto& head : {circle_areas_table::live(area).head, circle_circumferences_table::live(circumference).head}) {
      ASSERT_EQ(head.premise_count, 1);
      EXPECT_EQ(head.premises[0].kind, facts::kind_segment_lengths);
      EXPECT_EQ(head.premises[0].record, radius);
      EXPECT_EQ(head.depth, 2);
    }
  }
}

TEST_F(CircleQuantities, NothingIsStoredWithoutAKnownRadius) {
  int record = 0;
  EXPECT_FALSE(judge_circle_area(circle, record));
  EXPECT_FALSE(judge_circle_circumference(circle, record));
  // A length still holding the unknown is not known.
  length(o, a, "x");
  EXPECT_FALSE(judge_circle_area(circle, record));
  // A circle drawn through three points has no centre point, so no radius.
  const int d = point("D", 100, 200);
  const int through = figure::find_or_add_circle_through(a, c, d, 1, 1);
  ASSERT_GT(through, 0);
  ASSERT_EQ(figure::circle_at(through).centre, 0);
  length(a, c, "2");
  EXPECT_FALSE(judge_circle_area(through, record));
  EXPECT_FALSE(judge_circle_circumference(through, record));
  EXPECT_EQ(figure::table_counts.circle_areas_count, 0);
  EXPECT_EQ(figure::table_counts.circle_circumferences_count, 0);
}

TEST_F(CircleQuantities, AValueTooDeepIsNotStored) {
  const int radius = length(o, a, "3");
  segment_lengths_table::live(radius).head.depth = facts::max_fact_depth;
  int record = 0;
  EXPECT_FALSE(judge_circle_area(circle, record));
  EXPECT_EQ(figure::table_counts.circle_areas_count, 0);
  segment_lengths_table::live(radius).head.depth = facts::max_fact_depth - 1;
  EXPECT_TRUE(judge_circle_area(circle, record));
  EXPECT_EQ(circle_areas_table::live(record).head.depth, facts::max_fact_depth);
}

// A stored size is cited by the relation that states it, which keeps the
// facts it rests on; the radius is cited beside it.
TEST_F(CircleQuantities, ASectorRestsOnTheRelationOfItsAngleAndOnTheRadius) {
  const int radius = length(o, a, "2");
  const int first = length(a, c, "2'2");
  const int second = length(o, c, "2");
  facts::reason_rec reason;
  facts::add_premise(facts::kind_segment_lengths, first, second, 0, reason.head);
  ASSERT_EQ(add_angle_value(right_angle(), "90", reason, budget_store_only).result, 1);
  const int relation = figure::angle_at(right_angle()).value_relation;
  ASSERT_GT(relation, 0);
  ASSERT_EQ(angle_relation_at(relation).head.premise_count, 2);
  int record = 0;
  // Named from either outer point, the sector is one record.
  ASSERT_TRUE(judge_sector_area(c, o, a, record));
  const auto& sector = sector_areas_table::live(record);
  EXPECT_EQ(sector.points, (std::array<int, 3>{a, o, c}));
  EXPECT_EQ(sector.value, "\\");
  ASSERT_EQ(sector.head.premise_count, 2);
  EXPECT_EQ(sector.head.premises[0].kind, facts::kind_segment_lengths);
  EXPECT_EQ(sector.head.premises[0].record, radius);
  EXPECT_EQ(sector.head.premises[1].kind, facts::kind_angle_relations);
  EXPECT_EQ(sector.head.premises[1].record, relation);
  EXPECT_EQ(sector.head.depth, 1 + std::max(stored_depth(facts::kind_angle_relations, relation),
                                            stored_depth(facts::kind_segment_lengths, radius)));
  int again = 0;
  ASSERT_TRUE(judge_sector_area(a, o, c, again));
  EXPECT_EQ(again, record);
  EXPECT_EQ(figure::table_counts.sector_areas_count, 1);
}

TEST_F(CircleQuantities, ASectorNeedsItsAngleAndARadiusOfItsOwnCircle) {
  int record = 0;
  length(o, c, "2");
  EXPECT_FALSE(judge_sector_area(a, o, c, record));
  ASSERT_EQ(add_angle_value(right_angle(), "90", {}, budget_store_only).result, 1);
  // OC is a radius of the sector AOC: A and C lie on one circle about O.
  ASSERT_TRUE(judge_sector_area(a, o, c, record));
  EXPECT_EQ(sector_areas_table::live(record).value, "\\");
  // Off the circle, E's distance from O is no radius of the sector AOE.
  const int e = point("E", 200, 150);
  figure::line_at(2).points_on.append(e);
  figure::point_at(e).lines_through.append(2);
  length(o, e, "1");
  EXPECT_FALSE(judge_sector_area(a, o, e, record));
  EXPECT_FALSE(judge_sector_area(0, o, c, record));
  EXPECT_EQ(figure::table_counts.sector_areas_count, 1);
}

// During the auxiliary search a value about points the level found marks
// the level as one that helped; one about the level's own points does not.
TEST_F(CircleQuantities, AValueAboutOlderPointsMarksTheAuxiliaryLevelUseful) {
  auto& aid = aid_state;
  facts::state.prover_phase = facts::construction_phase;
  aid.aid_level = 1;
  aid.aid_snapshots[1].points_count = a;  // C came with the level
  length(o, a, "3");
  int record = 0;
  ASSERT_TRUE(judge_circle_area(circle, record));
  EXPECT_EQ(aid.aid_snapshots[1].useful, -1);
  aid.aid_snapshots[1].useful = 0;
  ASSERT_EQ(add_angle_value(right_angle(), "90", {}, budget_store_only).result, 1);
  ASSERT_TRUE(judge_sector_area(a, o, c, record));
  EXPECT_EQ(aid.aid_snapshots[1].useful, 0);
  facts::state.prover_phase = 0;
}

TEST_F(CircleQuantities, TheAreaOfATriangleOrQuadrilateralIsLookedUpByItsComponent) {
  int code = 0;
  const int t = find_or_add_triangle(o, a, c, code);
  const int d = point("D", 300, 100);
  const int q = find_or_add_quadrilateral(o, a, d, c);
  ASSERT_GT(t, 0);
  ASSERT_GT(q, 0);
  const area_component_rec triangle{facts::kind_triangle, t}, quadrilateral{facts::kind_quadrilateral, q};
  int record = 0;
  for (const auto& component : {triangle, quadrilateral}) {
    EXPECT_FALSE(find_area_record_of_component(component, record));
    area_layer_rec area;
    area.component_kind = component.kind;
    area.component = component.number;
    area.value = "6";
    std::array<int, facts::sort_slot_capacity> after{};
    areas_table::find(area, 0, after[0], give_position);
    ASSERT_GT(store<areas_traits>(area, after), 0);
  }
  for (const auto& component : {triangle, quadrilateral}) {
    int position = 0;
    ASSERT_TRUE(find_area_record_of_component(component, record));
    EXPECT_EQ(record, find_area_record(component, position));
  }
  int position = 0;
  EXPECT_EQ(find_triangle_area_record(t, position), find_area_record(triangle, position));
  EXPECT_FALSE(find_area_record_of_component({facts::kind_circle_areas, 1}, record));
  EXPECT_FALSE(find_area_record_of_component({}, record));
}

}  // namespace
}  // namespace facts
