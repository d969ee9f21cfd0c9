// The example library's record: its byte layout, a round trip of a packed
// problem, and records that are no packed problem.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "statement/example_record.h"
#include "statement_fixture.h"

namespace {

using statement_test::StatementTest;

class ExampleRecordTest : public StatementTest {
 protected:
  // AB = AC; its triangle; a relation line through A and B.
  static statement::example_rec sample() {
    statement::example_rec example;
    example.title = "等腰三角形的底角";
    auto& p = example.problem;
    p.sentences_count = 1;
    p.sentences[0].kind = -1;
    const std::u32string letters = U"ABAC";
    for (size_t i = 0; i < letters.size(); ++i) p.sentences[0].letters[i] = letters[i];
    p.sentences[0].slots = {1, 2, 1, 3};
    p.points_count = 3;
    p.points[1] = {"A", 100, 40, 0, 1};
    p.points[2] = {"B", 60, 120, 0, 1};
    p.points[3] = {"C", 140, 120, 0, 1};
    p.relation_lines_count = 1;
    p.relation_lines[1].end1 = 1;
    p.relation_lines[1].end2 = 2;
    p.relation_lines[1].points_on.count = 2;
    p.relation_lines[1].points_on.entries = {-1, 2};
    p.circles_count = 1;
    p.circles[1].centre = 1;
    // 89 is the distance from A (100,40) to B (60,120): the square root of 8000, about 89.4,
    // rounded down.
    p.circles[1].radius = 89;
    p.circles[1].points_on.count = 1;
    p.circles[1].points_on.entries[0] = 2;
    return example;
  }
};

TEST_F(ExampleRecordTest, TheRecordHoldsTitleThenTheProblemLittleEndian) {
  const auto bytes = statement::encode_example(sample());
  ASSERT_TRUE(bytes);
  // 3665 is the record's fixed size, and the damaged-record test draws random buffers of the same
  // length.
  ASSERT_EQ(bytes->size(), 3665u);
  const std::vector<std::uint8_t> title = {0xB5, 0xC8, 0xD1, 0xFC, 0xC8, 0xFD, 0xBD, 0xC7, 0xD0, 0xCE,
                                           0xB5, 0xC4, 0xB5, 0xD7, 0xBD, 0xC7, 0x20, 0x20, 0x20, 0x20};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 20), title);
  // Bytes 20 and 275 are both spaces.
  EXPECT_EQ((*bytes)[20], 0x20);
  EXPECT_EQ((*bytes)[275], 0x20);
  // The sentence count takes bytes 276 to 278, low byte first, and reads 1.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin() + 276, bytes->begin() + 279),
            (std::vector<std::uint8_t>{0x01, 0x00, 0x00}));
  // Row 0: kind -1, then its letters.
  EXPECT_EQ((*bytes)[279], 0xFF);
  // -1 fills both bytes of the kind with 0xFF, so the first letter starts at byte 281.
  EXPECT_EQ((*bytes)[280], 0xFF);
  EXPECT_EQ((*bytes)[281], 'A');
  // Point 1 after the 30 rows: name length 1, "A", x 100.
  const size_t point1 = 279 + 30 * 62;
  // Each row takes 62 bytes. In a point record the name length comes first, the name sits at
  // offset 2 and the x's low byte at offset 3.
  EXPECT_EQ((*bytes)[point1], 1);
  EXPECT_EQ((*bytes)[point1 + 2], 'A');
  EXPECT_EQ((*bytes)[point1 + 3], 100);

  const auto back = statement::decode_example(*bytes);
  ASSERT_TRUE(back);
  // The title field is 20 bytes, so the decoded title keeps the four trailing spaces that filled
  // it.
  EXPECT_EQ(back->problem, sample().problem);
  EXPECT_EQ(back->title, "等腰三角形的底角    ");
}

TEST_F(ExampleRecordTest, AProblemTheRecordCannotHoldIsRefused) {
  // The encoder refuses three problems: a value typed after the letters, a point name of two
  // characters, and an x of 30001.
  auto root = sample();
  const std::u32string value = U"2√3\r";
  for (size_t i = 0; i < value.size(); ++i) root.problem.sentences[0].letters[4 + i] = value[i];
  EXPECT_FALSE(statement::encode_example(root));
  auto named = sample();
  named.problem.points[2].name = "AB";
  EXPECT_FALSE(statement::encode_example(named));
  auto far = sample();
  far.problem.points[3].x = 30001;
  EXPECT_FALSE(statement::encode_example(far));
}

