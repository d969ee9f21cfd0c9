// The parallelogram store: a quadrilateral's class fact, handed to the
// rhombus or rectangle store when two adjacent sides are equal or an angle
// is right, and run once.
#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/derived_facts.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_stores.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"

namespace facts::testing {
namespace {

// The square ABCD with its diagonals crossing at E, stated a parallelogram.
class ParallelogramStore : public AngleFigureTest {
 protected:
  // The corners form a square of side 100, and E at (150,150) is the midpoint of both diagonals;
  // the two lines register AC and BD as drawn lines through E.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    c = point("C", 200, 200);
    d = point("D", 100, 200);
    e = point("E", 150, 150);
    line({a, e, c});
    line({b, e, d});
  }
  // Stores ABCD with an empty reason, copies the record number out through record and returns the
  // result code; the default is the store-only budget used throughout these tests.
  int store(int& record, int budget = budget_store_only) const {
    const store_result stored = add_parallelogram({a, b, c, d}, {}, budget);
    record = stored.record;
    return stored.result;
  }
  static int expand(int record) { return parallelogram_store().expand(record, {}, 1); }
  static int quadrilateral() { return find_or_add_quadrilateral(1, 2, 3, 4); }
  int d = 0, e = 0;
  // Held as a member for the fixture's life, so the rule selection is limited to the rectangle and
  // rhombus definitions that the hand-off tests cite.
  only_rules definitions{{resources::rule_rectangle_definition, resources::rule_rhombus_definition}};
};

TEST_F(ParallelogramStore, AParallelogramMarksItsQuadrilateralAndIsStoredOnce) {
  int record = 0;
  EXPECT_EQ(store(record), 1);
  ASSERT_EQ(record, 1);
  const auto& q = quadrilateral_at(parallelograms_table::live(1).quadrilateral);
  // Storing sets the quadrilateral's class code to the value checked here and points its class
  // number at parallelogram record 1.
  EXPECT_EQ(q.class_code, 110);
  EXPECT_EQ(q.class_number, 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是平行四边形"));
  int again = 0;
  // A repeat returns 0 but still hands back the existing record 1, and the count stays at one.
  EXPECT_EQ(store(again), 0);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(figure::table_counts.parallelograms_count, 1);

  // Expanding retires the record by marking its tail deleted, so a second expand also yields
  // nothing.
  EXPECT_EQ(expand(1), 0);
  EXPECT_EQ(parallelograms_table::kind.tail(1).status, facts::status_deleted);
  EXPECT_EQ(expand(1), 0);
}

TEST_F(ParallelogramStore, EqualAdjacentSidesMakeARhombus) {
  // AB and BC share vertex B, so they are adjacent sides; with their equality known, the
  // parallelogram goes to the rhombus table instead, citing equal-segments record 1 under the
  // rhombus definition.
  ASSERT_EQ(add_equal_segments({a, b, b, c}, {}, budget_store_only).result, 1);
  int record = 0;
  EXPECT_EQ(store(record), 1);
  EXPECT_EQ(figure::table_counts.parallelograms_count, 0);
  ASSERT_EQ(figure::table_counts.rhombi_count, 1);
  EXPECT_EQ(citation(facts::kind_rhombi, 1),
            (cited{{{facts::kind_equal_segments, 1}}, resources::rule_rhombus_definition}));
}

TEST_F(ParallelogramStore, ARightAngleMakesARectangle) {
  // The right angle at C, between sides CB and CD, sends the figure to the rectangle table, citing
  // angle-relation record 1 under the rectangle definition.
  ASSERT_EQ(add_angle_value(angle(b, c, d), "90", {}, budget_store_only).result, 1);
  int record = 0;
  EXPECT_EQ(store(record), 1);
  EXPECT_EQ(figure::table_counts.parallelograms_count, 0);
  ASSERT_EQ(figure::table_counts.rectangles_count, 1);
  EXPECT_EQ(citation(facts::kind_rectangles, 1),
            (cited{{{facts::kind_angle_relations, 1}}, resources::rule_rectangle_definition}));
}

TEST_F(ParallelogramStore, OppositeSidesOnOneLineAreRefused) {
  // F at (300,100) is put on the drawn line through A and B, so ABFD has two sides on one line and
  // is refused; the second call shows that budget_nothing refuses even the valid ABCD.
  const int f = point("F", 300, 100);
  line({a, b, f});
  EXPECT_EQ(add_parallelogram({a, b, f, d}, {}, budget_store_only).result, 0);
  EXPECT_EQ(add_parallelogram({a, b, c, d}, {}, budget_nothing).result, 0);
  EXPECT_EQ(figure::table_counts.parallelograms_count, 0);
}

}  // namespace
}  // namespace facts::testing
