// The auxiliary constructions the rules take from the auxiliary search,
// which sits above them: the point through which a triangle pair's
// congruence or similarity becomes plain, and the meeting point of two
// lines. The auxiliary search fills this table when the program starts.
#pragma once

#include "facts/data/store_protocol.h"

namespace rules {

// What the point construction made: the new point X, the angle relation
// ∠AXB = ∠ABX it states, and the store result of AB = AX.
struct point_with_angle_rec {
  int point = 0;
  int relation = 0;
  facts::store_result equal_sides;
};

struct auxiliary_construction_steps_rec {
  // X taken on line BC with AX = AB, stating ∠AXB = ∠ABX and AB = AX; the
  // result of the equal-segments store, 0 when nothing was built.
  int (*aux_point_on_line_with_angle)(int a, int b, int c, int d, point_with_angle_rec& made) = nullptr;
  // Whether that X would stand within 9 pixels of a point of the figure.
  bool (*point_with_angle_crowded)(int a, int b, int c) = nullptr;
  // The point where lines a and b meet, made in the frame of a
  // construction; 0 when none is made.
  int (*aux_intersect_two_lines)(int a, int b, bool keep) = nullptr;
};

inline constinit auxiliary_construction_steps_rec auxiliary_constructions;

}  // namespace rules
