// Levels of the auxiliary search: a construction is tried on a pushed
// level and taken back by the pop unless it reached the conclusions or the
// prover found something new about the figure as it stood before it. The
// state of a level lives in layer `aid_level` of every record (the table
// registry saves and restores it); the level itself keeps only its counts
// and its `useful` flag.
#pragma once

namespace auxiliary {

// 1 with eight levels in use (nothing changes); else 0 once the live state
// is saved into the next level.
int push_aid_level();

// Acts on the current level. A level marked useful stays, with everything
// built on it: its flag is cleared and every lower level is marked useful
// in its place. Any other level is taken back: figure, fact tables and
// counts return to the push, the prover's rounds start again from the
// counts saved there, and `aid_level` goes down by one.
void pop_aid_level();

// Takes back every level above `level`, useful or not, down to it: what a
// stopped search built goes with it.
void take_back_levels_above(int level);

// Called once a level has been taken back, with the tables as the pop left
// them; null for none. The tests' audit checks the tables there.
extern void (*after_level_taken_back)();

}  // namespace auxiliary
