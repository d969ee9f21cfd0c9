// Whether a derived length or equation is given by the premises its reason
// cites. Each premise is read as a relation among the lengths of segments
// (a length fixes its segment, equal segments, a midpoint, a ratio, a
// proportion, a sum, a collinearity and an equation over terms of segments
// tie theirs), the figure's lines add how the segments between points on
// one line add up, and the fact's own relation (the length of its segment,
// or its equation's left side) must follow from them near the drawn
// lengths: its gradient lies in the span of theirs. So a length taken from
// a proportion whose other three terms the reason does not fix is seen,
// whatever the figure says of its value. A premise of another kind (an
// angle, a triangle, a shape) may give a length in ways this reading does
// not know: such a fact is left unread.
#pragma once

#include <string>

#include "facts/data/equations.h"
#include "facts/data/segment_fact_tables.h"

namespace test_support {

enum class span_verdict { given, not_given, unread };

struct span_finding {
  span_verdict verdict = span_verdict::unread;
  // Why it was not read, or which segments the premises leave free.
  std::string why;
};

// The lengths are read in units at `units_per_pixel` (the figure's scale;
// not a number when it has none, and then an equation, whose numbers
// stand beside lengths in units, is unread).
span_finding length_span(const facts::segment_length_layer_rec& length, double units_per_pixel);

// An equation with a constant; an expression a conclusion asks for is
// unread.
span_finding equation_span(const facts::equation_layer_rec& equation, double units_per_pixel);

}  // namespace test_support
