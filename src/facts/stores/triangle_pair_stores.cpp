/*
 * Stores congruent and similar triangle pairs through the shared store skeleton. Each add function
 * first turns away pairs from one regular polygon; the similar one also stops at budget_nothing or
 * when the angle-sum rule is off. It then hands run_store three lambdas: refuse rejects invalid or
 * identical triangles, judge asks the triangle judgements whether the pair is already known and
 * otherwise fills the key and its sort positions, and write copies that key into the new record.
 * Only judge fills the shared key, so write stores a blank key unless judge ran first. The store
 * descriptions supply the fact text and the test for pairs resting on older points.
 */
#include "facts/stores/triangle_pair_stores.h"

#include <algorithm>
#include <array>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/area_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/similarity_ratio.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

// Reads the live layer with no range check, so callers test valid_triangle first.
const triangle_layer_rec& triangle(int t) { return triangles_table::live(t); }

// Triangle records run from 1 to the current count; 0 and anything past the count are not
// triangles.
bool valid_triangle(int t) { return t >= 1 && t <= figure::table_counts.triangles_count; }

// Both triangles among the vertices of one regular polygon: the polygon's
// store derives what follows.
bool of_one_regular_polygon(int t1, int t2) {
  if (!valid_triangle(t1) || !valid_triangle(t2)) return false;
  const int polygon = triangle(t1).regular_polygon;
  // The polygon >= 1 test keeps two triangles of no polygon, both 0, from counting as one
  // polygon's.
  return polygon >= 1 && polygon == triangle(t2).regular_polygon;
}

// Gives, for example, "△ABC≌△DEF": the first triangle's points in stored order, the second's as
// parts_of reorders them, so each letter sits opposite its corresponding one.
std::string pair_text(const triangle_pair_layer_rec& pair, const char* relation) {
  const corresponding_parts parts = parts_of(pair);
  std::string text = "△";
  for (int p : parts.first) text += figure::point_name(p);
  text += relation;
  text += "△";
  for (int p : parts.second) text += figure::point_name(p);
  return text;
}

// The facts that created the two triangles join the pair's reason.
void add_origin_premises(const triangle_pair_layer_rec& key, reason_rec& local) {
  for (int t : key.triangles) {
    const premise_rec origin = triangle(t).origin_premise;
    // Only triangles with a recorded origin (record >= 1) add a premise; the others add nothing.
    if (origin.record >= 1) add_premise(origin.kind, origin.record, 0, 0, local.head);
  }
}

// The level keeps no triangle count: a pair of triangles on points that
// stood before the push is a fact about older objects.
bool uses_older_triangles(const triangle_pair_layer_rec& pair, const aid_snapshot_rec& level) {
  // One vertex newer than the level makes the pair new: with points_count 7, a triangle using
  // point 8 gives false.
  for (int t : pair.triangles)
    for (int p : triangle(t).vertices)
      if (p > level.points_count) return false;
  return true;
}

constinit store_rec congruent_description = [] {
  store_rec s;
  s.table = &congruent_triangles_table::kind;
  s.consequences = consequence_style::single_pass;
  s.known.rerun = rerun_after_shorter::rules_again_store_only;
  s.known.record_at_store_only = true;
  s.text = congruent_text;
  s.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    return uses_older_triangles(congruent_triangles_table::live(record), level);
  };
  return s;
}();

constinit store_rec similar_description = [] {
  store_rec s;
  s.table = &similar_triangles_table::kind;
  s.consequences = consequence_style::single_pass;
  s.known.rerun = rerun_after_shorter::rules_again_store_only;
  s.known.record_at_store_only = true;
  s.text = similar_text;
  s.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    return uses_older_triangles(similar_triangles_table::live(record), level);
  };
  // Similar triangles follow from the angle sum of a triangle: without it
  // nothing runs, on the main loop's pass too, and nothing at budget_nothing.
  s.own_expansion = [](int record, const reason_rec&, int budget) {
    if (budget == budget_nothing || !resources::rule_selected(resources::rule_angle_sum)) return int{result_nothing};
    return run_pending_consequences(similar_description, record, budget);
  };
  return s;
}();

}  // namespace

// The second triangle's vertices and angles come from triangle_parts_by_case under the pair's
// correspondence code; the sides and indices it also fills are dropped.
corresponding_parts parts_of(const triangle_pair_layer_rec& pair) {
  corresponding_parts parts;
  parts.first = triangle(pair.triangles[0]).vertices;
  parts.first_angles = triangle(pair.triangles[0]).vertex_angles;
  std::array<int, 3> sides{}, indices{};
  triangle_parts_by_case(pair.triangles[1], pair.code, parts.second, parts.second_angles, sides, indices);
  return parts;
}

