// Factoring short sums so that division can cancel whole factors, and the
// root split of a term that the formula printer uses.
#pragma once

#include <string>

namespace arith {

// Factors the sum c1*t1 + ... over count (2 or 3) terms as numeric factor F,
// symbolic factor G and two further factors H and L. False when a root needed
// for the factoring is not exact; the caller then keeps the sum whole.
bool factor_two_or_three_terms(std::string c1, std::string c2, std::string c3, std::string c4, std::string t1,
                               std::string t2, std::string t3, std::string t4, int count, std::string& f,
                               std::string& g, std::string& h, std::string& l);

// The text before a term's first root sign ("1" when the term begins with it)
// and the radicand after it; a term without a root gives itself and "1".
void split_root(const std::string& term, std::string& coefficient, std::string& radicand);

}  // namespace arith
