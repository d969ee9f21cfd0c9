// Terms in their one canonical form: a single quantity, or two joined by
// "*", "/", "+" or "-". Two segments of one line also keep the segment they
// make together or the piece by which one exceeds the other.
#pragma once

#include <string>

#include "facts/terms/terms.h"

namespace facts {

// The term of part 1 (A, B) `op` part 2 (C, D), with coefficient texts k1
// and k2. A part is a segment (two points), a coded quantity (an object and
// a negative code) or empty (0, 0). `op` may change ("*" of an empty part 1
// and "+" of one quantity twice are "~"); `factor` receives the number by which the canonical term must be
// multiplied. The empty record when no term can be made: no parts, the
// ratio of a segment to itself, or a point kept out of facts.
term_layer_rec build_term(int a, int b, int c, int d, char& op, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                          int line2, const std::string& k1, const std::string& k2, std::string& factor);

}  // namespace facts
