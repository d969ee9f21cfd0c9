/*
 * Keeps the point-pair index pointing each pair at the line through it. A pair not yet indexed
 * gets a new entry. An indexed pair moves to the new line only when that line holds more points
 * and every point of the old one, and then the two lines are merged.
 */
#include "figure/line_key_index.h"

#include <utility>

#include "facts/data/bisection.h"
#include "facts/data/line_merging.h"
#include "figure/change_stamps.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"

namespace figure {

void update_line_key_index(int a, int b, int pa, int pb, int line, const facts::reason_rec& reason) {
  if (!enters_point_pair_index(a) || !enters_point_pair_index(b)) return;
  // Pairs are keyed lower point first, so the positions swap with the points.
  if (a > b) {
    std::swap(a, b);
    std::swap(pa, pb);
  }
  int q = 0;
  if (find_in_point_pair_lines(a, b, q, facts::give_record)) {
    auto& entry = fact_index.point_pair_lines[q].layers[0];
    const int old_line = entry.line;
    if (old_line == line) return;
    // An invalid old line counts as shorter, so its entry is taken over without a merge.
    const bool old_is_shorter =
        !valid_line(old_line) || line_at(old_line).points_on.count < line_at(line).points_on.count;
    if (!old_is_shorter) return;
    if (valid_line(old_line) && !every_point_on(old_line, line)) return;
    note_pair_changed(a, b);
    entry.line = line;
    entry.position1 = pa;
    entry.position2 = pb;
    if (valid_line(old_line) && valid_line(line))
      facts::line_merging.merge_lines(line, old_line, 0, reason, 0, 0);
    return;
  }
  point_pair_line_layer_rec entry;
  entry.point1 = a;
  entry.point2 = b;
  entry.position1 = pa;
  entry.position2 = pb;
  entry.line = line;
  insert_point_pair_line(entry, q);
}

}  // namespace figure
