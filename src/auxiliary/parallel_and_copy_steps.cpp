/*
 * Runs the steps of the auxiliary search that take candidates from fact tables, stated
 * conclusions, the figure's points and the rules' triangle-pair lists, and hand them to parallel
 * constructions, segment copies and congruent copies. One `result` is threaded by reference
 * through every trial: a helper writes it only when it tries something, and each walk returns as
 * soon as facts::stops accepts the value. Segments joined end to end on one line lead to parallels
 * through the third point. Equal angles lead to copies of their sides, and side_end picks the
 * point a side runs towards.
 */
#include "auxiliary/parallel_and_copy_steps.h"

#include <algorithm>
#include <array>
#include <vector>

#include "auxiliary/congruent_copy.h"
#include "auxiliary/parallel_constructions.h"
#include "auxiliary/segment_copies.h"
#include "auxiliary/sort_order_walk.h"
#include "auxiliary/triangle_pair_walk.h"
#include "auxiliary/segment_copy_walks.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "rules/triangle_pair_records.h"

namespace auxiliary {

namespace {

using facts::stops;

// AB and CD adjacent on one line (B = C): the parallels through D, the
// line of the three points left out.
int adjacent_segment_parallels(const std::array<int, 4>& p, int& result) {
  // Only the shape AB, BD counts, with the second point equal to the third; anything else leaves
  // `result` as it came.
  if (p[1] != p[2]) return result;
  const int line = figure::line_through(p[0], p[1]);
  // Both segments must lie on one drawn line, and line_through giving 0 for AB ends the trial. For
  // {A,B,B,D} the line of AB must also be the line of BD.
  if (line == 0 || line != figure::line_through(p[2], p[3])) return result;
  // The shared line goes in as d, so the walk skips it as a line through a point.
  return result = aux_parallels_through_third_point(p[0], p[1], p[3], line);
}

// The end of an angle's side that the side runs towards: the line's second
// defining point when the side runs the way of the line's list.
int side_end(int line, bool forward) {
  const auto& l = figure::line_at(line);
  return forward ? l.end2 : l.end1;
}

int copied_sides_of(int relation, int& result) {
  // Reads the live layer of the relation; an angle number of 0 or below means there is nothing to
  // copy.
  const auto r = facts::angle_relation_data.angle_relations[relation].layers[figure::live_layer];
  const int a = r.angle1, b = r.angle2;
  if (a <= 0 || b <= 0) return result;
  result = aux_points_for_equal_angles_sas(a, b);
  // The side copies run only after an SAS trial that did not stop, and only when the relation's
  // first pair_raw_third_angles entry is positive.
  if (stops(result) || r.pair_raw_third_angles[0] <= 0) return result;
  return equal_angle_side_copies(a, b, result);
}

int parallels_through(int point, int lines, int& result) {
  const auto misses = [point](int line) {
    int position = 0;
    return figure::point_position_on_line(point, figure::line_at(line), position) == 0;
  };
  // Ordered pairs of distinct lines that both miss the point are tried, so each pair is tried both
  // ways. Three such lines give six trials.
  for (int h = 1; h <= lines; ++h) {
    if (!misses(h)) continue;
    for (int o = 1; o <= lines; ++o) {
      if (o == h || !misses(o)) continue;
      result = aux_parallel_meet(point, h, o);
      if (stops(result)) return result;
    }
  }
  return result;
}

}  // namespace

int equal_angle_side_copies(int a, int b, int& result) {
  if (a <= 0 || b <= 0) return result;
  const auto first = figure::angle_at(a), second = figure::angle_at(b);
  int l0 = 0, l1 = 0, x = 0, y = 0;
  // The sides lying on one shared line are skipped; l0 and l1 are the other sides, and x and y are
  // the points they run towards.
  if (first.first_line == second.second_line) {
    l0 = first.second_line, l1 = second.first_line;
    x = side_end(l0, first.second_forward), y = side_end(l1, second.first_forward);
  } else if (first.second_line == second.first_line) {
    l0 = first.first_line, l1 = second.second_line;
    x = side_end(l0, first.first_forward), y = side_end(l1, second.second_forward);
  } else {
    return result;
  }
  int q0 = 0, q1 = 0, q2 = 0, q3 = 0;
  // Only the out-parameters are used: q0..q3 are filled for vertex–x and vertex–y, and the
  // returned lines are dropped.
  figure::line_of_two_points(first.vertex, x, q0, q1);
  figure::line_of_two_points(first.vertex, y, q2, q3);
  result = aux_equal_segments_along_lines(q0, q1, l0, q2, q3, l1);
  if (stops(result)) return result;
  // This is the reverse copy, from b's side onto a's. It runs only when the first copy did not
  // stop.
  return result = aux_equal_segments_along_lines(q2, q3, l1, q0, q1, l0);
}

int equal_angles_copied_sides(int& result) {
  const auto& list = facts::angle_relation_data.lists.equal_angle_relations;
  const int count = figure::table_counts.equal_angle_relations_count;
  // The bound is both the table count and the list's size, so a count larger than the list never
  // indexes past it.
  for (int j = 0; j < count && j < int(list.size()); ++j)
    if (stops(copied_sides_of(list[j], result))) return result;
  return result;
}

int midpoint_parallels(int& result) {
  return walk_sort_order(facts::kind_midpoints, result, [](int record) {
    const auto ends = facts::midpoints_table::live(record).ends;
    return aux_parallels_through_third_point(ends[0], ends[1], ends[2], figure::line_through(ends[0], ends[2]));
  });
}

int length_parallels(int r, int s, int& result) {
  const auto later = facts::segment_lengths_table::live(r), earlier = facts::segment_lengths_table::live(s);
  if (later.line == 0 || later.line != earlier.line) return result;
  const auto& [r1, r2] = later.points;
  const auto& [s1, s2] = earlier.points;
  const int line = figure::line_through(r1, r2);
  // With r = AB and s = BC, the chain is A, B, C and the parallels go through the third point. The
  // second test below covers the chain written the other way.
  if (r2 == s1) return result = aux_parallels_through_third_point(r1, r2, s2, line);
  if (s2 == r1) return result = aux_parallels_through_third_point(s1, s2, r2, line);
  return result;
}

int stated_conclusion_trials(int& result) {
  const auto& goals = facts::goal_registry;
  // Capped at goal_capacity so that i stays inside the registry's arrays.
  const int count = std::min(figure::table_counts.conclusions_count, facts::goal_capacity);
  for (int i = 0; i < count; ++i) {
    if (goals.conclusion_kinds[i] == facts::kind_segment_ratios)
      adjacent_segment_parallels(goals.conclusion_segment_ratios[i][facts::goal_stated_layer].points, result);
    else if (goals.conclusion_kinds[i] == facts::kind_equal_segments)
      result = aux_symmetric_points_for_equal_segments(i);
    if (stops(result)) return result;
  }
  return result;
}

int ratio_parallels(int& result) {
  // Captures `result` by reference, because the helper updates it and the lambda must return the
  // new value.
  return walk_sort_order(facts::kind_segment_ratios, result, [&result](int record) {
    adjacent_segment_parallels(facts::segment_ratios_table::live(record).points, result);
    return result;
  });
}

int parallels_through_points(bool known_parallel, int& result) {
  // Both bounds are taken as the walk starts: the lines the trials' guards
  // join are not walked.
  const int points = figure::table_counts.points_count;
  const int lines = figure::table_counts.lines_count;
  for (int i = 1; i <= points; ++i) {
    if (known_parallel) {
      int fact = 0, line = 0;
      // Points with no parallel-lines fact on a line through them are skipped.
      if (figure::find_parallel_line_through_point(i, fact, line) == 0) continue;
    } else if (figure::point_at(i).exclusion != figure::exclusion_ordinary) {
      continue;
    }
    // `lines` is fixed before the loop, so lines added by these trials are not used as h or o.
    if (stops(parallels_through(i, lines, result))) return result;
  }
  return result;
}

int triangle_pair_points(int& result) {
  const auto& lists = rules::triangle_pair_records;
  const auto& counts = figure::table_counts;
  // Each list's bound is read as its walk starts.
  const auto crossed = aid_triangle_pair_point_crossed;
  if (stops(walk_triangle_pairs(lists.candidate_list1, counts.candidate_list1_count, result, crossed))) return result;
  if (stops(walk_triangle_pairs(lists.candidate_list2, counts.candidate_list2_count, result, aid_triangle_pair_point)))
    return result;
  return walk_triangle_pairs(lists.candidate_list3, counts.candidate_list3_count, result, aux_congruent_triangle);
}

}  // namespace auxiliary
