// The sentences of stored facts as the proof and the information base show
// them: each kind's wording, with the figure's names.
#include "prover/fact_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "auxiliary/auxiliary_elements.h"
#include "facts/angle_figure_fixture.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/lines/line_vectors.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/common_parts.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/terms/terms.h"
#include "facts/texts/triangle_perimeter_text.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/point_pairs.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "prover/proof_trace.h"
#include "resources/theorem_list.h"
#include "rules/vector_values.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"

namespace prover {
namespace {

// Writes records straight into the fact tables, without going through the stores, and checks how
// fact_text words them; on top of the angle figure it adds D, E, F, G and H along the row y = 20.
class FactTextTest : public facts::testing::AngleFigureTest {
 protected:
  // The base set-up runs first so its figure and points exist before these five are added; their
  // numbers are kept in the fields d to h.
  void SetUp() override {
    AngleFigureTest::SetUp();
    d = point("D", 200, 20);
    e = point("E", 40, 20);
    f = point("F", 60, 20);
    g = point("G", 80, 20);
    h = point("H", 100, 20);
  }
  // Record 1 of a table, written whole.
  template <typename Table>
  static typename Table::layer& first_record(int& count) {
    // Resizing to two leaves slot 0 and record 1 only, and the count is set to 1, so the table
    // holds exactly this record; the layer keeps whatever an earlier case wrote, so loops that
    // reuse it must clear or overwrite every field they test.
    auto& records = Table::records();
    records.resize(2);
    count = 1;
    return records[1].layers[0];
  }
  // Record 1, layer 0, default target: only the plain wording comes back, and the later tests show
  // that this writes no row and registers no segment on the board.
  static std::string sentence(int kind) { return fact_text(kind, 1, 0, fact_text_target{}); }
  // Record n of a table, the count raised to hold it.
  template <typename Table>
  static typename Table::layer& record(int n, int& count) {
    // Unlike first_record this only grows the table and raises the count with max, so writing
    // record 1 after record 2 leaves the count at 2 and record 2 intact.
    auto& records = Table::records();
    if (int(records.size()) < n + 1) records.resize(n + 1);
    count = std::max(count, n);
    return records[n].layers[0];
  }
  // Premises are appended at premise_count in the order given; the rule defaults to the
  // circle-circumference rule and the depth is fixed at 2.
  static facts::reason_head_rec cites(std::initializer_list<facts::premise_rec> premises,
                                      int rule = resources::rule_circle_circumference) {
    facts::reason_head_rec head;
    for (const facts::premise_rec& p : premises) head.premises[head.premise_count++] = p;
    head.rule = rule;
    head.depth = 2;
    return head;
  }
  // Terms 1 and 2: the segments AB and CD.
  void segment_terms() {
    // Each pass raises terms_count and grows the terms table to hold the new number, so a second
    // call would add terms 3 and 4 rather than rewrite 1 and 2.
    for (auto [p, q] : {std::pair{a, b}, std::pair{c, d}}) {
      const int n = ++figure::table_counts.terms_count;
      facts::terms.resize(n + 1);
      facts::terms[n].layers[0].factor1 = {p, q};
      facts::terms[n].layers[0].operator_char = facts::term_single;
    }
  }
  // Equation n: coefficients of AB and CD (the occupied slots first), the constant, its reason, the
  // factor normalisation took out and the conclusion it belongs to.
  static facts::equation_layer_rec& equation(int n, std::array<std::string, 2> k, const std::string& constant,
                                             const facts::reason_head_rec& head, const std::string& factor = "1",
                                             int conclusion = 1) {
    // Clearing the layer first lets a test rebuild one equation several times, as the factor loop
    // does with equation 2; a zero coefficient takes no slot, so k = {"0", "1"} puts term 2 (CD)
    // in slot 0 and leaves the other three slots at "0".
    auto& e = record<facts::equations_traits>(n, figure::table_counts.equations_count);
    e = {};
    e.coefficients = {"0", "0", "0", "0"};
    int slot = 0;
    for (int term : {1, 2}) {
      if (k[term - 1] == "0") continue;
      e.term_numbers[slot] = term;
      e.coefficients[slot++] = k[term - 1];
    }
    e.constant = constant;
    e.factor = factor;
    e.display_factor = factor;
    e.head = head;
    // The conclusion number lives in the record's tail, not in the layer that record() returns, so
    // it is set on the table entry directly.
    facts::equations[n].tail.conclusion_number = conclusion;
    return e;
  }
  static fact_text_target proof_row() {
    // A row-writing, non-plain target: with it fact_text appends a display row and marks or draws
    // on the board what the fact speaks of.
    fact_text_target t;
    t.write_row = true;
    t.plain = false;
    return t;
  }
  int d = 0, e = 0, f = 0, g = 0, h = 0;
};

TEST_F(FactTextTest, SentencesByKind) {
  // The three sides are made lines before the angles ABC and ACB are taken.
  line({b, a});
  line({c, a});
  line({b, c});
  const int abc = angle(a, b, c);

  struct angle_case {
    std::array<std::string, 3> k;
    std::string v, text;
  };
  const int acb = angle(a, c, b);
  // The value is shared out by the coefficients: 2·∠CBA = 60 gives ∠CBA=30°; 1 and -1 with value 0
  // give an equality; 1 and -2 with value 0 give ∠CBA = 2∠ACB, worded as a ratio of 2.
  const angle_case angle_cases[] = {
      {{"2", "0", "0"}, "60", "∠CBA=30°"},
      {{"1", "-1", "0"}, "0", "∠CBA=∠ACB"},
      {{"1", "-2", "0"}, "0", "∠CBA/∠ACB=2"},
  };
  for (const auto& t : angle_cases) {
    auto& r = first_record<facts::angle_relations_traits>(figure::table_counts.angle_relations_count);
    r.angle1 = abc;
    // The second angle is filled in only where its coefficient is not zero, so the first case is a
    // value of a single angle.
    r.angle2 = t.k[1] == "0" ? 0 : acb;
    r.coefficients = t.k;
    r.value = t.v;
    EXPECT_EQ(sentence(facts::kind_angle_relations), t.text) << t.text;
  }

  struct proportion_case {
    std::array<int, 8> ends;
    int product_form;
    std::string text;
  };
  // Eight ends make four segments; a segment repeated in the middle pair (CD, CD) or at both ends
  // (AB … AB) is worded as a square, and product_form 1 turns the proportion AB/CD=EF/GH into the
  // product AB*GH=CD*EF.
  const proportion_case proportion_cases[] = {
      {{a, b, c, d, c, d, g, h}, 0, "CD^2=AB*GH"},
      {{a, b, c, d, e, f, a, b}, 0, "AB^2=CD*EF"},
      {{a, b, c, d, e, f, g, h}, 1, "AB*GH=CD*EF"},
      {{a, b, c, d, e, f, g, h}, 0, "AB/CD=EF/GH"},
  };
  for (const auto& t : proportion_cases) {
    auto& r = first_record<facts::proportional_segments_traits>(figure::table_counts.proportional_segments_count);
    std::copy(t.ends.begin(), t.ends.end(), r.ends.begin());
    r.head.product_form = t.product_form;
    EXPECT_EQ(sentence(facts::kind_proportional_segments), t.text) << t.text;
  }

  struct polygon_case {
    int count;
    std::string text;
  };
  // Three to six vertices each have their own wording; seven gives an empty sentence.
  const polygon_case polygon_cases[] = {
      {3, "△ABC是正三角形."}, {4, "ABCD是正方形"}, {5, "ABCDE是正五边形."}, {6, "ABCDEF是正六边形."}, {7, ""}};
  for (const auto& t : polygon_cases) {
    auto& r = first_record<facts::regular_polygons_traits>(figure::table_counts.regular_polygons_count);
    // first_record does not clear the layer, so it is reset here and the vertices of a longer
    // earlier case do not linger.
    r = {};
    const int vertices[] = {a, b, c, d, e, f, g};
    for (int i = 0; i < t.count; ++i) r.vertices[i] = vertices[i];
    r.vertex_count = t.count;
    EXPECT_EQ(sentence(facts::kind_regular_polygons), t.text) << t.count;
  }
}

TEST_F(FactTextTest, TrianglePairsAreWordedByTheirStoresTexts) {
  triangle();
  const int p = point("P", 300, 100), q = point("Q", 220, 260), r = point("R", 380, 260);
  line({q, p});
  line({r, p});
  line({q, r});
  // Made through the store, so the record is built the program's own way; its sentence must be
  // exactly the store's congruent_text for that record, with ≌ in it.
  const facts::store_result stored = facts::add_congruent_triangles_by_points({a, b, c, p, q, r}, {}, facts::budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int record = stored.record;
  const std::string said = fact_text(facts::kind_congruent_triangles, record, 0, fact_text_target{});
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said, facts::congruent_text(record));
  EXPECT_NE(said.find("≌"), std::string::npos);
}

TEST_F(FactTextTest, SegmentSumsLinesAndBisectors) {
  struct sum_case {
    std::array<std::string, 2> k;
    std::string v, text;
  };
  // Coefficients 1 and -1 with value 0 read as an equality, and 1 and -2 as AB=2CD; a value that
  // is not zero keeps the sum or difference written out, as in 2AB+3CD=5 and AB-CD=1.
  const sum_case sums[] = {
      {{"1", "-1"}, "0", "AB=CD"},
      {{"1", "-2"}, "0", "AB=2CD"},
      {{"2", "3"}, "5", "2AB+3CD=5"},
      {{"1", "-1"}, "1", "AB-CD=1"},
      {{"1", "1"}, "0", "AB+CD=0"},
  };
  for (const auto& t : sums) {
    auto& r = first_record<facts::segment_sums_traits>(figure::table_counts.segment_sums_count);
    r.points = {a, b, c, d};
    r.coefficients = t.k;
    r.value = t.v;
    EXPECT_EQ(sentence(facts::kind_segment_sums), t.text) << t.text;
  }

  const int ab = line({a, b}), cd = line({c, d});
  auto& pair = first_record<facts::parallel_lines_traits>(figure::table_counts.parallel_lines_count);
  pair.lines = {ab, cd};
  EXPECT_EQ(sentence(facts::kind_parallel_lines), "AB∥CD.");

  // The bisector's foot F is stored, but the sentence names only the line CD and the segment from
  // end1 to end2, E to G.
  auto& bisector = first_record<facts::perpendicular_bisectors_traits>(figure::table_counts.perpendicular_bisectors_count);
  bisector.line = cd;
  bisector.end1 = e;
  bisector.foot = f;
  bisector.end2 = g;
  EXPECT_EQ(sentence(facts::kind_perpendicular_bisectors), "直线CD是线段EG的垂直平分线");
}

TEST_F(FactTextTest, AGoalRowIsWordedByTheGoalsOwnOperands) {
  triangle();
  auto& r = first_record<facts::angle_relations_traits>(figure::table_counts.angle_relations_count);
  r.angle1 = angle(a, b, c);
  r.coefficients = {"1", "0", "0"};
  r.value = "30";
  // Layer 1 reads the conclusion's own operands from the goal registry, so record 1 worded at
  // layer 1 names ∠ACB from the goal, though the record itself holds ∠CBA.
  auto& goal = facts::goal_registry.conclusion_angle_relations[0];
  goal[0].angle1 = angle(a, c, b);
  goal[0].coefficients = {"1", "0", "0"};
  goal[0].value = "30";
  EXPECT_EQ(fact_text(facts::kind_angle_relations, 1, 0, fact_text_target{}), "∠CBA=30°");
  EXPECT_EQ(fact_text(facts::kind_angle_relations, 1, 1, fact_text_target{}), "∠ACB=30°");
  goal[1] = goal[0];
  goal[1].angle1 = angle(b, a, c);
  EXPECT_EQ(fact_text(facts::kind_angle_relations, 1, 1, fact_text_target{}), "∠BAC=30°") << "the matched layer first";
}

TEST_F(FactTextTest, ATrianglesPerimeterMarksItsValueOnlyInAProofRow) {
  auto& t = first_record<facts::triangles_traits>(figure::table_counts.triangles_count);
  t.vertices = {a, b, c};
  facts::triangle_perimeter_layer_rec perimeter;
  perimeter.triangle = 1;
  perimeter.value = "12";
  // The second argument picks the proof-row form, and only that form wraps the value in ! and ~.
  EXPECT_EQ(facts::triangle_perimeter_text(perimeter, true), "△ABC的周长=!12~");
  EXPECT_EQ(facts::triangle_perimeter_text(perimeter, false), "△ABC的周长=12");
}

TEST_F(FactTextTest, CollinearPointsOnACircleCentredAtTheMiddleOneAreADiameter) {
  // A (200,100), B (120,260) and their mirror C' through B on one line.
  const int mirror = point("K", 40, 420);
  // The three points are put on one line before the fact is stored; B is the middle one, since
  // (200+40)/2 = 120 and (100+420)/2 = 260.
  line({a, b, mirror});
  facts::reason_rec given;
  given.head.depth = 1;
  const int record = facts::add_collinear_points({a, b, mirror}, given, facts::budget_store_only).record;
  ASSERT_EQ(record, 1);
  EXPECT_EQ(sentence(facts::kind_collinear_points), "A、B、K三点共线.");

  // The circle is added after the fact is stored and the same record is worded again, so the
  // wording is chosen when fact_text runs: with B the centre and A and K both on the circle, the
  // collinear points read as the diameter AK, the circle named by its centre and D, the first
  // point put on it.
  const int circle = figure::append_circle_record();
  auto& on = figure::circle_at(circle);
  on.centre = b;
  for (int p : {d, a, mirror}) on.points_on.append(p);
  EXPECT_EQ(sentence(facts::kind_collinear_points), "AK是⊙B(D)的直径.");
}

TEST_F(FactTextTest, RelationsDoubleSumsTermsAndAuxiliaryElements) {
  auto& relation = record<facts::segment_relations_traits>(1, figure::table_counts.segment_relations_count);
  relation.points = {a, b, c, d, e, f};
  // Coefficients 1, -1, -1 with value 0 put the last two segments on the other side: AB = CD + EF.
  relation.coefficients = {"1", "-1", "-1"};
  relation.value = "0";
  EXPECT_EQ(sentence(facts::kind_segment_relations), "AB=CD+EF");

  // The double-sum table is grown and counted by hand, outside the record helpers.
  facts::segment_facts.double_segment_sums.resize(2);
  facts::segment_facts.double_segment_sums[1].layers[0].points = {a, b, c, d, e, f};
  figure::table_counts.double_segment_sums_count = 1;
  EXPECT_EQ(sentence(facts::kind_double_segment_sums), "AB+CD= 2*EF.");

  segment_terms();
  EXPECT_EQ(sentence(facts::kind_terms), "AB");

  // The element's text is worded the same under both element kinds; its proof row adds a full stop
  // before the row's mark.
  const int element = auxiliary::add_meeting_point_element(g, "作直线AB和CD的交点G");
  EXPECT_EQ(fact_text(facts::kind_auxiliary_element_texts, element, 0, fact_text_target{}), "作直线AB和CD的交点G");
  EXPECT_EQ(fact_text(facts::kind_auxiliary_elements, element, 0, fact_text_target{}), "作直线AB和CD的交点G");
  fact_text(facts::kind_auxiliary_elements, element, 0, proof_row());
  EXPECT_EQ(statement::display_row(0).text, "作直线AB和CD的交点G.{（辅助量、点、线）");

  // A fact that rests on that construction alone is worded by it.
  const int ab = line({a, b}), cd = line({c, d});
  auto& perpendicular = record<facts::perpendicular_lines_traits>(1, figure::table_counts.perpendicular_lines_count);
  perpendicular.lines = {ab, cd};
  EXPECT_EQ(sentence(facts::kind_perpendicular_lines), "AB⊥CD.");
  // With the construction as its only premise, the perpendicular is no longer worded as AB⊥CD but
  // by the construction's text.
  perpendicular.head = cites({{facts::kind_auxiliary_element_texts, element}});
  EXPECT_EQ(sentence(facts::kind_perpendicular_lines), "作直线AB和CD的交点G");
  fact_text(facts::kind_perpendicular_lines, 1, 0, proof_row());
  EXPECT_EQ(statement::display_row(1).text, "作直线AB和CD的交点G{（辅助量、点、线）") << "its text not written yet";
  fact_text(facts::kind_auxiliary_element_texts, element, 0, proof_row());
  EXPECT_EQ(statement::display_row(2).text, "作直线AB和CD的交点G{（辅助量、点、线）");
  fact_text(facts::kind_perpendicular_lines, 1, 0, proof_row());
  // Once the element's text has a row (index 2), the fact's row cites it; the printed 3 is that
  // index counted from one, just as row 0 is cited as 1 in the next test.
  EXPECT_EQ(statement::display_row(3).text, "作直线AB和CD的交点G{(3)") << "its text's row";
}

TEST_F(FactTextTest, ASecondValueIsWrittenBelowItsFirstOnce) {
  // Record 2, the given CD=2, is written first, with step number -1 on its tail.
  auto& given = record<facts::segment_lengths_traits>(2, figure::table_counts.segment_lengths_count);
  given.points = {c, d};
  given.value = given.current_value = "2";
  facts::segment_lengths_traits::records()[2].tail.step_number = -1;
  // AB's value x+1 and its current value 3 differ; its reason cites record 2 both as a premise and
  // as the extra premise.
  auto& length = record<facts::segment_lengths_traits>(1, figure::table_counts.segment_lengths_count);
  length.points = {a, b};
  length.value = "x+1";
  length.current_value = "3";
  length.head = cites({{facts::kind_segment_lengths, 2}});
  length.head.extra_premise = {facts::kind_segment_lengths, 2};

  // Asked for record -1 at layer 0, fact_text words AB with its current value, 3, not with its
  // value x+1.
  EXPECT_EQ(fact_text(facts::kind_segment_lengths, -1, 0, fact_text_target{}), "AB=3");
  // At layer 1 on a proof row two rows come out: first AB with its value x+1, then AB=3 citing row
  // 1, with fact index -1 and conclusion 1.
  fact_text(facts::kind_segment_lengths, -1, 1, proof_row());
  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement::display_row(0).text, "AB=x+1{(1)");
  EXPECT_EQ(statement::display_row(1).text, "AB=3{(1 )") << "the first value's row and the given length, both row 1";
  EXPECT_EQ(statement::display_row(1).fact_index, -1);
  EXPECT_EQ(statement::display_row(1).conclusion, 1);
  EXPECT_EQ(statement::display_row(resources::rule_substitution).rule, resources::rule_substitution);

