// What a point that joins the figure while facts are derived brings to the
// angle facts stored before it.
#include "prover/angle_relation_consequences.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/theorems.h"
#include "facts/tables1/angle_relation_store.h"
#include "facts/tables1/angle_relation_tables.h"
#include "facts/tables1/line_fact_tables.h"
#include "facts/tables1/segment_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/angles.h"
#include "figure/figure_fixture.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/new_points.h"
#include "prover/fact_kinds.h"

namespace prover {
namespace {

// Only the listed theorems are selected while the object lives.
class only_rules {
 public:
  // The constructor snapshots the whole rule table into saved_ before it clears every selection,
  // then selects only the chosen rule numbers. The destructor can therefore put back the earlier
  // selection whatever the test body changed.
  explicit only_rules(const std::vector<int>& chosen) : saved_(app::theorems.rules) {
    for (auto& r : app::theorems.rules) r.selected = 0;
    for (int r : chosen) app::rule(r).selected = 1;
  }
  // Assigns the whole snapshot back, so selections the test set by other means are undone as well.
  ~only_rules() { app::theorems.rules = saved_; }
  // A copy would hold the same snapshot and restore it a second time when it is destroyed.
  only_rules(const only_rules&) = delete;
  only_rules& operator=(const only_rules&) = delete;

 private:
  decltype(app::theorems.rules) saved_;
};

class AngleRelationConsequencesTest : public figure::FigureTest {
 protected:
  // B and C on a base line, R and S on the arms rising from them towards
  // where A will be; the base angles RBC and SCB given "50".
  void SetUp() override {
    FigureTest::SetUp();
    b = add_point("B", 120, 260);
    c = add_point("C", 280, 260);
    r = add_point("R", 160, 180);
    s = add_point("S", 240, 180);
    // The point positions the call reports through p1 and p2 are not used here.
    int p1 = 0, p2 = 0;
    bc = figure::line_of_two_points(b, c, p1, p2);
    br = figure::line_of_two_points(b, r, p1, p2);
    cs = figure::line_of_two_points(c, s, p1, p2);
    // The first test expects these two givens to be angle-relation records 1 and 2, filed before A
    // exists.
    ASSERT_EQ(given_size(angle(r, b, c), "50"), 1);
    ASSERT_EQ(given_size(angle(s, c, b), "50"), 1);
  }
  static int angle(int p, int q, int t) {
    std::string text;
    // The sign from angle_number is dropped, so only its magnitude serves as the angle's number.
    return std::abs(figure::angle_number(p, q, t, text, 0));
  }
  static int given_size(int x, const std::string& v) {
    reason_rec reason;
    int fact_number = 0;
    // The value is stored with an empty reason under budget_store_only; the returned count is what
    // SetUp asserts.
    return facts::add_angle_value(x, v, reason, fact_number, facts::budget_store_only);
  }
  // A where the arms meet, put on both and registered.
  int apex() {
    a = add_point("A", 200, 100);
    int on_br = 0, on_cs = 0;
    // A must lie on both arms before it is registered, because register_new_point receives br and
    // cs with the positions on_br and on_cs that these inserts report.
    EXPECT_TRUE(figure::insert_point_on_line(a, br, on_br, 0));
    EXPECT_TRUE(figure::insert_point_on_line(a, cs, on_cs, 0));
    reason_rec none;
    int budget = facts::budget_store_only, marked = 0;
    return figure::register_new_point(a, none, br, cs, 0, 0, on_br, on_cs, budget, marked);
  }
  int a = 0, b = 0, c = 0, r = 0, s = 0, bc = 0, br = 0, cs = 0;
};

// Only rule 40 is selected. Seen from A, the given base angles RBC and SCB become ABC and ACB,
// giving one equal-segments record AB = AC with shared end A. That record cites relation 2 before
// relation 1.
TEST_F(AngleRelationConsequencesTest, EqualBaseAnglesMeetingAtTheNewPointGiveEqualLegs) {
  only_rules chosen({40});
  apex();
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  const auto& e = facts::equal_segments_table::live(1);
  EXPECT_EQ(e.shared_end, a);
  EXPECT_EQ(e.other_ends, (std::array{b, c}));
  EXPECT_EQ(e.head.premise_count, 2);
  EXPECT_EQ(e.head.premises[0], (premise_rec{kind_angle_relations, 2}));
  EXPECT_EQ(e.head.premises[1], (premise_rec{kind_angle_relations, 1}));
  EXPECT_EQ(e.head.rule, 40);
}

// With no rule selected, registering A derives neither equal segments nor concyclic points.
TEST_F(AngleRelationConsequencesTest, WithoutTheConverseOfTheBaseAngleTheoremNothingFollows) {
  only_rules chosen({});
  apex();
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  EXPECT_EQ(figure::table_counts.concyclic_points_count, 0);
}

TEST_F(AngleRelationConsequencesTest, APerpendicularCrossingAtTheNewPointGivesItsRightAngles) {
  only_rules chosen({});
  // A fact that BR is perpendicular to CS, as a store files it.
  reason_rec given;
  // The callback fills in the new record's two lines; the fact must come back as number 1 so the
  // later premise check can name it.
  const int fact = facts::append_fact(facts::perpendicular_lines_table::kind, given, status_new, {},
                                      [this](int record) { facts::perpendicular_lines_table::live(record).lines = {br, cs}; });
  ASSERT_EQ(fact, 1);
  // Counting before A is added lets the test check for growth rather than an absolute count.
  const int before = figure::table_counts.angle_relations_count;
  apex();
  // BR and CS cross at A, so angle BAC between the arms is the right angle that should gain the
  // value "90".
  const int right = angle(b, a, c);
  EXPECT_EQ(figure::angle_at(right).value, "90");
  ASSERT_GT(figure::table_counts.angle_relations_count, before);
  const auto& relation = facts::angle_relation_at(figure::angle_at(right).value_relation);
  EXPECT_EQ(relation.head.premises[0], (premise_rec{kind_perpendicular_lines, 1}));
}

// BC and BR cross at B, not at the new point A, so registering A files no angle relation.
TEST_F(AngleRelationConsequencesTest, APerpendicularCrossingElsewhereGivesNothing) {
  only_rules chosen({});
  reason_rec given;
  facts::append_fact(facts::perpendicular_lines_table::kind, given, status_new, {},
                     [this](int record) { facts::perpendicular_lines_table::live(record).lines = {bc, br}; });
  const int before = figure::table_counts.angle_relations_count;
  apex();
  EXPECT_EQ(figure::table_counts.angle_relations_count, before);
}

}  // namespace
}  // namespace prover
