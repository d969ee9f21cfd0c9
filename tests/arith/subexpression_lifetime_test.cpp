// A reference "[n]" may be stored anywhere (facts, sentences, saved values),
// so the radicand it stands for must outlive every reset of the program's
// other tables.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/flags.h"
#include "facts/tables/angle_groups.h"
#include "figure/data/registry.h"
#include "figure/figure.h"
#include "figure/point_pair_lines.h"
#include "statement/statement.h"

namespace {

TEST(SubexpressionTable, KeepsItsEntriesThroughEveryReset) {
  int approximate = 0;
  const std::string root = arith::square_root_value("1+x", arith::simplified, approximate);
  ASSERT_EQ(root.front(), '[');
  const std::size_t entries = arith::subexpression_tables.entries.size();

    figure::reset_for_new_problem();

  EXPECT_EQ(arith::subexpression_tables.entries.size(), entries);
  EXPECT_EQ(arith::square_root_value("1+x", arith::simplified, approximate), root);
  int end = 0;
  std::string bracket;
  EXPECT_EQ(arith::get_subexpression(root, 1, end, bracket), "1+x");
  EXPECT_EQ(arith::value_to_display_text(root), "\u221A(1+x)");
}

}  // namespace
