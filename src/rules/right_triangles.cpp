#include "rules/right_triangles.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app/theorems.h"
#include "arith/add.h"
#include "arith/divide.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "facts/tables1/angle_relation_store.h"
#include "facts/tables1/segment_fact_tables.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables1/trig_values.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/angles.h"
#include "figure/tables.h"
#include "prover/exact_trig.h"
#include "prover/fact_kinds.h"
#include "prover/reasons.h"
#include "prover/triangle_lines_and_centres.h"
#include "rules/triangle_steps.h"
#include "rules/vertex_positions.h"

namespace rules {

namespace {

using facts::result_nothing;
using facts::triangle_layer_rec;
using prover::premise_rec;
using prover::reason_rec;

constexpr int rule_median_to_hypotenuse = 70;
constexpr int no_rule = 0;

bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

triangle_layer_rec& live(int tri) { return facts::triangles_table::live(tri); }

const std::string& length_value(int fact) { return facts::segment_lengths_table::live(fact).value; }

reason_rec with_premises(reason_rec reason, std::initializer_list<premise_rec> premises) {
  for (const premise_rec& p : premises) prover::add_premise(p.kind, p.record, 0, 0, reason.head);
  return reason;
}

// The right angle at B, the given acute vertex C and the other one D, as
// positions; CD is the hypotenuse.
struct corners {
  int b, c, d;
};

// Stores |VX| : |VY| = value for the vertex V at position k (X at x, Y
// at y) and records it as V's side ratio, in V's own direction, with the
// facts that hold it.
int record_ratio(int tri, int k, int x, int y, const std::string& value, const reason_rec& reason) {
  const auto v = live(tri).vertices;
  int fact = 0, kind = 0;
  facts::length_records lengths;
  const int result = facts::add_segment_ratio(v[k], v[x], v[k], v[y], {}, {}, value, reason, fact, kind, lengths,
                                              facts::budget_store_only);
  auto& triangle = live(tri);
  if (fact > 0) {
    triangle.ratio_premises[k][0] = {kind != 0 ? kind : prover::kind_segment_ratios, fact};
  } else if (lengths.first > 0 && lengths.second > 0) {
    triangle.ratio_premises[k] = {premise_rec{prover::kind_segment_lengths, lengths.first},
                                  premise_rec{prover::kind_segment_lengths, lengths.second}};
  } else {
    return result;
  }
  int approximate = 0;
  triangle.side_ratio_texts[k] = x == (k + 1) % 3 ? value : arith::divide_value("1", value, -1, approximate);
  return result;
}

// Stores the length of the side opposite position k and records it there.
int record_length(int tri, int k, const std::string& value, const reason_rec& reason) {
  const auto v = live(tri).vertices;
  int fact = 0;
  const int result = facts::add_segment_length(v[(k + 1) % 3], v[(k + 2) % 3], value, 0, 0, 0, reason, fact,
                                               facts::budget_store_only);
  if (fact > 0) live(tri).side_lengths[k] = fact;
  return result;
}

int store_angle(int angle, const std::string& value, reason_rec reason) {
  if (angle <= 0 || value.empty() || undefined(value)) return result_nothing;
  int fact = 0;
  return facts::add_angle_value(angle, value, reason, fact, facts::budget_store_only);
}

// A ratio of the legs known at B: t = BD : BC is the tangent of C, which
// gives the ratios of the legs to the hypotenuse and, for a special
// tangent, the angle itself.
int from_ratio_of_legs(int tri, const triangle_layer_rec& t, const corners& p, const reason_rec& base) {
  const auto& premises = t.ratio_premises[p.b];
  const reason_rec reason = with_premises(base, {premises[0], premises[1]});
  const std::string& text = t.side_ratio_texts[p.b];
  if (text.empty()) return result_nothing;
  int approximate = 0;
  const std::string tangent = p.d == (p.b + 1) % 3 ? text : arith::divide_value("1", text, -1, approximate);
  const std::string secant = arith::square_root_value(
      arith::add_value("1", arith::multiply_value(tangent, tangent, 0, approximate), 0, approximate), 0, approximate);
  const bool leg_ratio_at_c = t.ratio_premises[p.c][0].kind != 0;
  const bool leg_ratio_at_d = t.ratio_premises[p.d][0].kind != 0;
  const std::string half_root_two = "'2/2";
  return run_steps(
      [&] {
        if (leg_ratio_at_c) return result_nothing;
        return record_ratio(tri, p.c, p.b, p.d, arith::divide_value("1", secant, -1, approximate), reason);
      },
      [&] {
        if (leg_ratio_at_d) return result_nothing;
        return record_ratio(tri, p.d, p.c, p.b, arith::divide_value(secant, tangent, -1, approximate), reason);
      },
      [&] { return store_angle(t.vertex_angles[p.c], prover::angle_of_tangent_text(tangent), reason); },
      [&] { return text == "1" ? store_angle(t.vertex_angles[p.c], "45", reason) : result_nothing; },
      [&] { return text == "1" ? store_angle(t.vertex_angles[p.d], "45", reason) : result_nothing; },
      [&] { return text == "1" ? record_ratio(tri, p.c, p.b, p.d, half_root_two, reason) : result_nothing; },
      [&] { return text == "1" ? record_ratio(tri, p.d, p.b, p.c, half_root_two, reason) : result_nothing; });
}

// The sine, cosine and tangent of the acute angle at position k, with the
// relation that gives its size added to `reason`.
struct acute_angle {
  std::string sine, cosine, tangent;
  reason_rec reason;
};

acute_angle trig_of(const triangle_layer_rec& t, int k, const reason_rec& reason) {
  const std::string& size = angle_size(t, k);
  std::uint8_t flag = 0;
  return {facts::sin_text(size, flag), facts::cos_text(size, flag), facts::tan_text(size, flag),
          with_premises(reason, {{prover::kind_angle_relations, size_relation(t, k)}})};
}

int legs_and_angle(int tri, const triangle_layer_rec& t, const corners& p, const reason_rec& base) {
  const acute_angle at_c = trig_of(t, p.c, base);
  return run_steps([&] { return record_ratio(tri, p.b, p.d, p.c, at_c.tangent, at_c.reason); },
                   [&] { return record_ratio(tri, p.d, p.b, p.c, at_c.sine, at_c.reason); },
                   [&] { return record_ratio(tri, p.c, p.b, p.d, at_c.cosine, at_c.reason); });
}

int median_to_hypotenuse(const triangle_layer_rec& t, const corners& p) {
  if (t.side_midpoints[p.b] == 0 || !app::rule_selected(rule_median_to_hypotenuse)) return result_nothing;
  const auto& v = t.vertices;
  const int m = facts::midpoints_table::live(t.side_midpoints[p.b]).ends[1];
  reason_rec reason;
  reason.head.rule = rule_median_to_hypotenuse;
  reason = with_premises(reason, {{prover::kind_angle_relations, size_relation(t, p.b)},
                                  {prover::kind_midpoints, t.side_midpoints[p.b]}});
  // The acute angle at vertex k equals the part of the right angle beside it.
  const auto equal_to_part = [&](int vertex) {
    std::string text;
    const int part = std::abs(figure::angle_number(m, v[p.b], v[vertex], text, 0));
    if (t.vertex_angles[vertex] <= 0 || part == 0) return result_nothing;
    reason_rec copy = reason;
    int fact = 0;
    return facts::add_angle_relation(t.vertex_angles[vertex], part, 0, "1", "-1", "0", "0", copy, fact,
                                     facts::budget_store_only, 0, 0);
  };
  return run_steps(
      [&] {
        int fact = 0, kind = 0;
        facts::length_records lengths;
        return facts::add_segment_ratio(v[p.c], v[p.d], v[p.b], m, {}, {}, "2", reason, fact, kind, lengths,
                                        facts::budget_store_only);
      },
      [&] { return equal_to_part(p.c); }, [&] { return equal_to_part(p.d); });
}

// The leg BD known: with an acute angle, the hypotenuse and the other leg.
int from_leg(int tri, const triangle_layer_rec& t, const corners& p, const reason_rec& base) {
  const int leg_fact = t.side_lengths[p.c];
  const reason_rec reason = with_premises(base, {{prover::kind_segment_lengths, leg_fact}});
  const std::string& leg = length_value(leg_fact);
  int approximate = 0;
  if (!angle_size(t, p.c).empty()) {
    const acute_angle at_c = trig_of(t, p.c, reason);
    return run_steps(
        [&] { return record_length(tri, p.b, arith::divide_value(leg, at_c.sine, -1, approximate), at_c.reason); },
        [&] {
          if (t.side_lengths[p.d] != 0) return result_nothing;
          return record_length(tri, p.d, arith::divide_value(leg, at_c.tangent, -1, approximate), at_c.reason);
        });
  }
  if (angle_size(t, p.d).empty()) return result_nothing;
  const acute_angle at_d = trig_of(t, p.d, reason);
  if (undefined(at_d.cosine)) return result_nothing;
  return record_length(tri, p.b, arith::divide_value(leg, at_d.cosine, -1, approximate), at_d.reason);
}

// The hypotenuse known: with an acute angle at C, the legs.
int from_hypotenuse(int tri, const triangle_layer_rec& t, const corners& p, const reason_rec& base) {
  const reason_rec reason = with_premises(base, {{prover::kind_segment_lengths, t.side_lengths[p.b]}});
  const std::string& hypotenuse = length_value(t.side_lengths[p.b]);
  const acute_angle at_c = trig_of(t, p.c, reason);
  int approximate = 0;
  return run_steps(
      [&] {
        if (t.side_lengths[p.c] != 0) return result_nothing;
        return record_length(tri, p.c, arith::multiply_value(hypotenuse, at_c.sine, -1, approximate), at_c.reason);
      },
      [&] {
        if (t.side_lengths[p.d] != 0) return result_nothing;
        return record_length(tri, p.d, arith::multiply_value(hypotenuse, at_c.cosine, -1, approximate),
                             at_c.reason);
      });
}

// Neither the hypotenuse nor the leg BD known: the acute angle at C gives
// the three ratios of the sides; failing an angle, the midpoint of the
// hypotenuse gives the median as half of it.
int without_hypotenuse_or_leg(int tri, triangle_layer_rec& t, const corners& p, const reason_rec& base, int budget) {
  if (!angle_size(t, p.c).empty()) return legs_and_angle(tri, t, p, base);
  if (!angle_size(t, p.d).empty()) return right_triangle_consequences(tri, t, p.b, p.d, 1, budget);
  return median_to_hypotenuse(t, p);
}

}  // namespace

int right_triangle_consequences(int tri, triangle_layer_rec& t, int b, int c, int mode, int budget) {
  const corners p{b, c, side_code_of_vertex_pair(b, c)};
  // A triangle filed after its right angle was found has no mark yet; the
  // median rule and the later visits read it.
  if (t.right_vertex == -1) {
    t.right_vertex = b;
    live(tri).right_vertex = b;
  }
  int result = result_nothing;
  if (mode == 0) {
    result = prover::apply_median_to_hypotenuse(tri, t, b, budget);
    if (ends_run(result)) return result;
  }
  reason_rec base;
  base.head.rule = no_rule;
  base = with_premises(base, {{prover::kind_angle_relations, size_relation(t, b)}});

  if (t.ratio_premises[b][0].kind != 0) return from_ratio_of_legs(tri, t, p, base);
  // A ratio at an acute vertex is for the trigonometric rules of right
  // triangles, which take it from here.
  if (t.ratio_premises[p.c][0].kind != 0 || t.ratio_premises[p.d][0].kind != 0) return result;
  if (t.side_lengths[p.b] == 0) {
    if (t.side_lengths[p.c] == 0) return without_hypotenuse_or_leg(tri, t, p, base, budget);
    return from_leg(tri, t, p, base);
  }
  if (!angle_size(t, p.c).empty()) return from_hypotenuse(tri, t, p, base);
  if (!angle_size(t, p.d).empty()) return right_triangle_consequences(tri, t, p.b, p.d, 1, budget);
  return result;
}

}  // namespace rules
