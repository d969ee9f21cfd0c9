// The description of every built fact table by its kind code: where its
// records keep their reason and tail, how its sort orders are kept, how it
// grows. The reason look-up, the depth walks and the index maintenance read
// every fact table through it, so a new table becomes visible to all of
// them by being declared here.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/sorted_tables.h"

namespace facts {

struct fact_kind_rec {
  int kind = 0;
  sorted_table_rec index;
  reason_head_rec& (*head)(int record) = nullptr;
  fact_tail_rec& (*tail)(int record) = nullptr;
  // Makes room for records 0..last, keeping the records.
  void (*resize)(int last) = nullptr;
};

// The table of kind `kind`; nullptr when no such table is built.
const fact_kind_rec* declared_fact_kind(int kind);

// Puts `table` in place of the one declared for its kind (nullptr removes
// it) and gives the one it replaced. A store declares its table once, in
// the file that defines the table, at start-up:
//   const bool declared = declare_fact_kind(kind, &table) == nullptr;
// A test may declare a kind of its own for its run and put the old one back.
const fact_kind_rec* declare_fact_kind(int kind, const fact_kind_rec* table);

// True when `record` names a stored record of the table (1..count).
bool stored_record(const fact_kind_rec& table, int record);

}  // namespace facts
