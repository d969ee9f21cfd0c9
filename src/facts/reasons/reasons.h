// Reading the reasons of stored facts, their depths, and keeping the
// shorter of two. A fact is named by its kind code and record number; its
// reason is read and written only through `fact_reason`, which knows where
// each table keeps it.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Writes the depth of `head`: 1 for a given fact (and gives 0), else 1 + the
// deepest stored premise with a positive record (and gives that depth).
int reason_depth(reason_head_rec& head);

// When `fresh` is shallower than the stored head of fact (kind, record),
// its premises, count, rule, depth and product form replace the stored
// ones, the facts that cite this one follow its lower depth, and the result
// is -1; else 0. A stored reason through triangle-pair records takes a
// fresh one that avoids them, keeping its depth, and gives 0. A fresh
// reason that dropped a premise replaces nothing.
int keep_shorter_reason(int kind, int record, const reason_head_rec& fresh, reason_head_rec& stored);

enum class reason_access { read = 0, write_head = 1, write_tail = 2 };

// Reads the reason of fact (kind, number) into `block`, or writes the head
// (premises, count, extra premise, depth, rule) or the tail from it. A read
// with `clear_step` also sets a positive stored step number to 0, the block
// keeping it. (71, -n) and (114, -n) read the second value of record n.
// Kinds keeping no reason, kinds not built and records outside the table
// read as a given fact: only the block's premise count is set, to 0.
void fact_reason(int kind, int number, reason_rec& block, bool clear_step, reason_access access);

// The stored depth of fact (kind, number) as `fact_reason` reads it.
int stored_depth(int kind, int number);

}  // namespace facts