  // The first value written already is not written again.
  figure::table_counts.problem_rows_count = 0;
  fact_text(facts::kind_segment_lengths, 1, 0, proof_row());
  fact_text(facts::kind_segment_lengths, -1, 1, proof_row());
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement::display_row(1).text, "AB=3{(1 )");
}

TEST_F(FactTextTest, AComputationIsShownAsAChainOfEquations) {
  segment_terms();
  auto& given = record<facts::segment_lengths_traits>(1, figure::table_counts.segment_lengths_count);
  given.points = {c, d};
  given.value = given.current_value = "5";
  facts::segment_lengths_traits::records()[1].tail.step_number = -1;
  const facts::premise_rec length{facts::kind_segment_lengths, 1};

  // The expression AB+CD, as the problem asks it.
  equation(1, {"1", "1"}, "", facts::reason_head_rec{});
  // Its tail's step number is -2; at layer 1 it is worded as the bare expression, indented by two
  // spaces.
  facts::equations[1].tail.step_number = -2;
  EXPECT_EQ(fact_text(facts::kind_equations, 1, 1, fact_text_target{}), "  AB+CD");

  struct step_case {
    std::string factor, text;
  };
  // The factor that normalisation took out is put back in front: 1 shows nothing, 2 shows as
  // 2*(CD), -2 moves its sign inside as 2*(-CD), and a factor that is not a plain number is copied
  // as it stands inside parentheses.
  const step_case steps[] = {
      {"1", "=CD"}, {"2", "=2*(CD)"}, {"-2", "=2*(-CD)"}, {"1#'2", "=(1#'2)*(CD)"},
  };
  for (const auto& t : steps) {
    // Each step rebuilds equation 2 with only CD's coefficient, citing the given length and
    // equation 1.
    equation(2, {"0", "1"}, "", cites({length, {facts::kind_equations, 1}}), t.factor);
    EXPECT_EQ(fact_text(facts::kind_equations, 2, 1, fact_text_target{}), t.text) << t.factor;
  }

  // The value reached: the answer the conclusion asks for follows it.
  equation(2, {"0", "1"}, "", cites({length, {facts::kind_equations, 1}}), "2");
  // Equation 2 is worded with factor 2 before equation 3, in the order the chain is read.
  fact_text(facts::kind_equations, 2, 1, fact_text_target{});
  equation(3, {"5", "0"}, "", cites({length, {facts::kind_equations, 2}}));
  // Clearing the term numbers leaves coefficient 5 in slot 0 as a bare number; with the conclusion
  // marked reached by record 3 and its answer 10, =!10~ follows, and the 2 in front is the scale
  // of equation 2, which it cites, since its own factor is 1: 2 × 5 = 10.
  facts::equations[3].layers[0].term_numbers = {0, 0, 0, 0};
  facts::goal_registry.conclusion_status[0][0] = 3;
  facts::goal_registry.conclusion_equations[0] = "10";
  EXPECT_EQ(fact_text(facts::kind_equations, 3, 1, fact_text_target{}), "=2*(5)=!10~");

  equation(3, {"1", "0"}, "", cites({length, {facts::kind_equations, 2}}));
  facts::equations[3].layers[0].term_numbers = {0, 0, 0, 0};
  EXPECT_EQ(fact_text(facts::kind_equations, 3, 1, fact_text_target{}), "=2") << "a value of one is the scale itself";

  // An equation of no conclusion is written as it is.
  equation(4, {"1", "-1"}, "0", cites({length}), "3", 0);
  EXPECT_EQ(fact_text(facts::kind_equations, 4, 0, fact_text_target{}), "AB=CD");
}

