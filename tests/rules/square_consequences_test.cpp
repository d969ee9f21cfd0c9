// A stated square: stored once, with everything a square gives derived in
// the call that stores it.
#include "rules/square_consequences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "construct/problem_intake.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/quadrilateral_classes.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "rules/quadrilateral_facts.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/placed_points.h"
#include "support/problem_rows.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;
using test_support::stored_facts;
using test_support::stored_texts;

// How many stored facts of `kind` were derived under `rule`.
int count_under(int kind, int rule) {
  // Uses the reason of each stored record. Asking for `rule_none` counts the facts stored under no
  // theorem.
  const auto facts = stored_facts(kind);
  return static_cast<int>(
      std::count_if(facts.begin(), facts.end(), [rule](const auto& fact) { return fact.rule == rule; }));
}

// The match is whole-text: "AC⊥DB." is not found by "AC⊥DB".
bool has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Square ABCD on the board, A at the top left, turning clockwise.
class SquareConsequences : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    figure::reset_for_new_problem();
    a = placed("A", 200, 200);
    b = placed("B", 400, 200);
    c = placed("C", 400, 400);
    d = placed("D", 200, 400);
  }
  // `derive_areas` is global prover state that one test sets to −1, so it is put back to 0 here,
  // before later tests run.
  void TearDown() override {
    facts::state.derive_areas = 0;
    platform::reset_platform();
  }

  // A problem row of code `kind` with these slots, applied as a given.
  static void apply(int kind, std::initializer_list<int> slots) {
    // The returned row is applied at once, as a condition rather than a conclusion.
    construct::apply_problem_record(test_support::write_problem_row(kind, slots), 0, -1);
  }
  // The main-loop argument is 0 and the result must be at most 1. The returned value is the record
  // written: 1 for a first square, 2 for a second, 0 when nothing is stored.
  int square(int p, int q, int r, int s) const {
    int record = 0;
    EXPECT_LE(rules::square_consequences(p, q, r, s, record, {}, 0), 1);
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SquareConsequences, AStatedSquareWithoutLengthsGivesItsPropertiesOnce) {
  // The same checks run with the diagonal theorem chosen and not chosen. `SetUp` restarts the
  // tables for each pass.
  for (const bool diagonals_rule : {true, false}) {
    SetUp();
    const test_support::theorem_choice rules{{resources::rule_square_diagonals, diagonals_rule}};
    apply(-12, {a, b, c, d});
    ASSERT_EQ(figure::table_counts.squares_count, 1);
    const auto square = stored_facts(facts::kind_squares)[0];
    EXPECT_EQ(square.text, "ABCD是正方形.");
    EXPECT_TRUE(square.premises.empty());
    EXPECT_EQ(facts::quadrilateral_at(facts::squares_table::live(1).quadrilateral).class_code, facts::class_square);
    EXPECT_EQ(facts::quadrilateral_at(facts::squares_table::live(1).quadrilateral).class_number, 1);

    const auto equal = stored_texts(facts::kind_equal_segments);
    // The diagonals' equality appears only under the chosen theorem, which lifts that theorem's
    // equal-segment count from 6 to 7.
    EXPECT_EQ(has(equal, "AC=DB"), diagonals_rule);
    EXPECT_EQ(count_under(facts::kind_equal_segments, resources::rule_square_diagonals), diagonals_rule ? 7 : 6);
    EXPECT_EQ(count_under(facts::kind_segment_ratios, resources::rule_none), 8);
    for (const auto& ratio : stored_facts(facts::kind_segment_ratios))
      EXPECT_NE(ratio.text.find("=√2/2"), std::string::npos) << ratio.text;
    const auto perpendicular = stored_texts(facts::kind_perpendicular_lines);
    EXPECT_TRUE(has(perpendicular, "AC⊥DB.")) << perpendicular.size();
    EXPECT_EQ(perpendicular.size(), 5u);
    EXPECT_EQ(stored_texts(facts::kind_parallel_lines), (std::vector<std::string>{"AB∥DC.", "CB∥DA."}));
    // Six congruent-triangle facts, four right angles and eight 45° angles are expected, all from
    // the one square.
    EXPECT_EQ(figure::table_counts.congruent_triangles_count, 6);
    const auto angles = stored_texts(facts::kind_angle_relations);
    EXPECT_EQ(std::count_if(angles.begin(), angles.end(), [](const auto& t) { return t.ends_with("=90°"); }), 4);
    EXPECT_EQ(std::count_if(angles.begin(), angles.end(), [](const auto& t) { return t.ends_with("=45°"); }), 8);
    // Every derived equality, ratio and angle cites only square record 1.
    for (const int kind : {facts::kind_equal_segments, facts::kind_segment_ratios, facts::kind_angle_relations})
      for (const auto& fact : stored_facts(kind))
        EXPECT_EQ(fact.premises, (std::vector<facts::premise_rec>{{facts::kind_squares, 1}})) << fact.text;

    // Stored: neither the main loop's call nor a second statement adds anything.
    const int reported = figure::table_counts.reported_facts_count;
    // A main-loop call (last argument 1) on the stored record 1 finds nothing left to do.
    int record = 1;
    EXPECT_EQ(rules::square_consequences(a, b, c, d, record, {}, 1), 0);
    // CDAB is the same square with its corners rotated. It is recognised, so no record number is
    // returned and nothing new is stored.
    record = 0;
    EXPECT_EQ(rules::square_consequences(c, d, a, b, record, {}, 1), 0);
    EXPECT_EQ(record, 0);
    EXPECT_EQ(facts::square_store().expand(1, {}, 1), 0);
    EXPECT_EQ(figure::table_counts.reported_facts_count, reported);
    EXPECT_EQ(figure::table_counts.squares_count, 1);
  }
}

