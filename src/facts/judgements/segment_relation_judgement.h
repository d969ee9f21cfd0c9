// Whether a linear relation of up to three segments, c1·AB + c2·CD + c3·EF
// = v, is known, and what it amounts to. A relation that comes down to two
// terms is judged as a two-segment sum; a known length or a known relation
// of two of its segments reduces it; two different relations over the same
// three segments are solved together and what follows is stored as a sum.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

struct segment_relation_judgement_rec {
  int record = 0;  // out: the record found (of the table `kind` names)
  // In: 0 find or add, position_test_only or position_store_unindexed (the
  // relation is in normal form: only look it up). Out for a new relation:
  // the insertion position of order 0.
  int mode = 0;
  std::array<int, 5> positions{};  // insertion positions of orders 1 to 5
  // The normal form: three terms, or two (c3 "0"), or one (c2 "0" too).
  segment_relation_layer_rec key;
  int kind = 0;  // 70, or what the two-term judgement reported
};

// 1 when the relation is known or nothing is left to store; 0 when the
// normal form tells what to store. Premises of the facts relied on join
// `reason`.
int normalize_segment_relation(const std::array<int, 6>& points, const std::array<int, 6>& positions,
                               const std::array<int, 3>& lines, const std::array<std::string, 3>& coefficients,
                               const std::string& v, segment_relation_judgement_rec& out,
                               reason_head_rec& reason);

}  // namespace facts