TEST_F(FactTextTest, ATraceCarriesTheValueUpAComputationsChain) {
  segment_terms();
  auto& given = record<facts::segment_lengths_traits>(1, figure::table_counts.segment_lengths_count);
  given.points = {c, d};
  given.value = given.current_value = "5";
  facts::segment_lengths_traits::records()[1].tail.step_number = -3;
  const facts::premise_rec length{facts::kind_segment_lengths, 1};
  equation(1, {"1", "1"}, "", facts::reason_head_rec{});
  facts::equations[1].tail.step_number = -2;
  equation(2, {"0", "1"}, "", cites({length, {facts::kind_equations, 1}}), "2");
  auto& last = equation(3, {"5", "0"}, "", cites({length, {facts::kind_equations, 2}}));
  last.term_numbers = {0, 0, 0, 0};
  // Only the last equation carries a value, 5, the given length of CD.
  last.carried_value = "5";

  proof_steps.clear();
  int conclusion = 1;
  // The trace walks back from equation 3 and hands each cited equation the value scaled by the
  // cited one's factor: equation 2 gets 5, and equation 1, behind equation 2's factor 2, gets 2 ×
  // 5 = 10.
  trace_proof_steps(facts::kind_equations, 3, conclusion);
  EXPECT_EQ(facts::equations_table::live(2).carried_value, "5");
  EXPECT_EQ(facts::equations_table::live(1).carried_value, "10");
  ASSERT_EQ(proof_steps.size(), 3u);
  for (const proof_step_rec& step : proof_steps)
    EXPECT_EQ(step.conclusion_number, step.fact_number == 1 ? 1 : 0) << "only the expression is the conclusion's row";

  facts::goal_registry.conclusion_status[0][0] = 3;
  facts::goal_registry.conclusion_equations[0] = "10";
  // With the conclusion marked reached by equation 3 with answer 10, ordering and then showing at
  // once writes three rows and returns -1; the last row ends with the answer, as in the chain
  // above.
  order_proof_steps();
  ASSERT_EQ(show_proof(true, false, show_now), -1);
  ASSERT_EQ(figure::table_counts.problem_rows_count, 3);
  EXPECT_EQ(statement::display_row(0).text, "  AB+CD{（已知）");
  EXPECT_EQ(statement::display_row(1).text, "=2*(CD){(3 、1)") << "the given length and the row above";
  EXPECT_EQ(statement::display_row(2).text, "=2*(5)=!10~{(3 、2)");
}

