// Reason trees: a fact as a node, the premises of its stored reason as its
// children, down to the given facts. The problem window shows the tree of a
// conclusion, the information window the tree of a listed fact; each tree
// view keeps its own table of the facts its nodes stand for. A conclusion
// that asks for a value shows the chain of equations that leads to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/goal_registry.h"
#include "facts/data/reason_records.h"

namespace app {

inline constexpr const char* problem_tree_name = "Wenti_form.TreeView1";
inline constexpr const char* inform_tree_name = "inform.TreeView1";

struct reason_tree_rec {
  std::string view;  // the tree view's name
  // The fact of each node by the node's index (from 1, in order of adding).
  std::vector<facts::premise_rec> nodes = std::vector<facts::premise_rec>(1);
  int node_count = 0;  // node keys handed out: "node" and the number
};

struct reason_trees_rec {
  reason_tree_rec problem_tree{problem_tree_name};
  reason_tree_rec inform_tree{inform_tree_name};
  // Per conclusion the equations from the answer on (positions from 1 are
  // entries 0 on), and the position whose node is added next.
  std::array<std::vector<int>, facts::goal_capacity> conclusion_chain{};
  std::array<int, facts::goal_capacity> conclusion_chain_shown{};
  int chain_conclusion = 0;
};

extern reason_trees_rec reason_trees;

// The node text of fact (kind, number): its fact text made displayable.
std::string reason_node_text(int kind, int number);

// Starts `tree` afresh with the root (kind, number) alone; false, and the
// tree empty, when the root has no text.
bool start_reason_tree(reason_tree_rec& tree, int kind, int number);

// Adds the node of (kind, number) under the node `parent_key`, and the
// nodes of its reason below it. A fact already on the way up to the root
// is not entered again.
void add_reason_node(reason_tree_rec& tree, const std::string& parent_key, int kind, int number);

// Adds the root's premises under it (the first node of `tree`).
void add_root_premises(reason_tree_rec& tree);

// Fills the problem window's tree with the tree of conclusion c (0 to 3).
void show_conclusion_tree(int c);

// A click on node `index` of `tree`: the fact is highlighted on the board
// and the rule of its reason shown in the status bar.
void reason_node_clicked(reason_tree_rec& tree, int index);

}  // namespace app
