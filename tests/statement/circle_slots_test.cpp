// Rows naming a circle by number follow the circles when one leaves the
// figure.
#include <gtest/gtest.h>

#include "figure/data/registry.h"
#include "statement/circle_slots.h"
#include "statement/sentences.h"

namespace statement {
namespace {

TEST(CircleSlots, SegmentRowsOfTheBoardFollowTheirHelperCircle) {
  figure::reset_for_new_problem();
  for (int kind : {-1, -6}) {
    SCOPED_TRACE(kind);
    figure::table_counts.problem_rows_count = 1;
    statement_data.sentences[0] = sentence_rec{};
    statement_data.sentences[0].kind = kind;
    statement_data.sentences[0].slots[8] = 3;
    follow_removed_circle_in_sentences(2);
    EXPECT_EQ(statement_data.sentences[0].slots[8], 2);
    follow_removed_circle_in_sentences(2);
    EXPECT_EQ(statement_data.sentences[0].slots[8], 0);
  }
}

}  // namespace
}  // namespace statement
