/*
 * Makes feet of perpendiculars as auxiliary points and searches for them around equal-segment
 * conclusions. perpendicular_meet turns down repeats and known cases, registers the trial,
 * computes where the perpendicular meets c, and passes build_construction a record with its text
 * and its defining fact, b perpendicular to the line through X and a. drop_perpendicular first
 * looks for a stored perpendicular to b through a and goes on only when that leaves something new.
 * perpendiculars_for_equal_segments reads conclusion g and feeds aux_drop_perpendicular from
 * triangle pairs and from known perpendiculars. Each public entry point wraps its trial in
 * log_trial.
 */
#include "auxiliary/perpendiculars.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/related_line_meeting.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

bool on_line(int point, int line) {
  int position = 0;
  return figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

int perpendicular_meet(int a, int b, int c) {
  // Invalid indices end the trial before any table is read.
  if (!figure::valid_point(a) || !figure::valid_line(b) || !figure::valid_line(c)) return facts::result_nothing;
  // The points of c, copied: the lines found or added below may move the
  // line table.
  const auto on_c = figure::line_at(c).points_on;
  for (int i = 1; i <= on_c.count; ++i) {
    const int p = std::abs(on_c.at(i));
    int pos_a = 0, pos_p = 0, record = 0;
    const int through = figure::line_of_two_points(a, p, pos_a, pos_p);
    // Some line through a and a point of c is already perpendicular to b, so the foot is a named
    // point and nothing new would come of it.
    if (through > 0 && facts::lines_known_perpendicular(through, b, record) != 0) return facts::result_nothing;
  }
  int entry = 0;
  // The candidate is registered before the place is computed; when registration fails the trial
  // ends.
  if (!facts::register_line_relation_candidate(a, b, facts::tried_perpendicular, c, entry))
    return facts::result_nothing;
  figure::exact_place at;
  // A return of 0 means no meeting place was found.
  if (facts::meet_parallel_or_perpendicular_with_line(a, false, b, c, at) == 0) return facts::result_nothing;

  construction_rec k;
  k.x = at.x;
  k.y = at.y;
  // `placed` only records whether the point is within reach of the board; build_construction
  // receives the record either way.
  k.placed = within_reach_of_board(at.x, at.y);
  k.joined_point = a;
  k.on_lines = {c, 0};
  k.text = [a, b, c](int x) {
    return "过" + figure::point_name(a) + "垂直" + line_name(b) + "的直线交" + line_name(c) + "于" + figure::point_name(x);
  };
  k.defining_fact = [a, b](int x, const facts::reason_rec& element) {
    return facts::add_perpendicular_lines({b, figure::line_through(x, a)}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(k, made);
}

// The first stored perpendicular of b, in sort order, whose other line
// holds a; 0 when none.
int known_perpendicular_through(int a, int b) {
  using table = facts::perpendicular_lines_table;
  const int count = figure::table_counts.perpendicular_lines_count;
  // Starts after the unindexed entries and follows sort_slots[0] to the record; slots of 0 or
  // below are skipped.
  for (int p = figure::unindexed_counts.perpendicular_lines_count + 1; p <= count; ++p) {
    const int r = table::live(p).head.sort_slots[0];
    if (r <= 0) continue;
    const auto lines = table::live(r).lines;
    if (lines[0] != b && lines[1] != b) continue;
    const int other = lines[0] == b ? lines[1] : lines[0];
    // The first record in sort order whose other line holds a is the one returned.
    if (on_line(a, other)) return other;
  }
  return 0;
}

int drop_perpendicular(int a, int b, int c) {
  if (!figure::valid_point(a) || !figure::valid_line(b) || !figure::valid_line(c)) return facts::result_nothing;
  const int known = known_perpendicular_through(a, b);
  if (known == 0) {
    figure::exact_place at;
    // With no stored perpendicular, the meeting is checked here before the logged trial runs it
    // again.
    return facts::meet_parallel_or_perpendicular_with_line(a, false, b, c, at) != 0 ? aux_perpendicular_meet(a, b, c)
                                                                                     : facts::result_nothing;
  }
  // The known perpendicular already meets c in a common point, which would be the foot.
  if (figure::common_point_of_lines(known, c) != 0) return facts::result_nothing;
  const auto& l = figure::line_at(known);
  const auto& m = figure::line_at(c);
  int x = 0, y = 0;
  // Intersects the two lines from their end points' places; a failure gives nothing.
  if (!figure::intersect_two_lines(figure::place_of(l.end1), figure::place_of(l.end2), figure::place_of(m.end1),
                                   figure::place_of(m.end2), x, y))
    return facts::result_nothing;
  return aux_perpendicular_meet(a, b, c);
}

using facts::stops;

// The angle's value is compared as the text "90".
bool right_angle(int angle) { return angle > 0 && figure::angle_at(angle).value == "90"; }

// Triangles on AB and on CD with equal angles at one pair of base points
// and a right angle at the other base point of one of them: in the other
// triangle, the perpendicular from the base point of the equal angle to
// the line through its apex and its other base point.
int perpendiculars_in_triangle_pairs(int a, int b, int c, int d) {
  std::vector<facts::triangle_view_rec> on_ab, on_cd;
  facts::triangles_on_segment(a, b, 0, on_ab, true);
  facts::triangles_on_segment(c, d, 0, on_cd, false);
  int result = facts::result_nothing;
  for (const auto& e1 : on_ab)
    for (const auto& e2 : on_cd) {
      int r1 = 0, r2 = 0, equal = 0;
      // The base angles at index 1 are tried first, then those at index 2. `equal` records which
      // pair matched.
      if (facts::judge_equal_angles(e1.vertex_angles[1], e2.vertex_angles[1], r1, r2) != 0)
        equal = 1;
      else if (facts::judge_equal_angles(e1.vertex_angles[2], e2.vertex_angles[2], r1, r2) != 0)
        equal = 2;
      else
        continue;
      // This is the other base angle: equal 1 gives right 2, and equal 2 gives right 1.
      const int right = 3 - equal;
      // A right angle in e1 picks e2, and one in e2 picks e1. When both hold, e1's test wins.
      const facts::triangle_view_rec* chosen = right_angle(e1.vertex_angles[right])   ? &e2
                                               : right_angle(e2.vertex_angles[right]) ? &e1
                                                                                      : nullptr;
      if (chosen == nullptr) continue;
      const int line = figure::line_through(chosen->vertices[0], chosen->vertices[right]);
      if (line == 0) continue;
      // Passing the same line as b and c asks for the foot on that line.
      result = aux_drop_perpendicular(chosen->vertices[equal], line, line);
      if (stops(result)) return result;
    }
  return result;
}

// The lines known perpendicular to the line of segment PQ through P or Q
// that hold one end of segment RS: the perpendicular from RS's other end.
int perpendiculars_from_other_segment(int line, std::array<int, 2> own, std::array<int, 2> other, int& result) {
  // Copied: the trials below add lines and points.
  const auto perpendiculars = figure::line_at(line).perpendiculars;
  for (int i = 1; i <= perpendiculars.count; ++i) {
    const int l = perpendiculars.at(i);
    // The perpendicular must pass through an end of this segment.
    if (!figure::valid_line(l) || (!on_line(own[0], l) && !on_line(own[1], l))) continue;
    // One end of the other segment must lie on l; the foot is dropped from its other end. With
    // neither end on l the line is skipped.
    const int from = on_line(other[0], l) ? other[1] : on_line(other[1], l) ? other[0] : 0;
    if (from == 0) continue;
    result = aux_drop_perpendicular(from, l, l);
    if (stops(result)) return result;
  }
  return result;
}

int perpendiculars_for_equal_segments(int g) {
  // A g outside the registry's range gives nothing.
  if (g < 0 || g >= facts::goal_capacity) return facts::result_nothing;
  const auto s = facts::goal_registry.conclusion_equal_segments[g][facts::goal_normal_layer];
  const int a = s.points[0], b = s.points[1], c = s.points[2], d = s.points[3];
  if (!figure::valid_point(a) || !figure::valid_point(b) || !figure::valid_point(c) || !figure::valid_point(d))
    return facts::result_nothing;
  int result = perpendiculars_in_triangle_pairs(a, b, c, d);
  if (stops(result)) return result;
  // The stored lines of the conclusion are used when present; otherwise line_through is used.
  const int ab = s.lines[0] != 0 ? s.lines[0] : figure::line_through(a, b);
  const int cd = s.lines[1] != 0 ? s.lines[1] : figure::line_through(c, d);
  if (stops(perpendiculars_from_other_segment(ab, {a, b}, {c, d}, result))) return result;
  // The result of the second call reaches the caller only through `result`.
  perpendiculars_from_other_segment(cd, {c, d}, {a, b}, result);
  return result;
}

}  // namespace

int aux_perpendicular_meet(int a, int b, int c) {
  return log_trial("aux_perpendicular_meet", {a, b, c}, perpendicular_meet(a, b, c));
}

int aux_drop_perpendicular(int a, int b, int c) {
  return log_trial("aux_drop_perpendicular", {a, b, c}, drop_perpendicular(a, b, c));
}

int aux_perpendiculars_for_equal_segments(int g) {
  return log_trial("aux_perpendiculars_for_equal_segments", {g}, perpendiculars_for_equal_segments(g));
}

}  // namespace auxiliary
