/*
 * Builds the display text of a stored two-segment sum, writing a sum of zero as an equality of the
 * two segments.
 */
#include "facts/tables2/segment_sum_text.h"

#include "arith/display_text.h"
#include "figure/points.h"

namespace facts {

namespace {

// A coefficient of 1 is left out and -1 becomes a bare minus: ("-1", A, B) gives "-AB", ("3", A,
// B) gives "3AB".
std::string term(const std::string& coefficient, int p, int q) {
  const std::string segment = figure::point_name(p) + figure::point_name(q);
  if (coefficient == "1") return segment;
  if (coefficient == "-1") return "-" + segment;
  return coefficient + segment;
}

}  // namespace

std::string segment_sum_text(const segment_sum_layer_rec& sum) {
  // Display forms are made from copies: the stored texts stay as they are.
  const std::string c1 = arith::value_to_display_text(std::string(sum.coefficients[0]));
  const std::string c2 = arith::value_to_display_text(std::string(sum.coefficients[1]));
  const std::string t1 = term(c1, sum.points[0], sum.points[1]);
  const std::string t2 = term(c2, sum.points[2], sum.points[3]);
  const bool signed_second = !c2.empty() && (c2[0] == '-' || c2[0] == '+');
  if (sum.value != "0")
    return t1 + (c2.starts_with("-") ? "" : "+") + t2 + "=" + arith::value_to_display_text(std::string(sum.value));
  // For a zero sum, dropping the sign moves the second term across: coefficients 1 and -2 give
  // "AB=2CD".
  if (signed_second) return t1 + "=" + t2.substr(1);
  return t1 + "+" + t2 + "=0";
}

std::string segment_sum_text(int record) { return segment_sum_text(segment_sums_table::live(record)); }

}  // namespace facts
