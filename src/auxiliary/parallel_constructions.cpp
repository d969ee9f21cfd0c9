#include "auxiliary/parallel_constructions.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/related_line_meeting.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/parallel_lines_store.h"
#include "figure/data/tables.h"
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

// The points of a line in their order along it, copied: the trials change
// the list and take the change back.
std::vector<int> points_of(int line) {
  const auto& list = figure::line_at(line).points_on;
  std::vector<int> points;
  for (int position = 1; position <= list.count; ++position) points.push_back(std::abs(list.at(position)));
  return points;
}

// A line from p to a point of m already runs parallel to l: the parallel
// through p meets m there.
bool parallel_meets_m_at_a_point(int p, int l, int m) {
  for (const int y : points_of(m)) {
    int pos_p = 0, pos_y = 0, record = 0;
    const int py = figure::line_of_two_points(p, y, pos_p, pos_y);
    if (py > 0 && facts::lines_known_parallel(l, py, record) != 0) return true;
  }
  return false;
}

int parallel_meet(int p, int l, int m) {
  int entry = 0;
  if (!facts::register_line_relation_candidate(p, l, facts::tried_parallel, m, entry)) return facts::result_nothing;
  if (parallel_meets_m_at_a_point(p, l, m)) return facts::result_nothing;
  if (on_line(p, l)) return aux_intersect_two_lines(l, m, false);
  // A line through p known parallel to l is the parallel: a point computed
  // on it but not put on it would stand against what the prover knows of
  // that line.
  const auto through = figure::point_at(p).lines_through;
  for (int i = 1; i <= through.count; ++i) {
    int record = 0;
    const int line = through.at(i);
    if (line != l && facts::lines_known_parallel(line, l, record) != 0) return aux_intersect_two_lines(line, m, false);
  }

  construction_rec c;
  figure::exact_place at;
  c.placed = facts::meet_parallel_or_perpendicular_with_line(p, true, l, m, at) == -1 &&
             within_reach_of_board(at.x, at.y);
  c.x = at.x;
  c.y = at.y;
  c.on_lines = {m, 0};
  c.joined_point = p;
  c.text = [p, l, m](int x) {
    return "过" + figure::point_name(p) + "平行" + line_name(l) + "的直线交" + line_name(m) + "于" +
           figure::point_name(x);
  };
  c.defining_fact = [p, l](int x, const facts::reason_rec& element) {
    int pos_x = 0, pos_p = 0;
    const int xp = figure::line_of_two_points(x, p, pos_x, pos_p);
    return facts::add_parallel_lines({l, xp}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(c, made);
}

}  // namespace

int aux_parallel_meet(int p, int l, int m) { return log_trial("aux_parallel_meet", {p, l, m}, parallel_meet(p, l, m)); }

int aux_parallels_through_third_point(int a, int b, int c, int d) {
  const std::array<int, 3> x{a, b, c};
  const int lines = figure::table_counts.lines_count;
  int result = facts::result_nothing;
  for (int i = 0; i < 3; ++i) {
    const int first = x[i], second = x[(i + 1) % 3], third = x[(i + 2) % 3];
    for (int j = 1; j <= lines; ++j) {
      if (j == d || !figure::valid_line(j) || !on_line(first, j)) continue;
      for (const int y : points_of(j)) {
        if (y == first) continue;
        int pos_y = 0, pos_second = 0;
        const int g = figure::line_of_two_points(y, second, pos_y, pos_second);
        if (g <= 0) continue;
        result = aux_parallel_meet(third, j, g);
        if (result > facts::result_stored) return result;
        result = aux_parallel_meet(third, g, j);
        if (result > facts::result_stored) return result;
      }
    }
  }
  return result;
}

}  // namespace auxiliary
