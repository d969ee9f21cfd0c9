/*
 * Registers the segments the prover wants drawn dashed, each pair at most once either way round,
 * in a fixed-capacity table counted from 1. With force 0 a pair is refused when the figure shows
 * it already, on a painted figure line or a relation line.
 */
#include "prover/point_pairs.h"

#include <cstdlib>

#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pairs.h"

namespace prover {

namespace {

bool registered(int a, int b) {
  // Also stops at capacity, so a count above it never reads past the table.
  for (int i = 1; i <= figure::table_counts.registered_point_pairs_count && i <= figure::point_pair_capacity; ++i) {
    const figure::point_pair_rec& p = figure::registered_point_pairs[i];
    if ((p.point1 == a && p.point2 == b) || (p.point1 == b && p.point2 == a)) return true;
  }
  return false;
}

bool holds(const figure::line_layer_rec& line, int point) { return line.points_on.position_of_abs(point) != 0; }

// A relation line shows the segment: it holds both ends, or it lies on the
// segment's own line and holds one of them.
bool shown_by_relation_line(int a, int b, int line) {
  for (int r = 1; r <= figure::table_counts.relation_lines_count; ++r) {
    const figure::line_layer_rec& relation = figure::relation_line_at(r);
    if (holds(relation, a) && holds(relation, b)) return true;
    if (line == 0 || !figure::valid_line(line)) continue;
    const figure::line_layer_rec& own = figure::line_at(line);
    // The relation line lies on the segment's line when its first and last points both do; point
    // numbers are compared by absolute value.
    const bool on_line = own.points_on.contains(std::abs(relation.points_on.first())) &&
                         own.points_on.contains(std::abs(relation.points_on.last()));
    if (on_line && (holds(relation, a) || holds(relation, b))) return true;
  }
  return false;
}

}  // namespace

int add_point_pair(int a, int b, int colour, int& pair, int force) {
  if (registered(a, b)) return 0;
  if (force == 0) {
    int pos_a = 0, pos_b = 0;
    const int line = figure::find_figure_line(a, b, pos_a, pos_b);
    // pair holds the found line even when the pair is then refused; on registration it becomes the
    // pair's number.
    pair = line;
    if (line != 0 && figure::line_at(line).line_kind == figure::line_kind_on) return 0;
    if (shown_by_relation_line(a, b, line)) return 0;
  }
  int& count = figure::table_counts.registered_point_pairs_count;
  if (count >= figure::point_pair_capacity) return 0;
  count += 1;
  figure::registered_point_pairs[count] = {a, b, colour};
  pair = count;
  return -1;
}

}  // namespace prover
