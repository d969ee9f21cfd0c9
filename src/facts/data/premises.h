// Building the premises of a reason and stepping a fact's status: plain
// work on the records, reading no table.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Adds up to three premises of one kind to `head`, each at its place in the
// order (kind ascending, record descending), dropping records of 0 or less
// and premises already held. A count above 200 reads as 0; a given fact's
// head (9 or more) takes none; a full head of eight takes no more and is
// marked as having dropped a premise.
void add_premise(int kind, int record1, int record2, int record3, reason_head_rec& head);

// The premises a judgement reports: k1 8 adds (8, r1) alone; otherwise the
// second premise is (k2, r4 and r5) when k2 is 71 and (k2, r2) else, the
// third (k3, r6 and r7) when k3 is 71 and (k3, r3) else.
void add_premises(reason_head_rec& head, int k1, int k2, int k3, int r1, int r2, int r3, int r4, int r5, int r6,
                  int r7);

// Adds every premise of `source` (1 to 8 of them) to `target`, which
// dropped a premise when the source had or when one finds no room.
void merge_premises(const reason_head_rec& source, reason_head_rec& target);

// The same for a stored fact's reason, all or nothing: false, `target`
// unchanged, when a premise would find no room (the fact would rest on a
// step its proof leaves out).
bool merge_all_premises(const reason_head_rec& source, reason_head_rec& target);

// The premises of `source` replace those of `target`, its mark of a dropped
// premise with them; the rest of `target` stays.
void copy_premises(const reason_head_rec& source, reason_head_rec& target);

// Flags of `set_fact_status`.
enum class status_flag { rules_applied = 1, combined = 2, consumed = 4 };

// Rules applied turns 0, 2, 4 into 1, 3, 5; combined and consumed add their
// bit while the status is below it. Other statuses stay.
void set_fact_status(int& status, status_flag flag);

}  // namespace facts
