// The ratio of a similar-triangle pair, read from a known ratio of two
// corresponding sides.
#include "facts/follow_ups/similarity_ratio.h"

#include <gtest/gtest.h>

#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "facts/similar_triangles_fixture.h"

namespace facts::testing {
namespace {

// ABC and DEF similar, DEF half as large.
class SimilarityRatioTest : public SimilarTrianglesFigure {
 protected:
  void SetUp() override {
    // DEF is half as large as ABC. The pair is stored while only angle sum is enabled, and this
    // selection ends with SetUp.
    SimilarTrianglesFigure::SetUp();
    only_rules rules({resources::rule_angle_sum});
    const store_result stored = add_similar_triangles_by_points({a, b, c, d, e, f}, {}, budget_store_only);
    ASSERT_EQ(stored.result, 1);
    pair = stored.record;
  }
  static facts::reason_rec given() {
    facts::reason_rec r;
    // Depth 1, so a fact stored on this reason counts as one step deep.
    r.head.depth = 1;
    return r;
  }
  // A length stored as if derived `depth` deep.
  int length(int p, int q, const std::string& v, int depth) {
    const int number = add_segment_length({p, q, v}, given(), budget_store_only).record;
    // Overwrites the depth of the stored record after storing. The tests can then make a length
    // look deeper than a ratio, since the ratio search prefers shallower facts.
    segment_lengths_table::live(number).head.depth = depth;
    return number;
  }
  int pair = 0;
};

TEST_F(SimilarityRatioTest, NoSideRatioKnownGivesNone) {
  std::string ratio = "7";
  facts::reason_head_rec reason;
  // Returns 0 with no side ratio known. It also clears the ratio string, which was set to "7"
  // beforehand, and leaves no premises.
  EXPECT_EQ(similarity_ratio_of_pair(pair, ratio, reason), 0);
  EXPECT_EQ(ratio, "");
  EXPECT_EQ(reason.premise_count, 0);
}

TEST_F(SimilarityRatioTest, TheRatioOfTwoKnownLengthsRestsOnBoth) {
  const int ab = length(a, b, "4", 1), de = length(d, e, "2", 1);
  std::string ratio;
  facts::reason_head_rec reason;
  // AB = 4 and DE = 2 give a ratio of 4 / 2 = "2". Both lengths are cited, the higher record
  // number first.
  ASSERT_EQ(similarity_ratio_of_pair(pair, ratio, reason), -1);
  EXPECT_EQ(ratio, "2");
  ASSERT_EQ(reason.premise_count, 2);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_lengths, std::max(ab, de)}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_segment_lengths, std::min(ab, de)}));
}

TEST_F(SimilarityRatioTest, TheShallowestSideRatioIsCited) {
  length(a, b, "4", 5);
  length(d, e, "2", 5);
  // BC : EF = 2 is stored at depth 1, while both lengths are at depth 5. The lone ratio is
  // therefore cited instead of the two lengths.
  const store_result stored = add_segment_ratio({b, c, e, f, "2"}, given(), budget_store_only);
  ASSERT_EQ(stored.kind, facts::kind_segment_ratios);
  const int ratio_record = stored.record;
  std::string ratio;
  facts::reason_head_rec reason;
  ASSERT_EQ(similarity_ratio_of_pair(pair, ratio, reason), -1);
  EXPECT_EQ(ratio, "2");
  ASSERT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_ratios, ratio_record}));
}

}  // namespace
}  // namespace facts::testing