TEST_F(FactTextTest, AnUnnamedPointIsGivenTheFirstFreeLetterBeforeItIsNamed) {
  // A point named by a single space has no name yet; the wording gives it the first letter not in
  // use, I, since A to H already name the figure's points, and keeps that name on the point.
  const int unnamed = point(" ", 300, 20);
  auto& ratio = record<facts::segment_ratios_traits>(1, figure::table_counts.segment_ratios_count);
  ratio.points = {a, b, c, unnamed};
  ratio.value = "2";
  EXPECT_EQ(sentence(facts::kind_segment_ratios), "AB/CI=2");
  EXPECT_EQ(figure::point_at(unnamed).name, "I");

  const int other = point(" ", 320, 40);
  auto& collinear = record<facts::collinear_points_traits>(1, figure::table_counts.collinear_points_count);
  collinear.fact_points = {a, other, b};
  EXPECT_EQ(sentence(facts::kind_collinear_points), "A、J、B三点共线.");
}

TEST_F(FactTextTest, AProofRowShowsTheSegmentsItSpeaksOfDashed) {
  auto& ratio = record<facts::segment_ratios_traits>(1, figure::table_counts.segment_ratios_count);
  ratio.points = {a, b, c, d};
  ratio.value = "2";
  platform::clear_canvas(figure::board());
  EXPECT_EQ(sentence(facts::kind_segment_ratios), "AB/CD=2");
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 0) << "a sentence alone marks nothing";

  // A proof row registers each segment the ratio names, AB and CD, in colour 3, numbered from 1 in
  // the pair table.
  fact_text(facts::kind_segment_ratios, 1, 0, proof_row());
  ASSERT_EQ(figure::table_counts.registered_point_pairs_count, 2);
  EXPECT_EQ(figure::registered_point_pairs[1], (figure::point_pair_rec{a, b, 3}));
  EXPECT_EQ(figure::registered_point_pairs[2], (figure::point_pair_rec{c, d, 3}));
  int dashed = 0;
  // The scan follows the segment from A (200,100) to B (120,260), x falling by one for every two
  // steps in y: at y = 260 it reaches 200 - 160/2 = 120.
  for (int y = 100; y <= 260; ++y)
    dashed += platform::pixel(figure::board(), 200 - (y - 100) / 2, y) == platform::palette_colour(3);
  EXPECT_GT(dashed, 0) << "AB drawn dashed on the board";
}

