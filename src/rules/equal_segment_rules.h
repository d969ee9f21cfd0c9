// What two equal segments AB = CD bring: the base angles and the apex of
// the isosceles triangle they form, its equilateral case, and for two
// segments on one line the segments between their ends.
#pragma once

#include <array>

#include "facts/data/reason_records.h"

namespace rules {

// The end two equal segments share and their other ends; apex 0 when the
// caller does not know it.
struct shared_end_rec {
  int apex = 0;
  int end1 = 0;
  int end2 = 0;
};

// AB = CD with the points' positions and the segments' lines (one line for
// both when they lie on one). `reason` is what the equality rests on;
// `recursion` 1 in the one nested run for AC = BD on one line. Gives the
// result byte of the last store called.
int angle_rules(const std::array<int, 4>& points, const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                shared_end_rec shared, const facts::reason_rec& reason, int recursion, int budget);

// The right isosceles triangle with hypotenuse PQ and apex V: a stored
// parallel to PQ through V and a stored perpendicular to PQ that meets both
// make PQ twice the height between them. Premises of the facts used go into
// `work`, which the ratio then rests on. Nothing when the midpoint of PQ is
// known. `foot_on_pq_first` names the height from its foot on PQ.
int hypotenuse_twice_the_height(int p, int q, int v, bool foot_on_pq_first, facts::reason_rec& work, int budget);

// The store step of equal segments.
int equal_segments_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
