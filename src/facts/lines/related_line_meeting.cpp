/*
 * Finds where the line through a point, parallel or perpendicular to line r, meets line s. It
 * first looks for a figure line that already stands so to r. That is r itself when the point lies
 * on r in the parallel case, or else a line through the point with a stored parallel or
 * perpendicular fact. A shared point of that line with s is then read from the figure. Only
 * without one is the place computed from the exact places of the point and the lines' ends.
 */
#include "facts/lines/related_line_meeting.h"

#include "facts/judgements/line_judgements.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace facts {

int meet_parallel_or_perpendicular_with_line(int p, bool parallel, int r, int s, figure::exact_place& out) {
  if (p == 0 || !figure::valid_point(p) || !figure::valid_line(r) || !figure::valid_line(s)) return 0;
  const auto& line_r = figure::line_at(r);
  const auto& line_s = figure::line_at(s);
  if (line_r.end1 == 0 || line_r.end2 == 0 || line_s.end1 == 0 || line_s.end2 == 0) return 0;
  int position = 0;
  if (figure::point_position_on_line(p, line_s, position)) return 0;

  int related = 0;
  // A parallel to r through a point on r is r itself.
  if (parallel && figure::point_position_on_line(p, line_r, position)) {
    related = r;
  } else {
    const auto& through = figure::point_at(p).lines_through;
    // Every line through p is tested and each match overwrites the last, so the last known match
    // in the list is used.
    for (int i = 1; i <= through.count; ++i) {
      int record = 0;
      const int line = through.at(i);
      if (parallel ? lines_known_parallel(line, r, record) : lines_known_perpendicular(line, r, record))
        related = line;
    }
  }
  int in_related = 0, in_s = 0;
  if (related != 0) {
    // A point the figure already has is reported as found (0), not computed.
    if (const int common = figure::common_point_of_lines(related, s, in_related, in_s)) {
      out = figure::exact_place_of(common);
      return 0;
    }
  }
  // A place that cannot be computed (a coordinate 0 reads as missing) is
  // not reported as computed.
  for (const int point : {p, line_r.end1, line_r.end2, line_s.end1, line_s.end2})
    if (figure::place_of(point).x == 0 || figure::place_of(point).y == 0) return 0;
  using figure::exact_place_of;
  if (!figure::intersect_parallel_or_perpendicular_lines(exact_place_of(p), parallel, exact_place_of(line_r.end1),
                                                         exact_place_of(line_r.end2), exact_place_of(line_s.end1), true,
                                                         exact_place_of(line_s.end1), exact_place_of(line_s.end2), out))
    return 0;
  // -1 marks a place computed from coordinates rather than taken from a stored point.
  return -1;
}

}  // namespace facts
