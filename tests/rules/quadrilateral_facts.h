// The stored facts of one kind as a reader sees them: sentence, theorem and
// premises, in record order.
#pragma once

#include <string>
#include <vector>

#include "facts/data/fact_kind_rows.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "prover/fact_text.h"

namespace test_support {

// One stored record reduced to what the tests compare. `rule` is overwritten from the record's
// reason, and `premises` is copied from that reason's premise array.
struct stored_fact {
  std::string text;
  int rule = 0;
  std::vector<facts::premise_rec> premises;
};

// Reads records 1 through the kind's count, in table order. Each record is rendered with
// `fact_text` and paired with the reason read back for it. A kind with no row, or a row with no
// count, gives an empty vector.
inline std::vector<stored_fact> stored_facts(int kind) {
  std::vector<stored_fact> out;
  const facts::fact_kind_row* row = facts::fact_kind_row_of(kind);
  if (row == nullptr || row->count == nullptr) return out;
  // The row holds a pointer to a member of `table_counts`, so this one loop reads the right count
  // for any kind.
  for (int r = 1; r <= figure::table_counts.*(row->count); ++r) {
    facts::reason_rec reason;
    facts::fact_reason(kind, r, reason, false, facts::reason_access::read);
    stored_fact fact{prover::fact_text(kind, r, 0, {}), reason.head.rule, {}};
    // The copy stops at `premise_capacity` even if `premise_count` is larger, so it never reads
    // past the fixed premise array.
    for (int i = 0; i < reason.head.premise_count && i < facts::premise_capacity; ++i)
      fact.premises.push_back(reason.head.premises[i]);
    out.push_back(fact);
  }
  return out;
}

inline std::vector<std::string> stored_texts(int kind) {
  std::vector<std::string> texts;
  for (const auto& fact : stored_facts(kind)) texts.push_back(fact.text);
  return texts;
}

}  // namespace test_support