TEST_F(SquareConsequences, AKnownSideOrDiagonalGivesEveryLengthAndTheAreas) {
  struct known_case {
    int p, q;
    const char* value;
    const char* side;
    const char* diagonal;
    const char* area;
    const char* corner;
  };
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  // A side AB = 2 gives diagonal 2√2, area 4 and triangles of area 2. A diagonal AC = 2 gives side
  // √2, area 2 and triangles of area 1. Each three-corner triangle is half the square.
  for (const auto& k : {known_case{0, 1, "2", "2", "2√2", "4", "2"}, known_case{0, 2, "2", "√2", "2", "2", "1"}}) {
    SetUp();
    // This must be set before the square is stored for any area to be derived. `TearDown` puts it
    // back.
    facts::state.derive_areas = -1;
    const std::array corners{a, b, c, d};
    const facts::store_result known =
        facts::add_segment_length({corners[k.p], corners[k.q], k.value}, {}, facts::budget_store_only);
    ASSERT_EQ(known.result, 1);
    ASSERT_EQ(square(a, b, c, d), 1);
    const auto lengths = stored_facts(facts::kind_segment_lengths);
    // Four sides and two diagonals, one of which is the given length.
    ASSERT_EQ(lengths.size(), 6u);
    for (const auto& length : lengths) {
      const bool diagonal = length.text.starts_with("AC") || length.text.starts_with("BD") ||
                            length.text.starts_with("DB") || length.text.starts_with("CA");
      EXPECT_TRUE(length.text.ends_with(std::string("=") + (diagonal ? k.diagonal : k.side))) << length.text;
      // The given length was stored with no reason, so only the derived ones are checked.
      if (length.premises.empty()) continue;
      // A reason keeps its premises ordered by kind.
      EXPECT_EQ(length.premises, (std::vector<facts::premise_rec>{{facts::kind_segment_lengths, known.record},
                                                                  {facts::kind_squares, 1}}));
    }
    const auto areas = stored_facts(facts::kind_areas);
    // The square's area comes first, then four triangles, each half of it.
    ASSERT_EQ(areas.size(), 5u);
    EXPECT_TRUE(areas[0].text.ends_with(std::string("=") + k.area)) << areas[0].text;
    for (size_t i = 1; i < areas.size(); ++i)
      EXPECT_TRUE(areas[i].text.ends_with(std::string("=") + k.corner)) << areas[i].text;
  }
}

TEST_F(SquareConsequences, AStatedRightAngleBetweenItsSidesCountsAsUsed) {
  // Rows from 2 on are conclusions, so the right-angle row written first is a condition. It stays
  // unused until the square statement marks it.
  statement::statement_data.first_conclusion_row = 2;
  apply(3, {a, b, b, c});
  EXPECT_EQ(facts::state.used_conditions[1], 0);
  apply(-12, {a, b, c, d});
  EXPECT_EQ(facts::state.used_conditions[1], 1);
}

TEST_F(SquareConsequences, TwoSquaresOnEitherSideOfASideShareTheLinesAcrossIt) {
  // E and F lie above AB, so ABEF is a square on the other side of AB from ABCD. F, A, D lie on x
  // = 200, and E, B, C lie on x = 400.
  const int e = placed("E", 400, 0), f = placed("F", 200, 0);
  EXPECT_EQ(square(a, b, c, d), 1);
  EXPECT_NE(figure::line_through(a, d), figure::line_through(a, f));
  // Storing the second square merges AD with AF and BC with BE into single lines.
  EXPECT_EQ(square(a, b, e, f), 2);
  EXPECT_EQ(figure::line_through(a, d), figure::line_through(a, f));
  EXPECT_EQ(figure::line_through(b, c), figure::line_through(b, e));
  EXPECT_EQ(figure::line_through(d, f), figure::line_through(a, d));
}

}  // namespace
