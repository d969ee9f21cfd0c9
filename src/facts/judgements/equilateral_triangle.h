// Whether a triangle of the figure is known to be equilateral, with the
// facts that show it, and the tests of two equal segments that it, the
// stores and the rules share.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// -1 when AB = CD is known (test only), its premises added to `premises`:
// the equality, the midpoint, or the two equal lengths it rests on.
int equal_segments_known(int a, int b, int c, int d, reason_head_rec& premises);

// AB = CD holds by the stored facts; what it rests on is added to `work`.
bool equal_segments_known(int a, int b, int c, int d, reason_rec& work);

// -1 when triangle `triangle` is known equilateral. A stored regular
// polygon of its three vertices answers first: `record` takes it and
// `reason` stays as it was. Otherwise `reason` holds the premises of the
// first way that shows it (two angles of 60; one angle of 60 with two equal
// sides or two equal angles; two pairs of equal sides; two pairs of equal
// angles), and none when the answer is 0.
int judge_equilateral_triangle(int triangle, int& record, reason_head_rec& reason);

}  // namespace facts
