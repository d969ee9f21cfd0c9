/*
 * Reads a stored midpoint of a segment and stores a point as the midpoint of a segment, checking
 * the point against the segment's line.
 */
#include "facts/follow_ups/known_midpoints.h"

#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/lines.h"
#include "figure/predicates.h"

namespace facts {

known_midpoint stored_midpoint(int p, int q) {
  int pos_p = 0, pos_m = 0, pos_q = 0, line = 0, record = 0;
  // The middle point is passed as 0. A found point without a midpoint record still counts as
  // unknown.
  const int m = find_midpoint(p, 0, q, pos_p, pos_m, pos_q, line, record);
  if (m <= 0 || record <= 0) return {};
  return {m, record};
}

int store_midpoint_of(int p, int m, int q, const reason_rec& reason, int budget) {
  int pos_p = 0, pos_q = 0, pos_m = 0;
  const int line = figure::line_of_two_points(p, q, pos_p, pos_q);
  // M must sit on the line of P and Q, and its position there goes into the stored fact.
  if (line <= 0 || figure::point_position_on_line(m, figure::line_at(line), pos_m) == 0) return result_nothing;
  return add_midpoint({p, m, q, pos_p, pos_m, pos_q, line}, reason, budget).result;
}

}  // namespace facts
