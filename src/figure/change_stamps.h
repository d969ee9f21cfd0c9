// Stamps of change, for answers worked out from the figure and kept to be
// given again: an answer notes the stamps of the points it was read from,
// and stands while none of them moved on.
//
// A point's stamp moves on whenever a line through it gains or loses a
// point and whenever the point's own standing changes (whether the prover
// may use it); the figure's stamp moves on when lines merge and angles are
// moved onto the merged line, or records are renumbered. Every
// stamp moved on is higher than any given before, and a level takes the
// stamps back as it saved them, as it takes back the figure.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "figure/data/tables.h"

namespace figure {

using change_stamp = std::uint32_t;

// Read by the answers kept on every look-up, so the readers are inline.
struct change_stamps_rec {
  std::array<change_stamp, max_points + 1> points{};
  change_stamp figure = 0;
};
extern change_stamps_rec change_stamps;

inline change_stamp point_stamp(int point) {
  point = std::abs(point);
  return point >= 1 && point <= max_points ? change_stamps.points[static_cast<std::size_t>(point)] : 0;
}
inline change_stamp figure_stamp() { return change_stamps.figure; }

// The last stamp given anywhere: while it stands, no stamp has moved on and
// no level has come back.
change_stamp last_stamp_given();

// Line `line` gained or lost a point: every point on it now, and `also`
// (a point it lost), move on.
void note_line_changed(int line, int also = 0);

// The point-pair index names a line for p and q that it did not before:
// both move on.
void note_pair_changed(int p, int q);

// The point's own standing changed: it and every point on a line through
// it move on.
void note_point_changed(int point);

// A line is marked merged, the point-pair index names another line for a
// pair, an angle moves onto a merged line or leaves the angles' order, or
// records are renumbered: every answer kept is stale.
void note_figure_reshaped();

}  // namespace figure
