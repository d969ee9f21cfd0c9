// The main loop's entry for areas: a stored area runs its consequences and
// then meets every older area; the same entry states an area.
#include <gtest/gtest.h>

#include <algorithm>

#include "../combine/area_figure_fixture.h"
#include "../facts/rule_selection.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/area_judgements.h"
#include "resources/theorem_list.h"
#include "rules/area_of_figure.h"

namespace rules {
namespace {

class AreaOfFigure : public combine::testing::AreaFigureTest {
 protected:
  void SetUp() override {
    AreaFigureTest::SetUp();
    facts::state.areas_in_problem = 1;
  }
  static int state(int triangle, const std::string& value) {
    int mode = 0;
    add_area_of_figure(facts::kind_triangle, triangle, value, mode, {});
    return mode;
  }
  static int expand(int record) {
    int mode = record;
    return add_area_of_figure(0, 0, "", mode, {});
  }
  std::string area_of_bcd() const {
    int record = 0;
    if (!facts::find_area_record_of_component({facts::kind_triangle, triangle(b, c, d)}, record)) return "";
    return facts::areas_table::live(record).value;
  }
};

TEST_F(AreaOfFigure, AStoredAreaRunsItsConsequencesThenMeetsTheOlderAreasOnly) {
  facts::testing::only_rules chosen({resources::rule_substitution});
  const int abc = state(triangle(a, b, c), "12");
  ASSERT_EQ(abc, 1);
  EXPECT_EQ(state(triangle(a, b, c), "12"), 0);
  const int abd = state(triangle(a, b, d), "4");
  ASSERT_EQ(abd, 2);
  // The first record has no older one to meet.
  expand(abc);
  EXPECT_EQ(facts::areas_table::kind.tail(abc).status, facts::status_deleted);
  EXPECT_EQ(area_of_bcd(), "");
  // The second meets the first: ABC less ABD is BCD.
  expand(abd);
  EXPECT_EQ(area_of_bcd(), "8");
  int record = 0;
  ASSERT_TRUE(facts::find_area_record_of_component({facts::kind_triangle, triangle(b, c, d)}, record));
  const auto& head = facts::areas_table::live(record).head;
  EXPECT_EQ(head.rule, resources::rule_substitution);
  auto premises = combine::testing::premises_of(head);
  std::sort(premises.begin(), premises.end());
  EXPECT_EQ(premises, (combine::testing::pairs{{facts::kind_areas, abc}, {facts::kind_areas, abd}}));
}

}  // namespace
}  // namespace rules
