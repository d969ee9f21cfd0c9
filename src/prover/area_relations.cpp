/*
 * Stores relations between the areas of two figures and derives what follows from them at once.
 * add_area_relation passes its operands through facts::run_store with refuse, judge and write
 * callbacks. The store description hangs two rules on each new record: substitution of known
 * areas, and the common-side or common-height rule that turns an area ratio of two triangles into
 * a segment ratio. At budget `spreading` the call is first gated on the shared list
 * facts::area_components, and a record it creates then moves the list's entry to its smaller
 * components and runs their triangle rules.
 */
#include "prover/area_relations.h"

#include <algorithm>
#include <array>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "combine/area_relation_combination.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/index/area_judgements.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables2/area_stores.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"
#include "rules/area_method.h"
#include "rules/area_relation_text.h"

namespace prover {

namespace {

using facts::area_component_rec;
using facts::area_relations_table;
using facts::areas_table;

// A component counts as a triangle only with the triangle kind and a record number above 0; number
// 0 marks an absent component.
bool is_triangle(const area_component_rec& c) { return c.kind == facts::kind_triangle && c.number > 0; }

const std::array<int, 3>& vertices_of(const area_component_rec& c) {
  return facts::triangles_table::live(c.number).vertices;
}

// Areas follow from the relation and a known area of one of its figures.
int areas_from_relation(int record, const facts::reason_rec& reason, int& budget) {
  // Runs only while substitution is a selected rule and areas_in_problem is exactly 1; each entry
  // of the areas table is then tried against this relation.
  if (!resources::rule_selected(resources::rule_substitution) || facts::state.areas_in_problem != 1)
    return facts::result_nothing;
  int result = facts::result_nothing;
  for (int u = 1; u <= figure::table_counts.areas_count; ++u) {
    const auto relation = area_relations_table::live(record);
    const auto& first = relation.components[0];
    const auto& second = relation.components[1];
    const auto& area = areas_table::live(u);
    const area_component_rec of{area.component_kind, area.component};
    // Each try starts from a fresh copy of the reason, so the area premise added for one area does
    // not carry into the next.
    facts::reason_rec work = reason;
    facts::add_premise(facts::kind_areas, u, 0, 0, work.head);
    work.head.rule = resources::rule_substitution;
    // A known area of the second gives the first as area × value; a known area of the first gives
    // the second as area ÷ value. With value 2 and a known area 6 for the second, the first gets
    // area 12.
    if (of == second && is_triangle(first))
      result = facts::add_triangle_area(
                   {first.number, arith::multiply(area.value, relation.value, arith::unsimplified)}, work, budget)
                   .result;
    else if (of == first && is_triangle(first) && is_triangle(second))
      result = facts::add_triangle_area(
                   {second.number, arith::divide(area.value, relation.value, arith::unsimplified)}, work, budget)
                   .result;
    // A result above result_stored ends the search at once; otherwise the result of the last area
    // tried is returned.
    if (result > facts::result_stored) return result;
  }
  return result;
}

using figure::line_through;

// PQ : RS = value.
int store_side_ratio(int p, int q, int r, int s, const std::string& value, const facts::reason_rec& reason,
                     int budget) {
  std::array<int, 4> positions{};
  const int first = figure::line_of_two_points(p, q, positions[0], positions[1]);
  const int second = figure::line_of_two_points(r, s, positions[2], positions[3]);
  return facts::add_segment_ratio({p, q, r, s, value, positions, {first, second}}, reason, budget).result;
}

// Two triangles on a common side: the line through their apexes cuts the
// side's line in the ratio of their areas. Two triangles of one height
// (apex shared, bases on one line): their bases stand in that ratio. A
// relation that rests on a ratio or a length does not feed back into them.
int area_method(int record, const facts::reason_rec& reason, int& budget) {
  const auto relation = area_relations_table::live(record);
  const auto& first_premise = relation.head.premises[0];
  // A relation whose first premise is a segment ratio or a length came from segments, so it is not
  // turned back into a segment ratio.
  if (relation.head.premise_count > 0 &&
      (first_premise.kind == facts::kind_segment_ratios || first_premise.kind == facts::kind_segment_lengths))
    return facts::result_nothing;
  if (!is_triangle(relation.components[0]) || !is_triangle(relation.components[1])) return facts::result_nothing;
  const auto t1 = vertices_of(relation.components[0]);
  const auto t2 = vertices_of(relation.components[1]);
  const bool common_side = resources::rule_selected(resources::rule_common_side);
  const bool common_height = resources::rule_selected(resources::rule_common_height);
  facts::reason_rec work = reason;
  // Common side takes precedence when both rules are selected; with neither selected, the first
  // pair tried returns result_nothing.
  work.head.rule = common_side ? resources::rule_common_side : resources::rule_common_height;
  int result = facts::result_nothing;
  for (int i = 0; i < 3; ++i) {
    // Each side p–q of the first triangle is taken with its opposite apex and tried against each
    // rotation of the second triangle.
    const int p = t1[i], q = t1[(i + 1) % 3], apex = t1[(i + 2) % 3];
    for (int j = 0; j < 3; ++j) {
      const int u = t2[j], v = t2[(j + 1) % 3], w = t2[(j + 2) % 3];
      int stored = facts::result_nothing;
      if (common_side) {
        int other_apex = 0;
        if (figure::same_pair(p, q, u, v))
          other_apex = w;
        else if (figure::same_pair(p, q, u, w))
          other_apex = v;
        if (other_apex == 0) continue;
        int pos1 = 0, pos2 = 0;
        // For triangles ABC and ABD on side AB, line CD meets line AB at X and CX : XD equals the
        // area ratio; a pair whose lines do not meet is skipped.
        const int x = figure::common_point_of_lines(line_through(p, q), line_through(apex, other_apex), pos1, pos2);
        if (x <= 0) continue;
        stored = store_side_ratio(apex, x, x, other_apex, relation.value, work, budget);
      } else if (common_height) {
        const int side = line_through(p, q);
        // Common height needs both bases on one line and the same apex; the ratio of the two bases
        // is then the area ratio.
        if (side == line_through(u, v) && apex == w)
          stored = store_side_ratio(p, q, u, v, relation.value, work, budget);
        else if (side == line_through(u, w) && apex == v)
          stored = store_side_ratio(p, q, u, w, relation.value, work, budget);
        else
          continue;
      } else {
        return result;
      }
      result = stored;
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

// Built once during static initialisation. Both rules run on each new record, and the own
// expansion does nothing while areas are held back.
facts::store_rec description = [] {
  facts::store_rec store;
  store.table = &area_relations_table::kind;
  store.text = [](int record) { return rules::area_relation_text(record, false); };
  store.known.rerun = facts::rerun_after_shorter::rules_again;
  store.rules[0] = areas_from_relation;
  store.rules[1] = area_method;
  store.combiners[0] = combine::combine_area_relations;
  store.own_expansion = [](int record, const facts::reason_rec&, int budget) {
    if (facts::areas_held_back()) return int{facts::result_nothing};
    return facts::run_pending_consequences(description, record, budget);
  };
  return store;
}();

// A relation stored for the area method spreads only from a component of
// the list to a smaller one (by highest vertex).
constexpr int spreading = 1;

// Gives the vertex in place 2 of a triangle, and 0 for any other component, so every non-triangle
// ranks below a triangle.
int highest_vertex(const area_component_rec& c) { return is_triangle(c) ? vertices_of(c)[2] : 0; }

// The component of the list the relation spreads from: the first entry
// naming one of the two counts when the other is smaller; none (number 0)
// else.
area_component_rec tracked_component(const area_component_rec& first, const area_component_rec& second) {
  // Only the first list entry equal to either operand decides. If it equals first, with highest
  // vertices 7 for first and 5 for second, first is tracked; with 5 against 7 nothing is tracked
  // and the call is refused.
  for (const auto& entry : facts::area_components) {
    if (entry == first) return highest_vertex(second) < highest_vertex(first) ? first : area_component_rec{};
    if (entry == second) return highest_vertex(second) > highest_vertex(first) ? second : area_component_rec{};
  }
  return {};
}

// The list's entry moves on to each smaller component of the new record,
// which is related over the area method's triples.
int move_tracked_component(int record, const area_component_rec& tracked) {
  int result = facts::result_nothing;
  const auto components = area_relations_table::live(record).components;
  for (const auto& c : components) {
    // Only components that rank strictly below the tracked one move the list on; a component of
    // number 0 is an empty place.
    if (c.number == 0 || highest_vertex(c) >= highest_vertex(tracked)) continue;
    auto& list = facts::area_components;
    const auto entry = std::find(list.begin(), list.end(), tracked);
    // The first smaller component replaces the tracked entry; after that the entry is gone, so any
    // further smaller component is appended.
    if (entry != list.end())
      *entry = c;
    else
      list.push_back(c);
    if (c.kind != facts::kind_triangle) continue;
    result = rules::triangle_area_relation_rules(c.number);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace

facts::store_rec& area_relation_store() { return description; }

facts::store_result add_area_relation(const area_relation_operands& relation, const facts::reason_rec& reason,
                                      int budget) {
  const auto& first = relation.first;
  const auto& second = relation.second;
  const auto& value = relation.value;
  // A value holding 'F', or areas held back, stores nothing and returns a default result.
  if (value.find('F') != std::string::npos || facts::areas_held_back()) return {};
  area_component_rec tracked;
  if (budget == spreading) {
    tracked = tracked_component(first, second);
    // In spreading mode a relation that no list entry lets spread is refused before any store
    // work.
    if (tracked.number == 0) return {};
  }
  facts::area_relation_judgement_rec judged;
  facts::store_call call;
  // Refuses when either component is missing (number 0).
  call.refuse = [&]() -> facts::store_result {
    if (first.number == 0 || second.number == 0) return {facts::result_nothing};
    return {facts::go_on};
  };
  call.judge = [&](facts::reason_rec& local) {
    facts::judgement_rec judgement;
    std::string ratio = value;
    // A relation judged as already known reports the record found instead of a new one; the judge
    // is handed a local copy of value.
    if (facts::judge_area_relation(first, second, ratio, judged)) {
      judgement.verdict = facts::judged::known;
      judgement.found_record = judged.record;
      judgement.found_kind = judged.kind;
      return judgement;
    }
    judgement.after = {judged.after[0], judged.after[1], judged.after[2]};
    // A triangle cites the fact it was made from.
    for (const auto& c : {first, second}) {
      // Each triangle operand cites its origin fact as a premise when it has one (record above 0).
      if (!is_triangle(c)) continue;
      const facts::premise_rec& origin = facts::triangles_table::live(c.number).origin_premise;
      if (origin.record > 0) facts::add_premise(origin.kind, origin.record, 0, 0, local.head);
    }
    return judgement;
  };
  call.write = [&](int record) {
    auto& r = area_relations_table::live(record);
    // The record takes the components and value that the judge step left in `judged`, not the
    // operands as passed.
    r.components = judged.components;
    r.value = judged.value;
  };
  const int before = figure::table_counts.area_relations_count;
  facts::store_result stored = facts::run_store(description, call, reason, budget);
  // The list moves on only for a record this call created: its number is above the count taken
  // before, and the result is no higher than result_stored. A higher result from the move replaces
  // the store's result.
  if (tracked.number != 0 && stored.result <= facts::result_stored && stored.record > before) {
    const int moved = move_tracked_component(stored.record, tracked);
    if (moved > facts::result_stored) stored.result = moved;
  }
  return stored;
}

facts::store_result add_area_relation_of_two_triangles(int first, int second, const facts::reason_rec& reason,
                                                       int budget) {
  // An area relation of value 1 between the two triangles.
  return add_area_relation({{facts::kind_triangle, first}, {facts::kind_triangle, second}, "1"}, reason, budget);
}

}  // namespace prover
