// The equilateral-triangle judgement: a stored polygon answers first;
// otherwise the angles and sides that show it become the reason.
#include <gtest/gtest.h>

#include "facts/derived_facts.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/angle_figure_fixture.h"

namespace facts::testing {
namespace {

class EquilateralTriangle : public AngleFigureTest {
 protected:
  int triangle_abc() const {
    int code = 0;
    return find_or_add_triangle(a, b, c, code);
  }
  void size(int p, int q, int r, const char* value) {
    ASSERT_EQ(add_angle_value(angle(p, q, r), value, {}, budget_store_only).result, 1);
  }
  void equal(int p, int q, int r, int s) {
    ASSERT_EQ(add_equal_segments({p, q, r, s}, {}, budget_store_only).result, 1);
  }
  int judge(facts::reason_head_rec& reason, int& record) const {
    return judge_equilateral_triangle(triangle_abc(), record, reason);
  }
};

TEST_F(EquilateralTriangle, AStoredPolygonAnswersAndLeavesTheReason) {
  ASSERT_EQ(add_regular_polygon({3, {c, a, b}}, {}, budget_store_only).result, 1);
  facts::reason_head_rec reason;
  reason.premise_count = 7;
  int record = 0;
  EXPECT_EQ(judge(reason, record), -1);
  EXPECT_EQ(record, 1);
  EXPECT_EQ(reason.premise_count, 7);
}

TEST_F(EquilateralTriangle, AnglesAndSidesThatShowIt) {
  // A known fact about the triangle by vertex indices (0 A, 1 B, 2 C): an
  // angle of 60 at the middle one of three, or two equal sides.
  struct known {
    bool angle;
    std::array<int, 4> at;
  };
  struct way {
    const char* what;
    std::vector<known> facts;
    int premises;  // 0: not shown
  };
  const way ways[] = {
      {"two angles of 60", {{true, {1, 0, 2}}, {true, {0, 1, 2}}}, 2},
      {"60 and two equal sides", {{true, {2, 0, 1}}, {false, {0, 1, 0, 2}}}, 2},
      {"two pairs of equal sides", {{false, {0, 1, 1, 2}}, {false, {0, 2, 1, 2}}}, 2},
      {"one angle of 60 alone", {{true, {2, 0, 1}}}, 0},
      {"one pair of equal sides", {{false, {0, 1, 0, 2}}}, 0},
  };
  for (const way& w : ways) {
    SetUp();
    const std::array<int, 3> v{a, b, c};
    for (const known& k : w.facts) {
      if (k.angle)
        size(v[k.at[0]], v[k.at[1]], v[k.at[2]], "60");
      else
        equal(v[k.at[0]], v[k.at[1]], v[k.at[2]], v[k.at[3]]);
    }
    facts::reason_head_rec reason;
    int record = 0;
    EXPECT_EQ(judge(reason, record), w.premises ? -1 : 0) << w.what;
    EXPECT_EQ(record, 0) << w.what;
    EXPECT_EQ(reason.premise_count, w.premises) << w.what;
  }
}

}  // namespace
}  // namespace facts::testing
