// A new angle relation combined with the older ones that share an angle
// with it, or that share the angle standing for a pair of its angles (its
// related angle): the common angle is eliminated and what is left stored,
// so chains of angle equations are solved step by step.
#pragma once

#include "facts/data/angle_relation_tables.h"
#include "facts/data/reason_records.h"
#include "rules/angle_elimination.h"

namespace combine {

// The places of a relation as the combiner counts them: its three angles,
// then the related angle of its first pair.
constexpr int related_angle_item = 3;

// The relation with item `item` first. Items 0-2 rotate the three angles
// (coefficients with them, the value unchanged). Item 3 rewrites the
// relation through its related angle R, which replaces the first angle
// (form 0) or the second (form 1); R, or the alternate related angle in
// form 1, comes first and a kept angle whose coefficient became "0" is
// given as 0. False (nothing written) for any other item or a pair code
// that names no related angle.
bool rewrite_angle_relation(const facts::angle_relation_layer_rec& relation, int item, int form,
                            rules::angle_terms_rec& rewritten);

// Combines the relation `relation` (stored or not) whose reason is `head`
// with every older stored relation it shares an item with: each pair goes
// to `eliminate_common_angle` on the premises of `head` and the partner.
// The last result, 0 when no pair was formed; the first above 1 ends it.
int combine_angle_relations_core(const facts::angle_relation_layer_rec& relation, const facts::reason_head_rec& head);

// Stored relation `record` combined with the older ones; `budget` is not
// used (the eliminations store only).
int combine_angle_relation(int record, int budget);

// The combination phase of the angle-relation store: a relation kept from
// the combiner starts nothing.
int combine_pending_angle_relation(int record, int budget);

// The prover's empty pass: every relation stored since the last hand-over
// that is neither combined nor kept from the combiner, deeper than three
// steps, is marked combined and, when it says one size, two equal angles,
// a ratio or a sum, combined. A result byte.
int hand_over_angle_relations(int budget);

}  // namespace combine
