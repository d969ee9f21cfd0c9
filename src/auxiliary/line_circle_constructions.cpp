/*
 * Builds the second meeting of a line with a circle, and the trials for pairs of related angles.
 * line_meets_circle takes its place from second_meeting_on_ray and makes a meeting-point
 * construction on both the line and the circle. constructions_for_angle_pair first meets the
 * perpendicular partners of the first angle's second side with a side they miss. It then meets
 * each of the four sides with every drawn circle through both vertices.
 * aid_equal_angles_side_on_side walks equal-angle relations and orders each pair before handing it
 * over. A result above result_stored ends each walk.
 */
#include "auxiliary/line_circle_constructions.h"

#include <algorithm>
#include <vector>

#include "auxiliary/circle_places.h"
#include "auxiliary/circle_texts.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

int line_meets_circle(int a, int b, int line, int circle) {
  figure::exact_place meeting;
  if (!second_meeting_on_ray(a, b, line, circle, meeting)) return facts::result_nothing;
  construction_rec c;
  c.x = meeting.x;
  c.y = meeting.y;
  c.on_lines = {line, 0};
  c.on_circles = {circle, 0};
  // The names are captured by value, because the text is built only once the point exists.
  const std::string through = figure::point_name(a) + figure::point_name(b);
  c.text = [through, circle](int x) { return line_meets_circle_text(through, circle, x); };
  c.registration = registered_by::meeting_point;
  construction_made made;
  return build_construction(c, made);
}

// The perpendicular facts on a's second side: the partner line met with
// the side of the pair that it does not meet yet.
int perpendiculars_for_angle_pair(const figure::angle_layer_rec& a, const figure::angle_layer_rec& b) {
  using table = facts::perpendicular_lines_table;
  int result = facts::result_nothing;
  const int s = a.second_line;
  const int count = figure::table_counts.perpendicular_lines_count;
  // Walks the records after the unindexed ones, reading each slot's sorted record number r. An r
  // not above 0 is skipped.
  for (int p = figure::unindexed_counts.perpendicular_lines_count + 1; p <= count; ++p) {
    const int r = table::live(p).head.sort_slots[0];
    if (r <= 0) continue;
    const auto lines = table::live(r).lines;
    // m is the line perpendicular to s in this record; a record without s gives 0.
    const int m = lines[0] == s ? lines[1] : lines[1] == s ? lines[0] : 0;
    if (m == 0) continue;
    const int h = figure::common_point_of_lines(m, a.first_line);
    const int o = figure::common_point_of_lines(m, b.second_line);
    // A trial runs only when m meets exactly one of the two lines. When it meets both or neither,
    // result keeps its last value.
    if (h > 0 && o == 0)
      result = aux_intersect_two_lines(m, b.second_line, false);
    else if (h == 0 && o > 0)
      result = aux_intersect_two_lines(m, a.first_line, false);
    if (result > facts::result_stored) return result;
  }
  return result;
}

int constructions_for_angle_pair(int a, int b) {
  if (figure::table_counts.points_count >= figure::max_lettered_points) return result_no_point_letter;
  // Copies: the trials below may move the angle table.
  const figure::angle_layer_rec first = figure::angle_at(a), second = figure::angle_at(b);
  int result = perpendiculars_for_angle_pair(first, second);
  if (result > facts::result_stored) return result;
  // The count is read once, so circles added by the trials are not walked.
  const int circles = figure::table_counts.circles_count;
  for (int k = 1; k <= circles; ++k) {
    if (figure::circle_at(k).drawn == 0 || figure::point_on_circle(first.vertex, k) == 0 ||
        figure::point_on_circle(second.vertex, k) == 0)
      continue;
    // Checked again for each circle, since the trials may raise the level.
    if (facts::aid_state.aid_level >= facts::max_aid_level) return result;
    // Each row holds the vertex, a point on that side and the side's line.
    const int sides[4][3] = {{first.vertex, first.first_point, first.first_line},
                             {first.vertex, first.second_point, first.second_line},
                             {second.vertex, second.first_point, second.first_line},
                             {second.vertex, second.second_point, second.second_line}};
    for (const auto& side : sides) {
      result = aux_line_meets_circle(side[0], side[1], side[2], k);
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace

int aux_line_meets_circle(int a, int b, int line, int circle) {
  return log_trial("aux_line_meets_circle", {a, b, line, circle}, line_meets_circle(a, b, line, circle));
}

int aux_constructions_for_angle_pair(int a, int b) {
  return log_trial("aux_constructions_for_angle_pair", {a, b}, constructions_for_angle_pair(a, b));
}

int aid_equal_angles_side_on_side(int& result) {
  // The list as the walk starts: kept trials add to it.
  const std::vector<int> relations = facts::angle_relation_data.lists.equal_angle_relations;
  // The walk is bounded by both the counted relations and the copied list.
  const int count = std::min<int>(figure::table_counts.equal_angle_relations_count, int(relations.size()));
  for (int i = 0; i < count; ++i) {
    const auto relation = facts::angle_relation_at(relations[i]);
    // Skips relations without a positive related angle or with a pair code other than 3 or 5.
    if (relation.pair_raw_third_angles[0] <= 0 || (relation.pair_raw_codes[0] != 3 && relation.pair_raw_codes[0] != 5))
      continue;
    const auto& first = figure::angle_at(relation.angle1);
    const auto& second = figure::angle_at(relation.angle2);
    // The pair is handed over so that the angle whose second side is the other's first side comes
    // first. Pairs whose sides do not meet this way are skipped.
    if (first.first_line == second.second_line)
      result = aux_constructions_for_angle_pair(relation.angle2, relation.angle1);
    else if (first.second_line == second.first_line)
      result = aux_constructions_for_angle_pair(relation.angle1, relation.angle2);
    else
      continue;
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace auxiliary
