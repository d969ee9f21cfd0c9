// The store of two-segment relations c1·AB + c2·CD = v (kind 82). A
// relation that amounts to a length, a ratio, equal segments or a midpoint
// is handed to that kind's store, whose result it returns.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// What the store does after a new sum: the trapezoid rule, then the
// combiners with lengths, midpoints, equal segments, ratios, older sums
// and relations.
store_rec& segment_sum_store();

// Keeps the shorter of two reasons of a fact that a relation turned out to
// be: a length, equal segments, a midpoint, a ratio or a sum. A length
// keeps its reason when the relation gives it another value than the
// stored one (`value`).
void keep_shorter_reason_of_match(int kind, int record, const reason_head_rec& fresh, const std::string& value);

// What the skeleton makes of a sum or relation judgement's result for a
// store of kind `own_kind`: above 1 passed up, 1 known (another kind's fact
// keeps the shorter reason), 0 new at the judged insertion positions.
template <typename Judged>
judgement_rec judgement_of_relation(int result, const Judged& found, int own_kind,
                                    const reason_head_rec& fresh) {
  if (result > result_stored) return pass_up({result});
  judgement_rec judgement;
  if (result == result_stored) {
    judgement.verdict = judged::known;
    judgement.found_record = found.record;
    judgement.found_kind = found.kind;
    if (found.kind != own_kind) keep_shorter_reason_of_match(found.kind, found.record, fresh, found.key.value);
    return judgement;
  }
  judgement.after[0] = found.mode;
  for (std::size_t order = 1; order <= found.positions.size(); ++order)
    judgement.after[order] = found.positions[order - 1];
  return judgement;
}

// c1·AB + c2·CD = value.
struct segment_sum_operands {
  int a = 0, b = 0, c = 0, d = 0;
  std::string c1, c2, value;
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
};
store_result add_segment_sum(const segment_sum_operands& sum, const reason_rec& reason, int budget);

}  // namespace facts
