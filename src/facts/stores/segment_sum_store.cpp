/*
 * Files two-segment relations c1·AB + c2·CD = v through the store skeleton. The refuse step turns
 * a zero value or a single term straight into a ratio or a length. Otherwise judge_segment_sum
 * normalizes the relation. It then either finds a stored fact, of this or another kind, or gives a
 * key with insertion positions. Before insertion, a key the judgement classed as another kind is
 * handed to that kind's store, so only keys of the sum kind reach the sums table.
 * judgement_of_relation and keep_shorter_reason_of_match let a match of another kind keep the
 * shorter reason.
 */
#include "facts/stores/segment_sum_store.h"

#include <algorithm>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_sum_texts.h"

namespace facts {

namespace {

// A coefficient counts as a term only when it is non-empty and not "0".
bool present(const std::string& coefficient) { return !coefficient.empty() && coefficient != "0"; }

// The head of a stored fact of one of the kinds a sum may amount to.
reason_head_rec* head_of(int kind, int record) {
  // A record number below 1 means no stored fact. Kinds other than the five listed give null, and
  // keep_shorter_reason_of_match then does nothing.
  if (record < 1) return nullptr;
  switch (kind) {
    case kind_segment_lengths:
      return &segment_lengths_table::live(record).head;
    case kind_equal_segments:
      return &equal_segments_table::live(record).head;
    case kind_midpoints:
      return &midpoints_table::live(record).head;
    case kind_segment_ratios:
      return &segment_ratios_table::live(record).head;
    case kind_segment_sums:
      return &segment_sums_table::live(record).head;
    default: return nullptr;
  }
}

// The consequences of a new sum: the trapezoid rule, then the combiners
// with lengths, midpoints, equal segments, ratios, older sums and
// relations.
constinit store_rec sum_store_description = [] {
  store_rec store;
  store.table = &segment_sums_table::kind;
  store.text = segment_sum_text;
  // The aid-level test passes when every stored point, 0 entries included, is at most the
  // snapshot's point count.
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& p = segment_sums_table::live(record).points;
    return std::all_of(p.begin(), p.end(), [&level](int q) { return q <= level.points_count; });
  };
  return store;
}();

// A new relation the judgement turned into another kind of fact, stored
// through that kind's store.
store_result store_as_other_kind(const segment_sum_judgement_rec& judged_sum, const reason_rec& reason,
                                 int budget) {
  const auto& key = judged_sum.key;
  const auto& p = key.points;
  const auto& s = key.positions;
  switch (judged_sum.kind) {
    case kind_segment_ratios: {
      int approximate = 0;
      // The ratio stored is the negated second coefficient of the normalized key: c2 "-3" gives
      // ratio "3". approximate is not read afterwards.
      const std::string ratio = arith::multiply_value("-1", key.coefficients[1], arith::simplified, approximate);
      return add_segment_ratio({p[0], p[1], p[2], p[3], ratio, s, key.lines}, reason, budget);
    }
    case kind_segment_lengths:
      return add_segment_length({p[0], p[1], key.value, s[0], s[1], key.lines[0]}, reason, budget);
    case kind_equal_segments:
      return add_equal_segments({p[0], p[1], p[2], p[3], s, key.lines}, reason, budget);
    case kind_midpoints:
      // Key point 1 becomes the midpoint and point 3 the far end, with positions 1 and 3. Key
      // point 2 and its position are not used.
      return add_midpoint({p[0], p[1], p[3], s[0], s[1], s[3], key.lines[0]}, reason, budget);
    // Any other kind, the sums kind included, gives go_on, so run_store goes on to append the sum.
    default: return {go_on};
  }
}

}  // namespace

store_rec& segment_sum_store() { return sum_store_description; }

void keep_shorter_reason_of_match(int kind, int record, const reason_head_rec& fresh, const std::string& value) {
  // A length found with a different value keeps its stored reason, since the fresh reason gives
  // another value.
  if (kind == kind_segment_lengths && other_length_value(record, value)) return;
  if (auto* head = head_of(kind, record)) keep_shorter_reason(kind, record, fresh, *head);
}

store_result add_segment_sum(const segment_sum_operands& sum, const reason_rec& reason, int budget) {
  const auto& a = sum.a;
  const auto& b = sum.b;
  const auto& c = sum.c;
  const auto& d = sum.d;
  const auto& c1 = sum.c1;
  const auto& c2 = sum.c2;
  const auto& v = sum.value;
  const auto& positions = sum.positions;
  const auto& lines = sum.lines;
  segment_sum_judgement_rec judged_sum;
  reason_rec judged_reason;
  store_call call;
  call.refuse = [&]() -> store_result {
    // An empty value would be stored as a sum of 0, which the ends then
    // meet as a coincidence of points.
    const auto undefined = [](const std::string& t) { return t.find('F') != std::string::npos; };
    if (undefined(c1) || undefined(c2) || v.empty() || undefined(v)) return {result_nothing};
    // A zero value with c1 not "0" is the ratio AB : CD = -c2 / c1. For example, c1 "2", c2 "-6"
    // and v "0" give ratio "3".
    if (v == "0" && c1 != "0") {
      int approximate = 0;
      const std::string ratio =
          arith::divide(arith::multiply_value("-1", c2, arith::simplified, approximate), c1, arith::simplified);
      return add_segment_ratio({a, b, c, d, ratio, positions, lines}, reason, budget);
    }
    // With neither coefficient present the relation names no segment and is refused.
    if (!present(c1) && !present(c2)) return {result_nothing};
    // One term: a length, which the judgement would only find known again.
    if (!present(c2)) return add_segment_length({a, b, arith::divide(v, c1, arith::simplified)}, reason, budget);
    // Only c2 present gives CD = v / c2: c2 "2" and v "10" give length 5. Positions and lines are
    // left 0 for the length store to find.
    if (!present(c1)) return add_segment_length({c, d, arith::divide(v, c2, arith::simplified)}, reason, budget);
    return {go_on};
  };
  call.judge = [&](reason_rec& local) {
    // Cleared so that judgement_of_relation reads only what this judgement sets.
    judged_sum.mode = 0;
    judged_sum.record = 0;
    const int result = judge_segment_sum(a, b, c, d, positions[0], positions[1], positions[2], positions[3], lines[0],
                                         lines[1], c1, c2, v, judged_sum, local.head);
    // The reason after judgement, which may carry added premises, is saved for before_insert to
    // hand to another kind's store.
    judged_reason = local;
    return judgement_of_relation(result, judged_sum, kind_segment_sums, local.head);
  };
  call.before_insert = [&]() -> store_result {
    // A sum key containing a 0 point is refused. A key of another kind is not tested here and goes
    // on to that kind's store.
    if (std::find(judged_sum.key.points.begin(), judged_sum.key.points.end(), 0) != judged_sum.key.points.end() &&
        judged_sum.kind == kind_segment_sums)
      return {result_nothing};
    return store_as_other_kind(judged_sum, judged_reason, budget);
  };
  call.write = [&](int record) {
    auto& r = segment_sums_table::live(record);
    // The record's head is kept across the copy, so the key's own head does not replace it.
    const auto head = r.head;
    r = judged_sum.key;
    r.head = head;
  };
  return run_store(sum_store_description, call, reason, budget);
}

}  // namespace facts
