// Chords of stored regular polygons: fixed ratios, and four vertices known
// concyclic without a record.
#include "facts/judgements/regular_polygons.h"

#include "facts/judgement_fixture.h"

namespace facts::testing {
namespace {

// A regular hexagon ABCDEF (points 1 to 6) round (100, 100), stored.
class RegularPolygonTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    // The six places lie about 50 from (100, 100), one every 60 degrees, so the points form a
    // regular hexagon.
    const int places[6][2] = {{150, 100}, {125, 143}, {75, 143}, {50, 100}, {75, 57}, {125, 57}};
    for (int i = 0; i < 6; ++i) point(std::string(1, char('A' + i)), places[i][0], places[i][1]);
    regular_polygon_layer_rec hexagon;
    hexagon.vertex_count = 6;
    for (int i = 0; i < 6; ++i) hexagon.vertices[i] = 6 - i;  // F E D C B A
    regular_polygon_layer_rec key;
    int after = 0;
    // The judge returns 0 for a polygon not yet stored and fills key and after; only that key is
    // filed, at position after.
    ASSERT_EQ(judge_regular_polygon(hexagon, after, key), 0);
    store<regular_polygons_traits>(key, {after});
  }
  static constexpr int A = 1, B = 2, C = 3, D = 4, E = 5;
};

TEST_F(RegularPolygonTest, ChordRatiosOfAHexagon) {
  struct Case {
    int a, b, c, d;
    int kind;
    const char* text;
  };
  // Kind 7 cases pair chords of different lengths, e.g. AB is a side and AD a diameter twice as
  // long, so AB to AD gives "1/2" and AD to AB gives "2"; kind 14 pairs chords of equal length,
  // with text "1".
  const Case cases[] = {
      {A, B, A, D, 7, "1/2"},   {A, D, A, B, 7, "2"},  {A, C, A, D, 7, "'3&2"},
      {A, B, A, C, 7, "'3&3"},  {A, B, C, D, 14, "1"}, {B, A, E, D, 14, "1"},
  };
  for (const Case& k : cases) {
    int polygon = 0, kind = 0;
    std::string text;
    EXPECT_EQ(chord_ratio_in_regular_polygon(k.a, k.b, k.c, k.d, polygon, kind, text), -1);
    EXPECT_EQ(polygon, 1);
    EXPECT_EQ(kind, k.kind) << k.a << k.b << k.c << k.d;
    EXPECT_EQ(text, k.text) << k.a << k.b << k.c << k.d;
  }
  int polygon = 0, kind = 0;
  std::string text;
  // The same chord named twice is answered 0 rather than -1, though text still comes back "1".
  EXPECT_EQ(chord_ratio_in_regular_polygon(A, B, B, A, polygon, kind, text), 0);
  EXPECT_EQ(text, "1");
}

TEST_F(RegularPolygonTest, VerticesAreConcyclicWithoutARecord) {
  int record = 9, position = 0;
  std::array<int, 5> positions{};
  std::array<int, 4> ordered{};
  concyclic_points_layer_rec key;
  // E, A, D and B lie on the hexagon's circle, so the answer is -1 with record 0, and the
  // concyclic table stays empty.
  EXPECT_EQ(judge_concyclic_points(E, A, D, B, record, position, positions, ordered, key, -1), -1);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(figure::table_counts.concyclic_points_count, 0);
  // In test-only mode, four names with A given twice are answered 0.
  position = position_test_only;
  EXPECT_EQ(judge_concyclic_points(A, B, A, D, record, position, positions, ordered, key, -1), 0);
}

TEST(RegularPolygonKey, FromTheSmallestVertexTheShorterWayRound) {
  figure::reset_for_new_problem();
  // One given order is a rotation of 1 to 5 and the other a reversed rotation; both give the key
  // 1, 2, 3, 4, 5, with the sixth slot 0.
  for (const auto& given : {std::array{4, 5, 1, 2, 3}, std::array{3, 2, 1, 5, 4}}) {
    regular_polygon_layer_rec polygon, key;
    polygon.vertex_count = 5;
    std::copy(given.begin(), given.end(), polygon.vertices.begin());
    int record = 0;
    EXPECT_EQ(judge_regular_polygon(polygon, record, key), 0);
    EXPECT_EQ((std::array{key.vertices[0], key.vertices[1], key.vertices[2], key.vertices[3], key.vertices[4],
                          key.vertices[5]}),
              (std::array{1, 2, 3, 4, 5, 0}));
  }
}

}  // namespace
}  // namespace facts::testing
