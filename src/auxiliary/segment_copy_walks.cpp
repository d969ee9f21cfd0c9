/*
 * Chooses which segment to lay off on which line, and from which point, and passes each choice to
 * aux_point_on_line_equal_segment. The choices come from two equal angles, from an equal-segments
 * or segment-sum conclusion in the goal registry, or from the rules' triangle-pair lists. Choices
 * the facts already settle are skipped: known congruent triangles, known midpoints and known equal
 * segments. Each walk returns as soon as a trial gives more than facts::result_stored. Otherwise
 * it returns the last trial's result.
 */
#include "auxiliary/segment_copy_walks.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary/segment_copies.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/triangle_pair_walk.h"
#include "facts/data/goal_registry.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace auxiliary {

namespace {

// Asks the congruence judgement with the test-only position, so only a nonzero answer for the two
// triangles, vertex for vertex, is used; the record and key it fills are discarded.
bool known_congruent(const facts::triangle_view_rec& s, const facts::triangle_view_rec& t) {
  int record = 0, position = facts::position_test_only, position1 = 0;
  facts::triangle_pair_layer_rec key;
  const auto& [v0, p0, q0] = s.vertices;
  const auto& [v1, p1, q1] = t.vertices;
  return facts::judge_congruent_by_points(v0, p0, q0, v1, p1, q1, record, position, position1, key, {}, false) != 0;
}

bool known_midpoint(int a, int m, int b) {
  facts::midpoint_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec reason;
  return facts::judge_midpoint(a, m, b, 0, 0, 0, 0, out, reason);
}

// Used by aux_points_for_segment_sum: either spelling selects the minus branch for a coefficient.
bool minus_one(const std::string& c) { return c == "-1" || c == "@1"; }

bool right_angle(int angle) { return angle > 0 && figure::angle_at(angle).value == "90"; }

// Runs the trials in order and stops at the first that ends the search.
template <typename... Trials>
int first_decisive(Trials... trials) {
  int result = facts::result_nothing;
  ((result = trials(), result <= facts::result_stored) && ...);
  return result;
}

int triangle_pair_copies(const std::array<int, 2>& s1, const std::array<int, 2>& s2, const std::array<int, 2>& s3) {
  const auto is = [](const std::array<int, 2>& s, int a, int b) {
    return (s[0] == a && s[1] == b) || (s[0] == b && s[1] == a);
  };
  const auto& lists = rules::triangle_pair_records;
  const auto& counts = figure::table_counts;
  int result = facts::result_nothing;
  walk_triangle_pairs(lists.candidate_list1, counts.candidate_list1_count, result,
                      [&](const facts::triangle_view_rec& t1, const facts::triangle_view_rec& t2) {
                        const auto [a1, b1, c1] = t1.vertices;
                        const auto [a2, b2, c2] = t2.vertices;
                        // other is the given segment that t1's first side did not match. If s1 and
                        // s2 are the same segment, s2 is tested first, so other is s1.
                        const std::array<int, 2>* other = is(s2, a1, b1) ? &s1 : is(s1, a1, b1) ? &s2 : nullptr;
                        if (other == nullptr || !is(*other, a2, b2)) return result;
                        return aux_point_on_line_equal_segment(a1, b1, a2, b2, b2);
                      });
  // A decisive result from the first list skips the second list entirely.
  if (result > facts::result_stored) return result;
  const auto part = [&](int a, int b) { return is(s1, a, b) || is(s2, a, b); };
  return walk_triangle_pairs(lists.candidate_list2, counts.candidate_list2_count, result,
                             [&](const facts::triangle_view_rec& t1, const facts::triangle_view_rec& t2) {
                               const auto [a1, b1, c1] = t1.vertices;
                               const auto [a2, b2, c2] = t2.vertices;
                               // s3 must be the first side of one triangle while a part, s1 or s2,
                               // is the first side of the other.
                               if (!((is(s3, a1, b1) && part(a2, b2)) || (is(s3, a2, b2) && part(a1, b1))))
                                 return result;
                               return aux_point_on_line_equal_segment(a1, b1, a2, b2, a2);
                             });
}

}  // namespace