TEST_F(ExampleRecordTest, RecordsThatAreNoPackedProblemAreRefused) {
  const auto good = *statement::encode_example(sample());
  // Three named points and 23 unnamed ones, then the lines and circles.
  const size_t points_end = 279 + 30 * 62 + 3 * 13 + 23 * 12;
  // Named points take 13 bytes and unnamed ones 12. Then 20 line records of 30 bytes come before
  // the first circle, 10 circles of 40 bytes before the first relation line, and 6 relation lines
  // of 30 bytes before the counts.
  const size_t circle1 = points_end + 20 * 30;
  const size_t relation1 = circle1 + 10 * 40;
  const size_t counts = relation1 + 6 * 30;
  const struct {
    const char* what;
    size_t at;
    std::uint8_t value;
  } cases[] = {
      {"31 sentences", 276, 31},
      {"a sentence kind of 70", 279, 70},
      {"a name of two bytes", 279 + 30 * 62, 2},
      {"27 points", counts + 4, 27},
      {"a relation entry beyond the points", relation1 + 6, 9},
      {"a circle point beyond the points", circle1 + 20, 4},
      {"21 lines", counts + 2, 21},
      {"a point letter's slot beyond the points", 279 + 22 + 2, 4},
      {"a negative point letter's slot", 279 + 22 + 3, 0xff},
  };
  // Each case changes one byte of a good record, and decode must refuse it: a count above its
  // limit, a kind of 70, a name length of 2, or a number naming a point beyond the three.
  for (const auto& c : cases) {
    auto bytes = good;
    bytes[c.at] = c.value;
    EXPECT_FALSE(statement::decode_example(bytes)) << c.what;
  }
  // A record one byte short is refused as well.
  EXPECT_FALSE(statement::decode_example(std::vector<std::uint8_t>(good.begin(), good.end() - 1)));

  // Places far outside any board: the x of A, the centre of the circle.
  for (const size_t at : {size_t(279 + 30 * 62 + 3), circle1 + 2}) {
    // x is written as four bytes, low byte first, at A's x and at the circle's centre x. Both
    // 2000000000 and -30001 are refused.
    for (const std::int32_t x : {2000000000, -30001}) {
      auto bytes = good;
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(std::uint32_t(x) >> (8 * i));
      EXPECT_FALSE(statement::decode_example(bytes)) << at << " " << x;
    }
  }
}

TEST_F(ExampleRecordTest, ARecordNamesOnlyTheCirclesAndLinesItHolds) {
  auto example = sample();
  auto& row = example.problem.sentences[1];
  example.problem.sentences_count = 2;
  row.kind = 7;  // a point on a circle the board recorded by number in slot 7
  const std::u32string letters = U"ABD";
  for (size_t i = 0; i < letters.size(); ++i) row.letters[i] = letters[i];
  row.slots = {1, 2, 0};
  // Slot 7 naming circle 1 decodes, but the sample holds no circle 2, so naming it is refused.
  for (const int circle : {1, 2}) {
    row.slots[7] = circle;
    EXPECT_EQ(statement::decode_example(*statement::encode_example(example)).has_value(), circle == 1) << circle;
  }
  row.slots[7] = 0;
  row.kind = -43;  // a point at a length on a line, the line in slot 8
  row.slots[8] = 1;
  EXPECT_FALSE(statement::decode_example(*statement::encode_example(example)));
}

TEST_F(ExampleRecordTest, DamagedRecordsDecodeOrAreRefusedWithoutHarm) {
  const auto good = *statement::encode_example(sample());
  // A fixed seed keeps the runs repeatable. Up to four random bytes are changed after the title,
  // since 276 + 3389 = 3665. Any record that still decodes must hold at most 26 points and
  // relation entries whose size is within the point count.
  std::mt19937 random(20261213);
  for (int round = 0; round < 5000; ++round) {
    auto bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) bytes[276 + random() % 3389] = static_cast<std::uint8_t>(random());
    const auto decoded = statement::decode_example(bytes);
    if (!decoded) continue;
    const auto& p = decoded->problem;
    ASSERT_LE(p.points_count, 26);
    for (int k = 1; k <= p.relation_lines_count; ++k)
      for (int i = 1; i <= p.relation_lines[k].points_on.count; ++i)
        ASSERT_LE(std::abs(p.relation_lines[k].points_on.at(i)), p.points_count);
  }
  // Wholly random buffers of the record's length only have to decode or be refused; their result
  // is not checked.
  for (int round = 0; round < 300; ++round) {
    std::vector<std::uint8_t> bytes(3665);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    statement::decode_example(bytes);
  }
}

}  // namespace
