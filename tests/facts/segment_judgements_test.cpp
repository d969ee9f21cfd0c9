// Segments in normal form and how two segments on one line lie.
#include "facts/index/segment_judgements.h"

#include "judgement_fixture.h"

namespace facts::testing {
namespace {

// Fixture placing A–D in order on one line.
class SegmentJudgementTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 0, 0);
    b = point("B", 10, 0);
    c = point("C", 20, 0);
    d = point("D", 30, 0);
    row = line({a, b, c, d});
  }
  // The relation of segments pq and rs, their lines found.
  int relation(int p, int q, int r, int s, segment_pair_rec& out, int& code) {
    prover::reason_head_rec premises;
    int flag = 0;
    // Zeros for the line and position inputs make the function find them itself. The premises and
    // flag are not checked.
    return segments_on_line_relation(p, q, r, s, 0, 0, 0, 0, 0, 0, out, code, premises, flag);
  }
  int a = 0, b = 0, c = 0, d = 0, row = 0;
};

TEST_F(SegmentJudgementTest, RelationCodesOnOneLine) {
  struct Case {
    const char* what;
    int p, q, r, s;
    int code;
    std::array<int, 4> out;
  };
  const Case cases[] = {
      {"AB, CD", a, b, c, d, 0, {a, b, c, d}}, {"CD, AB", c, d, a, b, 1, {a, b, c, d}},
      {"AB, BC", a, b, b, c, 3, {a, b, b, c}}, {"BC, AB", b, c, a, b, 5, {a, b, b, c}},
      {"AC, BC", a, c, b, c, 4, {a, b, b, c}}, {"BC, AC", b, c, a, c, 6, {a, b, b, c}},
      {"AB, AC", a, b, a, c, 7, {a, b, b, c}}, {"AC, AB", a, c, a, b, 8, {a, b, b, c}},
      {"BA, DC", b, a, d, c, 0, {a, b, c, d}},
  };
  for (const Case& k : cases) {
    segment_pair_rec out;
    int code = -1;
    // Segments on the same line give -1, with points normalized; BA, DC reads as AB, CD with code
    // 0.
    EXPECT_EQ(relation(k.p, k.q, k.r, k.s, out, code), -1) << k.what;
    EXPECT_EQ(code, k.code) << k.what;
    EXPECT_EQ(out.points, k.out) << k.what;
    EXPECT_EQ(out.lines, (std::array{row, row})) << k.what;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(out.positions[i], figure::line_at(row).points_on.position_of(out.points[i])) << k.what;
  }
  segment_pair_rec out;
  int code = -1;
  // The same segment twice gives 0 with code 2.
  EXPECT_EQ(relation(b, a, a, b, out, code), 0);
  EXPECT_EQ(code, 2);
}

TEST_F(SegmentJudgementTest, SegmentsOnDifferentLines) {
  const int e = point("E", 0, 40), f = point("F", 10, 40);
  const int other = line({e, f});
  segment_pair_rec out;
  int code = -1;
  // Different lines give 0, and AB, on the older line, is put first.
  EXPECT_EQ(relation(f, e, b, a, out, code), 0);
  EXPECT_EQ(code, 1);  // the line of AB is the older
  EXPECT_EQ(out.points, (std::array{a, b, e, f}));
  EXPECT_EQ(out.lines, (std::array{row, other}));
}

}  // namespace
}  // namespace facts::testing
