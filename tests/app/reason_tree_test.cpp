// Reason trees of conclusions and facts: the nodes under each fact, the
// chain of equations of a computed value, and clicks on the nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/problem_tree.h"
#include "app/problem_window.h"
#include "app/reason_tree.h"
#include "app/theorems.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "figure/data/registry.h"
#include "filed_facts.h"
#include "platform/platform_state.h"
#include "platform/ui.h"

namespace app {
namespace {

using testing::file_parallel;
using testing::reason;

// Short names for the fact kinds used here; each premise below is written as a {kind, record} pair
// of one of these.
constexpr int parallel = facts::kind_parallel_lines;
constexpr int equation = facts::kind_equations;
constexpr int length = facts::kind_segment_lengths;
constexpr int angle_relation = facts::kind_angle_relations;

// One node as a test sees it: its parent's key, its text, its fact.
struct node_seen {
  // The parent node's key as the platform tree reports it: empty for a root, otherwise "nodeN" for
  // the Nth node added, as the expected lists below show.
  std::string parent;
  std::string text;
  facts::premise_rec fact;
  bool operator==(const node_seen&) const = default;
};

// Pairs each platform node, in the order shown, with the tree's own fact list, so that platform
// node i goes with tree.nodes[i + 1]; at() throws if the tree lists fewer facts than the view
// shows.
std::vector<node_seen> seen(const reason_tree_rec& tree) {
  std::vector<node_seen> out;
  const auto nodes = platform::tree_nodes(tree.view);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    out.push_back({nodes[i].parent_key, nodes[i].text, tree.nodes.at(i + 1)});
  return out;
}

// Each test starts with the platform and the problem figure reset, and with the theorem tables
// built so that a node click has rule statements to show.
class ReasonTree : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    build_theorem_tables();
  }
  void TearDown() override { platform::reset_platform(); }

  // Makes conclusion c a fact of the given kind, proved by the record number held in status row 0;
  // a status of 0 leaves it unproved and no tree is shown for it.
  static void conclusion(int c, int kind, int status, const std::string& expression = "") {
    facts::goal_registry.conclusion_kinds[c] = kind;
    facts::goal_registry.conclusion_status[0][c] = status;
    facts::goal_registry.conclusion_equations[c] = expression;
  }
};

// Three given parallels and three derived by transitivity: record 6 rests on 3 and 5, record 3 on
// 1 and 2, and record 5 on 2 and 4. Record 2 is therefore reached twice and must stand under both
// 3 and 5.
class ParallelTree : public ReasonTree {
 protected:
  void SetUp() override {
    ReasonTree::SetUp();
    file_parallel(1, 2, reason({}, resources::rule_none));                                              // AB∥CD given
    file_parallel(2, 3, reason({}, resources::rule_none));                                              // CD∥EF given
    file_parallel(1, 3, reason({{parallel, 1}, {parallel, 2}}, resources::rule_transitive_parallels));  // 3
    file_parallel(3, 4, reason({}, resources::rule_none));                                              // EF∥GH given
    file_parallel(2, 4, reason({{parallel, 2}, {parallel, 4}}, resources::rule_transitive_parallels));  // 5
    file_parallel(1, 4, reason({{parallel, 3}, {parallel, 5}}, resources::rule_transitive_parallels));  // 6
    conclusion(0, parallel, 6);
  }
  // Each node shows its fact's text; these texts hold only while the fixture lives.
  testing::texts_filed texts{{{{parallel, 1}, "AB∥CD."},
                              {{parallel, 2}, "CD∥EF."},
                              {{parallel, 3}, "AB∥EF."},
                              {{parallel, 4}, "EF∥GH."},
                              {{parallel, 5}, "CD∥GH."},
                              {{parallel, 6}, "AB∥GH."}}};

  // Depth-first order: the root AB∥GH is node1, and its premises AB∥EF (node2) and CD∥GH (node5)
  // each come before their own premises. So CD∥EF appears twice, once under node2 and once under
  // node5.
  static std::vector<node_seen> expected() {
    return {{"", "AB∥GH.", {parallel, 6}},      {"node1", "AB∥EF.", {parallel, 3}},
            {"node2", "AB∥CD.", {parallel, 1}}, {"node2", "CD∥EF.", {parallel, 2}},
            {"node1", "CD∥GH.", {parallel, 5}}, {"node5", "CD∥EF.", {parallel, 2}},
            {"node5", "EF∥GH.", {parallel, 4}}};
  }
};

TEST_F(ParallelTree, EveryPremiseStandsUnderTheFactItProves) {
  show_conclusion_tree(0);
  EXPECT_EQ(seen(reason_trees.problem_tree), expected());
  const auto nodes = platform::tree_nodes(problem_tree_name);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].key, "node" + std::to_string(i + 1));
}

