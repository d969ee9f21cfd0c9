// Two angle relations whose angles lie on a common line, added or
// subtracted so that two of their angles become one: adjacent angles the
// angle of their outer rays, an angle and a part of it the other part,
// angles along a straight line or round a point a constant.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"

namespace combine {

// Up to six angle terms of a relation being reduced, with its value; `last`
// is the place of the last term in use (-1 when none is).
struct angle_work_relation {
  std::array<int, 6> angles{};
  std::array<std::string, 6> coefficients{"0", "0", "0", "0", "0", "0"};
  std::string value = "0";
  int last = -1;
};

// Stored relations a and b: for each angle of a and angle of b that share
// a line and stand in a known relation, the two relations are scaled to
// give both angles the same coefficient and added or subtracted so that
// the two become one angle (or a constant), and the result is reduced and
// stored on the two relations. The last result, 0 when no pair qualified;
// the first above 1 ends the walk.
int combine_angle_relation_pair(int a, int b);

// Merges equal angles and, while more than three terms are left, related
// pairs of angles (the stored relations used join `reason`); stores the
// relation once at most three angles are left. The store's result, 0 when
// nothing was stored.
int reduce_and_store_angle_terms(angle_work_relation& relation, facts::reason_head_rec& reason);

}  // namespace combine
