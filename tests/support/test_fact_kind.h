// A fact kind of the tests' own, added for the run of a test the way a new
// kind is added to the program: its table, its store (through the shared
// skeleton) and its row, which gives the main loop its count and its place
// in the pass, the fact texts its sentence, the goal check its goal test,
// the combiner its operands and the depth walks its places. Facts about two points, two sort orders
// (the points as given, then swapped), one rule that records its calls and
// three combiners whose results a test sets.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "combine/combination_helpers.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "prover/goal_check_support.h"

namespace test_support {

// A code and a count no built kind uses.
constexpr int test_kind = 92;
constexpr int figure::table_counts_rec::*test_kind_count = &figure::table_counts_rec::kind92_facts_count;
// The kind's place in the main loop's pass and in the depth walks: after
// every built kind.
constexpr int test_kind_place = 100;

struct two_point_layer_rec {
  int point1 = 0;
  int point2 = 0;
  facts::reason_head_rec head;
};

struct two_point_rec {
  std::array<two_point_layer_rec, figure::layer_count> layers{};
  facts::fact_tail_rec tail;
};

struct consequence_call {
  int what = 0;  // 0 the rule, 1 to 3 the combiners
  int record = 0;
  int budget = 0;
  facts::reason_head_rec reason;
};

struct test_kind_state {
  std::vector<two_point_rec> records = std::vector<two_point_rec>(1);
  std::vector<consequence_call> calls;
  // The points a goal of the kind names.
  std::array<int, 2> goal_points{};
  std::array<int, 4> results{0, 1, 1, 1};  // what the rule and each combiner give
  // Run by the rule after it recorded its call, when set.
  std::function<void(int record)> rule_action;
};

inline test_kind_state test_facts;

// The kind's count and its unindexed front, where every table keeps them.
inline int& two_point_count() { return figure::table_counts.*test_kind_count; }
inline int& two_point_unindexed() { return figure::unindexed_counts.*test_kind_count; }

inline two_point_layer_rec& two_points(int record) { return test_facts.records[record].layers[0]; }

inline auto two_point_key(const two_point_layer_rec& r, int order) {
  return order == 0 ? std::tuple(r.point1, r.point2) : std::tuple(r.point2, r.point1);
}

// Order 0 is searched from position 1, order 1 from behind the unindexed
// front, so that a record filed hidden is found by its points in order 0.
inline int find_in_two_points(const two_point_layer_rec& key, int order, int& q, int position_flag) {
  const auto record_at = [order](int position) { return two_points(position).head.sort_slots[order]; };
  const auto compare = [&key, order](int record) {
    return facts::compare_keys(two_point_key(key, order), two_point_key(two_points(record), order));
  };
  const int low = order == 0 ? 1 : two_point_unindexed() + 1;
  return facts::bisect_sort_column(two_point_count(), low, false, record_at, compare, q, position_flag);
}

inline const facts::fact_kind_rec two_point_table{
    test_kind,
    {"two_points", 2, 0b11u, two_point_count, two_point_unindexed,
     [](int record, int order) -> int& { return two_points(record).head.sort_slots[order]; },
     [](int record) -> int& { return test_facts.records[record].tail.status; },
     [](int record, int order, int& q) { return find_in_two_points(two_points(record), order, q, 1); },
     [](int a, int b, int order) {
       return facts::compare_keys(two_point_key(two_points(a), order), two_point_key(two_points(b), order));
     },
     [] {
       const auto& zero = test_facts.records[0];
       return zero.layers[0].point1 == 0 && zero.layers[0].point2 == 0 &&
              zero.layers[0].head == facts::reason_head_rec{} && zero.tail == facts::fact_tail_rec{};
     }},
    [](int record) -> facts::reason_head_rec& { return two_points(record).head; },
    [](int record) -> facts::fact_tail_rec& { return test_facts.records[record].tail; },
    [](int last) { test_facts.records.resize(last + 1); },
};

inline int record_rule(int record, const facts::reason_rec& reason, int& budget) {
  test_facts.calls.push_back({0, record, budget, reason.head});
  if (test_facts.rule_action) test_facts.rule_action(record);
  return test_facts.results[0];
}

template <int Which>
int record_combiner(int record, int budget) {
  test_facts.calls.push_back({Which, record, budget, {}});
  return test_facts.results[Which];
}

inline const facts::store_rec two_point_store = [] {
  facts::store_rec store;
  store.table = &two_point_table;
  store.known.rerun = facts::rerun_after_shorter::rules_again;
  store.text = [](int record) {
    return "P" + std::to_string(two_points(record).point1) + "P" + std::to_string(two_points(record).point2);
  };
  store.rules[0] = record_rule;
  store.combiners = {record_combiner<1>, record_combiner<2>, record_combiner<3>};
  return store;
}();

// The test kind's store: the points in ascending order are the normal form.
inline facts::store_result add_two_points(int a, int b, const facts::reason_rec& reason, int budget,
                                          const facts::store_rec& store = two_point_store) {
  two_point_layer_rec key;
  key.point1 = std::min(a, b);
  key.point2 = std::max(a, b);
  facts::store_call call;
  call.refuse = [a, b]() -> facts::store_result {
    return {a == b || a == 0 || b == 0 ? facts::result_nothing : facts::go_on};
  };
  call.judge = [&key](facts::reason_rec&) {
    facts::judgement_rec judgement;
    int q = 0;
    if (find_in_two_points(key, 0, q, 0)) {
      judgement.verdict = facts::judged::known;
      judgement.found_record = q;
      judgement.found_kind = test_kind;
      return judgement;
    }
    for (int order : {0, 1}) find_in_two_points(key, order, judgement.after[order], 1);
    return judgement;
  };
  call.write = [&key](int record) {
    two_points(record).point1 = key.point1;
    two_points(record).point2 = key.point2;
  };
  return facts::run_store(store, call, reason, budget);
}

inline const facts::store_rec& two_point_store_description() { return two_point_store; }

// A goal that the two points of `goal_points` are a fact: reached by the new
// fact or, in the sweep, by the table.
inline int test_two_point_goal(int goal, int kind, int) {
  if (kind != 0 && kind != test_kind) return 0;
  two_point_layer_rec key;
  key.point1 = std::min(test_facts.goal_points[0], test_facts.goal_points[1]);
  key.point2 = std::max(test_facts.goal_points[0], test_facts.goal_points[1]);
  int record = 0;
  if (!find_in_two_points(key, 0, record, 0) || record <= 0) return 0;
  return prover::goal_tests::record_fact_proof(goal, test_kind, record);
}

// The fact read as the segment between its points, of unit length.
inline void read_two_point_operands(int record, combine::fact_operands_rec& out) {
  out.shape = combine::operand_shape::length;
  out.segments.points = {two_points(record).point1, two_points(record).point2, 0, 0, 0, 0};
  out.coefficients = {"1", "0", "0"};
  out.constant = "1";
}

inline const facts::fact_kind_row two_point_row{
    test_kind,
    test_kind_count,
    test_kind_place,
    two_point_store_description,
    [](int record, bool) { return two_point_store.text(record); },
    test_two_point_goal,
    read_two_point_operands,
    {test_kind_place, true},
    test_kind_place,
};

// Declares the test kind for the life of the object.
class test_kind_declared {
 public:
  test_kind_declared()
      : previous_(facts::declare_fact_kind(test_kind, &two_point_table)),
        previous_row_(facts::declare_fact_kind_row(test_kind, &two_point_row)) {
    clear();
  }
  ~test_kind_declared() {
    facts::declare_fact_kind(test_kind, previous_);
    facts::declare_fact_kind_row(test_kind, previous_row_);
    clear();
  }
  test_kind_declared(const test_kind_declared&) = delete;
  test_kind_declared& operator=(const test_kind_declared&) = delete;

 private:
  static void clear() {
    test_facts = test_kind_state{};
    two_point_count() = 0;
    two_point_unindexed() = 0;
  }

  const facts::fact_kind_rec* previous_;
  const facts::fact_kind_row* previous_row_;
};

}  // namespace test_support
