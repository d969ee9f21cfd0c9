// Rectangles, rhombi and squares: stored once per quadrilateral, announced
// in the status bar, and raising the quadrilateral's class, which never
// falls; a rectangle that is also a rhombus is a square.
#include <gtest/gtest.h>

#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "support/index_checker.h"

namespace facts {
namespace {

class SpecialQuadrilaterals : public testing::JudgementTest {
 protected:
  // The corners form a 200 by 100 rectangle; the marks below still make it a square, so they do
  // not reject it for its side lengths.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 300, 200);
    d = point("D", 100, 200);
  }
  // The status bar's first line, which each store rewrites with the count of facts found so far
  // and the newest fact.
  static std::string reported() { return platform::status_text(1); }
  static const quadrilateral_layer_rec& quadrilateral(int q) { return quadrilateral_at(q); }
  facts::reason_rec given;
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SpecialQuadrilaterals, ARectangleIsStoredOnceAndNamedFromItsFourthVertex) {
  const store_result stored = add_rectangle({a, b, c, d}, given, budget_store_only);
  EXPECT_EQ(stored.result, 1);
  ASSERT_EQ(stored.record, 1);
  // The announcement names the rectangle DABC, starting from the fourth vertex given.
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:DABC是长方形");
  const int q = rectangles_table::live(1).quadrilateral;
  EXPECT_EQ(quadrilateral(q).class_code, class_rectangle);
  EXPECT_EQ(quadrilateral(q).class_number, 1);
  // The rotation BCDA and the reversal DCBA name the same quadrilateral, so both are refused with
  // no record.
  for (const auto& naming : {std::array{b, c, d, a}, std::array{d, c, b, a}}) {
    const store_result again = add_rectangle({naming[0], naming[1], naming[2], naming[3]}, given, budget_store_only);
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.record, 0);
  }
  EXPECT_EQ(figure::table_counts.rectangles_count, 1);
  EXPECT_TRUE(test_support::index_is_sound(rectangles_table::kind.index));
}

TEST_F(SpecialQuadrilaterals, RepeatedOrCollinearVerticesStoreNothing) {
  // E at (200,100) lies on segment AB by its coordinates alone, with no line drawn through it.
  const int e = point("E", 200, 100);
  struct case_rec {
    const char* what;
    int p, q, r, s, budget;
  };
  for (const case_rec x : {case_rec{"A twice", a, b, c, a, budget_store_only},
                           case_rec{"B twice", a, b, b, d, budget_store_only},
                           case_rec{"three on a line", a, e, b, c, budget_store_only},
                           case_rec{"budget 255", a, b, c, d, budget_nothing}}) {
    // Each case must be refused by both the rectangle and the rhombus store.
    EXPECT_EQ(add_rectangle({x.p, x.q, x.r, x.s}, given, x.budget).result, 0) << x.what;
    EXPECT_EQ(add_rhombus({x.p, x.q, x.r, x.s}, given, x.budget).result, 0) << x.what;
  }
  EXPECT_EQ(figure::table_counts.rectangles_count, 0);
  EXPECT_EQ(figure::table_counts.rhombi_count, 0);
}

TEST_F(SpecialQuadrilaterals, ARhombusTakesItsClassWhenItsConsequencesRun) {
  const store_result stored = add_rhombus({a, b, c, d}, given, budget_store_only);
  EXPECT_EQ(stored.result, 1);
  ASSERT_EQ(stored.record, 1);
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:ABCD是菱形");
  const int q = rhombi_table::live(1).quadrilateral;
  // Storing a rhombus leaves the quadrilateral's class at none; the class is only set when the
  // record is expanded.
  EXPECT_EQ(quadrilateral(q).class_code, class_none);
  // CDAB is a rotation of ABCD, so it is found as the same rhombus.
  EXPECT_EQ(add_rhombus({c, d, a, b}, given, budget_store_only).result, 0);
  EXPECT_EQ(figure::table_counts.rhombi_count, 1);

  // Expansion raises the class to rhombus and retires the record by marking its tail deleted.
  rhombus_store().expand(1, given, 1);
  EXPECT_EQ(quadrilateral(q).class_code, class_rhombus);
  EXPECT_EQ(rhombi_table::kind.tail(1).status, facts::status_deleted);
}

