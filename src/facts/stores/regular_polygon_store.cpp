/*
 * Files regular polygons through the shared store skeleton. add_regular_polygon checks the vertex
 * list and asks the judgement whether the polygon is already stored. If it is not, the judged key
 * goes into a new record of the regular polygons table, whose consequences run only its rules. The
 * caller's merge budget is held in file-level state for the call, so that consequences run inside
 * run_store can read it through regular_polygon_merge_budget. The store description also supplies
 * the report text and the test of whether a record's vertices all predate an aid level.
 */
#include "arith/flags.h"
#include "facts/data/line_merging.h"
#include "facts/stores/regular_polygon_store.h"

#include <algorithm>
#include <string>

#include "arith/plain_operations.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/isosceles_axis.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


constexpr int equilateral_triangle_text = 1168;  // "是正三角形."
constexpr int square_text = 1169;                // "是正方形."
constexpr int regular_hexagon_text = 1171;       // "是正六边形."
constexpr const char* regular_pentagon_text = "是正五边角形.";


// Builds the report by joining the vertex names in stored order and then adding the phrase for the
// vertex count. A count outside 3 to 6 gives the names alone.
std::string regular_polygon_report_text(int record) {
  const auto& r = regular_polygons_table::live(record);
  std::string text;
  for (int i = 0; i < r.vertex_count; ++i) text += figure::point_at(r.vertices[i]).name;
  switch (r.vertex_count) {
    case 3: return text + resources::string_text(equilateral_triangle_text);
    case 4: return text + resources::string_text(square_text);
    // The pentagon phrase is a literal here, not a string-table entry.
    case 5: return text + regular_pentagon_text;
    case 6: return text + resources::string_text(regular_hexagon_text);
    default: return text;
  }
}

// What the caller allows a merge of two lines to do with the collinear facts
// it makes; the consequences run inside the store's call, so it stays set
// for them.
int merge_budget_of_call = 0;

// A depth_limit of 0 means within_depth_limit accepts any depth. rules_only makes run_consequences
// stop after the rules, so no combiners run. rules_again makes a shorter reason rerun the rules at
// budget_rerun, whatever the record's status.
constinit store_rec regular_polygon_store_description = [] {
  store_rec store;
  store.table = &regular_polygons_table::kind;
  store.depth_limit = 0;
  store.consequences = consequence_style::rules_only;
  store.known.rerun = rerun_after_shorter::rules_again;
  store.text = regular_polygon_report_text;
  // During construction at an aid level above 0, run_store marks the level useful (-1) when this
  // is true, that is, when every vertex index is at most the snapshot's point count.
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& r = regular_polygons_table::live(record);
    return std::all_of(r.vertices.begin(), r.vertices.begin() + r.vertex_count,
                       [&level](int p) { return p <= level.points_count; });
  };
  return store;
}();

}  // namespace

// Gives the value the latest add_regular_polygon set. It is not reset when the call ends.
int regular_polygon_merge_budget() { return merge_budget_of_call; }

store_rec& regular_polygon_store() { return regular_polygon_store_description; }

store_result add_regular_polygon(const regular_polygon_operands& polygon_vertices, const reason_rec& reason,
                                 int budget, int merge_budget) {
  const auto& vertex_count = polygon_vertices.vertex_count;
  const auto& vertices = polygon_vertices.vertices;
  // Set before run_store so the rules it runs read this call's budget.
  merge_budget_of_call = merge_budget;
  regular_polygon_layer_rec polygon;
  polygon.vertex_count = vertex_count;
  polygon.vertices = vertices;
  // judge_regular_polygon fills key, and write copies key into the new record, so the stored form
  // is the judged one rather than polygon as given.
  regular_polygon_layer_rec key;
  store_call call;
  call.refuse = [&]() -> store_result {
    // Refuses a count below 3 or above max_regular_polygon_vertices, then any refused vertex or
    // any vertex repeating an earlier one. std::find over [first, v) catches a repeat at its
    // second occurrence: vertices 4, 7, 4 are refused at the third.
    if (vertex_count < 3 || vertex_count > max_regular_polygon_vertices) return {result_nothing};
    const auto first = vertices.begin();
    const auto last = first + vertex_count;
    for (auto v = first; v != last; ++v) {
      if (refused_point(*v) || std::find(first, v, *v) != v) return {result_nothing};
    }
    return {go_on};
  };
  call.judge = [&](reason_rec&) {
    judgement_rec judgement;
    int record = 0;
    // A nonzero judgement means the polygon is already stored at record. The skeleton then takes
    // the known path.
    if (judge_regular_polygon(polygon, record, key) != 0) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_regular_polygons;
      return judgement;
    }
    // For a new polygon, puts key's position in sort order 0 into after[0]. append_fact inserts
    // the record just after that position.
    regular_polygons_table::find(key, 0, judgement.after[0], give_position);
    return judgement;
  };
  call.write = [&](int record) { regular_polygons_table::live(record) = key; };
  return run_store(regular_polygon_store_description, call, reason, budget);
}

}  // namespace facts