int aux_points_for_equal_angles_sas(int a, int b) {
  std::vector<facts::triangle_view_rec> at_a, at_b;
  facts::angle_representatives(a, 0, at_a, true);
  facts::angle_representatives(b, 0, at_b, false);
  int result = facts::result_nothing;
  for (const auto& s : at_a) {
    for (const auto& t : at_b) {
      if (known_congruent(s, t)) continue;
      const int v0 = s.vertices[0], p0 = s.vertices[1], q0 = s.vertices[2];
      const int v1 = t.vertices[0], p1 = t.vertices[1], q1 = t.vertices[2];
      const bool bases_equal = segments_known_equal(p0, q0, p1, q1);
      // The angles at v0 and v1 are the pair being matched. If v0p0 = v1p1 is known, laying off
      // v0q0 from v1 along v1q1 (and the reverse) gives two sides and the included angle. When the
      // bases p0q0 and p1q1 are already equal too, nothing is tried.
      if (segments_known_equal(v0, p0, v1, p1)) {
        if (bases_equal) continue;
        result = first_decisive([&] { return aux_point_on_line_equal_segment(v0, q0, v1, q1, v1); },
                                [&] { return aux_point_on_line_equal_segment(v1, q1, v0, q0, v0); });
      } else if (segments_known_equal(v0, q0, v1, q1) && bases_equal) {
        result = first_decisive([&] { return aux_point_on_line_equal_segment(v0, p0, v1, p1, v1); },
                                [&] { return aux_point_on_line_equal_segment(v1, p1, v0, p0, v0); });
      }
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

int aux_symmetric_points_for_equal_segments(int k) {
  const auto [a, b, c, d] = facts::goal_registry.conclusion_equal_segments[k][facts::goal_normal_layer].points;
  int x = 0, y = 0;
  if (a == c) {
    x = b, y = d;
  } else if (a == d) {
    x = b, y = c;
  } else if (b == c) {
    x = a, y = d;
  } else if (b == d) {
    x = a, y = c;
  } else {
    return facts::result_nothing;
  }
  int px = 0, py = 0;
  const int line = figure::line_of_two_points(x, y, px, py);
  if (line == 0) return facts::result_nothing;
  // After the swap, x comes before y on the line. Each other point M is then classed as before x,
  // after y or between the two.
  if (px > py) std::swap(x, y), std::swap(px, py);
  const auto& list = figure::line_at(line).points_on;
  if (list.count < 3) return facts::result_nothing;
  std::vector<int> others;
  for (int position = 1; position <= list.count; ++position)
    if (position != px && position != py) others.push_back(position);
  // Points are read out before the loop, so changes a trial makes to the line do not alter which
  // points are visited.
  std::vector<std::pair<int, int>> points;  // point and position, copied before any trial
  for (const int position : others) points.emplace_back(std::abs(list.at(position)), position);

  int result = facts::result_nothing;
  for (const auto& [m, position] : points) {
    if (known_midpoint(x, m, y)) continue;
    // Example: x at position 2, y at 4. M at 1 gives Z beyond y with yZ = Mx. M at 3 gives Z from
    // y towards x with yZ = xM.
    if (position < px)
      result = aux_point_on_line_equal_segment(m, x, x, y, y);
    else if (position > py)
      result = aux_point_on_line_equal_segment(m, y, y, x, x);
    else
      result = aux_point_on_line_equal_segment(x, m, y, x, y);
    if (result > facts::result_stored) return result;
  }
  return result;
}

int aux_points_for_segment_sum(int k) {
  const auto& goal = facts::goal_registry.conclusion_segment_relations[k][facts::goal_normal_layer];
  const auto& c = goal.coefficients;
  // Only relations with value "0" and first coefficient "1" qualify. With coefficients 1, 1, -1,
  // segment 2 is the whole S and segments 0 and 1 are the parts.
  if (goal.value != "0" || c[0] != "1") return facts::result_nothing;
  const auto segment = [&goal](int i) { return std::array{goal.points[2 * i], goal.points[2 * i + 1]}; };
  std::array<int, 2> s{}, p{}, q{};
  if (c[1] == "1" && minus_one(c[2])) {
    s = segment(2), p = segment(0), q = segment(1);
  } else if (minus_one(c[1]) && c[2] == "1") {
    s = segment(1), p = segment(0), q = segment(2);
  } else if (minus_one(c[1]) && minus_one(c[2])) {
    s = segment(0), p = segment(1), q = segment(2);
  } else {
    return facts::result_nothing;
  }
  // S is tried on P's line first; Q's line is tried only when that gives nothing decisive.
  return first_decisive([&] { return aux_point_on_line_equal_segment(s[0], s[1], p[0], p[1], p[0]); },
                        [&] { return aux_point_on_line_equal_segment(s[0], s[1], q[0], q[1], q[0]); });
}

int aux_points_from_triangle_pairs(const std::array<int, 2>& s1, const std::array<int, 2>& s2,
                                   const std::array<int, 2>& s3) {
  return log_trial("aux_points_from_triangle_pairs", {s1[0], s1[1], s2[0], s2[1], s3[0], s3[1]},
                   triangle_pair_copies(s1, s2, s3));
}

int aid_triangle_pair_point(const facts::triangle_view_rec& t, const facts::triangle_view_rec& u) {
  const auto& tv = t.vertices;
  const auto& uv = u.vertices;
  // The copy starts at u's second vertex and runs in the direction from its first vertex to its
  // second, so it extends u's first side beyond the second vertex.
  return aux_point_on_line_equal_segment(tv[0], tv[1], uv[0], uv[1], uv[1]);
}

int aid_triangle_pair_point_crossed(const facts::triangle_view_rec& t, const facts::triangle_view_rec& u) {
  const auto& tv = t.vertices;
  const auto& uv = u.vertices;
  // The start is the same, but the direction is reversed: from u's second vertex back towards its
  // first.
  const int result = aux_point_on_line_equal_segment(tv[0], tv[1], uv[1], uv[0], uv[1]);
  if (result > facts::result_stored) return result;
  // Angles at the second vertices count as right only when their stored value is the string "90".
  if (right_angle(t.vertex_angles[1]) && right_angle(u.vertex_angles[1]))
    return aux_point_on_line_equal_segment(tv[0], tv[1], uv[0], uv[1], uv[1]);
  return result;
}

}  // namespace auxiliary