std::string congruent_text(int record) { return pair_text(congruent_triangles_table::live(record), "≌"); }

std::string similar_text(int record) { return pair_text(similar_triangles_table::live(record), "∽"); }

store_rec& congruent_triangles_store() { return congruent_description; }
store_rec& similar_triangles_store() { return similar_description; }

store_result add_congruent_triangles(const triangle_pair_operands& pair, const reason_rec& reason, int budget) {
  const auto& t1 = pair.first;
  const auto& t2 = pair.second;
  const auto& code1 = pair.first_code;
  const auto& code2 = pair.second_code;
  // Returns the empty result before run_store, so no record, reason or report is made for such a
  // pair.
  if (of_one_regular_polygon(t1, t2)) return {};
  triangle_pair_layer_rec key;
  store_call call;
  // An invalid triangle or one triangle given twice ends the store with result_nothing; anything
  // else goes on.
  call.refuse = [t1, t2]() -> store_result {
    return {!valid_triangle(t1) || !valid_triangle(t2) || t1 == t2 ? result_nothing : go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    int record = 0, position = 0, position1 = 0;
    // A return of -1 means the pair is stored already; record names it. Otherwise the call has
    // filled key and the two sort positions used below.
    if (judge_congruent_triangles(t1, t2, code1, code2, record, position, position1, key, local.head, false) == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_congruent_triangles;
      return judgement;
    }
    // The triangles' origins join only a new pair's reason; a known pair returns before this.
    add_origin_premises(key, local);
    judgement.after = {position, position1, 0};
    return judgement;
  };
  // Captures key by reference and copies it whole into the new record.
  call.write = [&key](int record) { congruent_triangles_table::live(record) = key; };
  return run_store(congruent_description, call, reason, budget);
}

namespace {

// The two triangles of the six points, found or added, as a pair.
triangle_pair_operands triangles_of(const triangle_points_operands& points) {
  triangle_pair_operands pair;
  // find_or_add_triangle also gives each triangle's naming code, which keeps the a↔d, b↔e, c↔f
  // correspondence.
  pair.first = find_or_add_triangle(points.a, points.b, points.c, pair.first_code);
  pair.second = find_or_add_triangle(points.d, points.e, points.f, pair.second_code);
  return pair;
}

}  // namespace

store_result add_congruent_triangles_by_points(const triangle_points_operands& points, const reason_rec& reason,
                                               int budget) {
  // Checked before triangles_of, so at budget_nothing no triangle is found or added for nothing.
  if (budget == budget_nothing) return {};
  return add_congruent_triangles(triangles_of(points), reason, budget);
}

store_result add_similar_triangles(const triangle_pair_operands& pair, const reason_rec& reason, int budget) {
  const auto& t1 = pair.first;
  const auto& t2 = pair.second;
  const auto& code1 = pair.first_code;
  const auto& code2 = pair.second_code;
  if (budget == budget_nothing) return {};
  // Either case returns the empty result before any triangle check or judgement.
  if (of_one_regular_polygon(t1, t2) || !resources::rule_selected(resources::rule_angle_sum)) return {};
  triangle_pair_layer_rec key;
  store_call call;
  call.refuse = [t1, t2]() -> store_result {
    return {!valid_triangle(t1) || !valid_triangle(t2) || t1 == t2 ? result_nothing : go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    int record = 0, position = 0, position1 = 0, kind = 0;
    // A pair found stored joins the premises the judgement hands on to the
    // triangles' symmetries; the fresh reason itself must not cite it, or a
    // shorter reason would make the pair rest on itself.
    reason_head_rec handed_on = local.head;
    if (judge_similar_triangles(t1, t2, code1, code2, record, position, position1, key, handed_on, kind, false) ==
        -1) {
      judgement.verdict = judged::known;
      // A pair the judgement knows under another kind, such as a stored congruent pair, is still
      // known, but found_record is 0, so that record is not handed back as a similar one.
      judgement.found_record = kind == kind_similar_triangles ? record : 0;
      judgement.found_kind = kind_similar_triangles;
      return judgement;
    }
    add_origin_premises(key, local);
    judgement.after = {position, position1};
    return judgement;
  };
  call.write = [&key](int record) { similar_triangles_table::live(record) = key; };
  return run_store(similar_description, call, reason, budget);
}

store_result add_similar_triangles_by_points(const triangle_points_operands& points, const reason_rec& reason,
                                             int budget) {
  if (budget == budget_nothing) return {};
  return add_similar_triangles(triangles_of(points), reason, budget);
}

}  // namespace facts
