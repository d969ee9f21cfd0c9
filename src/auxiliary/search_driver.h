// The auxiliary search: when forward proving stops with conclusions still
// open, candidate sources are walked in a fixed order, each candidate
// handed to one construction, until a construction reaches the
// conclusions, the user stops, or the sources run out.
#pragma once

#include "facts/data/reason_records.h"

namespace auxiliary {

// `flag` is not read (Solve passes 0); `premises` goes to the
// constructions that record the premises they use. Gives 2 when a
// construction reached the conclusions, 5 when the user stopped (every
// level the search pushed is then taken back), 6 when a
// construction needed a letter while 26 points existed, any other value
// above 1 that a construction gave, else the last construction's result (0
// or 1; 0 when none was tried). Empties the trial log first.
int add_auxiliary_construction(int& flag, facts::reason_head_rec& premises);

// For two segments ab and cd with a common end (the apex): the foot of the
// perpendicular from the apex to the line through the two other ends. 0
// when the segments share no end.
int aid_isosceles_altitude(int a, int b, int c, int d);

}  // namespace auxiliary
