// Building, reading and comparing the reasons of stored facts. A fact is
// named by its kind code and record number; its reason is read and written
// only through `fact_reason`, which knows where each table keeps it.
#pragma once

#include "facts/data/reason_records.h"

namespace prover {

// Adds up to three premises of one kind to `head`, each at its place in the
// order (kind ascending, record descending), dropping records of 0 or less
// and premises already held. A count above 200 reads as 0; a head of five or
// more premises takes none.
void add_premise(int kind, int record1, int record2, int record3, facts::reason_head_rec& head);

// The premises a judgement reports: k1 8 adds (8, r1) alone; otherwise the
// second premise is (k2, r4 and r5) when k2 is 71 and (k2, r2) else, the
// third (k3, r6 and r7) when k3 is 71 and (k3, r3) else.
void add_premises(facts::reason_head_rec& head, int k1, int k2, int k3, int r1, int r2, int r3, int r4, int r5, int r6,
                  int r7);

// Adds every premise of `source` (1 to 8 of them) to `target`.
void merge_premises(const facts::reason_head_rec& source, facts::reason_head_rec& target);

// Writes the depth of `head`: 1 for a given fact (and gives 0), else 1 + the
// deepest stored premise with a positive record (and gives that depth).
int reason_depth(facts::reason_head_rec& head);

// When `fresh` is shallower than the stored head of fact (kind, record),
// its premises, count, rule, depth and product form replace the stored
// ones, the facts that cite this one follow its lower depth, and the result
// is -1; else 0. A stored reason through triangle-pair records takes a
// fresh one that avoids them, keeping its depth, and gives 0.
int keep_shorter_reason(int kind, int record, const facts::reason_head_rec& fresh, facts::reason_head_rec& stored);

// Flags of `set_fact_status`.
enum class status_flag { rules_applied = 1, combined = 2, consumed = 4 };

// Rules applied turns 0, 2, 4 into 1, 3, 5; combined and consumed add their
// bit while the status is below it. Other statuses stay.
void set_fact_status(int& status, status_flag flag);

enum class reason_access { read = 0, write_head = 1, write_tail = 2 };

// Reads the reason of fact (kind, number) into `block`, or writes the head
// (premises, count, extra premise, depth, rule) or the tail from it. A read
// with `clear_step` also sets a positive stored step number to 0, the block
// keeping it. (71, -n) and (114, -n) read the second value of record n.
// Kinds keeping no reason, kinds not built and records outside the table
// read as a given fact: only the block's premise count is set, to 0.
void fact_reason(int kind, int number, facts::reason_rec& block, bool clear_step, reason_access access);

// The stored depth of fact (kind, number) as `fact_reason` reads it.
int stored_depth(int kind, int number);

}  // namespace prover
