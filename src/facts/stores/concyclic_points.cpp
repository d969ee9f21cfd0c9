#include "facts/stores/concyclic_points.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

constexpr int list_separator = 828;     // "、"
constexpr int concyclic_ending = 1082;  // "四点共圆"

bool uses_older_points(int record, const aid_snapshot_rec& level) {
  const auto& points = concyclic_points_table::live(record).points;
  return std::all_of(points.begin(), points.end(), [&level](int p) { return p <= level.points_count; });
}

constinit store_rec concyclic_store = [] {
  store_rec store;
  store.table = &concyclic_points_table::kind;
  store.consequences = consequence_style::rules_then_combiners_flagged_after;
  store.known.rerun = rerun_after_shorter::rules_again;
  store.text = concyclic_points_text;
  store.uses_older_objects = uses_older_points;
  return store;
}();

// During a trial construction, a new fact on a circle the construction
// brought about, with a point the construction made: the circle is noted
// with the construction's points and lines, so that the search does not
// try to reach that circle again.
void note_circle_of_construction(const concyclic_points_layer_rec& fact) {
  const auto& aid = aid_state;
  if (state.prover_phase != construction_phase || aid.aid_level < 1) return;
  const auto& level = aid.aid_snapshots[aid.aid_level];
  const bool new_point = std::any_of(fact.points.begin(), fact.points.end(),
                                     [&level](int p) { return p > level.points_count; });
  const int elements = figure::table_counts.auxiliary_elements_count;
  if (!new_point || fact.circle <= level.saved_counts.circles_count || elements < 1) return;
  const auto& element = auxiliary_element_data.auxiliary_elements[elements].layers[figure::live_layer];
  int entry = 0;
  for (int p : element.element_points)
    if (p > 0) register_point_pair(fact.circle, p, entry);
  constexpr int reached_by_circle = 1;
  for (int l : element.element_lines)
    if (l > 0) register_point_quadruple(0, l, fact.circle, reached_by_circle, entry);
}

// The circle a new fact names: the given one, or the prover's circle
// through the first three points with the fourth put on it.
int circle_of(const std::array<int, 4>& points, int circle) {
  if (circle != 0) return circle;
  circle = figure::find_or_add_circle_through(points[0], points[1], points[2], 0, figure::circle_condition);
  if (circle != 0) figure::register_point_on_circle(points[3], circle);
  return circle;
}

}  // namespace

store_rec& concyclic_points_store() { return concyclic_store; }

store_result add_concyclic_points(const concyclic_operands& points, const reason_rec& reason, int budget) {
  const int a = points.a, b = points.b, c = points.c, d = points.d, circle = points.circle;
  concyclic_points_layer_rec key;
  store_call call;
  call.refuse = [a, b, c, d]() -> store_result {
    for (int p : {a, b, c, d})
      if (!figure::valid_point(p)) return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec&) {
    judgement_rec judgement;
    int record = 0, position = 0;
    std::array<int, 5> positions{};
    std::array<int, 4> ordered{};
    const auto known = [&] {
      return judge_concyclic_points(a, b, c, d, record, position, positions, ordered, key, -1) != 0;
    };
    if (!known()) {
      // The circle of a new fact is found, or drawn, before the fact takes
      // its place in the orders: drawing it puts points on it, which
      // stores facts of this kind.
      const int through = circle_of(key.points, circle);
      position = 0;
      if (!known()) {
        key.circle = through;
        judgement.after = {position, positions[0], positions[1], positions[2], positions[3], positions[4]};
        return judgement;
      }
    }
    judgement.verdict = judged::known;
    judgement.found_record = record;
    judgement.found_kind = kind_concyclic_points;
    return judgement;
  };
  call.write = [&key](int record) {
    concyclic_points_table::live(record) = key;
    note_circle_of_construction(key);
  };
  return run_store(concyclic_store, call, reason, budget);
}

std::string concyclic_points_text(int record) {
  const auto& points = concyclic_points_table::live(record).points;
  const std::string& separator = resources::string_text(list_separator);
  std::string text;
  for (int i = 0; i < 4; ++i) text += (i == 0 ? "" : separator) + figure::point_name(points[i]);
  return text + resources::string_text(concyclic_ending);
}

}  // namespace facts
