#include "rules/parallel_consequences.h"

#include <array>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/line_merges.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/arc_stores.h"
#include "facts/follow_ups/parallel_line_angles.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/angle_relation_consequences.h"
#include "facts/follow_ups/angles_of_parallel_sides.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/parallel_intercepts.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_congruent_triangles_by_points;
using facts::add_equal_arcs;
using facts::add_equal_segments;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::add_proportional_segments;
using facts::add_similar_triangles_by_points;
using facts::add_trapezoid;
using facts::angle_relation_data;
using facts::angle_relations_table;
using facts::apply_parallel_intercept_rules;
using facts::apply_trapezoid_parallel_legs_rule;
using facts::budget_store_only;
using facts::concyclic_points_layer_rec;
using facts::concyclic_points_table;
using facts::equal_segments_known;
using facts::judge_concyclic_points;
using facts::line_after_merges;
using facts::parallel_line_angles;
using facts::parallel_lines_layer_rec;
using facts::parallel_lines_table;
using facts::perpendicular_lines_table;
using facts::position_test_only;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;

constexpr int trapezoid_class = 20;

parallel_lines_layer_rec& pair(int record) { return parallel_lines_table::live(record); }

bool merged_away(int line) { return figure::line_at(line).merged == figure::merged_line_mark; }

// Whether the pair still stands on `lines`: a store run by a consequence
// may merge lines, which rewrites the pair onto the merged line or drops
// it. The consequences of the lines it had then end; those of the pair
// that replaced it run on its own lines.
bool still_on(int record, const std::array<int, 2>& lines) {
  return pair(record).lines == lines && !merged_away(lines[0]) && !merged_away(lines[1]);
}

reason_rec with_premise(const reason_rec& reason, int kind, int record, int rule) {
  reason_rec r = reason;
  facts::add_premise(kind, record, 0, 0, r.head);
  r.head.rule = rule;
  return r;
}

int store_equal_segments(int a, int b, int c, int d, const reason_rec& reason, int budget) {
  return add_equal_segments({a, b, c, d}, reason, budget).result;
}

// Whether the two lines' ends run the same way, told by more than 10 pixels
// across or down on both.
bool run_same_way(const figure::line_layer_rec& l1, const figure::line_layer_rec& l2) {
  const auto& a1 = figure::point_at(l1.end1);
  const auto& a2 = figure::point_at(l1.end2);
  const auto& b1 = figure::point_at(l2.end1);
  const auto& b2 = figure::point_at(l2.end2);
  return (a2.x - a1.x > 10 && b2.x - b1.x > 10) || (a1.x - a2.x > 10 && b1.x - b2.x > 10) ||
         (a2.y - a1.y > 10 && b2.y - b1.y > 10) || (a1.y - a2.y > 10 && b1.y - b2.y > 10);
}

// Two points on each of the parallels make a trapezoid, its corners taken
// round the figure.
int trapezoids_between(int record, const reason_rec& reason, int budget, int result) {
  const auto lines = pair(record).lines;
  const auto first = figure::line_at(lines[0]);
  const auto second = figure::line_at(lines[1]);
  const bool same_way = run_same_way(first, second);
  const auto lo = first.points_on;
  const auto hi = second.points_on;
  reason_rec r = reason;
  r.head.rule = resources::rule_trapezoid_definition;
  for (int v = 2; v <= lo.count; ++v)
    for (int i = 1; i < v; ++i)
      for (int k = 2; k <= hi.count; ++k)
        for (int l = 1; l < k; ++l) {
          const int c = same_way ? hi.at(l) : hi.at(k), d = same_way ? hi.at(k) : hi.at(l);
          result = add_trapezoid({lo.at(v), lo.at(i), c, d, trapezoid_class}, r, budget).result;
          if (result > result_stored || !still_on(record, lines)) return result;
        }
  return result;
}

