// Merging two lines found to be one: the log, the merged line and its
// points, the flags of the old lines, the point-pair index, the
// collinearity facts, and the merges that change nothing.
#include "combine/line_merges.h"
#include "facts/lines/line_merges.h"

#include "facts/tables/coincidences.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/collinear_points.h"
#include "figure/line_key_index.h"
#include "merge_fixture.h"
#include "platform/ui.h"

namespace combine::testing {
namespace {

using facts::reason_rec;

// Every other argument is zero with an empty reason, so the tests judge a merge only by its return
// value and the tables it leaves.
int merge(int a, int b) { return merge_lines(a, b, 0, reason_rec{}, 0, 0); }

// Reads the live layer of merge log entry `w`; entries are numbered from 1.
const facts::line_merge_layer_rec& log_entry(int w) { return facts::line_merges[w].layers[figure::live_layer]; }

class LineMergeTest : public MergeTest {
 protected:
  // Four points lie on y = 300 at x = 100 to 400, so A, B, C and D are collinear in the drawing,
  // in that order.
  void SetUp() override {
    a = point("A", 100, 300);
    b = point("B", 200, 300);
    c = point("C", 300, 300);
    d = point("D", 400, 300);
  }
  int a = 0, b = 0, c = 0, d = 0;
};

// `low` and `high` are the line numbers the log records, `merged` the line they become, and
// `merged_points` its point names in stored order.
struct merge_case {
  const char* name;
  char first[3];
  char second[3];
  int low, high, merged;
  const char* merged_points;
  std::vector<std::string> collinear;  // in the order stored
};

TEST_F(LineMergeTest, TwoLinesBecomeTheLineThroughTheirOuterPoints) {
  const std::vector<merge_case> cases = {
      {"AB and BC", "AB", "BC", 1, 2, 3, "ABC", {"A、B、C三点共线。"}},
      {"AB and AC", "AB", "AC", 1, 3, 2, "ABC", {"A、B、C三点共线。"}},
      {"AB and CD", "AB", "CD", 1, 2, 3, "ABCD",
       {"A、B、C三点共线。", "A、B、D三点共线。", "A、C、D三点共线。", "B、C、D三点共线。"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The reset drops the points `SetUp` placed, so they are placed again, and each case's two
    // lines become records 1 and 2.
    figure::reset_for_new_problem();
    SetUp();
    const auto named = [](char letter) { return figure::find_point_by_letter(std::string(1, letter)); };
    const int first = line_of(named(k.first[0]), named(k.first[1]));
    const int second = line_of(named(k.second[0]), named(k.second[1]));
    ASSERT_EQ(first, 1);
    ASSERT_EQ(second, 2);

    // A successful merge returns at most 1.
    EXPECT_LE(merge(first, second), 1);

    ASSERT_EQ(figure::table_counts.line_merges_count, 1);
    EXPECT_EQ(log_entry(1).line_low, k.low);
    EXPECT_EQ(log_entry(1).line_high, k.high);
    EXPECT_EQ(log_entry(1).merged_line, k.merged);
    EXPECT_EQ(points_of(k.merged), k.merged_points);
    // Both old lines are flagged −1 and point at the merged line through `own_index`, while the
    // merged line keeps flag 0.
    for (int old : {k.low, k.high}) {
      EXPECT_EQ(figure::line_at(old).merged, -1) << old;
      EXPECT_EQ(figure::line_at(old).own_index, k.merged) << old;
    }
    EXPECT_EQ(figure::line_at(k.merged).merged, 0);
    ASSERT_EQ(figure::table_counts.collinear_points_count, static_cast<int>(k.collinear.size()));
    for (int r = 1; r <= figure::table_counts.collinear_points_count; ++r)
      EXPECT_EQ(facts::collinear_points_text(r), k.collinear[r - 1]);
    // The status text's first line shows the last collinear fact stored.
    EXPECT_NE(platform::status_text(1).find(k.collinear.back()), std::string::npos);
    const auto& list = figure::line_at(k.merged).points_on;
    // Each pair of points on the merged line must now look up to it in the point-pair index, not
    // to an old line.
    for (int i = 1; i <= list.count; ++i)
      for (int j = i + 1; j <= list.count; ++j) EXPECT_EQ(line_of(list.at(i), list.at(j)), k.merged) << i << j;
    EXPECT_TRUE(tables_sound());
  }
}

TEST_F(LineMergeTest, MergesThatFindNothingToDoChangeNothing) {
  line_of(a, b);
  line_of(b, c);
  ASSERT_LE(merge(1, 2), 1);
  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  // These copies are compared after each call to prove nothing was written.
  const auto counts = figure::table_counts;
  const auto lines = figure::figure_data.lines;
  const struct {
    int first, second;
  } calls[] = {{1, 2}, {3, 1}, {2, 2}, {0, 2}, {2, 9}};
  for (const auto& call : calls) {
    EXPECT_EQ(merge(call.first, call.second), 0) << call.first << ", " << call.second;
    EXPECT_EQ(figure::table_counts, counts);
    EXPECT_EQ(figure::figure_data.lines, lines);
  }
}

// A third line through the outer points of two lines to merge, the points
// apart in the drawing: it is the same line on a record of its own, and the
// points are not one.
TEST_F(LineMergeTest, OuterPointsApartOnALongerLineAreNeitherMergedNorOnePoint) {
  line_of(a, b);
  line_of(b, c);
  const int e = point("E", 150, 300);
  const int ac = line_of(a, c);
  int position = 0;
  // E at x = 150 goes onto AC, so AC holds a point that neither AB nor BC has.
  figure::insert_point_on_line(e, ac, position, 0);

  // The merge returns 0 and leaves no log entry, no coincidence and no collinear fact.
  EXPECT_EQ(merge(1, 2), 0);

  EXPECT_EQ(figure::table_counts.line_merges_count, 0);
  EXPECT_EQ(figure::table_counts.coincidences_count, 0);
  for (int l : {1, 2}) EXPECT_EQ(figure::line_at(l).merged, 0);
  EXPECT_EQ(figure::table_counts.collinear_points_count, 0);
}

TEST_F(LineMergeTest, ACoincidenceIsRecordedOnceWhicheverPointComesFirst) {
  int first = 0, second = 0;
  // Both orders return 0 and give record 1, because the pair is stored smaller point first as {4,
  // 9}.
  EXPECT_EQ(facts::find_or_add_coincidence(9, 4, first, reason_rec{}), 0);
  EXPECT_EQ(facts::find_or_add_coincidence(4, 9, second, reason_rec{}), 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(figure::table_counts.coincidences_count, 1);
  EXPECT_EQ(facts::coincidences[1].layers[0].pair, (std::array<int, 2>{4, 9}));
}

TEST_F(LineMergeTest, LinesOfMoreThanNinePointsInAllAreNotMerged) {
  figure::reset_for_new_problem();
  std::vector<int> p;
  // Ten points named A to J lie at x = 100, 120 … 280 on y = 300.
  for (int i = 0; i < 10; ++i) p.push_back(point(std::string(1, static_cast<char>('A' + i)), 100 + 20 * i, 300));
  const int first = line({p[0], p[1], p[2], p[3], p[4]});
  const int second = line({p[5], p[6], p[7], p[8], p[9]});
  ASSERT_EQ(figure::table_counts.lines_count, 2);

  // The two five-point lines would make a line of ten points, so the merge returns 0 and both
  // lines stay as they were.
  EXPECT_EQ(merge(first, second), 0);

  EXPECT_EQ(figure::table_counts.lines_count, 2);
  EXPECT_EQ(figure::table_counts.line_merges_count, 0);
  EXPECT_EQ(figure::line_at(first).merged, 0);
  EXPECT_EQ(figure::line_at(second).merged, 0);
}

}  // namespace
}  // namespace combine::testing

namespace combine::testing {
namespace {

TEST_F(LineMergeTest, APointThatCanTakeNoFurtherLineStopsTheMerge) {
  const int ab = line_of(a, b);
  const int cd = line_of(c, d);
  // B lies on 26 lines already.
  for (int i = 0; figure::point_at(b).lines_through.count < figure::lines_through_capacity; ++i)
    line_of(b, point("", 150 + 7 * i, 100));
  const int lines = figure::table_counts.lines_count;

  EXPECT_EQ(merge(ab, cd), 0);

  EXPECT_EQ(figure::table_counts.line_merges_count, 0);
  EXPECT_EQ(figure::line_at(ab).merged, 0);
  EXPECT_EQ(figure::line_at(cd).merged, 0);
  // The refused merge may add at most one line record, but no log entry, flag or collinear fact.
  EXPECT_LE(figure::table_counts.lines_count, lines + 1);
  EXPECT_EQ(figure::table_counts.collinear_points_count, 0);
}

TEST_F(LineMergeTest, ALineWithAPointAMergedLineLacksJoinsItOnce) {
  // Its facts rewritten onto the merged line alone left D off it, and the
  // next fact about BD asked for the same merge again, without end.
  const int ab = line_of(a, b);
  line_of(b, c);
  ASSERT_LE(merge(1, 2), 1);
  const int abc = log_entry(1).merged_line;
  const int bd = line_of(b, d);

  // AB was already merged into ABC; merging it with BD must reach the four-point line once.
  EXPECT_LE(merge(ab, bd), 1);

  ASSERT_EQ(figure::table_counts.line_merges_count, 2);
  const int abcd = log_entry(2).merged_line;
  EXPECT_EQ(points_of(abcd), "ABCD");
  for (int old : {abc, bd}) EXPECT_EQ(figure::line_at(old).own_index, abcd) << old;
  EXPECT_EQ(line_of(a, d), abcd);
  const auto counts = figure::table_counts;
  const auto lines = figure::figure_data.lines;
  // Old records paired with each other or with the final line must return 0 and leave counts and
  // lines unchanged, so the merge cannot repeat.
  for (const auto& [first, second] : {std::pair{ab, bd}, std::pair{bd, abc}, std::pair{abc, abcd}}) {
    EXPECT_EQ(merge(first, second), 0) << first << ", " << second;
    EXPECT_EQ(figure::table_counts, counts);
    EXPECT_EQ(figure::figure_data.lines, lines);
  }
  EXPECT_TRUE(tables_sound());
}

TEST_F(LineMergeTest, ALineThroughAMiddlePointOfOneAndAPointOfTheOtherIsMergedToo) {
  // AB and BCD become the line asked for through A and D, which holds those
  // two alone when the merge looks for other records of it: AC, drawn
  // before, is one, and was once left a line of its own.
  const int ab = line_of(a, b);
  const int bcd = line({b, c, d});
  const int ac = line_of(a, c);
  ASSERT_EQ(figure::table_counts.lines_count, 3);

  EXPECT_LE(merge(ab, bcd), 1);

  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  const int abcd = log_entry(1).merged_line;
  EXPECT_EQ(points_of(abcd), "ABCD");
  // AC, a third record of the same line, is flagged merged and points at ABCD like AB and BD.
  EXPECT_EQ(figure::line_at(ac).merged, -1);
  EXPECT_EQ(figure::line_at(ac).own_index, abcd);
  EXPECT_EQ(line_of(a, c), abcd);
  EXPECT_TRUE(tables_sound());
}

TEST_F(LineMergeTest, ALineFoundWithinALongerOneIsMergedIntoIt) {
  const int ab = line_of(a, b);
  // A line the index does not know yet holds A, B and C.
  const int abc = figure::append_line_record();
  auto& rec = figure::line_at(abc);
  // The record is filled in by hand, and each point lists the line among its lines through, so the
  // key index alone lacks it.
  for (int p : {a, b, c}) {
    rec.points_on.append(p);
    figure::point_at(p).lines_through.append(abc);
  }
  rec.end1 = a;
  rec.end2 = c;
  rec.own_index = abc;

  figure::update_line_key_index(a, b, 1, 2, abc);

  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  EXPECT_EQ(log_entry(1).merged_line, abc);
  EXPECT_EQ(figure::line_at(ab).merged, -1);
  EXPECT_EQ(figure::line_at(ab).own_index, abc);
  EXPECT_EQ(figure::line_at(abc).merged, 0);
  EXPECT_EQ(figure::table_counts.coincidences_count, 0);
  EXPECT_EQ(line_of(a, b), abc);
  EXPECT_EQ(facts::collinear_points_text(1), "A、B、C三点共线。");
}

}  // namespace
}  // namespace combine::testing

namespace combine::testing {
namespace {

TEST_F(LineMergeTest, ParallelLinesThroughOnePointAreOneLine) {
  const int ab = line_of(a, b);
  const int bc = line_of(b, c);
  // Two lines through B cannot be parallel, so no parallel fact is stored; the lines are merged
  // into ABC instead and the call returns 0.
  EXPECT_EQ(facts::add_parallel_lines({ab, bc}, {}, facts::budget_store_only).result, 0);

  EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  EXPECT_EQ(points_of(log_entry(1).merged_line), "ABC");
  EXPECT_EQ(figure::line_at(ab).merged, -1);
  EXPECT_EQ(figure::line_at(bc).merged, -1);
}

}  // namespace
}  // namespace combine::testing
