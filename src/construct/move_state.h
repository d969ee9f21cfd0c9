// What a move step of the board hands to the recomputation of the figure:
// the point picked for dragging, where the mouse has taken it and the
// displacement of the step.
#pragma once

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace construct {

// A point carries this in its layer 0 changed byte, a circle in its layer 0
// colour kind, while it has moved in the present step and is not repainted
// yet.
constexpr int change_mark = figure::changed_mark;

struct move_state_rec {
  // The point last picked for dragging; it keeps its value while a point is
  // driven along a line or circle or the figure is scrolled.
  int moving_point = 0;
  int mouse_x = 0;
  int mouse_y = 0;
  figure::place drag_delta;

  bool operator==(const move_state_rec&) const = default;
};

extern move_state_rec move_state;

// A number naming a point of the figure as it stands now.
bool point_in_figure(int point);
bool point_marked(int point);
bool circle_marked(int circle);
void mark_point(int point);

}  // namespace construct
