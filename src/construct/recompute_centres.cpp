// Triangle centres with their feet, midpoints and touch points, and the
// circle drawn for four concyclic points.
#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/circumcentre.h"
#include "figure/constructions.h"
#include "figure/data/tables.h"

namespace construct::recompute_detail {

namespace {

// The figure routine writes the centroid s[0] and the midpoints s[4], s[5] and s[6]. Only the
// centroid has its circles carried along.
void centroid(statement::sentence_rec& row) {  // kind 18
  auto& s = row.slots;
  figure::triangle_midpoints_and_centroid(s[1], s[2], s[3], s[0], s[4], s[5], s[6]);
  mark_and_follow(s[0]);
  // Only the midpoints of the sides through the first moved vertex changed.
  if (point_marked(s[1])) {
    mark_point(s[5]);
    mark_point(s[6]);
  } else if (point_marked(s[2])) {
    mark_point(s[6]);
    mark_point(s[4]);
  } else {
    mark_point(s[5]);
    mark_point(s[4]);
  }
}

void circumcentre(statement::sentence_rec& row) {  // kind 19
  auto& s = row.slots;
  // Without a valid circle in slot 10, the centre and the circle stay as they were.
  if (!figure::valid_circle(s[10])) return;
  figure::circle_through_three_points(figure::circle_at(s[10]));
  mark_and_follow(s[0]);
}

void incentre(statement::sentence_rec& row) {  // kind 21
  auto& s = row.slots;
  if (!figure::valid_circle(s[10])) return;
  // The touch points come from the incircle's present radius, and the circle itself is not
  // changed.
  figure::recompute_incircle_points(s[1], s[2], s[3], s[0], figure::circle_at(s[10]).radius, s[4], s[5], s[6]);
  for (int k : {4, 5, 6}) mark_point(s[k]);
  mark_and_follow(s[0]);
}

void concyclic_circle(statement::sentence_rec& row) {  // kind 23
  auto& s = row.slots;
  if (!figure::valid_circle(s[12])) return;
  figure::place centre;
  int radius = 0;
  // When no circumcentre is found, the circle keeps its old centre and radius.
  if (!figure::circumcentre(at(s[0]), at(s[1]), at(s[2]), centre, radius)) return;
  auto& c = figure::circle_at(s[12]);
  c.cx = centre.x;
  c.cy = centre.y;
  c.radius = radius;
}

}  // namespace

void recompute_triangle_centre(statement::sentence_rec& row) {
  auto& s = row.slots;
  // Kind 23 is triggered by its first three points and marks none. The other kinds are triggered
  // by the vertices in slots 1 to 3.
  if (row.kind == 23) {
    if (any_marked(s, {0, 1, 2})) concyclic_circle(row);
    return;
  }
  if (!any_marked(s, {1, 2, 3})) return;
  switch (row.kind) {
    case 18:
      centroid(row);
      return;
    case 19:
      circumcentre(row);
      return;
    case 20:
      figure::recompute_altitudes_and_orthocentre(s[1], s[2], s[3], s[0], s[4], s[5], s[6]);
      // The feet and the orthocentre are marked, and only the orthocentre's circles follow it.
      for (int k : {0, 4, 5, 6}) mark_point(s[k]);
      mark_and_follow(s[0]);
      return;
    case 21:
      incentre(row);
      return;
  }
}

}  // namespace construct::recompute_detail
