// What is already known about two segments, whatever kind of fact holds
// it, handed out as a two-segment sum for the relation normaliser.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

// 1 when a relation of AB and CD is stored: a two-segment sum (handed out
// as stored), a ratio r (1·AB + (-r)·CD = 0), equal segments or, for
// adjacent segments AB, BD of one line, B the midpoint of AD (AB - BD = 0).
// Its fact becomes a premise of `reason`. Else 0, nothing handed out.
int segment_pair_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                          reason_head_rec& reason, segment_sum_layer_rec& sum);

// Removes segment `index` (0 to 2) of `relation`, whose length is stored
// as record `length`: the other two with value v - c·length are judged as a
// two-segment relation (mode as for judge_segment_sum). -1 when that is
// known, the relation unchanged; else 0 with the relation rewritten as the
// two-segment normal form (third place empty, coefficient "0").
int eliminate_known_segment(segment_relation_layer_rec& relation, int index, int mode, int length,
                            reason_head_rec& reason);

// -1 when segment ab (either order) is the segment of a stored length, one
// of the three point pairs of a midpoint fact, or a segment of a stored
// ratio or equal-segments fact.
int segment_has_known_relation(int a, int b);

}  // namespace facts