// Parallel chords of a known circle cut off equal chords and equal arcs
// between them.
int parallel_chords(int record, const reason_rec& reason, int budget, int result) {
  if (!resources::rule_selected(resources::rule_parallel_chords)) return result;
  const auto lines = pair(record).lines;
  const auto lo = figure::line_at(lines[0]).points_on;
  const auto hi = figure::line_at(lines[1]).points_on;
  for (int v = 2; v <= lo.count; ++v)
    for (int i = 1; i < v; ++i)
      for (int k = 2; k <= hi.count; ++k)
        for (int l = 1; l < k; ++l) {
          int concyclic = 0, position = position_test_only;
          std::array<int, 5> positions{};
          std::array<int, 4> ordered{};
          concyclic_points_layer_rec key;
          if (judge_concyclic_points(lo.at(v), lo.at(i), hi.at(k), hi.at(l), concyclic, position, positions, ordered, key,
                                     0) == 0 ||
              concyclic == 0)
            continue;
          reason_rec r = with_premise(reason, facts::kind_concyclic_points, concyclic, resources::rule_parallel_chords);
          result = store_equal_segments(lo.at(v), hi.at(k), lo.at(i), hi.at(l), r, budget);
          if (result > result_stored || !still_on(record, lines)) return result;
          result = store_equal_segments(lo.at(v), hi.at(l), lo.at(i), hi.at(k), r, budget);
          if (result > result_stored || !still_on(record, lines)) return result;
          const int drawn = concyclic_points_table::live(concyclic).circle;
          if (drawn == 0) continue;
          for (const auto& [p, q, s, t] : {std::array{lo.at(v), hi.at(k), lo.at(i), hi.at(l)},
                                           std::array{lo.at(v), hi.at(l), lo.at(i), hi.at(k)}}) {
            const int first = figure::arc_number(p, drawn, q), second = figure::arc_number(s, drawn, t);
            if (first == 0 || second == 0) continue;
            result = add_equal_arcs({first, second}, r, budget).result;
            if (result > result_stored || !still_on(record, lines)) return result;
          }
        }
  return result;
}

// A diameter perpendicular to one of two parallels meets the other, a
// chord of the circle, at its midpoint.
int chords_bisected(int record, const reason_rec& reason, int budget, int result) {
  const auto lines = pair(record).lines;
  const auto& perpendiculars = perpendicular_lines_table::kind.index;
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    const auto circle = figure::circle_at(c);
    if (circle.centre == 0) continue;
    for (int side = 0; side < 2; ++side) {
      const int chord_line = lines[side], other = lines[1 - side];
      int p = 0, q = 0;
      if (figure::two_common_points_of_line_and_circle(figure::line_at(chord_line), circle, p, q) < 2) continue;
      bool stored = false;
      for (int position = perpendiculars.unindexed() + 1; position <= perpendiculars.count() && !stored; ++position) {
        const int f = perpendiculars.sort_slot(position, 0);
        const auto fact = perpendicular_lines_table::live(f);
        if (fact.foot == 0) continue;
        for (int end = 0; end < 2; ++end) {
          int at = 0;
          if (fact.lines[1 - end] != other) continue;
          if (figure::point_position_on_line(circle.centre, figure::line_at(fact.lines[end]), at) == 0) continue;
          const reason_rec r =
              with_premise(reason, facts::kind_perpendicular_lines, f, resources::rule_perpendicular_bisector_points);
          result = store_equal_segments(fact.foot, p, fact.foot, q, r, budget);
          if (result > result_stored || !still_on(record, lines)) return result;
          stored = true;
          break;
        }
      }
      if (stored) break;
    }
  }
  return result;
}

// A line perpendicular to one parallel is perpendicular to the other.
int perpendiculars_carried_over(int record, const reason_rec& reason, int budget, int result) {
  if (!resources::rule_selected(resources::rule_perpendicular_to_parallels)) return result;
  const auto lines = pair(record).lines;
  const auto& index = perpendicular_lines_table::kind.index;
  const int count = index.count();
  for (int position = index.unindexed() + 1; position <= count; ++position) {
    const int e = index.sort_slot(position, 0);
    const auto fact = perpendicular_lines_table::live(e);
    const reason_rec r =
        with_premise(reason, facts::kind_perpendicular_lines, e, resources::rule_perpendicular_to_parallels);
    for (int side = 0; side < 2; ++side)
      for (int end = 0; end < 2; ++end) {
        if (fact.lines[end] != lines[side]) continue;
        result = add_perpendicular_lines({lines[1 - side], fact.lines[1 - end]}, r, budget).result;
        if (result > result_stored || !still_on(record, lines)) return result;
      }
  }
  return result;
}