TEST_F(FactTextTest, AParallelogramsRowShowsItsFourSidesDashed) {
  const int w = point("W", 100, 300), x = point("X", 200, 300), y = point("Y", 250, 380), z = point("Z", 150, 380);
  auto& parallelogram = record<facts::parallelograms_traits>(1, figure::table_counts.parallelograms_count);
  // The parallelogram is stored by the number of its quadrilateral, found or added for W, X, Y, Z.
  parallelogram.quadrilateral = facts::find_or_add_quadrilateral(w, x, y, z);
  EXPECT_EQ(sentence(facts::kind_parallelograms), "WXYZ是平行四边形.");
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 0) << "a sentence alone marks nothing";

  fact_text(facts::kind_parallelograms, 1, 0, proof_row());
  ASSERT_EQ(figure::table_counts.registered_point_pairs_count, 4);
  std::set<std::pair<int, int>> sides;
  for (int k = 1; k <= 4; ++k) {
    const figure::point_pair_rec& pair = figure::registered_point_pairs[k];
    EXPECT_EQ(pair.colour, 3);
    // minmax makes each side's check independent of the order in which its ends were registered.
    sides.insert(std::minmax(pair.point1, pair.point2));
  }
  EXPECT_EQ(sides, (std::set<std::pair<int, int>>{std::minmax(w, x), std::minmax(x, y), std::minmax(y, z),
                                                  std::minmax(z, w)}));
}

