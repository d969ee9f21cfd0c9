// What the store tests ask of the fact tables after a store ran: the
// record of an equality of two segments, the value of a ratio, the record
// of two perpendicular or parallel lines through named points, and the
// premises a stored fact rests on.
#pragma once

#include <string>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"

namespace facts::testing {

// The equal-segments record of AB = CD (either segment first), or 0.
inline int equal_segments_record(int a, int b, int c, int d) {
  for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r) {
    const auto& p = equal_segments_table::live(r).points;
    if ((figure::same_pair(p[0], p[1], a, b) && figure::same_pair(p[2], p[3], c, d)) ||
        (figure::same_pair(p[0], p[1], c, d) && figure::same_pair(p[2], p[3], a, b)))
      return r;
  }
  return 0;
}

// AB : CD as the tables give it; "" when unknown.
inline std::string known_ratio(int a, int b, int c, int d) {
  std::string value;
  ratio_judgement_rec out;
  out.mode = position_test_only;
  facts::reason_head_rec reason;
  if (!judge_segment_ratio(a, b, c, d, 0, 0, 0, 0, 0, 0, value, out, reason)) return "";
  return value;
}

inline int line_through(int a, int b) {
  int pa = 0, pb = 0;
  return figure::line_of_two_points(a, b, pa, pb);
}

// The record of AB ⊥ CD or AB ∥ CD, or 0.
inline int perpendicular_record(int a, int b, int c, int d) {
  int record = 0;
  return lines_known_perpendicular(line_through(a, b), line_through(c, d), record) == -1 ? record : 0;
}
inline int parallel_record(int a, int b, int c, int d) {
  int record = 0;
  return lines_known_parallel(line_through(a, b), line_through(c, d), record) == -1 ? record : 0;
}

// The angle relation that shows 1·a + k·b = v (test only), or 0.
inline int angle_relation_record(int a, int b, const std::string& k, const std::string& v) {
  int record1 = 0, record2 = 0, x1 = 0, x2 = 0;
  std::string c1, c2, cv;
  if (judge_angle_relation_texts(a, b, "1", k, v, "", record1, record2, x1, x2, c1, c2, cv) != -1) return 0;
  return record1;
}

// The premises and rule of stored fact (kind, record).
struct cited {
  std::vector<facts::premise_rec> premises;
  int rule = 0;
  bool operator==(const cited&) const = default;
};
inline cited citation(int kind, int record) {
  facts::reason_rec reason;
  fact_reason(kind, record, reason, false, reason_access::read);
  cited c;
  for (int i = 0; i < reason.head.premise_count && i < facts::premise_capacity; ++i)
    c.premises.push_back(reason.head.premises[i]);
  c.rule = reason.head.rule;
  return c;
}

}  // namespace facts::testing
