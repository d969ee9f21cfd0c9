/*
 * Keeps the point-pair index pointing each pair of points at the fullest known line through them.
 * An entry is keyed with its smaller point first; a known entry moves to a new line only when that
 * line has more points and holds every point of the old one, and the two lines are then merged on
 * the given reason.
 */
#include "facts/tables2/line_key_index.h"

#include <utility>

#include "facts/data/bisection.h"
#include "facts/data/line_merging.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"

namespace facts {

void update_line_key_index(int a, int b, int pa, int pb, int line, const facts::reason_rec& reason) {
  // Points kept out of the point-pair index get no entry at all.
  if (!figure::enters_point_pair_index(a) || !figure::enters_point_pair_index(b)) return;
  // The positions are swapped with the points so that each still belongs to its own point.
  if (a > b) {
    std::swap(a, b);
    std::swap(pa, pb);
  }
  int q = 0;
  if (figure::find_in_point_pair_lines(a, b, q, facts::give_record)) {
    auto& entry = figure::fact_index.point_pair_lines[q].layers[0];
    const int old_line = entry.line;
    if (old_line == line) return;
    const bool old_is_shorter =
        !figure::valid_line(old_line) ||
        figure::line_at(old_line).points_on.count < figure::line_at(line).points_on.count;
    // An equal point count keeps the old line.
    if (!old_is_shorter) return;
    if (figure::valid_line(old_line) && !figure::every_point_on(old_line, line)) return;
    entry.line = line;
    entry.position1 = pa;
    entry.position2 = pb;
    if (figure::valid_line(old_line) && figure::valid_line(line))
      line_merging.merge_lines(line, old_line, 0, reason, 0, 0);
    return;
  }
  figure::point_pair_line_layer_rec entry;
  entry.point1 = a;
  entry.point2 = b;
  entry.position1 = pa;
  entry.position2 = pb;
  entry.line = line;
  figure::insert_point_pair_line(entry, q);
}

}  // namespace facts
