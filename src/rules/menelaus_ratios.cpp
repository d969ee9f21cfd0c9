#include "rules/menelaus_ratios.h"

#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/layers.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/area_method.h"

namespace rules {

namespace {

using facts::result_nothing;
using facts::result_stored;

// From the shared point at index k of a triple with ratio v = AB : BC: the
// other two points Y, Z in cyclic order, XY : YZ and XZ : YZ.
struct seen_from {
  int y = 0, z = 0;
  std::string xy_to_yz, xz_to_yz;
};

seen_from from_point(const area_method_triple_layer_rec& t, int k) {
  const auto& p = t.points;
  const std::string& v = t.ratio;
  const std::string one_more = arith::add("1", v);
  seen_from s{p[(k + 1) % 3], p[(k + 2) % 3], "", ""};
  if (k == 0) {
    s.xy_to_yz = v;
    s.xz_to_yz = one_more;
  } else if (k == 1) {
    s.xy_to_yz = arith::divide("1", one_more);
    s.xz_to_yz = arith::divide(v, one_more);
  } else {
    s.xy_to_yz = arith::divide(one_more, v);
    s.xz_to_yz = arith::divide("1", v);
  }
  return s;
}

std::string times(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::multiply_value(a, b, arith::simplified, approximate);
}

// The point where the line through a and b meets the line through c and d,
// 0 when they are one line or meet at no point of the figure.
int meeting_point(int a, int b, int c, int d) {
  const int first = figure::line_through(a, b), second = figure::line_through(c, d);
  if (first == 0 || second == 0 || first == second) return 0;
  return figure::common_point_of_lines(first, second);
}

// PA : PB = value, then PC : PD = second; the first result above 1 ends.
int store_two(int p, const std::array<int, 4>& ends, const std::string& first, const std::string& second,
              const facts::reason_rec& reason) {
  int result = facts::add_segment_ratio({p, ends[0], p, ends[1], first}, reason, 0).result;
  if (result > result_stored) return result;
  return facts::add_segment_ratio({p, ends[2], p, ends[3], second}, reason, 0).result;
}

facts::reason_head_rec premises_of(const area_method_triple_layer_rec& t) {
  facts::reason_head_rec head;
  head.premise_count = t.premise_count;
  head.premises = t.premises;
  return head;
}

}  // namespace

int combine_menelaus_ratios(int triple) {
  if (!resources::rule_selected(resources::rule_menelaus)) return result_nothing;
  int result = result_nothing;
  for (int i = 1; i < triple; ++i) {
    // Copies: a store may add lines and grow the tables.
    const area_method_triple_layer_rec added = area_method_triples[triple].layers[figure::live_layer];
    const area_method_triple_layer_rec older = area_method_triples[i].layers[figure::live_layer];
    if (older.line == added.line) continue;
    int k = -1, j = -1;
    for (int a = 0; a < 3 && k < 0; ++a)
      for (int b = 0; b < 3; ++b)
        if (added.points[a] == older.points[b]) {
          k = a;
          j = b;
          break;
        }
    if (k < 0) continue;

    facts::reason_rec reason;
    reason.head.rule = resources::rule_menelaus;
    reason.head.premise_count = 0;
    facts::merge_premises(premises_of(added), reason.head);
    facts::merge_premises(premises_of(older), reason.head);

    const seen_from n = from_point(added, k);
    // The older triple read backwards: YZ : XY and YZ : XZ.
    const seen_from o = from_point(older, j);
    const std::string r1 = arith::divide("1", o.xy_to_yz), r2 = arith::divide("1", o.xz_to_yz);

    // Triangles X Y Y' and X Z Z': PZ' : PZ and PY' : PY.
    if (const int p = meeting_point(n.y, o.y, n.z, o.z)) {
      result = store_two(p, {o.z, n.z, o.y, n.y}, times(n.xy_to_yz, r1), times(n.xz_to_yz, r2), reason);
      if (result > result_stored) return result;
    }
    // Triangles X Z Y' and X Y Z': PY' : PZ and PZ' : PY.
    if (const int p = meeting_point(n.y, o.z, n.z, o.y)) {
      result = store_two(p, {o.y, n.z, o.z, n.y}, times(n.xy_to_yz, r2), times(n.xz_to_yz, r1), reason);
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace rules
