// The operations keep the answers they worked out and give a kept one back
// when asked again. Whatever was asked before, an answer must be the one
// worked out afresh: these tests ask the same questions in different orders
// and among many others and compare the texts and the approximate marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/binary_cases.h"
#include "arith/flags.h"

namespace arith {
namespace {

// Plain integers (with signs, leading zeros and beyond the 32-bit range),
// zero and one, fractions, roots, sums, the unknown x and decimals.
const std::vector<std::string> kOperands = {
    "0",   "1",   "-1", "2",   "-3",   "007", "-0",  "2147483647", "-2147483648", "99999999999",
    "",    "#3",  "@2", "1/2", "-3/4", "'2",  "2'3", "'2#1",       "x",           "-2x",
    "2+x", "1.5", "P",  "N",   "F",    "'22", "'3",  "'23",        "3x",          "(1+x)/2",
};

const op kOperations[] = {op::add, op::subtract, op::multiply, op::divide};

struct asked {
  op operation;
  std::string a, b;
  int simplify;
  int approximate_before;
};

struct answered {
  std::string text;
  int approximate;
  bool operator==(const answered&) const = default;
};

answered answer(const asked& q) {
  int approximate = q.approximate_before;
  std::string text = run(q.operation, q.a, q.b, approximate, q.simplify);
  return {text, approximate};
}

std::string describe(const asked& q) {
  return '"' + q.a + '"' + name(q.operation) + '"' + q.b + "\" simplify " + std::to_string(q.simplify) +
         " approximate " + std::to_string(q.approximate_before);
}

TEST(KeptAnswers, EveryOrderOfAskingGivesTheSameAnswers) {
  std::vector<asked> questions;
  for (const op operation : kOperations)
    for (const std::string& a : kOperands)
      for (const std::string& b : kOperands)
        for (const int simplify : {simplified, unsimplified})
          for (const int approximate : {0, -1}) questions.push_back({operation, a, b, simplify, approximate});

  std::vector<answered> first;
  for (const asked& q : questions) first.push_back(answer(q));
  // Backwards, so that a question confused with another finds the other's
  // answer kept already.
  for (std::size_t i = questions.size(); i-- > 0;) EXPECT_EQ(answer(questions[i]), first[i]) << describe(questions[i]);
  for (std::size_t i = 0; i < questions.size(); ++i)
    EXPECT_EQ(answer(questions[i]), first[i]) << describe(questions[i]);
}

// Questions that a careless key would join: the same operands for another
// operation, operands cut at another place, another flag.
TEST(KeptAnswers, NeighbouringQuestionsKeepTheirOwnAnswers) {
  struct row {
    op operation;
    const char* a;
    const char* b;
    int approximate_before;
    const char* text;
    int approximate_after;
  };
  const row rows[] = {
      {op::multiply, "'2", "'3", 0, "'6", 0},
      {op::add, "'2", "'3", 0, "'3#'2", 0},
      {op::multiply, "'22", "'3", 0, "'66", 0},
      {op::multiply, "'2", "'23", 0, "'46", 0},
      {op::multiply, "'2", "'6", 0, "2'3", 0},
      {op::multiply, "'2", "'6", -1, "2'3", -1},
      {op::divide, "1", "'2", 0, "'2/2", 0},
      {op::divide, "'2", "1", 0, "'2", 0},
      {op::add, "1/2", "1/3", 0, "5/6", 0},
      {op::subtract, "1/2", "1/3", 0, "1/6", 0},
      {op::add, "x", "2", 0, "2+x", 0},
      {op::add, "x", "2", -1, "2+x", -1},
      {op::add, "1.5", "x", 0, "1.5+x", -1},
  };
  for (int round = 0; round < 2; ++round) {
    for (const row& r : rows) {
      int approximate = r.approximate_before;
      EXPECT_EQ(run(r.operation, r.a, r.b, approximate), r.text)
          << '"' << r.a << '"' << name(r.operation) << '"' << r.b << '"' << " round " << round;
      EXPECT_EQ(approximate, r.approximate_after) << '"' << r.a << '"' << name(r.operation) << '"' << r.b << '"';
    }
  }
}

// The store is bounded and starts afresh when full; answers asked before,
// while and after it does stay right.
TEST(KeptAnswers, AnswersStayRightPastTheStoresBound) {
  const auto sum_text = [](int n) { return std::to_string(n) + "+x"; };
  for (int n = 1; n <= 140000; ++n) {
    int approximate = 0;
    ASSERT_EQ(add_value("x", std::to_string(n), simplified, approximate), sum_text(n)) << n;
  }
  for (int n = 1; n <= 140000; n += 997) {
    int approximate = 0;
    EXPECT_EQ(add_value("x", std::to_string(n), simplified, approximate), sum_text(n)) << n;
    EXPECT_EQ(approximate, 0);
  }
}

}  // namespace
}  // namespace arith
