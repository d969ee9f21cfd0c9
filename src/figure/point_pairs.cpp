/*
 * Keeps the fixed list of point pairs, counted by table_counts.registered_point_pairs_count, and
 * admits new ones. add_point_pair refuses a pair already listed either way round; unless forced it
 * also asks find_figure_line for a line through both points and refuses when that line is of kind
 * line_kind_on or a relation line already shows the segment, and only then appends the pair. The
 * table is registered with a reset and with follow_deletion, which closes the list up when a point
 * is deleted.
 */
#include "figure/point_pairs.h"

#include <algorithm>
#include <cstdlib>

#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace figure {

std::array<point_pair_rec, point_pair_capacity + 1> registered_point_pairs{};

namespace {

// A pair with the deleted point leaves the list; the later pairs close up
// and their points follow their records.
void follow_deletion(const deleted_element& gone) {
  int& count = table_counts.registered_point_pairs_count;
  // Caps the walk at capacity, so a count above it never reads past the array.
  const int last = std::min(count, point_pair_capacity);
  int kept = 0;
  for (int pair = 1; pair <= last; ++pair) {
    point_pair_rec rec = registered_point_pairs[pair];
    if (gone.is(element_kind::point, rec.point1) || gone.is(element_kind::point, rec.point2)) continue;
    rec.point1 = gone.follow(element_kind::point, rec.point1);
    rec.point2 = gone.follow(element_kind::point, rec.point2);
    registered_point_pairs[++kept] = rec;
  }
  // Clears the slots vacated at the tail so no stale pair remains beyond the new count.
  for (int pair = kept + 1; pair <= last; ++pair) registered_point_pairs[pair] = {};
  // Count drops by the pairs removed: last 5 and kept 3 lower it by 2.
  count -= last - kept;
}

const bool registered = register_table(
    {"registered_point_pairs", nullptr, nullptr, [] { registered_point_pairs = {}; }, follow_deletion,
     follow_stage::figure});

bool pair_listed(int a, int b) {
  for (int i = 1; i <= table_counts.registered_point_pairs_count && i <= point_pair_capacity; ++i) {
    const point_pair_rec& p = registered_point_pairs[i];
    if ((p.point1 == a && p.point2 == b) || (p.point1 == b && p.point2 == a)) return true;
  }
  return false;
}

bool holds(const line_layer_rec& line, int point) { return line.points_on.position_of_abs(point) != 0; }

// A relation line shows the segment: it holds both ends, or it lies on the
// segment's own line and holds one of them.
bool shown_by_relation_line(int a, int b, int line) {
  for (int r = 1; r <= table_counts.relation_lines_count; ++r) {
    const line_layer_rec& relation = relation_line_at(r);
    if (holds(relation, a) && holds(relation, b)) return true;
    // Without a valid own line only the both-ends test above can succeed.
    if (line == 0 || !valid_line(line)) continue;
    const line_layer_rec& own = line_at(line);
    // The relation's first and last points, sign dropped, both on the own line mean the relation
    // lies on that line.
    const bool on_line = own.points_on.contains(std::abs(relation.points_on.first())) &&
                         own.points_on.contains(std::abs(relation.points_on.last()));
    if (on_line && (holds(relation, a) || holds(relation, b))) return true;
  }
  return false;
}

}  // namespace

int add_point_pair(int a, int b, int colour, int& pair, int force) {
  if (pair_listed(a, b)) return 0;
  if (force == 0) {
    int pos_a = 0, pos_b = 0;
    const int line = find_figure_line(a, b, pos_a, pos_b);
    // `pair` receives the line number here, and keeps it when the pair is then refused.
    pair = line;
    if (line != 0 && line_at(line).line_kind == line_kind_on) return 0;
    if (shown_by_relation_line(a, b, line)) return 0;
  }
  int& count = table_counts.registered_point_pairs_count;
  // A full list gives 0 with the count and the list unchanged.
  if (count >= point_pair_capacity) return 0;
  count += 1;
  registered_point_pairs[count] = {a, b, colour};
  pair = count;
  return -1;
}

}  // namespace figure
