// A figure for the area combiners: D on AC between A and C, E across AB
// from C so that AEBC is convex; triangles found or added by their points,
// and the premises of a stored fact as (kind, record) pairs.
#pragma once

#include <utility>
#include <vector>

#include "../facts/judgement_fixture.h"
#include "facts/data/reason_records.h"
#include "facts/judgements/triangle_judgements.h"

namespace combine::testing {

using pairs = std::vector<std::pair<int, int>>;

inline pairs premises_of(const facts::reason_head_rec& head) {
  pairs found;
  for (int i = 0; i < head.premise_count; ++i) found.emplace_back(head.premises[i].kind, head.premises[i].record);
  return found;
}

class AreaFigureTest : public facts::testing::JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 500);
    b = point("B", 250, 150);
    c = point("C", 500, 500);
    d = point("D", 200, 500);
    e = point("E", 0, 250);
    line({a, d, c});
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {b, d}, {a, e}, {b, e}}) line({p, q});
  }
  static int triangle(int p, int q, int r) {
    int code = 0;
    return facts::find_or_add_triangle(p, q, r, code);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};

}  // namespace combine::testing
