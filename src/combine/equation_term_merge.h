// Two terms of an equation written as one, by the segment arithmetic of one
// line: c·XY + c·YZ = c·XZ for adjacent segments, c·XZ − c·YZ = c·XY for a
// segment and a part of it at a common end. Plain segments merge so, and so
// do products with a common factor and quotients with a common denominator.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"

namespace combine {

// The merged segment p-q with its coefficient, and the premises of a
// collinearity of the ends that the prover derived (none when the line was
// drawn).
struct merged_segment {
  int p = 0, q = 0;
  std::string coefficient;
  facts::reason_head_rec collinear_premises;
};

// c1·X1X2 + c2·Y1Y2 as one segment: the union of adjacent segments with
// equal coefficients, or the piece left when one segment contains the other
// at a common end and the coefficients are opposite. False otherwise.
bool match_expression_parts(int x1, int x2, const std::string& c1, int y1, int y2, const std::string& c2,
                            merged_segment& merged);

// ce·e + cf·f as one term: the same term with the coefficients added, two
// segments, two products with a common factor or two quotients with a
// common denominator whose other parts merge. `term` receives the merged
// term (filed when new) and `coefficient` its coefficient; `term` 0 is a
// plain number (the coefficient alone). `premises` receives what the merge
// rests on besides the terms themselves. False when the terms do not merge.
bool combine_expressions(int e, const std::string& ce, int f, const std::string& cf, int& term,
                         std::string& coefficient, facts::reason_head_rec& premises);

}  // namespace combine
