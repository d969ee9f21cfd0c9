/*
 * Stores and finds relations of the form area(first) = value × area(second) through run_store,
 * with a store description whose own expansion runs a record's pending consequences unless areas
 * are held back. The judge gives the normalized components and value that the write step copies,
 * and it cites the fact each triangle was made from. At budget `spreading` a relation is taken
 * only when it moves along the shared area-component list from one component to a smaller one.
 * After such a relation is newly stored, the list entry moves to the record's smaller components
 * and the area method's triangle rules run on them.
 */
#include "facts/stores/area_relations.h"

#include <algorithm>
#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/texts/area_relation_text.h"
#include "facts/stores/area_steps.h"
#include "facts/stores/area_stores.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

bool is_triangle(const area_component_rec& c) { return c.kind == kind_triangle && c.number > 0; }

const std::array<int, 3>& vertices_of(const area_component_rec& c) {
  return triangles_table::live(c.number).vertices;
}

// Expansion gives result_nothing while areas are held back, so no consequence runs until the area
// stores are open again.
constinit store_rec description = [] {
  store_rec store;
  store.table = &area_relations_table::kind;
  store.text = [](int record) { return area_relation_text(record, false); };
  store.known.rerun = rerun_after_shorter::rules_again;
  store.own_expansion = [](int record, const reason_rec&, int budget) {
    if (areas_held_back()) return int{result_nothing};
    return run_pending_consequences(description, record, budget);
  };
  return store;
}();

// A relation stored for the area method spreads only from a component of
// the list to a smaller one (by highest vertex).
constexpr int spreading = 1;

// Takes the third vertex as the highest; a component that is not a triangle counts as 0, so it is
// never smaller than anything.
int highest_vertex(const area_component_rec& c) { return is_triangle(c) ? vertices_of(c)[2] : 0; }

// The component of the list the relation spreads from: the first entry
// naming one of the two counts when the other is smaller; none (number 0)
// else.
area_component_rec tracked_component(const area_component_rec& first, const area_component_rec& second) {
  // The first list entry equal to either operand decides. With first's highest vertex 7 and
  // second's 5, meeting first returns first, since 5 < 7. Meeting second first returns none, since
  // 5 is not greater than 7.
  for (const auto& entry : area_components) {
    if (entry == first) return highest_vertex(second) < highest_vertex(first) ? first : area_component_rec{};
    if (entry == second) return highest_vertex(second) > highest_vertex(first) ? second : area_component_rec{};
  }
  // Neither operand is in the list, so add_area_relation refuses the relation at spreading budget.
  return {};
}

// The list's entry moves on to each smaller component of the new record,
// which is related over the area method's triples.
int move_tracked_component(int record, const area_component_rec& tracked) {
  int result = result_nothing;
  // Reads the stored record's components, which are the judged normalized form and not the
  // operands as the caller gave them.
  const auto components = area_relations_table::live(record).components;
  for (const auto& c : components) {
    // Only components strictly below the tracked one by highest vertex move the list on.
    if (c.number == 0 || highest_vertex(c) >= highest_vertex(tracked)) continue;
    auto& list = area_components;
    // After the first move the tracked entry has been overwritten, so any later smaller component
    // is appended to the list rather than replacing it.
    const auto entry = std::find(list.begin(), list.end(), tracked);
    if (entry != list.end())
      *entry = c;
    else
      list.push_back(c);
    if (c.kind != kind_triangle) continue;
    result = area_rules.triangle_area_relation_rules(c.number);
    // A result above result_stored ends the walk and is passed up at once.
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

store_rec& area_relation_store() { return description; }

store_result add_area_relation(const area_relation_operands& relation, const reason_rec& reason,
                                      int budget) {
  const auto& first = relation.first;
  const auto& second = relation.second;
  const auto& value = relation.value;
  // A value holding 'F' is refused with an empty result before anything is looked up.
  if (value.find('F') != std::string::npos || areas_held_back()) return {};
  area_component_rec tracked;
  // At spreading budget the relation must spread from a listed component; otherwise nothing is
  // judged or stored.
  if (budget == spreading) {
    tracked = tracked_component(first, second);
    if (tracked.number == 0) return {};
  }
  area_relation_judgement_rec judged;
  store_call call;
  call.refuse = [&]() -> store_result {
    if (first.number == 0 || second.number == 0) return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    // The judge gets its own copy of the value, since `value` is a const reference.
    std::string ratio = value;
    if (judge_area_relation(first, second, ratio, judged)) {
      judgement.verdict = judged::known;
      judgement.found_record = judged.record;
      judgement.found_kind = judged.kind;
      return judgement;
    }
    judgement.after = {judged.after[0], judged.after[1], judged.after[2]};
    // A triangle cites the fact it was made from.
    for (const auto& c : {first, second}) {
      if (!is_triangle(c)) continue;
      const premise_rec& origin = triangles_table::live(c.number).origin_premise;
      if (origin.record > 0) add_premise(origin.kind, origin.record, 0, 0, local.head);
    }
    return judgement;
  };
  call.write = [&](int record) {
    auto& r = area_relations_table::live(record);
    r.components = judged.components;
    r.value = judged.value;
  };
  // Any record number above this count was appended by this call, so it tells a new record from
  // one that was found.
  const int before = figure::table_counts.area_relations_count;
  store_result stored = run_store(description, call, reason, budget);
  // The list moves only for a new record whose store did not stop, and only when a tracked
  // component was chosen.
  if (tracked.number != 0 && stored.result <= result_stored && stored.record > before) {
    const int moved = move_tracked_component(stored.record, tracked);
    if (moved > result_stored) stored.result = moved;
  }
  return stored;
}

store_result add_area_relation_of_two_triangles(int first, int second, const reason_rec& reason,
                                                       int budget) {
  // Value "1" means the two triangles' areas are equal.
  return add_area_relation({{kind_triangle, first}, {kind_triangle, second}, "1"}, reason, budget);
}

}  // namespace facts