// On three parallels lo, hi and g, two transversals through a point of
// each cut proportional segments: x0y0 : y0z0 = x1y1 : y1z1. The three
// must be three lines and each transversal must meet them in three
// points; a line taken twice, or a point that lies on two of them, makes
// no proportion.
int proportional_intercepts(int lo, int hi, int g, const reason_rec& reason) {
  lo = line_after_merges(lo);
  hi = line_after_merges(hi);
  g = line_after_merges(g);
  if (lo == hi || hi == g || lo == g) return result_nothing;
  const auto a = figure::line_at(lo).points_on, b = figure::line_at(hi).points_on, c = figure::line_at(g).points_on;
  std::array<int, 3> first{};
  for (int i = 1; i <= a.count; ++i)
    for (int k = 1; k <= b.count; ++k)
      for (int l = 1; l <= c.count; ++l) {
        const int x = a.at(i), y = b.at(k), z = c.at(l);
        if (x == y || y == z || x == z) continue;
        int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
        std::array<int, 2> positions{};
        facts::reason_head_rec used;
        if (judge_collinear_points(x, y, z, record, position, positions, line, used, p1, p2, p3) == 0) continue;
        if (first[0] == 0) {
          first = {x, y, z};
          continue;
        }
        return add_proportional_segments({{first[0], first[1], first[1], first[2], x, y, y, z}}, reason,
                                         budget_store_only)
            .result;
      }
  return result_nothing;
}

// Against every other parallel pair: the angles whose sides lie on the two
// pairs; two lines parallel to a third are parallel, and three parallels
// cut proportional segments on two transversals.
int other_parallel_pairs(int record, const reason_rec& reason, int budget, int result) {
  const bool transitive = resources::rule_selected(resources::rule_transitive_parallels);
  const bool intercepts = resources::rule_selected(resources::rule_intercepts_proportional);
  const auto lines = pair(record).lines;
  const auto& index = parallel_lines_table::kind.index;
  const int count = index.count();
  for (int position = index.unindexed() + 1; position <= count; ++position) {
    const int m = index.sort_slot(position, 0);
    if (m == record) continue;
    const auto other = pair(m).lines;
    // The angles whose sides lie on this pair and on the other.
    const reason_rec both = with_premise(reason, facts::kind_parallel_lines, m, reason.head.rule);
    const int sides = apply_parallel_perpendicular_sides_rules(lines[0], lines[1], other[0], other[1], both,
                                                               facts::kind_parallel_lines, budget);
    if (sides > result_stored) return sides;
    if (sides != result_nothing) result = sides;
    if (!still_on(record, lines)) return result;
    int shared_side = -1, shared_end = -1;
    for (int i = 0; i < 2 && shared_side < 0; ++i)
      for (int k = 0; k < 2; ++k)
        if (lines[i] == other[k]) {
          shared_side = i;
          shared_end = k;
          break;
        }
    if (shared_side < 0) continue;
    const int g = other[1 - shared_end];
    if (transitive) {
      reason_rec r = with_premise(reason, facts::kind_parallel_lines, m, resources::rule_transitive_parallels);
      result = add_parallel_lines({lines[1 - shared_side], g}, r, budget).result;
      // Two lines through one point parallel to a third are one line: the
      // store has merged them, and this pair is no longer what it was.
      if (result > result_stored || !still_on(record, lines)) return result;
    }
    if (intercepts) {
      result = proportional_intercepts(
          lines[0], lines[1], g,
          with_premise(reason, facts::kind_parallel_lines, m, resources::rule_intercepts_proportional));
      if (result > result_stored || !still_on(record, lines)) return result;
    }
  }
  return result;
}

