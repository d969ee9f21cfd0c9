// A new term's forms, each a new term whose own forms follow: every form is
// reached, however long the chain, without running the stack out.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "facts/stores/segment_stores.h"
#include "facts/terms/terms.h"
#include "term_fixture.h"

namespace combine::testing {
namespace {

class TermChainTest : public TermTest {};

// Two chains of 60 equal segments, A0 = A1 = ... and B0 = B1 = ...: the
// term A0/B0 has every Ai/Bj as a form, and each form is found from the one
// before, 3600 terms one inside the other.
TEST_F(TermChainTest, EveryFormOfALongChainIsFiled) {
  constexpr int m = 60;
  std::vector<quantity> s;  // A0..A59, then B0..B59
  for (int i = 0; i < 2 * m; ++i) {
    // Segments of length 60, one to a cell of a grid, none on another's line.
    const int x = 10 + 66 * (i % 12), y = 10 + 58 * (i / 12);
    const bool steep = i % 2 == 1;
    const int p = point("", x, y), q = point("", x + (steep ? 36 : 48), y + (steep ? 48 : 36));
    line({p, q});
    s.push_back({p, q});
  }
  for (int i = 0; i + 1 < 2 * m; ++i)
    if (i + 1 != m) facts::add_equal_segments({s[i][0], s[i][1], s[i + 1][0], s[i + 1][1]}, {}, facts::budget_store_only);
  const int first = file_term(s[0], facts::term_quotient, s[m]);
  ASSERT_EQ(first, 1);
  EXPECT_EQ(figure::table_counts.terms_count, m * m);
  int last = 0;
  for (int t = 1; t <= figure::table_counts.terms_count; ++t)
    if (term_is(t, s[m - 1], facts::term_quotient, s[2 * m - 1])) last = t;
  EXPECT_GT(last, 0) << "A59/B59 filed";
}

}  // namespace
}  // namespace combine::testing
