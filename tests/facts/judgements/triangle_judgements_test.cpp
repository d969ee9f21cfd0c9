// Triangles named in any order, and congruent and similar triangles judged
// by their correspondence.
#include "facts/judgements/triangle_judgements.h"

#include <utility>

#include "facts/judgements/line_judgements.h"
#include "figure/data/registry.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "facts/judgement_fixture.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// Two right triangles with legs 40 and 30: ABC, and DEF shifted by 100 along x, congruent as A to
// D, B to E, C to F.
class TriangleJudgementTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 0, 0);
    b = point("B", 40, 0);
    c = point("C", 0, 30);
    d = point("D", 100, 0);
    e = point("E", 140, 0);
    f = point("F", 100, 30);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  const facts::reason_head_rec no_reason{};
};

TEST_F(TriangleJudgementTest, OneRecordWhateverTheNaming) {
  int code = 0;
  // The naming order sets code: CAB gives 3, ABC 1 and BAC −2, all on one record.
  const int named = find_or_add_triangle(c, a, b, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(find_or_add_triangle(a, b, c, code), named);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(figure::table_counts.triangles_count, 1);
  EXPECT_EQ(find_or_add_triangle(b, a, c, code), named);
  EXPECT_EQ(code, -2);
  // A repeated vertex gives 0 and no triangle.
  EXPECT_EQ(find_or_add_triangle(a, a, c, code), 0);
  find_or_add_triangle(d, f, e, code);
  find_or_add_triangle(a, e, c, code);
  EXPECT_TRUE(test_support::index_is_sound(triangles_table::kind.index));
}

TEST_F(TriangleJudgementTest, CongruenceByCorrespondence) {
  int record = 0, position = 0, position1 = 0;
  triangle_pair_layer_rec key;
  // A triangle against itself, even rotated, is answered -1 and no record.
  EXPECT_EQ(judge_congruent_by_points(a, b, c, c, a, b, record, position, position1, key, no_reason, false), -1);  // itself
  EXPECT_EQ(record, 0);
  ASSERT_EQ(judge_congruent_by_points(a, b, c, d, e, f, record, position, position1, key, no_reason, false), 0);
  const int stored = store<congruent_triangles_traits>(key, {position, position1});
  const triangle_pair_layer_rec stored_key = key;
  // FED to CBA is the stored correspondence read backwards, so the same key and record come back.
  EXPECT_EQ(judge_congruent_by_points(f, e, d, c, b, a, record, position, position1, key, no_reason, false), -1);
  EXPECT_EQ(key, stored_key);
  EXPECT_EQ(record, stored);

  position = position_test_only;
  // ABC to EDF is another correspondence: in test-only mode it is 0 with no record when the last
  // argument is false, and -1 with the stored record when it is true.
  EXPECT_EQ(judge_congruent_by_points(a, b, c, e, d, f, record, position, position1, key, no_reason, false), 0);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(judge_congruent_by_points(a, b, c, e, d, f, record, position, position1, key, no_reason, true), -1);
  EXPECT_EQ(record, stored);

  int code1 = 0, code2 = 0;
  const int t1 = find_or_add_triangle(a, b, c, code1), t2 = find_or_add_triangle(d, e, f, code2);
  int kind = 0;
  facts::reason_head_rec reason;
  // With the congruence stored, the triangles are judged similar: -1 with kind 10.
  EXPECT_EQ(judge_similar_triangles(t1, t2, code1, code2, record, position, position1, key, reason, kind, false), -1);
  EXPECT_EQ(kind, 10);
  kind = 0;
  EXPECT_EQ(judge_similar_by_points(f, e, d, c, b, a, record, position, position1, key, reason, kind, false), -1);
  EXPECT_EQ(kind, 10);
  position = position_test_only;
  EXPECT_EQ(judge_similar_by_points(a, b, c, e, d, f, record, position, position1, key, reason, kind, false), 0);
  EXPECT_EQ(judge_similar_by_points(a, b, c, e, d, f, record, position, position1, key, reason, kind, true), -1);
}

TEST_F(TriangleJudgementTest, SimilarityBecomesAPremiseWhenStoring) {
  int code1 = 0, code2 = 0, record = 0, position = 0, position1 = 0, kind = 0;
  const int t1 = find_or_add_triangle(a, b, c, code1), t2 = find_or_add_triangle(d, e, f, code2);
  triangle_pair_layer_rec key;
  facts::reason_head_rec reason;
  // Judged with the triangles in the order t2, t1, then filed.
  ASSERT_EQ(judge_similar_triangles(t2, t1, code2, code1, record, position, position1, key, reason, kind, false), 0);
  const int stored = store<similar_triangles_traits>(key, {position, position1});
  // Asked the other way round, the stored similarity is found with kind 11 and cited as the one
  // premise.
  EXPECT_EQ(judge_similar_triangles(t1, t2, code1, code2, record, position, position1, key, reason, kind, false), -1);
  EXPECT_EQ(kind, 11);
  EXPECT_EQ(record, stored);
  EXPECT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{11, stored}));
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(TriangleJudgementTest, FindingNeverAdds) {
  triangle_layer_rec key;
  key.vertices = {a, b, c};
  // find_triangle only looks: 0 comes back and the count stays 0.
  EXPECT_EQ(find_triangle(key), 0);
  EXPECT_EQ(figure::table_counts.triangles_count, 0);
  int code = 0;
  const int t = find_or_add_triangle(b, c, a, code);
  EXPECT_EQ(find_triangle(key), t);
}