// Circle round O through T; the line SP touching it at T, not yet on the
// board.
TEST_F(FactTextTest, ATangentsRowPutsItsLineOnTheBoard) {
  const int o = point("O", 200, 200), t = point("T", 200, 100), s = point("S", 125, 100),
            p = point("P", 300, 100);
  const int circle = figure::append_circle_record();
  figure::circle_at(circle).centre = o;
  figure::circle_at(circle).points_on.append(t);
  const int tangent_line = line({s, t, p});
  // As a prover line, SP is not yet shown; line_kind_on after the proof row is the check that the
  // row put it on the board.
  figure::line_at(tangent_line).line_kind = figure::line_kind_prover;
  auto& tangent = record<facts::tangents_traits>(1, figure::table_counts.tangents_count);
  tangent.line = tangent_line;
  tangent.touch_points = {t, 0};
  tangent.circles = {circle, 0};
  platform::clear_canvas(figure::board());
  // The sample point (260,100) lies on SP between T (200,100) and P (300,100); its colour on the
  // cleared board is kept to compare with after drawing.
  const auto on_line = [] { return platform::pixel(figure::board(), 260, 100); };
  const auto blank = on_line();

  // Before the line is drawn the tangent is worded as a construction; afterwards the same record
  // is stated as a fact.
  EXPECT_EQ(sentence(facts::kind_tangents), "作⊙O(T)的切线SP.");
  EXPECT_EQ(figure::line_at(tangent_line).line_kind, figure::line_kind_prover) << "a sentence alone shows nothing";
  EXPECT_EQ(figure::point_at(s).drawn, 0);

  // The proof row shows the line, draws its end points S and P and paints it.
  fact_text(facts::kind_tangents, 1, 0, proof_row());
  EXPECT_EQ(statement::display_row(0).text, "作⊙O(T)的切线SP.{（已知）");
  EXPECT_EQ(figure::line_at(tangent_line).line_kind, figure::line_kind_on);
  EXPECT_NE(figure::point_at(s).drawn, 0);
  EXPECT_NE(figure::point_at(p).drawn, 0);
  EXPECT_NE(on_line(), blank) << "SP painted on the board";
  EXPECT_EQ(sentence(facts::kind_tangents), "SP是⊙O(T)的切线.") << "once drawn, the tangent is stated";
}

