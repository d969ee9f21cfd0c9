// Eliminating the first term between two linear relations whose
// coefficients or values hold the unknown x.
#include <gtest/gtest.h>

#include "arith/shared_term_elimination.h"

namespace {

struct elimination_case {
  arith::relation_values fresh, stored;
  bool relation_left;
  std::array<std::string, 4> left;
};

// A value in x says what x is only when no term is left; while one is, the
// two relations say what that term is in x.
TEST(EliminateSharedTerm, SaysWhatXIsOnlyWhenNoTermIsLeft) {
  const elimination_case cases[] = {
      // T1 + 2·T2 = 7 and T1 + T2 = 5: -T2 = -2.
      {{"1", "2", "0", "0", "7"}, {"1", "1", "0", "0", "5"}, true, {"-1", "0", "0", "-2"}},
      // T1 + T2 = x and T1 + 2·T2 = 4: T2 = 4 - x, not x = 4.
      {{"1", "1", "0", "0", "x"}, {"1", "2", "0", "0", "4"}, true, {"1", "0", "0", "4-x"}},
      // T1 + x·T2 = 3 and T1 + 2·T2 = 3: (2 - x)·T2 = 0, not x = 2.
      {{"1", "x", "0", "0", "3"}, {"1", "2", "0", "0", "3"}, true, {"2-x", "0", "0", "0"}},
      // T1 + T2 = x and T1 + T2 = 4: nothing is left but 4 - x = 0.
      {{"1", "1", "0", "0", "x"}, {"1", "1", "0", "0", "4"}, false, {"0", "0", "0", "4-x"}},
  };
  for (const elimination_case& c : cases) {
    SCOPED_TRACE(c.fresh[1] + " " + c.fresh[4] + " / " + c.stored[1] + " " + c.stored[4]);
    std::array<std::string, 4> left;
    EXPECT_EQ(arith::eliminate_shared_term(c.fresh, c.stored, left), c.relation_left);
    EXPECT_EQ(left, c.left);
  }
}

}  // namespace
