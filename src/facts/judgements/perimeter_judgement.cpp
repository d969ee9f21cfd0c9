/*
 * Decides whether a triangle's perimeter is known, and stores it when it can be built. The
 * perimeters table is searched first. Failing that, known side lengths and known sums of two sides
 * are asked in tests, added up and entered as premises, and the perimeter is stored through the
 * triangle perimeter store. Values that still hold the unknown "x" count as not known.
 */
#include "facts/judgements/perimeter_judgement.h"

#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/triangle_perimeter_store.h"

namespace facts {

namespace {

bool unknown(const std::string& value) { return arith::value_contains_text(value, "x", 1) != 0; }

// The known length of PQ: its record (its value into `value`), else 0.
int known_length(int p, int q, std::string& value) {
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  value.clear();
  // Only an answer of 1 with a record above 0 counts. The value is then read from the stored
  // record's current value, not from the judge's output.
  if (judge_segment_length(p, q, 0, 0, 0, value, record, position, positions, key) != 1 || record <= 0) return 0;
  value = segment_lengths_table::live(record).current_value;
  return unknown(value) ? 0 : record;
}

// The known sum PQ + RS: its record (its value into `value`), else 0.
int known_sum(int p, int q, int r, int s, std::string& value) {
  segment_sum_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec unused;
  if (judge_segment_sum(p, q, r, s, 0, 0, 0, 0, 0, 0, "1", "1", "", out, unused) != 1 ||
      out.kind != kind_segment_sums || out.record <= 0)
    return 0;
  value = segment_sums_table::live(out.record).value;
  return unknown(value) ? 0 : out.record;
}

}  // namespace

bool judge_triangle_perimeter(int triangle, int& record) {
  triangle_perimeter_layer_rec key;
  key.triangle = triangle;
  int q = 0;
  // A hit needs both the -1 answer and a record above 0. A miss leaves in q the place the
  // perimeter would follow, which is returned in record when nothing gets stored.
  if (triangle_perimeters_table::find(key, 0, q, give_record) == -1 && q > 0) {
    record = q;
    return true;
  }
  record = q;
  const auto& v = triangles_table::live(triangle).vertices;
  reason_rec reason;
  std::string value;
  std::string l0, l1, l2, sum;
  const int first = known_length(v[0], v[1], l0);
  // Once side v0v1 is known, the other two sides are asked in turn. Three known sides are summed
  // under one premise naming all three records. Otherwise a known sum of the other two sides is
  // needed.
  if (first > 0) {
    const int second = known_length(v[1], v[2], l1);
    const int third = second > 0 ? known_length(v[0], v[2], l2) : 0;
    if (third > 0) {
      value = arith::add(arith::add(l0, l1, arith::unsimplified), l2, arith::simplified);
      add_premise(kind_segment_lengths, first, second, third, reason.head);
    } else {
      const int s = known_sum(v[2], v[0], v[2], v[1], sum);
      if (s == 0) return false;
      value = arith::add(sum, l0, arith::simplified);
      add_premise(kind_segment_lengths, first, 0, 0, reason.head);
      add_premise(kind_segment_sums, s, 0, 0, reason.head);
    }
  } else {
    // When v0v1 is unknown, side v1v2 is tried with the sum v2v0 + v0v1. Only if v1v2 is also
    // unknown is v0v2 tried, with the sum v1v0 + v2v1.
    std::string side;
    int length = known_length(v[2], v[1], side);
    int s = length > 0 ? known_sum(v[2], v[0], v[0], v[1], sum) : 0;
    if (length == 0) {
      length = known_length(v[0], v[2], side);
      s = length > 0 ? known_sum(v[1], v[0], v[2], v[1], sum) : 0;
    }
    if (s == 0) return false;
    value = arith::add(sum, side, arith::simplified);
    add_premise(kind_segment_lengths, length, 0, 0, reason.head);
    add_premise(kind_segment_sums, s, 0, 0, reason.head);
  }
  // A returned record of 0 means nothing was stored, so the answer is false with the position in
  // record.
  const int added = add_triangle_perimeter({triangle, value}, reason, budget_store_only).record;
  if (added == 0) {
    record = q;
    return false;
  }
  record = added;
  return true;
}

}  // namespace facts