TEST_F(ParallelTree, AFactOnTheWayUpIsNotEnteredAgain) {
  // Record 1 now names record 6 as its premise, which closes the loop 6→3→1→6. The tree stays as
  // expected, so a fact already on the path up to the root is not expanded a second time.
  facts::line_facts.parallel_lines[1].layers[0].head = reason({{parallel, 6}}, resources::rule_transitive_parallels);
  show_conclusion_tree(0);
  EXPECT_EQ(seen(reason_trees.problem_tree), expected());
}

TEST_F(ParallelTree, ANodeClickShowsTheRuleOfItsReason) {
  show_conclusion_tree(0);
  // Node 2 is AB∥EF, derived by transitivity, so its rule's statement goes to status panel 1. Node
  // 3 is the given AB∥CD with rule_none, and there is no node 8, so both later clicks leave "kept"
  // in place.
  reason_node_clicked(reason_trees.problem_tree, 2);
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_transitive_parallels).statement);
  // Without this check, the first comparison would also pass if both texts were empty.
  EXPECT_FALSE(resources::rule(resources::rule_transitive_parallels).statement.empty());
  platform::set_status(1, "kept");
  reason_node_clicked(reason_trees.problem_tree, 3);
  EXPECT_EQ(platform::status_text(1), "kept");
  reason_node_clicked(reason_trees.problem_tree, 8);
  EXPECT_EQ(platform::status_text(1), "kept");
}

TEST_F(ParallelTree, EachTreeKeepsItsOwnNodes) {
  show_conclusion_tree(0);
  // The information tree is filled with record 4 alone while the problem tree is shown; neither
  // tree may take the other's nodes.
  ASSERT_TRUE(start_reason_tree(reason_trees.inform_tree, parallel, 4));
  add_root_premises(reason_trees.inform_tree);
  reason_node_clicked(reason_trees.problem_tree, 2);
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_transitive_parallels).statement);
  EXPECT_EQ(seen(reason_trees.inform_tree), (std::vector<node_seen>{{"", "EF∥GH.", {parallel, 4}}}));
  EXPECT_EQ(seen(reason_trees.problem_tree).size(), 7u);
}

TEST_F(ParallelTree, ANodeWithoutTextIsLeftOutWithItsSubtree) {
  // Record 3 (AB∥EF) gets no text, so its node and both of its premises are dropped. Seven nodes
  // become four: the root, CD∥GH and CD∥GH's two premises.
  set_fact_text(parallel, [](int record) { return record == 3 ? "" : "P" + std::to_string(record); });
  show_conclusion_tree(0);
  const auto nodes = platform::tree_nodes(problem_tree_name);
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[1].key, "node3");  // node2's key went to the fact left out
  EXPECT_EQ(nodes[1].text, "P5");
}

TEST_F(ParallelTree, AClickOnAConclusionPlacesItsTreeUnderTheList) {
  figure::table_counts.conclusions_count = 1;
  problem_window.conclusions_bottom = 40;
  struct click_case {
    int button, x, y;
    bool shown;
  };
  // With the list ending at 40, the left clicks at y 30 and at (250, 90) show the tree. Left
  // clicks at y 50 and y 20 and a right click (button 2) do not.
  const click_case clicks[] = {{1, 10, 30, true}, {1, 10, 50, false}, {1, 10, 20, false},
                               {2, 10, 30, false}, {1, 250, 90, true}};
  for (const auto& c : clicks) {
    // x and y are packed into one number for the trace, for example 10030 for the click at (10,
    // 30).
    SCOPED_TRACE(c.x * 1000 + c.y);
    platform::clear_tree(problem_tree_name);
    conclusions_mouse_down(c.button, c.x, c.y);
    EXPECT_EQ(platform::tree_nodes(problem_tree_name).size(), c.shown ? 7u : 0u);
  }
  EXPECT_EQ(platform::item(problem_tree_name).top, 60);
  EXPECT_TRUE(platform::is_visible(problem_tree_name));

  // Status 0 leaves the conclusion unproved, so the same click that showed the tree now shows
  // nothing.
  facts::goal_registry.conclusion_status[0][0] = 0;
  platform::clear_tree(problem_tree_name);
  conclusions_mouse_down(1, 10, 30);
  EXPECT_TRUE(platform::tree_nodes(problem_tree_name).empty());
  // problem_window is shared state; it is restored so that the changed list bottom does not carry
  // into the tests that follow.
  problem_window = problem_window_rec{};
}

TEST_F(ReasonTree, ARightClickOnTheTreeShowsAndHidesTheStatementOverlay) {
  // Each right click on the tree toggles the overlay. Once it is shown, a button-2 press on the
  // overlay or a reset for a new problem also hides it.
  problem_tree_right_click();
  EXPECT_TRUE(platform::is_visible(overlay_name));
  EXPECT_EQ(platform::canvas_height(platform::picture(overlay_name)), 40);
  problem_tree_right_click();
  EXPECT_FALSE(platform::is_visible(overlay_name));
  problem_tree_right_click();
  overlay_mouse_down(2, 10, 10);
  EXPECT_FALSE(platform::is_visible(overlay_name));
  problem_tree_right_click();
  figure::reset_for_new_problem();
  EXPECT_FALSE(platform::is_visible(overlay_name));
}