TEST_F(SpecialQuadrilaterals, MarksRaiseTheClassAndNeverLowerIt) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  // A mark works on the quadrilateral record directly and files rhombus record 1, announced with
  // the vertices in the order DABC.
  const store_result rhombus = mark_quadrilateral_rhombus(q, given);
  EXPECT_EQ(rhombus.result, 1);
  EXPECT_EQ(rhombus.record, 1);
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:DABC菱形");
  EXPECT_EQ(quadrilateral(q).class_code, class_rhombus);
  // A repeated mark at the same class is refused.
  EXPECT_EQ(mark_quadrilateral_rhombus(q, given).result, 0);

  // A rhombus marked as a rectangle is a square, resting on the rhombus.
  const store_result square = mark_quadrilateral_rectangle(q, given, 0);
  EXPECT_EQ(square.result, 1);
  EXPECT_EQ(square.kind, facts::kind_squares);
  EXPECT_EQ(reported(), "共推出 2条信息.新增信息:ABCD是正方形");
  EXPECT_EQ(quadrilateral(q).class_code, class_square);
  EXPECT_EQ(quadrilateral(q).class_number, square.record);
  const auto& head = squares_table::live(square.record).head;
  ASSERT_EQ(head.premise_count, 1);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_rhombi, rhombus.record}));
  // Once the quadrilateral is a square, every further mark is refused whatever the third argument,
  // and no rectangle record was ever filed.
  EXPECT_EQ(mark_quadrilateral_rectangle(q, given, 0).result, 0);
  EXPECT_EQ(mark_quadrilateral_rectangle(q, given, 1).result, 0);
  EXPECT_EQ(mark_quadrilateral_rhombus(q, given).result, 0);
  EXPECT_EQ(figure::table_counts.rectangles_count, 0);
  EXPECT_EQ(figure::table_counts.rhombi_count, 1);
  EXPECT_EQ(figure::table_counts.squares_count, 1);
}

TEST_F(SpecialQuadrilaterals, ARectangleMarkedAsARhombusIsASquareRestingOnTheRectangle) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  // The order is reversed here: the rectangle comes first, so the square cites the rectangle
  // record instead of a rhombus.
  const store_result rectangle = mark_quadrilateral_rectangle(q, given, 1);
  ASSERT_EQ(rectangle.result, 1);
  const store_result square = mark_quadrilateral_rhombus(q, given);
  EXPECT_EQ(square.result, 1);
  EXPECT_EQ(quadrilateral(q).class_code, class_square);
  EXPECT_EQ(squares_table::live(square.record).head.premises[0],
            (facts::premise_rec{facts::kind_rectangles, rectangle.record}));
  // A rhombus store on a quadrilateral already classed as a square is refused and leaves no
  // rhombus record.
  EXPECT_EQ(add_rhombus({a, b, c, d}, given, budget_store_only).result, 0);
  EXPECT_EQ(figure::table_counts.rhombi_count, 0);
}

TEST_F(SpecialQuadrilaterals, AClassRecordCitesTheQuadrilateralsFigurePremise) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  // With a figure source set on the quadrilateral, the new class record cites that source as its
  // only premise instead of the empty given reason.
  quadrilateral_at(q).source = {facts::kind_parallel_lines, 3};
  const store_result marked = mark_quadrilateral_rectangle(q, given, 1);
  ASSERT_EQ(marked.result, 1);
  const int record = marked.record;
  const auto& head = rectangles_table::live(record).head;
  ASSERT_EQ(head.premise_count, 1);
  EXPECT_EQ(head.premises[0].kind, facts::kind_parallel_lines);
  EXPECT_EQ(head.premises[0].record, 3);
}

}  // namespace
}  // namespace facts

namespace facts {
namespace {

TEST_F(SpecialQuadrilaterals, AKnownSquareIsNeitherStoredNorTakenAsARhombus) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  // The square is built by hand: slot 1 of the squares table points at q, and the quadrilateral's
  // class already names square record 1.
  auto& squares = quadrilateral_facts.squares;
  squares.resize(2);
  squares[1].layers[0].quadrilateral = q;
  figure::table_counts.squares_count = 1;
  quadrilateral_at(q).class_code = class_square;
  quadrilateral_at(q).class_number = 1;
  // Both the store-only budget and budget 1 are tried, and neither store files a record or lowers
  // the class.
  for (const int budget : {budget_store_only, 1}) {
    const store_result rhombus = add_rhombus({a, b, c, d}, given, budget);
    EXPECT_EQ(rhombus.result, 0);
    EXPECT_EQ(rhombus.record, 0);
    EXPECT_EQ(add_rectangle({a, b, c, d}, given, budget).result, 0);
  }
  EXPECT_EQ(figure::table_counts.rhombi_count, 0);
  EXPECT_EQ(figure::table_counts.rectangles_count, 0);
  EXPECT_EQ(quadrilateral_at(q).class_code, class_square);
}

}  // namespace
}  // namespace facts
