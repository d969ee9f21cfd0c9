// A fact found after its triangle exists reaches that triangle's theorems:
// a midpoint, a side length, a ratio of two sides and an angle, each stored
// with its consequences.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "facts/data/area_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/rule_selection.h"
#include "prover/fact_text.h"
#include "resources/theorem_list.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

// A budget at which a store runs the new fact's consequences at once.
constexpr int with_consequences = 2;

class ElementsFoundLaterTest : public TriangleTest {
 protected:
  static facts::triangle_layer_rec& live() { return facts::triangles_table::live(1); }
  static int midpoint(int p, int m, int q, int budget) { return facts::add_midpoint({p, m, q}, {}, budget).record; }
  static void length(int p, int q, const std::string& v) { facts::add_segment_length({p, q, v}, {}, with_consequences); }
  static void angle_size(int x, const std::string& v) { facts::add_angle_value(x, v, {}, with_consequences); }
  static std::string ratio_of(int p, int q, int r, int s) {
    std::string value;
    facts::ratio_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec relied_on;
    facts::judge_segment_ratio(p, q, r, s, 0, 0, 0, 0, 0, 0, value, out, relied_on);
    return value;
  }
};

TEST_F(ElementsFoundLaterTest, AMidpointFoundAfterTheTriangleGivesTheMidline) {
  only_rules chosen({resources::rule_triangle_midline});
  // Triangle ABC with M on AB and N on AC.
  a = point("A", 200, 100);
  b = point("B", 120, 260);
  c = point("C", 280, 260);
  const int m = point("M", 160, 180);
  const int n = point("N", 240, 180);
  line({b, c});
  line({c, n, a});
  line({b, m, a});
  add_abc();
  midpoint(a, n, c, with_consequences);
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 0);
  const int halves_ab = midpoint(a, m, b, with_consequences);
  EXPECT_EQ(live().side_midpoints[2], halves_ab);
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_EQ(fact_text(facts::kind_parallel_lines, 1, 0, fact_text_target{}), "BC∥MN.");
  EXPECT_EQ(facts::parallel_lines_table::live(1).head.rule, resources::rule_triangle_midline);
  EXPECT_EQ(ratio_of(b, c, m, n), "2");
}

TEST_F(ElementsFoundLaterTest, SideLengthsFoundAfterTheTriangleGiveItsArea) {
  only_rules chosen({resources::rule_heron});
  triangle_r();
  add_abc();
  length(b, c, "5");
  length(a, c, "4");
  ASSERT_EQ(figure::table_counts.areas_count, 0);
  length(a, b, "3");
  EXPECT_EQ(live().side_lengths[2], length_fact(a, b));
  ASSERT_EQ(figure::table_counts.areas_count, 1);
  EXPECT_EQ(facts::areas_table::live(1).value, "6");
  EXPECT_EQ(facts::areas_table::live(1).head.rule, resources::rule_heron);
}

// An angle of 60 degrees at B and AB : AC = 8 : 7 fit two triangles, with
// BC : AC = 3 : 7 or 5 : 7; the drawing says which one the figure is.
TEST_F(ElementsFoundLaterTest, ARatioOfTwoSidesFoundAfterTheTriangleGivesTheThirdSidesRatio) {
  for (const auto& [c_x, expected] : {std::pair{190, "3/7"}, std::pair{250, "5/7"}}) {
    SCOPED_TRACE(expected);
    SetUp();
    only_rules chosen({});
    draw({220, 92}, {100, 300}, {c_x, 300});
    add_abc();
    given_angle(angle(a, b, c), "60");
    facts::add_segment_ratio({a, b, a, c, "8/7"}, {}, with_consequences);
    EXPECT_EQ(live().side_ratio_texts[0], "8/7");
    EXPECT_EQ(ratio_of(b, c, a, c), expected);
  }
}

// The angle at B becomes known after A's: the triangle's angle sum gives C.
// A right angle marks its vertex and leaves the triangle to rules of its
// own; C then follows only from the sum of the two known angles.
TEST_F(ElementsFoundLaterTest, AnAngleFoundAfterTheTriangleRunsItsAngleRules) {
  struct case_rec {
    std::string at_a, at_b;
    std::string at_c;
    int rule_of_c;
    int right_vertex;
  };
  for (const case_rec& row : {case_rec{"50", "60", "70", resources::rule_angle_sum, -1},
                              case_rec{"45", "90", "45", resources::rule_substitution, 1}}) {
    SCOPED_TRACE(row.at_b);
    figure::reset_for_new_problem();
    only_rules chosen({resources::rule_angle_sum});
    triangle_t();
    add_abc();
    given_angle(angle(b, a, c), row.at_a);
    angle_size(angle(a, b, c), row.at_b);
    EXPECT_EQ(live().right_vertex, row.right_vertex);
    EXPECT_EQ(size_of(angle(a, c, b)), row.at_c);
    EXPECT_EQ(relation_reason(angle(a, c, b)).rule, row.rule_of_c);
  }
}

}  // namespace
}  // namespace prover::testing