// The look-up reads packed keys kept beside the records: after a level
// comes back, a point goes and new triangles take the numbers of those
// that went, it answers as a search of the records does.
TEST_F(TriangleJudgementTest, LookUpsFollowLevelsAndDeletions) {
  // For every triple of points, each order and both flags, find_in_triangles must match
  // triangles_table::find; q starts at -5 in both, so they must also agree on whether q is
  // written.
  const auto agree_with_records = [](const char* when) {
    const int n = figure::table_counts.points_count;
    for (int x = 1; x <= n; ++x)
      for (int y = x + 1; y <= n; ++y)
        for (int z = y + 1; z <= n; ++z) {
          triangle_layer_rec key;
          key.vertices = {x, y, z};
          for (int order = 0; order < triangles_traits::orders; ++order)
            for (int flag : {give_record, give_position}) {
              int q = -5, plain_q = -5;
              const int found = find_in_triangles(key, order, q, flag);
              EXPECT_EQ(found, triangles_table::find(key, order, plain_q, flag)) << when << " " << x << y << z;
              EXPECT_EQ(q, plain_q) << when << " " << x << y << z << " order " << order;
            }
        }
  };
  int code = 0;
  find_or_add_triangle(a, b, c, code);
  find_or_add_triangle(d, e, f, code);
  agree_with_records("filed");
  // Level 1 is saved so that the three triangles through G can be taken back.
  figure::save_layer(1);
  const int g = point("G", 60, 80);
  for (const auto& [x, y] : {std::pair{a, f}, std::pair{b, e}, std::pair{c, d}}) find_or_add_triangle(x, y, g, code);
  agree_with_records("with G");
  figure::restore_layer(1);
  // Restoring the level leaves only ABC and DEF.
  ASSERT_EQ(figure::table_counts.triangles_count, 2);
  agree_with_records("restored");
  // New triangles take the numbers of those the level took back.
  const int ace = find_or_add_triangle(a, c, e, code);
  const int bdf = find_or_add_triangle(b, d, f, code);
  EXPECT_EQ(find_or_add_triangle(e, c, a, code), ace);
  EXPECT_EQ(find_or_add_triangle(f, b, d, code), bdf);
  EXPECT_EQ(figure::table_counts.triangles_count, 4);
  agree_with_records("refilled");
  // A is deleted from the tables and taken off its lines; the look-ups must still match the
  // records.
  figure::delete_point(a, figure::tables_only, figure::take_point_off_lines);
  agree_with_records("after a deletion");
  EXPECT_TRUE(test_support::index_is_sound(triangles_table::kind.index));
}

}  // namespace
}  // namespace facts::testing
