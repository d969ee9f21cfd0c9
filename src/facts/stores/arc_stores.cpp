/*
 * Stores facts that two arcs are equal through the shared run_store skeleton. add_equal_arcs
 * supplies the refuse, judge and write steps. judge_equal_arcs builds a key with the smaller arc
 * first and looks it up in sort orders 0 and 1. The store description sets how records are worded,
 * checked against a level and expanded. The table is declared during static initialization.
 */
#include "facts/stores/arc_stores.h"

#include <cstdlib>

#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

std::vector<fact_rec<equal_arcs_layer_rec>> equal_arcs(1);

namespace {

// The value is kept only so that the declaration runs when the program starts.
const bool declared = equal_arcs_table::declare();

struct arc_ends {
  int p = 0, q = 0, circle = 0;
};

arc_ends ends_of(int arc) {
  const auto& a = figure::arc_at(arc);
  return {a.first_end, a.second_end, a.circle};
}

constinit store_rec equal_arcs_description = [] {
  store_rec store;
  store.table = &equal_arcs_table::kind;
  store.depth_limit = 0;
  store.consequences = consequence_style::single_pass;
  store.known.rerun = rerun_after_shorter::rules_again;
  store.text = equal_arcs_text;
  // The arcs' ends stand for the arcs, which the level does not count.
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& r = equal_arcs_table::live(record);
    for (int arc : {r.first_arc, r.second_arc}) {
      const arc_ends e = ends_of(arc);
      // A record is older only when every end point of both arcs lies within the level's point
      // count. Any newer end point gives false.
      if (e.p > level.points_count || e.q > level.points_count) return false;
    }
    return true;
  };
  // Nothing runs at budget_nothing, on the main loop's pass too.
  store.own_expansion = [](int record, const reason_rec&, int budget) {
    return budget == budget_nothing ? result_nothing
                                    : run_pending_consequences(equal_arcs_description, record, budget);
  };
  return store;
}();

}  // namespace

int judge_equal_arcs(int first, int second, equal_arcs_layer_rec& key, int& record, std::array<int, 2>& after) {
  key = {};
  // Ordering the pair makes (7, 3) and (3, 7) the same key (3, 7), so a pair already stored in
  // either order is found.
  key.first_arc = std::min(first, second);
  key.second_arc = std::max(first, second);
  record = 0;
  // An arc paired with itself reads as known, with record left at 0.
  if (first == second) return -1;
  if (equal_arcs_table::find(key, 0, record, give_record)) return -1;
  // When the key is new, the positions where it belongs in orders 0 and 1 are filled for the
  // insertion.
  equal_arcs_table::find(key, 0, after[0], give_position);
  equal_arcs_table::find(key, 1, after[1], give_position);
  return 0;
}

std::string equal_arcs_text(int record) {
  const auto& r = equal_arcs_table::live(record);
  const auto name = [](int arc) {
    const auto& a = figure::arc_at(arc);
    return figure::point_at(a.first_end).name + figure::point_at(a.second_end).name;
  };
  // Each arc is named by the names of its two end points.
  return "弧" + name(r.first_arc) + "=弧" + name(r.second_arc);
}

store_rec& equal_arcs_store() { return equal_arcs_description; }

store_result add_equal_arcs(const equal_arcs_operands& arcs, const reason_rec& reason, int budget) {
  const auto& first = arcs.first;
  const auto& second = arcs.second;
  equal_arcs_layer_rec key;
  store_call call;
  call.refuse = [&]() -> store_result {
    const int arcs = figure::table_counts.arcs_count;
    // Both arc numbers must lie in 1..arcs_count and must differ, or nothing is stored.
    return {first < 1 || second < 1 || first > arcs || second > arcs || first == second ? result_nothing : go_on};
  };
  call.judge = [&](reason_rec&) {
    judgement_rec judgement;
    int record = 0;
    std::array<int, 2> after{};
    // A new pair hands back only the two insertion positions, leaving the verdict at its default.
    if (judge_equal_arcs(first, second, key, record, after) == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_equal_arcs;
      return judgement;
    }
    judgement.after[0] = after[0];
    judgement.after[1] = after[1];
    return judgement;
  };
  // The write step copies the key that the judge step filled, so it relies on that step having run
  // first.
  call.write = [&](int record) { equal_arcs_table::live(record) = key; };
  return run_store(equal_arcs_description, call, reason, budget);
}

}  // namespace facts
