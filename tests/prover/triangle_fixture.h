// Triangle ABC with the lines BC, AC and AB drawn in this order: T, acute
// (A above the base BC), or R, right-angled at A. Given facts have no
// premises and are stored without consequences; the triangle's copy `t`
// receives what a test says is known.
#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgement_fixture.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"

namespace prover::testing {

using premise_list = std::vector<facts::premise_rec>;

class TriangleTest : public facts::testing::JudgementTest {
 protected:
  void triangle_t() { draw({200, 100}, {120, 260}, {280, 260}); }
  void triangle_r() { draw({100, 100}, {100, 400}, {500, 100}); }

  void draw(std::array<int, 2> pa, std::array<int, 2> pb, std::array<int, 2> pc) {
    a = point("A", pa[0], pa[1]);
    b = point("B", pb[0], pb[1]);
    c = point("C", pc[0], pc[1]);
    line({b, c});
    line({c, a});
    line({b, a});
  }
  // Triangle ABC as record 1, copied into t.
  void add_abc() {
    facts::triangle_layer_rec scratch;
    int number = 0, code = 0;
    std::array<int, 3> angles{};
    added = facts::add_triangle(a, b, c, scratch, number, angles, code, facts::reason_rec{}, facts::budget_store_only);
    ASSERT_EQ(number, 1);
    t = facts::triangles_table::live(1);
  }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  static int given_length(int p, int q, const std::string& v) {
    return facts::add_segment_length({p, q, v}, {}, facts::budget_store_only).record;
  }
  static int given_angle(int x, const std::string& v) {
    return facts::add_angle_value(x, v, {}, facts::budget_store_only).record;
  }
  static int given_equal_segments(int p, int q, int r, int s) {
    return facts::add_equal_segments({p, q, r, s}, {}, facts::budget_store_only).record;
  }
  static int given_midpoint(int p, int m, int q) {
    return facts::add_midpoint({p, m, q}, {}, facts::budget_store_only).record;
  }
  static int given_ratio(int p, int q, int r, int s, const std::string& v) {
    return facts::add_segment_ratio({p, q, r, s, v}, {}, facts::budget_store_only).record;
  }
  // PQ : RS as the stored facts give it, and the fact that gives it (a
  // ratio, or equal segments for 1).
  struct known_ratio {
    std::string value;
    int kind = 0, fact = 0;
  };
  static known_ratio ratio_of(int p, int q, int r, int s) {
    known_ratio known;
    facts::ratio_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec relied_on;
    facts::judge_segment_ratio(p, q, r, s, 0, 0, 0, 0, 0, 0, known.value, out, relied_on);
    known.kind = out.kind;
    known.fact = out.fact_number;
    return known;
  }
  static const std::string& size_of(int x) { return figure::angle_at(x).value; }
  static const facts::reason_head_rec& relation_reason(int x) {
    return facts::angle_relation_at(figure::angle_at(x).value_relation).head;
  }
  // The length fact of segment pq; 0 none.
  static int length_fact(int p, int q) {
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      const auto& points = facts::segment_lengths_table::live(r).points;
      if ((points[0] == p && points[1] == q) || (points[0] == q && points[1] == p)) return r;
    }
    return 0;
  }
  static premise_list premises_of(const facts::reason_head_rec& head) {
    return premise_list(head.premises.begin(), head.premises.begin() + head.premise_count);
  }
  int a = 0, b = 0, c = 0;
  int added = 0;
  facts::triangle_layer_rec t;
};

}  // namespace prover::testing