// Equation 1 is given. Equation 2 rests on length 1 and equation 1, and equation 3 rests on angle
// relation 1 and equation 2. The conclusion is equation 3.
class EquationChain : public ReasonTree {
 protected:
  testing::kind_declared<equation> equations;
  testing::kind_declared<length> lengths;
  testing::kind_declared<angle_relation> angles;
  // The constant text of each equation record by index: "5" for record 1, none for record 2 and
  // "7" for record 3. Index 0 is unused.
  std::vector<std::string> constants{"", "5", "", "7"};
  testing::texts_filed texts{{{{equation, 1}, "x=5"},
                              {{equation, 2}, "x@y="},
                              {{equation, 3}, "=y!7~"},
                              {{length, 1}, "AB=3"},
                              {{angle_relation, 1}, "∠A=30°"},
                              {{angle_relation, 2}, "∠B=60°"}}};

  void SetUp() override {
    ReasonTree::SetUp();
    // The lambda reads constants through this, so a test can change an entry before the tree is
    // shown. Records outside 1..3 get an empty string.
    set_equation_constant_text([this](int record) {
      return record >= 1 && record < int(constants.size()) ? constants[record] : std::string{};
    });
    // filed_kind files records in order, so these become length 1 and angle relations 1 and 2, the
    // numbers that the premises below refer to.
    testing::filed_kind<length>::file(reason({}, resources::rule_none));
    testing::filed_kind<angle_relation>::file(reason({}, resources::rule_none));
    testing::filed_kind<angle_relation>::file(reason({}, resources::rule_none));
    testing::filed_kind<equation>::file(reason({}, resources::rule_none));                                    // 1 "5"
    testing::filed_kind<equation>::file(reason({{length, 1}, {equation, 1}}, resources::rule_substitution));  // 2 ""
    testing::filed_kind<equation>::file(
        reason({{angle_relation, 1}, {equation, 2}}, resources::rule_substitution));  // 3 "7"
    conclusion(0, equation, 3);
  }
  void TearDown() override {
    // Clears the hook, which would otherwise keep pointing into this fixture after it is
    // destroyed.
    set_equation_constant_text(nullptr);
    ReasonTree::TearDown();
  }
};

TEST_F(EquationChain, AComputedValueShowsItsChainFromTheDeepestEquation) {
  show_conclusion_tree(0);
  // The chain runs 3, then 2, following each equation's last premise. The tree is rooted at its
  // last entry, equation 2, with equation 3 shown beneath it beside 2's own premises.
  EXPECT_EQ(reason_trees.conclusion_chain[0], (std::vector<int>{3, 2}));
  EXPECT_EQ(seen(reason_trees.problem_tree),
            (std::vector<node_seen>{{"", "x-y=0", {equation, 2}},
                                    {"node1", "y7=0", {equation, 3}},
                                    {"node1", "AB=3", {length, 1}},
                                    {"node1", "x=5", {equation, 1}}}));
}

TEST_F(EquationChain, TheChainFollowsOnlyAnEquationAsTheLastPremise) {
  // Equation 3's last premise is now an angle relation, so the chain holds 3 alone and the tree is
  // rooted at equation 3.
  testing::filed_kind<equation>::records[3].head =
      reason({{length, 1}, {angle_relation, 2}}, resources::rule_substitution);
  show_conclusion_tree(0);
  EXPECT_EQ(reason_trees.conclusion_chain[0], std::vector<int>{3});
  EXPECT_EQ(seen(reason_trees.problem_tree),
            (std::vector<node_seen>{{"", "y7=0", {equation, 3}},
                                    {"node1", "AB=3", {length, 1}},
                                    {"node1", "∠B=60°", {angle_relation, 2}}}));
}

TEST_F(EquationChain, AChainThatComesBackToItselfEnds) {
  constants[1] = "";
  // Equation 1 now rests on equation 3, which makes the cycle 3→2→1→3. The chain lists each record
  // once, stops, and a tree is still shown.
  testing::filed_kind<equation>::records[1].head = reason({{equation, 3}}, resources::rule_substitution);
  show_conclusion_tree(0);
  EXPECT_EQ(reason_trees.conclusion_chain[0], (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(platform::tree_nodes(problem_tree_name).empty());
}

TEST_F(ReasonTree, TheResetEmptiesTreesAndChains) {
  testing::texts_filed texts{{{{parallel, 1}, "AB∥CD."}}};
  file_parallel(1, 2, reason({}, resources::rule_none));
  conclusion(0, parallel, 1);
  show_conclusion_tree(0);
  ASSERT_EQ(platform::tree_nodes(problem_tree_name).size(), 1u);
  figure::reset_for_new_problem();
  EXPECT_TRUE(platform::tree_nodes(problem_tree_name).empty());
  EXPECT_EQ(reason_trees.problem_tree.node_count, 0);
  // After the reset no node 1 exists, and the click on it must pass without failing.
  reason_node_clicked(reason_trees.problem_tree, 1);
}

}  // namespace
}  // namespace app
