/*
 * Writes stored segment facts (lengths, midpoints, equal segments, ratios, proportions) from the
 * live layers of their tables. Segments are named by their two end points, and values are put
 * through arith::value_to_display_text. The record-number forms of equal_segments_text and
 * proportion_text hand their record to the forms that take one directly, so both paths share one
 * text.
 */
#include "facts/texts/segment_texts.h"

#include "arith/display_text.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

std::string name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string segment(int p, int q) { return name(p) + name(q); }

}  // namespace

std::string length_text(int record) {
  const auto& r = segment_lengths_table::live(record);
  return segment(r.points[0], r.points[1]) + "=" + arith::value_to_display_text(r.value);
}

std::string second_length_text(int record) {
  const auto& r = segment_lengths_table::live(record);
  return segment(r.points[0], r.points[1]) + "=" + arith::value_to_display_text(r.current_value);
}

std::string midpoint_text(int record) {
  const auto& r = midpoints_table::live(record);
  // ends[1] is the midpoint and ends[0], ends[2] the segment's ends: ends {A, M, B} read
  // "M是AB的中点".
  return name(r.ends[1]) + "是" + segment(r.ends[0], r.ends[2]) + "的中点";
}

std::string equal_segments_text(int record) { return equal_segments_text(equal_segments_table::live(record)); }

std::string equal_segments_text(const equal_segments_layer_rec& r) {
  return segment(r.points[0], r.points[1]) + "=" + segment(r.points[2], r.points[3]);
}

std::string ratio_text(int record) {
  const auto& r = segment_ratios_table::live(record);
  return segment(r.points[0], r.points[1]) + "/" + segment(r.points[2], r.points[3]) + "=" +
         arith::value_to_display_text(r.value);
}

std::string proportion_text(int record) {
  const auto& r = proportional_segments_table::live(record);
  return proportion_text(r, r.head);
}

std::string proportion_text(const proportion_layer_rec& r, const reason_head_rec& head) {
  const auto& e = r.ends;
  const std::string s1 = segment(e[0], e[1]), s2 = segment(e[2], e[3]), s3 = segment(e[4], e[5]),
                    s4 = segment(e[6], e[7]);
  // A segment met twice is written as a square, whatever the form.
  if (e[0] == e[6] && e[1] == e[7]) return s1 + "^2=" + s2 + "*" + s3;
  // This test covers the middle terms: AB/CD=CD/EF gives "CD^2=AB*EF".
  if (e[2] == e[4] && e[3] == e[5]) return s2 + "^2=" + s1 + "*" + s4;
  // A nonzero product_form gives the cross-multiplied form, with the outer terms first.
  if (head.product_form != 0) return s1 + "*" + s4 + "=" + s2 + "*" + s3;
  return s1 + "/" + s2 + "=" + s3 + "/" + s4;
}

}  // namespace facts
