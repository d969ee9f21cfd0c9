/*
 * Stores four-points-on-a-circle facts through the general fact store. A store record built once
 * names the table, its rerun and chaining choices, the report text and the test for older points.
 * add_concyclic_points gives run_store three callbacks: one that refuses invalid points, one that
 * judges whether the fact is known, and one that writes the key and its circle into the record.
 */
#include "figure/concyclic_points.h"

#include <algorithm>
#include <array>

#include "facts/index/line_judgements.h"
#include "facts/index/regular_polygons.h"
#include "facts/tables1/polygon_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/circles.h"
#include "figure/points.h"
#include "figure/tables.h"
#include "prover/circle_through_points.h"
#include "prover/fact_kinds.h"
#include "resources/string_table.h"

namespace figure {

namespace {

using facts::concyclic_points_table;

constexpr int list_separator = 828;     // "、"
constexpr int concyclic_ending = 1082;  // "四点共圆"

// True only when each of the four point numbers is at or below the point count saved in the level
// snapshot.
bool uses_older_points(int record, const auxiliary::aid_snapshot_rec& level) {
  const auto& points = concyclic_points_table::live(record).points;
  return std::all_of(points.begin(), points.end(), [&level](int p) { return p <= level.points_count; });
}

const facts::store_rec concyclic_store = [] {
  facts::store_rec store;
  store.table = &concyclic_points_table::kind;
  store.rerun = facts::rerun_after_shorter::rules_again;
  store.combined_after_chain = true;
  store.text = concyclic_points_text;
  store.uses_older_objects = uses_older_points;
  return store;
}();

// The circle a new fact names: the given one, or the prover's circle
// through the first three points with the fourth put on it.
int circle_of(const std::array<int, 4>& points, int circle) {
  if (circle != 0) return circle;
  circle = prover::find_or_add_circle_through(points[0], points[1], points[2], 0, circle_condition);
  // The fourth point is put on the circle only when a circle was found or added for the first
  // three.
  if (circle != 0) register_point_on_circle(points[3], circle);
  return circle;
}

}  // namespace

int add_concyclic_points(int a, int b, int c, int d, int circle, prover::reason_rec& reason, int& q, int budget) {
  facts::concyclic_points_layer_rec key;
  facts::store_call call;
  call.refuse = [a, b, c, d] {
    for (int p : {a, b, c, d})
      if (!valid_point(p)) return facts::result_nothing;
    return facts::go_on;
  };
  call.judge = [&](prover::reason_rec&) {
    facts::judgement_rec judgement;
    int record = 0, position = 0;
    std::array<int, 5> positions{};
    std::array<int, 4> ordered{};
    if (facts::judge_concyclic_points(a, b, c, d, record, position, positions, ordered, key, -1)) {
      judgement.verdict = facts::judged::known;
      judgement.found_record = record;
      judgement.found_kind = prover::kind_concyclic_points;
      return judgement;
    }
    // For a fact not yet known, the judgement carries the position and the five positions that the
    // judge step found.
    judgement.after = {position, positions[0], positions[1], positions[2], positions[3], positions[4]};
    return judgement;
  };
  // key is captured by reference, so the write stores the points that the judge step put into it;
  // the judge step must therefore run before the write.
  call.write = [&key, circle](int record) {
    key.circle = circle_of(key.points, circle);
    concyclic_points_table::live(record) = key;
  };
  int kind = 0;
  // kind receives a value from run_store that this function does not use.
  return facts::run_store(concyclic_store, call, reason, q, kind, budget);
}

std::string concyclic_points_text(int record) {
  const auto& points = concyclic_points_table::live(record).points;
  const std::string& separator = resources::string_text(list_separator);
  std::string text;
  for (int i = 0; i < 4; ++i) text += (i == 0 ? "" : separator) + point_name(points[i]);
  return text + resources::string_text(concyclic_ending);
}

}  // namespace figure
