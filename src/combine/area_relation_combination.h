// Area relations that share a figure: a new relation S(X) / S(Y) = r and an
// older one S(X) / S(Z) = s give S(Y) / S(Z) = s / r. A relation of three
// figures (the third the union of the first two) is read from each of its
// figures as two such ratios.
#pragma once

namespace combine {

// Combines area relation `record` with every older area relation that
// shares one of its figures, whatever the older one's status; a result
// above 1 ends the walk. The area-relation store runs it last.
int combine_area_relations(int record, int budget);

// The ratios of the figures that relations p and q do not share, p's
// figure at `position` being q's figure at `column`; stored with the two
// relations as premises and no rule.
int combine_two_area_relations(int p, int q, int position, int column);

}  // namespace combine