// Circle round B through A; angle ABC of the triangle.
TEST_F(FactTextTest, CircleQuantitiesCommonPartsVectorsTrigValuesAndSquares) {
  triangle();
  const int abc = angle(a, b, c);
  const int circle = figure::append_circle_record();
  figure::circle_at(circle).centre = b;
  figure::circle_at(circle).points_on.append(a);
  // Line vector 1 is AB, on the line through A and B, so the vector-value cases can name it.
  facts::line_vectors.resize(2);
  figure::table_counts.line_vectors_count = 1;
  auto& vector = facts::line_vectors[1].layers[0];
  vector.points = {a, b};
  vector.line = figure::line_through(a, b);

  struct text_case {
    int kind;
    std::function<void()> store;  // record 1 of the kind
    std::string sentence, row;
  };
  // Each case stores record 1 of its kind, or changes only one field of a record an earlier case
  // stored, so the order of the cases matters.
  const text_case cases[] = {
      {facts::kind_common_angles,
       [&] { record<facts::common_angles_traits>(1, figure::table_counts.common_angles_count).angle = abc; }, "∠CBA.",
       "∠CBA.{（已知）"},
      {facts::kind_common_sides,
       [&] {
         record<facts::common_sides_traits>(1, figure::table_counts.common_sides_count).points = {a, b};
       },
       "AB是公共边.", "AB是公共边.{（已知）"},
      // Named the way its line's arrows point, the value turned with it.
      {facts::kind_vector_values,
       [&] {
         // The line's arrow decides the name: 1 names it AB with its value u; the next case only
         // sets -1, and the same value record is worded as BA with the value negated.
         figure::line_at(vector.line).arrow = 1;
         auto& value = record<rules::vector_values_traits>(1, figure::table_counts.vector_values_count);
         value.vector = 1;
         value.value = "u";
       },
       "?AB}=u", "?AB}=u{（已知）"},
      {facts::kind_vector_values, [&] { figure::line_at(vector.line).arrow = -1; }, "?BA}=-u", "?BA}=-u{（已知）"},
      {facts::kind_circle_areas,
       [&] {
         auto& area = record<facts::circle_areas_traits>(1, figure::table_counts.circle_areas_count);
         area.circle = circle;
         // A trailing backslash in an area value is worded as π; the circle is named by its centre
         // B and its point A.
         area.value = "9\\";
       },
       "⊙B(A)的面积=!9π~", "⊙B(A)的面积=!9π~{（已知）"},
      {facts::kind_circle_circumferences,
       [&] {
         auto& length = record<facts::circle_circumferences_traits>(1, figure::table_counts.circle_circumferences_count);
         length.circle = circle;
         length.value = "6.283185308";
       },
       "⊙B(A)的周长=!6.283185308~", "⊙B(A)的周长=!6.283185308~{（已知）"},
      {facts::kind_sector_areas,
       [&] {
         auto& sector = record<facts::sector_areas_traits>(1, figure::table_counts.sector_areas_count);
         sector.points = {a, b, c};
         sector.value = "3\\";
       },
       "扇形ABC的面积=!3π", "扇形ABC的面积=!3π~{（已知）"},
      {facts::kind_triangle_perimeters,
       [&] {
         record<facts::triangles_traits>(1, figure::table_counts.triangles_count).vertices = {a, b, c};
         auto& perimeter = record<facts::triangle_perimeters_traits>(1, figure::table_counts.triangle_perimeters_count);
         perimeter.triangle = 1;
         perimeter.value = "12";
       },
       "△ABC的周长=12", "△ABC的周长=!12~{（已知）"},
      {facts::kind_trig_values,
       [&] {
         auto& trig = record<facts::trig_values_traits>(1, figure::table_counts.trig_values_count);
         trig.angle = abc;
         trig.sine = "1/2";
         trig.cosine = "'3/2";
         // The source field picks which stored value is worded: the sine, the cosine (with '
         // worded as √), or neither, which leaves the bare angle.
         trig.source = facts::trig_source_sine;
       },
       "sin∠CBA=1/2", "sin∠CBA=1/2{（已知）"},
      {facts::kind_trig_values, [] { facts::trig_values_table::live(1).source = facts::trig_source_cosine; },
       "cos∠CBA=√3/2", "cos∠CBA=√3/2{（已知）"},
      {facts::kind_trig_values, [] { facts::trig_values_table::live(1).source = facts::trig_source_none; }, "∠CBA",
       "∠CBA{（已知）"},
      {facts::kind_squares,
       [&] {
         const int w = point("W", 100, 300), x = point("X", 200, 300), y = point("Y", 200, 400), z = point("Z", 100, 400);
         auto& squares = facts::quadrilateral_facts.squares;
         squares.resize(2);
         squares[1].layers[0].quadrilateral = facts::find_or_add_quadrilateral(w, x, y, z);
         figure::table_counts.squares_count = 1;
       },
       "WXYZ是正方形.", "WXYZ是正方形.{（已知）"},
  };
  for (const auto& t : cases) {
    t.store();
    EXPECT_EQ(sentence(t.kind), t.sentence) << t.kind;
    // Rows accumulate across cases, so each case reads the row at the count taken just before its
    // own proof row.
    const int row = figure::table_counts.problem_rows_count;
    fact_text(t.kind, 1, 0, proof_row());
    EXPECT_EQ(statement::display_row(row).text, t.row) << t.kind;
    EXPECT_EQ(statement::display_row(row).fact_kind, t.kind);
  }
}

TEST_F(FactTextTest, ACommonAnglesOrSidesRowShowsItDashed) {
  // All three sides are hidden prover lines, so any dashing comes from the rows written below.
  for (int l : {line({b, a}), line({c, a}), line({b, c})}) figure::line_at(l).line_kind = figure::line_kind_prover;
  record<facts::common_angles_traits>(1, figure::table_counts.common_angles_count).angle = angle(a, b, c);
  record<facts::common_sides_traits>(1, figure::table_counts.common_sides_count).points = {a, c};
  sentence(facts::kind_common_angles);
  sentence(facts::kind_common_sides);
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 0) << "a sentence alone marks nothing";

  // The common angle ABC dashes its arms BA and BC, and the common side dashes AC, three pairs in
  // all.
  fact_text(facts::kind_common_angles, 1, 0, proof_row());
  fact_text(facts::kind_common_sides, 1, 0, proof_row());
  std::set<std::pair<int, int>> dashed;
  for (int k = 1; k <= figure::table_counts.registered_point_pairs_count; ++k)
    dashed.insert(std::minmax(figure::registered_point_pairs[k].point1, figure::registered_point_pairs[k].point2));
  EXPECT_EQ(dashed, (std::set<std::pair<int, int>>{std::minmax(a, b), std::minmax(b, c), std::minmax(a, c)}));
}

// The square ABCD, made by a construction whose text is element n; the
// polygon's step-number field holds n while the text is still to be written.
TEST_F(FactTextTest, ARegularPolygonsConstructionIsWrittenBelowItOnce) {
  const int element = auxiliary::add_meeting_point_element(g, "作正方形ABCD");
  auto& square = record<facts::regular_polygons_traits>(1, figure::table_counts.regular_polygons_count);
  square.vertices = {a, b, c, d};
  square.vertex_count = 4;
  // The tail, not the layer, holds display_state and step_number, so the cases set them on the
  // table entry.
  facts::fact_tail_rec& tail = facts::polygon_facts.regular_polygons[1].tail;

  struct polygon_case {
    int display_state, step_number;
    std::vector<std::string> rows;
  };
  // With display_state 1 and a step number naming the element, the construction's text gets its
  // own row below the polygon's; step number 0 writes the polygon's row alone; display_state 0
  // writes it as a given.
  const polygon_case cases[] = {
      {1, element, {"ABCD是正方形{", "作正方形ABCD{"}},
      {1, 0, {"ABCD是正方形{"}},
      {0, 0, {"ABCD是正方形{（已知）"}},
  };
  for (const auto& t : cases) {
    figure::table_counts.problem_rows_count = 0;
    tail.display_state = t.display_state;
    tail.step_number = t.step_number;
    fact_text(facts::kind_regular_polygons, 1, 0, proof_row());
    ASSERT_EQ(figure::table_counts.problem_rows_count, int(t.rows.size())) << t.display_state << t.step_number;
    for (int r = 0; r < int(t.rows.size()); ++r) EXPECT_EQ(statement::display_row(r).text, t.rows[r]);
    EXPECT_EQ(tail.display_state, 0) << "written once";
  }
}

