// Two circles through two common points: the chord stands perpendicular on
// the line of the centres, under the theorem of intersecting circles when
// the equal radii it rests on are stored.
#include <gtest/gtest.h>

#include "facts/data/line_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/common_chord.h"
#include "figure/data/table_counts.h"
#include "merge_fixture.h"
#include "resources/theorem_list.h"

namespace combine::testing {
namespace {

class CommonChordTest : public MergeTest {
 protected:
  void SetUp() override {
    figure::reset_for_new_problem();
    o1 = point("O", 200, 200);
    o2 = point("Q", 360, 200);
    p = point("P", 280, 140);
    r = point("R", 280, 260);
    for (const auto& [centre, cx] : {std::pair{o1, 200}, std::pair{o2, 360}}) {
      const int c = figure::append_circle_record();
      auto& rec = figure::circle_at(c);
      rec.centre = centre;
      rec.cx = cx;
      rec.cy = 200;
      rec.radius = 100;
      for (const int on : {p, r}) {
        rec.points_on.append(on);
        figure::point_at(on).circles_through.append(c);
      }
    }
    line({o1, o2});
    line({p, r});
  }
  // The reason of the chord's perpendicular once the two circles are met.
  facts::reason_head_rec chord_reason() const {
    int budget = facts::budget_store_only;
    facts::common_chord_perpendicular(2, 1, budget);
    int record = 0;
    facts::lines_known_perpendicular(line_of(p, r), line_of(o1, o2), record);
    EXPECT_GT(record, 0);
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_perpendicular_lines, record, reason, false, facts::reason_access::read);
    return reason.head;
  }
  int o1 = 0, o2 = 0, p = 0, r = 0;
};

TEST_F(CommonChordTest, WithTheRadiiStoredTheChordCitesThemUnderItsTheorem) {
  facts::reason_rec given;
  for (const int centre : {o1, o2})
    ASSERT_GT(facts::add_equal_segments({centre, p, centre, r}, given, facts::budget_store_only).record, 0);
  const facts::reason_head_rec reason = chord_reason();
  EXPECT_EQ(reason.rule, resources::rule_intersecting_circles);
  EXPECT_EQ(reason.premise_count, 2) << "the two pairs of equal radii";
}

TEST_F(CommonChordTest, WithoutTheRadiiTheFigureGivesTheChord) {
  EXPECT_EQ(chord_reason().premise_count, 0);
}

}  // namespace
}  // namespace combine::testing
