// A fact kind of the tests' own, declared in place of a built kind for the
// run of a test: facts about two points, two sort orders (the points as
// given, then swapped), one rule that records its calls and three combiners
// whose results a test sets. Its store runs through the shared skeleton.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/data/tables.h"
#include "prover/data/fact_kinds.h"

namespace test_support {

// The code the test kind borrows: a sorted table the depth walks read.
constexpr int test_kind = prover::kind_segment_ratios;

struct two_point_layer_rec {
  int point1 = 0;
  int point2 = 0;
  prover::reason_head_rec head;
};

struct two_point_rec {
  std::array<two_point_layer_rec, figure::layer_count> layers{};
  prover::fact_tail_rec tail;
};

struct consequence_call {
  int what = 0;  // 0 the rule, 1 to 3 the combiners
  int record = 0;
  int budget = 0;
  prover::reason_head_rec reason;
};

struct test_kind_state {
  std::vector<two_point_rec> records = std::vector<two_point_rec>(1);
  int count = 0;
  int unindexed = 0;
  std::vector<consequence_call> calls;
  std::array<int, 4> results{0, 1, 1, 1};  // what the rule and each combiner give
  // Run by the rule after it recorded its call, when set.
  std::function<void(int record)> rule_action;
};

inline test_kind_state test_facts;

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
  const int low = order == 0 ? 1 : test_facts.unindexed + 1;
  return facts::bisect_sort_column(test_facts.count, low, false, record_at, compare, q, position_flag);
}

inline const facts::fact_kind_rec two_point_table{
    test_kind,
    {"two_points", 2, 0b11u, []() -> int& { return test_facts.count; }, []() -> int& { return test_facts.unindexed; },
     [](int record, int order) -> int& { return two_points(record).head.sort_slots[order]; },
     [](int record) -> int& { return test_facts.records[record].tail.status; },
     [](int record, int order, int& q) { return find_in_two_points(two_points(record), order, q, 1); },
     [](int a, int b, int order) {
       return facts::compare_keys(two_point_key(two_points(a), order), two_point_key(two_points(b), order));
     },
     [] {
       const auto& zero = test_facts.records[0];
       return zero.layers[0].point1 == 0 && zero.layers[0].point2 == 0 && zero.layers[0].head == prover::reason_head_rec{} &&
              zero.tail == prover::fact_tail_rec{};
     }},
    [](int record) -> prover::reason_head_rec& { return two_points(record).head; },
    [](int record) -> prover::fact_tail_rec& { return test_facts.records[record].tail; },
    [](int last) { test_facts.records.resize(last + 1); },
};

inline int record_rule(int record, const prover::reason_rec& reason, int& budget) {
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
inline facts::store_result add_two_points(int a, int b, const prover::reason_rec& reason, int budget,
                                          const facts::store_rec& store = two_point_store) {
  two_point_layer_rec key;
  key.point1 = std::min(a, b);
  key.point2 = std::max(a, b);
  facts::store_call call;
  call.refuse = [a, b]() -> facts::store_result {
    return {a == b || a == 0 || b == 0 ? facts::result_nothing : facts::go_on};
  };
  call.judge = [&key](prover::reason_rec&) {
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

// Declares the test kind for the life of the object.
class test_kind_declared {
 public:
  test_kind_declared() : previous_(facts::declare_fact_kind(test_kind, &two_point_table)) {
    test_facts = test_kind_state{};
  }
  ~test_kind_declared() {
    facts::declare_fact_kind(test_kind, previous_);
    test_facts = test_kind_state{};
  }
  test_kind_declared(const test_kind_declared&) = delete;
  test_kind_declared& operator=(const test_kind_declared&) = delete;

 private:
  const facts::fact_kind_rec* previous_;
};

}  // namespace test_support