TEST_F(FactTextTest, APendingConstructionIsWrittenEvenWhenNoProofFollows) {
  const int element = auxiliary::add_meeting_point_element(g, "作正三角形ABC");
  auto& triangle = record<facts::regular_polygons_traits>(1, figure::table_counts.regular_polygons_count);
  triangle.vertices = {a, b, c};
  triangle.vertex_count = 3;
  facts::fact_tail_rec& tail = facts::polygon_facts.regular_polygons[1].tail;
  tail.display_state = 1;
  tail.step_number = element;
  proof_steps.clear();
  // Nothing to show: there are no proof steps and no proof rows shown yet.
  statement::entry.proof_rows_shown_count = 0;

  // Even so the pending construction is written and its display_state moves to 2, so a later
  // show_now adds no row.
  EXPECT_EQ(show_proof(true, false, show_if_shorter), 0) << "no shorter proof to show";
  ASSERT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(statement::display_row(0).text, "作正三角形ABC{");
  EXPECT_EQ(tail.display_state, 2);
  show_proof(true, false, show_now);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1) << "written once";
}

// G made by a construction on the hidden line GA and at the end of the shown
// line EFG, for the length of CD, whose line is hidden too.
TEST_F(FactTextTest, ARowRestingOnAConstructionShowsItOnTheBoard) {
  // GA and CD are hidden, EFG is shown, and AB pairs with CD in the parallel fact that cites the
  // construction.
  const int hidden = line({g, a}), shown = line({e, f, g}), cd = line({c, d}), ab = line({a, b});
  for (int l : {hidden, cd}) figure::line_at(l).line_kind = figure::line_kind_prover;
  figure::point_at(g).drawn = 0;
  auto& length = record<facts::segment_lengths_traits>(1, figure::table_counts.segment_lengths_count);
  length.points = {c, d};
  length.line = cd;
  length.value = "2";
  const int n = auxiliary::add_meeting_point_element(g, "作AB的平行线GE");
  auto& element = facts::auxiliary_element_data.auxiliary_elements[n].layers[0];
  element.element_lines = {hidden, shown};
  auto& text = facts::auxiliary_element_data.auxiliary_element_texts[n];
  // The element's text points at record 1 of the lengths, CD=2, so its row also dashes CD.
  text.kind = facts::kind_segment_lengths;
  text.fact_number = 1;
  auto& parallel = record<facts::parallel_lines_traits>(1, figure::table_counts.parallel_lines_count);
  parallel.lines = {ab, cd};
  parallel.head = cites({{facts::kind_auxiliary_element_texts, n}});

  EXPECT_EQ(sentence(facts::kind_parallel_lines), "作AB的平行线GE");
  EXPECT_EQ(figure::point_at(g).drawn, 0) << "a sentence alone shows nothing";
  const auto dashed = [] {
    std::set<std::pair<int, int>> pairs;
    for (int k = 1; k <= figure::table_counts.registered_point_pairs_count; ++k)
      pairs.insert(std::minmax(figure::registered_point_pairs[k].point1, figure::registered_point_pairs[k].point2));
    return pairs;
  };
  // Run twice: the second row finds everything drawn and shown already and registers no pair
  // again, so the count stays at 3.
  for (int time = 1; time <= 2; ++time) {
    fact_text(facts::kind_parallel_lines, 1, 0, proof_row());
    EXPECT_NE(figure::point_at(g).drawn, 0);
    EXPECT_EQ(figure::line_at(hidden).line_kind, figure::line_kind_on) << "the hidden line is shown from now on";
    EXPECT_EQ(dashed(), (std::set<std::pair<int, int>>{std::minmax(g, a), std::minmax(f, g), std::minmax(c, d)}))
        << "the line GA, the piece GF of the shown line, the segment CD; nothing more the second time";
    EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 3);
  }

  // A point inside a shown line of three points adds no piece of it.
  figure::point_at(h).drawn = 0;
  // H at (100,20) lies between F (60,20) and D (200,20) on its element's only line; its row draws
  // H but adds no piece of that line.
  const int inner = auxiliary::add_meeting_point_element(h, "作FD上的点H");
  facts::auxiliary_element_data.auxiliary_elements[inner].layers[0].element_lines = {line({f, h, d}), 0};
  fact_text(facts::kind_auxiliary_element_texts, inner, 0, proof_row());
  EXPECT_NE(figure::point_at(h).drawn, 0);
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 3);
}

TEST_F(FactTextTest, AWrittenProofLetsTheProblemWindowScrollToItsLastRow) {
  // The rows already written set the scroll range: 10 rows give a maximum of 100, and 90 rows give
  // 140; with no proof steps, show_now still returns -1.
  for (const auto& [rows, maximum] : {std::pair{10, 100}, std::pair{90, 140}}) {
    figure::table_counts.problem_rows_count = rows;
    proof_steps.clear();
    EXPECT_EQ(show_proof(true, false, show_now), -1);
    EXPECT_EQ(platform::maximum_of("Wenti_form.VScroll1"), maximum) << rows;
  }
}

}  // namespace
}  // namespace prover
