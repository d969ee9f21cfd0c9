/*
 * Stores the area of a triangle or quadrilateral named by kind and index. Called again with the
 * stored record, it runs that area's pending consequences and sets the area against every older
 * area record through combine_triangle_pair. expand_area_record is that second call as the main
 * loop makes it. The first call does no combining, and the second needs the record that the first
 * wrote back into mode.
 */
#include "rules/area_of_figure.h"

#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/area_stores.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"
#include "rules/figure_pair_areas.h"

namespace rules {

namespace {

using facts::stops;

// Area record `record` with every older one.
int with_older_areas(int record) {
  int result = facts::result_nothing;
  for (int older = 1; older < record; ++older) {
    // Copies: the stores below may move the table.
    const facts::area_layer_rec newer_area = facts::areas_table::live(record);
    const facts::area_layer_rec older_area = facts::areas_table::live(older);
    // An older record with no component takes no part.
    if (older_area.component == 0) continue;
    facts::reason_rec pair;
    facts::add_premise(facts::kind_areas, older, 0, 0, pair.head);
    facts::add_premise(facts::kind_areas, record, 0, 0, pair.head);
    // Both area records are the premises, under the substitution rule.
    pair.head.rule = resources::rule_substitution;
    result = combine_triangle_pair(newer_area, older_area, pair);
    if (stops(result)) return result;
  }
  return result;
}

}  // namespace

int add_area_of_figure(int kind, int component, const std::string& value, int& mode, const facts::reason_rec& reason) {
  const int entering = mode;
  int result = facts::result_nothing;
  if (entering > 0) {
    // The consequences of a quadrilateral's area are only its meetings with
    // the older areas; the store's steps pass it by.
    result = facts::run_pending_consequences(facts::triangle_area_store(), entering, facts::budget_store_only);
  } else if (kind == facts::kind_triangle) {
    const facts::store_result stored = facts::add_triangle_area({component, value}, reason, facts::budget_store_only);
    result = stored.result;
    mode = stored.record;
  } else if (component > 0 && component <= figure::table_counts.quadrilaterals_count) {
    const auto v = facts::quadrilateral_at(component).vertices;
    const facts::store_result stored =
        facts::add_quadrilateral_area_fact({v[0], v[1], v[2], v[3], value}, reason, facts::budget_store_only);
    result = stored.result;
    mode = stored.record;
  }
  // A fresh store returns here; combining waits until the caller comes back with the record.
  if (entering <= 0 || stops(result)) return result;
  const int combined = with_older_areas(entering);
  // The combination's result is kept only when it stored something.
  return combined != facts::result_nothing ? combined : result;
}

// The budget is not used; mode starts at the record, so only the consequence branch runs.
int expand_area_record(int record, const facts::reason_rec& reason, int) {
  int mode = record;
  return add_area_of_figure(0, 0, "", mode, reason);
}

}  // namespace rules
