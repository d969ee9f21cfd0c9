// Linear segment relations as the combiners of sums (kind 82), relations
// (kind 70) and lengths (kind 71) handle them: c0·S0 + c1·S1 + c2·S2 = v,
// read from a stored fact with a chosen segment first, found by the
// segment a sort column leads with, and stored through the relation store,
// which keeps a two-segment result as a sum and a one-segment result as a
// length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combine/segment_operands.h"
#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace combine {

struct linear_term_rec {
  segment_rec segment;
  std::string coefficient;  // "0" for an absent term
};

struct linear_relation_rec {
  std::array<linear_term_rec, 3> terms;
  std::string value;
};

// Stored relation, sum or length (kind, record) with its segment `slot`
// first and the others following in turn; a sum's missing term and a
// length's two missing terms have coefficient "0" and no ends.
linear_relation_rec unpack_linear_relation(int kind, int record, int slot);

// Segment `slot` of stored relation, sum or length (kind, record); no ends
// when it has none there.
segment_rec linear_segment(int kind, int record, int slot);

// The number of segment places of a linear kind: 3 for relations, 2 for
// sums.
int linear_places(int kind);

// Stores the three terms and the value through the relation store, mode
// find or add; what the store gave.
facts::store_result store_linear_relation(const std::array<linear_term_rec, 3>& terms, const std::string& value,
                                          const facts::reason_rec& reason, int budget);

// Sums whose segment `column` (0 or 1) is PQ, in column order.
std::vector<int> sums_leading_with(int p, int q, int column);
// Relations whose segment `column` (0 to 2) is PQ, in column order.
std::vector<int> relations_leading_with(int p, int q, int column);
// The same look-up for sums or relations by kind.
std::vector<int> linear_relations_leading_with(int kind, int p, int q, int column);

bool same_segment(const segment_rec& a, const segment_rec& b);

// For each place i < `places` of a new fact (its segment `segment_at(i)`,
// skipped without ends) and each column j < `columns` of the partner
// table: the partners `partners_of(segment, j)`, collected before any is
// combined, each with `combine_pair(partner, i, j)`. Stops at the first
// result above 1 and gives it, else the last result.
template <typename SegmentAt, typename PartnersOf, typename Combine>
int combine_through_shared_segments(int places, SegmentAt segment_at, int columns, PartnersOf partners_of,
                                    Combine combine_pair) {
  int result = facts::result_nothing;
  for (int i = 0; i < places; ++i) {
    const segment_rec s = segment_at(i);
    if (s.p == 0) continue;
    for (int j = 0; j < columns; ++j) {
      const std::vector<int> partners = partners_of(s, j);
      for (int partner : partners) {
        result = combine_pair(partner, i, j);
        if (result > facts::result_stored) return result;
      }
    }
  }
  return result;
}

// Marks stored fact (kind, record) consumed: its content was carried over.
void consume_fact(int kind, int record);

// The store took the fact or found it known. Its result byte alone does not
// say so: a store that runs a new fact's consequences at once gives their
// last result.
bool carried_over(const facts::store_result& stored);

// Stores c1·S1 + c2·S2 = value through the sum store, mode find or add.
facts::store_result store_linear_sum(const linear_term_rec& first, const linear_term_rec& second,
                                     const std::string& value, const facts::reason_rec& reason, int budget);

// A coefficient text that stands for 0 or for no term.
bool zero_coefficient(const std::string& c);

}  // namespace combine
