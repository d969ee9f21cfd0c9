// Comparisons and walks over the reasons of stored facts: which of two
// derivations is shallower, whether two facts were derived the same way,
// whether a derivation rests on a given fact, and which condition of the
// problem the shown proof did not need. They read reasons through
// `facts::fact_reason` and change none, but for the depths they compute.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// -1 when `second` is the shallower derivation, else 1 (equal depths too).
// Both depths are computed first and written. A reason of one premise is
// measured as that premise's own depth + 1.
int compare_reason_depth(reason_head_rec& first, reason_head_rec& second);

// -1 when facts (k1, r1) and (k2, r2) have derivations of the same shape:
// the same kinds, the same premise counts, premises matched one to one by
// the same test, given facts of one kind matching whatever their records.
// Else 0.
int same_derivation(int k1, int r1, int k2, int r2);

// 1 when fact (kind, record) occurs anywhere in the derivation below
// `reason`, else 0.
int fact_among_reasons(int kind, int record, const reason_head_rec& reason);

// 0 when the derivation below `reason` reaches a one-premise reason whose
// premise is a triangle-pair correspondence record (kinds 94, 95); else -1.
int reason_avoids_pair_records(const reason_head_rec& reason);

// -1 when `reason` is deeper than `depth`, exactly one deeper than
// `base_depth`, derived by substitution (`rule_substitution`) and cites fact (kind,
// record) among its own premises; else 0.
int cites_fact_at_next_depth(int kind, int record, int depth, int base_depth, const reason_head_rec& reason);

// -1 when fact (kind, record) is cited, by a fact derived by substitution
// (`rule_substitution`), in the reason tree below `reason` down to `budget` levels; a
// given fact's reason (9 or more premises) is never searched.
int fact_among_combined_reasons(int kind, int record, const reason_head_rec& reason, int budget);

// Marks every given fact the derivation below `reason` rests on as used,
// and the condition of the problem row it was given in.
void mark_premises_recursively(const reason_head_rec& reason);
// The first condition 1..`first_conclusion_row` the shown proof left
// unused becomes `redundant_condition_number`, and `diagnosis` becomes 4;
// a row that only names and places points is never that condition. With
// every condition used nothing changes.
void find_redundant_condition();

}  // namespace facts