// A line through a point of each parallel and another such line meeting at
// X cut off two triangles at X: congruent when a pair of their sides is
// known equal, similar otherwise.
int triangles_at_crossings(int record, const reason_rec& reason, int budget, int result) {
  if (!resources::rule_selected(resources::rule_similar_by_parallel)) return result;
  const auto lines = pair(record).lines;
  const auto lo = figure::line_at(lines[0]).points_on;
  const auto hi = figure::line_at(lines[1]).points_on;
  const auto line_through = [](int p, int q) {
    int pp = 0, pq = 0;
    return figure::line_of_two_points(p, q, pp, pq);
  };
  const auto crossing = [](int l1, int l2) {
    int p1 = 0, p2 = 0;
    return l1 == 0 || l2 == 0 ? 0 : figure::common_point_of_lines(l1, l2, p1, p2);
  };
  for (int v = 2; v <= lo.count; ++v)
    for (int i = 2; i <= hi.count; ++i)
      for (int k = 1; k < v; ++k)
        for (int l = 1; l < i; ++l) {
          const int a = lo.at(v), a2 = lo.at(k);
          int b = hi.at(i), b2 = hi.at(l);
          int x = crossing(line_through(a, b), line_through(a2, b2));
          if (x == 0) {
            std::swap(b, b2);
            x = crossing(line_through(a, b), line_through(a2, b2));
          }
          if (x == 0) continue;
          reason_rec r = reason;
          const std::array<std::array<int, 4>, 3> sides{{{x, a, x, b}, {x, a2, x, b2}, {a2, a, b2, b}}};
          bool congruent = false;
          for (const auto& s : sides)
            if (equal_segments_known(s[0], s[1], s[2], s[3], r)) {
              congruent = true;
              break;
            }
          if (congruent) {
            r.head.rule = resources::rule_aas;
            result = add_congruent_triangles_by_points({x, a, a2, x, b, b2}, r, budget).result;
          } else {
            r.head.rule = resources::rule_similar_by_parallel;
            result = add_similar_triangles_by_points({x, a, a2, x, b, b2}, r, budget).result;
          }
          if (result > result_stored || !still_on(record, lines)) return result;
        }
  return result;
}

// The angles at each transversal through a point of each line.
int transversal_angles(int record, const reason_rec& reason, int budget, int result) {
  if (!resources::rule_selected(resources::rule_corresponding_angles) &&
      !resources::rule_selected(resources::rule_alternate_angles) &&
      !resources::rule_selected(resources::rule_interior_angles))
    return result;
  const auto lines = pair(record).lines;
  const auto lo = figure::line_at(lines[0]).points_on;
  const auto hi = figure::line_at(lines[1]).points_on;
  for (int i = 1; i <= lo.count; ++i)
    for (int k = 1; k <= hi.count; ++k) {
      result = parallel_line_angles(lines[0], lines[1], lo.at(i), hi.at(k), reason, budget_store_only);
      if (result > result_stored || !still_on(record, lines)) return result;
    }
  return result;
}

// A parallel through the midpoint of a leg or side halves the other.
int intercepts_of_parallels(int record, const reason_rec&, int budget, int result) {
  const int intercepts = apply_parallel_intercept_rules(record, budget);
  return intercepts == result_nothing ? result : intercepts;
}

// Two equal angles whose one pair of sides is this pair of parallels have
// their other sides parallel.
int parallels_from_equal_angles(int record, const reason_rec& reason, int budget, int result) {
  if (!resources::rule_selected(resources::rule_equal_directed_angles)) return result;
  const auto lines = pair(record).lines;
  const auto& relations = angle_relation_data.lists.equal_angle_relations;
  const int count = figure::table_counts.equal_angle_relations_count;
  for (int n = 0; n < count && n < static_cast<int>(relations.size()); ++n) {
    const int r = relations[n];
    const auto& relation = angle_relations_table::live(r);
    const auto u = figure::angle_at(relation.angle1);
    const auto v = figure::angle_at(relation.angle2);
    const std::array<int, 2> u_lines{u.first_line, u.second_line}, v_lines{v.first_line, v.second_line};
    for (int side = 0; side < 2; ++side) {
      if (!figure::same_pair(lines[0], lines[1], u_lines[side], v_lines[side])) continue;
      reason_rec local = with_premise(reason, facts::kind_angle_relations, r, resources::rule_equal_directed_angles);
      result = add_parallel_lines({u_lines[1 - side], v_lines[1 - side]}, local, budget).result;
      if (result > result_stored || !still_on(record, lines)) return result;
    }
  }
  return result;
}


}  // namespace

// The steps in their order; the result is that of the last store called.
int parallel_consequences(int record, const reason_rec& reason, int& budget) {
  // A trapezoid whose legs are now known parallel is a parallelogram.
  int result = apply_trapezoid_parallel_legs_rule(budget);
  if (result > result_stored) return result;
  const std::array<int, 2> lines = pair(record).lines;
  for (auto step : {trapezoids_between, parallel_chords, chords_bisected, perpendiculars_carried_over,
                    other_parallel_pairs, triangles_at_crossings, transversal_angles, intercepts_of_parallels,
                    parallels_from_equal_angles}) {
    if (!still_on(record, lines)) return result;
    result = step(record, reason, budget, result);
    if (result > result_stored) return result;
  }
  return result;
}


}  // namespace rules
