// The store of two-segment relations c1·AB + c2·CD = v (kind 82). A
// relation that amounts to a length, a ratio, equal segments or a midpoint
// is handed to that kind's store, whose result it returns.
#pragma once

#include <array>
#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// What the store does after a new sum: the trapezoid rule and the
// combiners of sums take their places here as they are built.
store_rec& segment_sum_store();

// Keeps the shorter of two reasons of a fact that a relation turned out to
// be: a length, equal segments, a midpoint, a ratio or a sum.
void keep_shorter_reason_of_match(int kind, int record, const prover::reason_head_rec& fresh);

// What the skeleton makes of a sum or relation judgement's result for a
// store of kind `own_kind`: above 1 passed up, 1 known (another kind's fact
// keeps the shorter reason), 0 new at the judged insertion positions.
template <typename Judged>
judgement_rec judgement_of_relation(int result, const Judged& found, int own_kind,
                                    const prover::reason_head_rec& fresh) {
  judgement_rec judgement;
  if (result > 1) {
    judgement.verdict = judged::passed_up;
    judgement.result = result;
    return judgement;
  }
  if (result == 1) {
    judgement.verdict = judged::known;
    judgement.found_record = found.record;
    judgement.found_kind = found.kind;
    if (found.kind != own_kind) keep_shorter_reason_of_match(found.kind, found.record, fresh);
    return judgement;
  }
  judgement.after[0] = found.mode;
  for (std::size_t order = 1; order <= found.positions.size(); ++order)
    judgement.after[order] = found.positions[order - 1];
  return judgement;
}

// c1·AB + c2·CD = v. `fact_number` 0 finds or adds (on return the record
// found or added), 1 or more runs that record's pending consequences.
int add_segment_sum(int a, int b, int c, int d, const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                    const std::string& c1, const std::string& c2, const std::string& v,
                    const prover::reason_rec& reason, int& fact_number, int budget);

}  // namespace facts
