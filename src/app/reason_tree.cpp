/*
 * Builds reason trees in the platform's tree views. Each node is a fact, and its children are the
 * premises of that fact's recorded reason, added recursively. A path stack skips any fact already
 * above the node being added. For a conclusion that asks for a value, a chain of equations is
 * gathered from the answer back to the first one whose expression has no constant of its own. The
 * tree is then rooted at the chain's far end and walks back toward the answer, one position of
 * conclusion_chain_shown at a time. tree.nodes maps a view index to its fact, so a click can
 * highlight that fact and show its rule.
 */
#include "app/reason_tree.h"

#include <algorithm>

#include "app/fact_texts.h"
#include "construct/highlight.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/reasons/reasons.h"
#include "figure/data/registry.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"

namespace app {

reason_trees_rec reason_trees;

namespace {

// The registry's reset empties all the tree records and both views.
const bool registered = figure::register_table({"reason_trees", nullptr, nullptr, [] {
  reason_trees = reason_trees_rec{};
  platform::clear_tree(problem_tree_name);
  platform::clear_tree(inform_tree_name);
}, figure::holds_no_elements});

constexpr int equation_kind = facts::kind_equations;

// The facts from the root down to the node being added.
std::vector<facts::premise_rec> path;

// Keys follow node_count, so the root is always "node1".
std::string key_of(int number) { return "node" + std::to_string(number); }

facts::reason_rec reason_of(int kind, int number) {
  facts::reason_rec reason;
  facts::fact_reason(kind, number, reason, false, facts::reason_access::read);
  return reason;
}

// The premises shown: 1 to 8 of them; other counts make a leaf.
int shown_premises(const facts::reason_rec& reason) {
  const int m = reason.head.premise_count;
  // A premise count outside 1 to premise_capacity gives 0, which makes the fact a leaf.
  return m >= 1 && m <= facts::premise_capacity ? m : 0;
}

bool is_equation_without_value(const facts::premise_rec& p) {
  return p.kind == equation_kind && equation_constant_text(p.record).empty();
}

bool on_path(int kind, int number) {
  return std::find(path.begin(), path.end(), facts::premise_rec{kind, number}) != path.end();
}

int chain_element(int position) {
  const auto& chain = reason_trees.conclusion_chain[reason_trees.chain_conclusion];
  // Positions are 1-based in the current conclusion's chain; any other position gives 0.
  return position >= 1 && position <= int(chain.size()) ? chain[position - 1] : 0;
}

int& chain_shown() { return reason_trees.conclusion_chain_shown[reason_trees.chain_conclusion]; }

// The premises 1 to m of a reason under `key`; the last one is left out
// when it is an equation without a value (the link back up a chain).
void add_premises(reason_tree_rec& tree, const std::string& key, const facts::reason_rec& reason, bool chain_link) {
  const int m = shown_premises(reason);
  for (int i = 0; i < m; ++i) {
    const auto& p = reason.head.premises[i];
    // The skipped premise is the link that the chain walk adds as its own node.
    if (chain_link && i == m - 1 && is_equation_without_value(p)) continue;
    add_reason_node(tree, key, p.kind, p.record);
  }
}

// The equations from the answer of conclusion c back to the one whose
// expression has no value of its own.
void collect_chain(int c, int answer) {
  // Follows each reason's last premise while it is an equation. The walk stops before an equation
  // with a constant, at a repeat, or at a premise of another kind. Example: answer 7 ← 4 ← 2 ← 9,
  // where only 9 has a constant, gives the chain {7, 4, 2} with 3 positions shown.
  auto& chain = reason_trees.conclusion_chain[c];
  chain = {answer};
  int k = answer;
  for (;;) {
    const facts::reason_rec reason = reason_of(equation_kind, k);
    const int m = shown_premises(reason);
    if (m == 0) break;
    const auto& last = reason.head.premises[m - 1];
    if (last.kind != equation_kind) break;
    k = last.record;
    if (!equation_constant_text(k).empty()) break;
    if (std::find(chain.begin(), chain.end(), k) != chain.end()) break;
    chain.push_back(k);
  }
  reason_trees.conclusion_chain_shown[c] = int(chain.size());
}

}  // namespace

std::string reason_node_text(int kind, int number) {
  return statement::expression_to_display(fact_text(kind, number), kind);
}

bool start_reason_tree(reason_tree_rec& tree, int kind, int number) {
  platform::clear_tree(tree.view);
  // Slot 0 is a placeholder, so the root lands at index 1, matching the first key.
  tree.nodes.assign(1, {});
  tree.node_count = 1;
  const std::string text = reason_node_text(kind, number);
  // An empty text leaves the view cleared with no root.
  if (text.empty()) return false;
  platform::add_tree_node(tree.view, "", key_of(1), text);
  tree.nodes.push_back({kind, number});
  return true;
}

void add_reason_node(reason_tree_rec& tree, const std::string& parent_key, int kind, int number) {
  // A reason that leads back to a fact above this node would never end.
  if (on_path(kind, number)) return;
  // node_count advances even when the node is then not added, so keys can skip numbers.
  const std::string key = key_of(++tree.node_count);
  const std::string text = reason_node_text(kind, number);
  if (text.empty()) return;
  const int index = platform::add_tree_node(tree.view, parent_key, key, text);
  // Index 0 from the view means the node was not added; otherwise nodes grows to fit the index.
  if (index == 0) return;
  if (int(tree.nodes.size()) <= index) tree.nodes.resize(index + 1);
  tree.nodes[index] = {kind, number};

  path.push_back({kind, number});
  // When this node is the chain element at the shown position, the position moves one step toward
  // the answer. The next element is then added under this node, and that element's premises, less
  // the link, also go under this node.
  if (kind == equation_kind && number == chain_element(chain_shown())) {
    --chain_shown();
    if (chain_shown() >= 1) {
      const int e = chain_element(chain_shown());
      add_reason_node(tree, key, equation_kind, e);
      add_premises(tree, key, reason_of(equation_kind, e), true);
    }
  } else {
    add_premises(tree, key, reason_of(kind, number), false);
  }
  path.pop_back();
}

void add_root_premises(reason_tree_rec& tree) {
  if (tree.nodes.size() < 2) return;
  const auto root = tree.nodes[1];
  path = {root};
  add_premises(tree, key_of(1), reason_of(root.kind, root.record), false);
  path.clear();
}

void show_conclusion_tree(int c) {
  // c indexes the registry from 0; anything outside its capacity does nothing.
  if (c < 0 || c >= facts::goal_capacity) return;
  auto& conclusions = facts::goal_registry;
  reason_trees.conclusion_chain[reason_trees.chain_conclusion].clear();
  statement::entry.info_rule_marks.clear();
  reason_trees.chain_conclusion = c;
  // A chain left from an earlier tree of this conclusion must not catch
  // the equations of this one.
  reason_trees.conclusion_chain[c].clear();
  reason_trees.conclusion_chain_shown[c] = 0;
  auto& tree = reason_trees.problem_tree;
  tree.node_count = 0;

  const int kind = conclusions.conclusion_kinds[c];
  const int answer = conclusions.conclusion_status[0][c];
  // A conclusion of the equation kind with no stored equations asks for a value.
  const bool asks_value = kind == equation_kind && conclusions.conclusion_equations[c].empty();
  facts::premise_rec root{kind, answer};
  if (asks_value) {
    collect_chain(c, answer);
    // The root is the chain's last element, the one farthest from the answer.
    root = {equation_kind, reason_trees.conclusion_chain[c].back()};
  }
  if (!start_reason_tree(tree, root.kind, root.record)) return;
  // A non-equation root, or one with a constant, simply gets its premises.
  if (root.kind != equation_kind || !equation_constant_text(root.record).empty()) {
    add_root_premises(tree);
    return;
  }
  // For the chain {7, 4, 2}: the root is 2, the position drops to 2 so 4 goes under the root, and
  // inside that call it drops to 1 so 7 goes under 4.
  if (--chain_shown() < 1) return;
  path = {root};
  const std::string key = key_of(1);
  add_reason_node(tree, key, equation_kind, chain_element(chain_shown()));
  add_premises(tree, key, reason_of(root.kind, root.record), true);
  path.clear();
}

void reason_node_clicked(reason_tree_rec& tree, int index) {
  // Indices from 1 to node_count that have a stored fact are accepted; the view's node list is
  // 0-based, hence index - 1.
  if (index < 1 || index > tree.node_count || index >= int(tree.nodes.size())) return;
  const auto fact = tree.nodes[index];
  const facts::reason_rec reason = reason_of(fact.kind, fact.record);
  const auto nodes = platform::tree_nodes(tree.view);
  const std::string text = index <= int(nodes.size()) ? nodes[index - 1].text : std::string{};
  construct::highlight_fact_on_board(fact.kind, fact.record, text);
  const int r = reason.head.rule;
  // The rule's statement is shown only for rules from 1 to last_rule.
  if (r > 0 && r <= resources::last_rule) platform::set_status(1, resources::rule(r).statement);
}

}  // namespace app
