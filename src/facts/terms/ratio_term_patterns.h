// The few shapes of a conclusion's expression (an equation of terms with
// no constant) from which the relation combiner builds a relation of
// segments: ratios over one denominator, or single quantities, with small
// integer coefficients.
#pragma once

#include <array>
#include <string>

namespace facts {

struct ratio_term_pattern_rec {
  std::array<int, 2> first_pair{};
  std::array<int, 2> second_pair{};
  std::array<int, 2> denominator{};  // ratios sharing a denominator only
  std::string coefficient;           // t
  int remaining_term = 0;
  std::string remaining_coefficient;
  int fourth_term = 0;
  std::string fourth_coefficient;
};

// The pattern code of equation `equation`: 1 or 2 for a shape it knows,
// with `out` filled; 0 for none. Changes nothing.
int match_ratio_terms_pattern(int equation, ratio_term_pattern_rec& out);

}  // namespace facts
