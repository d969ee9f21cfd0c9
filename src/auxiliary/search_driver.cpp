#include "auxiliary/search_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "auxiliary/circle_trials.h"
#include "auxiliary/collinear_conclusion_ratio.h"
#include "auxiliary/conclusion_constructions.h"
#include "auxiliary/intersections.h"
#include "auxiliary/line_circle_constructions.h"
#include "auxiliary/midpoints.h"
#include "auxiliary/parallel_and_copy_steps.h"
#include "auxiliary/perpendiculars.h"
#include "auxiliary/snapshot_stack.h"
#include "auxiliary/sort_order_walk.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/segment_candidates.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/kept_angle_pairs.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "prover/main_loop.h"
#include "statement/value_check.h"

namespace auxiliary {

namespace {

// Phases of the prover while the search runs: the held-back relations are
// stored in the first; the constructions proper run in the second, where
// the stores mark a level useful.
constexpr int candidates_phase = 5;

using facts::stops;

// The prover once more after a held-back fact was stored.
constexpr int rerun_resume = 0;
constexpr int rerun_budget = 1;
constexpr int rerun_prepared = 1;

// Stores each held-back record (1 .. count, in record order) through
// `store`, which gives the store's result, and runs the prover once more
// after each; no level is pushed, so these facts stay.
template <typename Store>
int store_held_back(int count, int& result, Store store) {
  for (int r = 1; r <= count; ++r) {
    result = store(r);
    if (!stops(result)) result = prover::run_prover(rerun_resume, rerun_budget, rerun_prepared);
    if (stops(result)) return result;
  }
  return result;
}

int store_held_back_equal_segments(int& result) {
  return store_held_back(figure::table_counts.equal_segment_candidates_count, result, [](int r) {
    const auto held = facts::segment_candidates.equal_segment_candidates[r].layers[figure::live_layer];
    facts::reason_rec reason;
    reason.head = held.head;
    const auto& p = held.points;
    return facts::add_equal_segments({p[0], p[1], p[2], p[3], held.positions, held.lines}, reason,
                                     facts::budget_store_only)
        .result;
  });
}

int store_held_back_proportions(int& result) {
  return store_held_back(figure::table_counts.proportion_candidates_count, result, [](int r) {
    const auto held = facts::segment_candidates.proportion_candidates[r].layers[figure::live_layer];
    facts::proportion_operands operands;
    for (int i = 0; i < 8; ++i) {
      operands.points[i] = held.ends[i];
      operands.positions[i] = held.positions[i];
    }
    for (int i = 0; i < 4; ++i) operands.lines[i] = held.lines[i];
    facts::reason_rec reason;
    reason.head = held.head;
    return facts::add_proportional_segments(operands, reason, facts::budget_store_only).result;
  });
}

int try_midpoint_candidates(int& result) {
  const int count = figure::table_counts.midpoint_candidates_count;
  for (int r = 1; r <= count; ++r) {
    const auto ends = facts::segment_candidates.midpoint_candidates[r].layers[figure::live_layer].ends;
    result = aux_midpoint_or_extension(ends[0], ends[1], ends[2], pop_failed_trial);
    if (stops(result)) return result;
  }
  return result;
}

int meet_diagonals(const std::array<int, 4>& v, int& result, facts::reason_head_rec& premises) {
  int point = 0;
  result = aux_intersect_two_lines(figure::line_through(v[0], v[2]), figure::line_through(v[1], v[3]), point, false,
                                   premises);
  return result;
}

int diagonals_of_special_quadrilaterals(int& result, facts::reason_head_rec& premises) {
  for (const int kind : {facts::kind_parallelograms, facts::kind_rectangles, facts::kind_rhombi}) {
    const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
    if (table == nullptr) continue;
    const int count = table->index.count();
    for (int r = 1; r <= count; ++r) {
      const int quadrilateral = kind == facts::kind_parallelograms ? facts::parallelograms_table::live(r).quadrilateral
                                : kind == facts::kind_rectangles   ? facts::rectangles_table::live(r).quadrilateral
                                                                   : facts::rhombi_table::live(r).quadrilateral;
      if (quadrilateral <= 0 || quadrilateral > figure::table_counts.quadrilaterals_count) continue;
      if (stops(meet_diagonals(facts::quadrilateral_at(quadrilateral).vertices, result, premises))) return result;
    }
  }
  const int count = figure::table_counts.regular_polygons_count;
  for (int r = 1; r <= count; ++r) {
    const auto polygon = facts::regular_polygons_table::live(r);
    if (polygon.vertex_count != 4) continue;
    if (stops(meet_diagonals({polygon.vertices[0], polygon.vertices[1], polygon.vertices[2], polygon.vertices[3]},
                             result, premises)))
      return result;
  }
  return result;
}

int angle_of(int a, int vertex, int b) {
  std::string text;
  return std::abs(figure::angle_number(a, vertex, b, text, 0));
}

std::string angle_value(int angle) { return angle > 0 ? figure::angle_at(angle).value : std::string(); }

bool length_known(int p, int q) {
  std::string value;
  return facts::known_segment_length(p, q, value) != 0;
}

int meet_unless_common(int p, int q, int r, int s, int& result) {
  const int m = figure::line_through(p, q), n = figure::line_through(r, s);
  if (m == 0 || n == 0 || figure::common_point_of_lines(m, n) != 0) return result;
  result = aux_intersect_two_lines(m, n, false);
  return result;
}

// A cyclic quadrilateral with a right angle at c1 or c2 and the other of
// the two known: two opposite sides are met where a known side says which.
int cyclic_quadrilaterals(int& result) {
  const int count = figure::table_counts.concyclic_points_count;
  for (int r = 1; r <= count; ++r) {
    const auto c = facts::concyclic_points_table::live(r).points;
    const std::string a = angle_value(angle_of(c[0], c[1], c[2]));
    const std::string b = angle_value(angle_of(c[1], c[2], c[3]));
    if (!((a == "90" && !b.empty()) || (b == "90" && !a.empty()))) continue;
    if (length_known(c[0], c[1]) || length_known(c[2], c[3])) {
      if (stops(meet_unless_common(c[1], c[2], c[0], c[3], result))) return result;
    } else if (length_known(c[0], c[3]) || length_known(c[1], c[2])) {
      if (stops(meet_unless_common(c[0], c[1], c[2], c[3], result))) return result;
    }
  }
  return result;
}

// New midpoint facts, the count read again before each: those the kept
// constructions add are visited too.
int new_midpoints(int& result) {
  for (int r = figure::unindexed_counts.midpoints_count + 1; r <= figure::table_counts.midpoints_count; ++r) {
    const auto ends = facts::midpoints_table::live(r).ends;
    result = aux_midpoints_around_triangle(ends[0], ends[1], ends[2]);
    if (stops(result)) return result;
  }
  return result;
}

bool drawn(int line) { return figure::line_at(line).line_kind == figure::line_kind_on; }

int drawn_lines(int& result) {
  const int count = figure::table_counts.lines_count;
  for (int i = 2; i <= count; ++i) {
    if (!drawn(i)) continue;
    for (int k = 1; k < i; ++k) {
      if (!drawn(k)) continue;
      int record = 0, position = facts::position_test_only, position1 = 0, l1 = 0, l2 = 0;
      if (facts::judge_parallel(i, k, record, position, position1, l1, l2) != 0) continue;
      result = aux_intersect_two_lines(i, k, false);
      if (stops(result)) return result;
    }
  }
  return result;
}

// A perpendicular with a named foot and an acute angle with a side on one
// of its lines: the angle's other side meets the perpendicular's other line.
int perpendiculars_and_acute_angles(int& result) {
  const auto& data = facts::angle_relation_data;
  const int perpendiculars = figure::table_counts.perpendicular_lines_count;
  const int known = std::min(figure::table_counts.known_angle_relations_count,
                             int(data.lists.known_angle_relations.size()));
  for (int record = 1; record <= perpendiculars; ++record) {
    const auto perpendicular = facts::perpendicular_lines_table::live(record);
    if (perpendicular.foot <= 0) continue;
    const int m = perpendicular.lines[0], n = perpendicular.lines[1];
    for (int j = 0; j < known; ++j) {
      const auto fact = data.angle_relations[data.lists.known_angle_relations[j]].layers[figure::live_layer];
      const double size = std::atof(fact.value.c_str());
      if (!(size > 0 && size < 90) || fact.angle1 <= 0) continue;
      const auto angle = figure::angle_at(fact.angle1);
      const int s = angle.first_line, t = angle.second_line;
      int side = 0, other = 0;
      if (s == m) side = t, other = n;
      else if (s == n) side = t, other = m;
      else if (t == m) side = s, other = n;
      else if (t == n) side = s, other = m;
      if (other == 0) continue;
      result = aux_intersect_two_lines(side, other, false);
      if (stops(result)) return result;
    }
  }
  return result;
}

int isosceles_apexes(int& result) {
  return walk_sort_order(facts::kind_equal_segments, result, [&](int record) {
    const auto p = facts::equal_segments_table::live(record).points;
    return aid_isosceles_altitude(p[0], p[1], p[2], p[3]);
  });
}

// Two segments of the same known length with a common end: the altitude
// from that end; two lengths end to end on one line: the parallels through
// the far end.
int equal_lengths(int& result) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(facts::kind_segment_lengths);
  if (table == nullptr) return result;
  const int count = table->index.count();
  const int first = table->index.unindexed() + 1;
  for (int p = first + 1; p <= count; ++p) {
    for (int q = first; q < p; ++q) {
      const int r = table->index.sort_slot(p, 0), s = table->index.sort_slot(q, 0);
      if (r <= 0 || s <= 0) continue;
      const auto later = facts::segment_lengths_table::live(r);
      const auto earlier = facts::segment_lengths_table::live(s);
      if (later.value == earlier.value) {
        result = aid_isosceles_altitude(later.points[0], later.points[1], earlier.points[0], earlier.points[1]);
        if (stops(result)) return result;
      }
      if (stops(length_parallels(r, s, result))) return result;
    }
  }
  return result;
}

int perpendiculars_everywhere(int& result) {
  const int points = figure::table_counts.points_count;
  const int lines = figure::table_counts.lines_count;
  for (int i = 1; i <= points; ++i)
    for (int h = 1; h <= lines; ++h)
      for (int o = 1; o <= lines; ++o) {
        result = aux_perpendicular_meet(i, h, o);
        if (stops(result)) return result;
      }
  return result;
}

// Each conclusion still open (of the given kind, or of any kind for 0),
// when its turn comes, with the constructions of its kind; one unknown "x"
// at most for the whole search, and none where a condition holds x
// already: that x stands for what the pupil made it.
int open_conclusions(int& result, int kind) {
  bool unknown_introduced = statement::conditions_hold_unknown();
  for (int i = 0; i < figure::table_counts.conclusions_count && i < facts::goal_capacity; ++i) {
    if (facts::goal_registry.conclusion_status[0][i] != 0) continue;
    if (kind != 0 && facts::goal_registry.conclusion_kinds[i] != kind) continue;
    result = constructions_for_conclusion(i, unknown_introduced);
    if (stops(result)) return result;
  }
  return result;
}

// The candidate sources in their fixed order.
int search(facts::reason_head_rec& premises) {
  auto& phase = facts::state.prover_phase;
  int result = facts::result_nothing;
  phase = candidates_phase;
  if (stops(open_conclusions(result, 0))) return result;
  if (stops(store_held_back_equal_segments(result))) return result;
  if (stops(store_held_back_proportions(result))) return result;
  if (stops(try_midpoint_candidates(result))) return result;

  phase = facts::construction_phase;
  if (stops(diagonals_of_special_quadrilaterals(result, premises))) return result;
  if (stops(result = aux_trapezoid_constructions())) return result;
  if (stops(cyclic_quadrilaterals(result))) return result;
  if (stops(aid_circles_and_centre_lines(result))) return result;
  if (stops(new_midpoints(result))) return result;
  if (stops(drawn_lines(result))) return result;
  if (stops(aid_equal_angles_side_on_side(result))) return result;
  if (stops(equal_angles_copied_sides(result))) return result;
  if (stops(perpendiculars_and_acute_angles(result))) return result;
  if (stops(isosceles_apexes(result))) return result;
  if (stops(midpoint_parallels(result))) return result;
  if (stops(equal_lengths(result))) return result;
  if (stops(stated_conclusion_trials(result))) return result;
  if (stops(ratio_parallels(result))) return result;
  if (stops(result = aux_collinear_conclusion_ratio(premises))) return result;
  if (stops(parallels_through_points(true, result))) return result;
  if (stops(triangle_pair_points(result))) return result;
  if (stops(parallels_through_points(false, result))) return result;
  if (stops(perpendiculars_everywhere(result))) return result;
  return result;
}

}  // namespace

int aid_isosceles_altitude(int a, int b, int c, int d) {
  int apex = 0, e = 0, f = 0;
  if (a == c) apex = a, e = b, f = d;
  else if (a == d) apex = a, e = b, f = c;
  else if (b == c) apex = b, e = a, f = d;
  else if (b == d) apex = b, e = a, f = c;
  if (apex == 0) return log_trial("aid_isosceles_altitude", {a, b, c, d}, facts::result_nothing);
  const int base = figure::line_through(e, f);
  const int result = base == 0 ? facts::result_nothing : aux_drop_perpendicular(apex, base, base);
  return log_trial("aid_isosceles_altitude", {a, b, c, d}, result);
}

int add_auxiliary_construction(int& flag, facts::reason_head_rec& premises) {
  (void)flag;
  trial_log.clear();
  // Kept from one trial to the next: a level takes back what its trial kept.
  const facts::kept_angle_pairs_scope angle_pairs_kept;
  const int level = facts::aid_state.aid_level;
  const int result = search(premises);
  // Stopped by the user: the trial standing then, and every trial kept below
  // it, is taken back, so that the problem is left as the search found it.
  if (result == facts::result_stopped) take_back_levels_above(level);
  return result;
}

}  // namespace auxiliary
