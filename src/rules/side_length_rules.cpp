#include "rules/side_length_rules.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "arith/divide.h"
#include "arith/flags.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::no_element;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::single_element;
using facts::triangles_table;

// The position of b in the stored triangle named a, b, c with `code`.
int position_of_middle(int code) {
  switch (code) {
    case 1:
    case -3: return 1;
    case 2:
    case -1: return 2;
    default: return 0;
  }
}

// The rules of one element of the triangle, on a copy of its live layer:
// a side length (`side`) or a side ratio (`ratio`).
int dispatch_element(int triangle, int side, int ratio) {
  const facts::triangle_layer_rec copy = triangles_table::live(triangle);
  return facts::triangle_rules_dispatch(triangle, copy, no_element, side, no_element, ratio, no_element, no_element,
                                        no_element, no_element, single_element, facts::budget_store_only);
}

// VP1 : VP2 = DP1 : DP2 for the point D where `line` meets P1P2.
int proportion_on_opposite_side(int v, int p1, int p2, int line, const reason_rec& reason, int budget) {
  int pa = 0, pb = 0;
  const int opposite = figure::line_of_two_points(p1, p2, pa, pb);
  if (opposite <= 0 || opposite == line) return result_nothing;
  const int d = figure::common_point_of_lines(line, opposite);
  if (d <= 0 || d == p1 || d == p2) return result_nothing;
  return facts::add_proportional_segments({{v, p1, v, p2, d, p1, d, p2}}, reason, budget).result;
}

// The point of `line` next to the vertex on the side away from the ray of
// direction `forward`; 0 when the ray starts at the line's end.
int point_behind(int line, int vertex, int forward) {
  const auto on = figure::line_at(line).points_on;
  int at = 0;
  for (int k = 1; k <= on.count; ++k)
    if (std::abs(on.at(k)) == vertex) at = k;
  if (at == 0) return 0;
  const int k = forward == 1 ? at - 1 : at + 1;
  return k >= 1 && k <= on.count ? std::abs(on.at(k)) : 0;
}

int unsigned_angle(int p, int vertex, int q) {
  if (p <= 0 || q <= 0) return 0;
  std::string text;
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// The proportions in every triangle of the angle's rays; with `perpendiculars`
// also those of the lines perpendicular to `line` at the vertex.
int proportions_of_angle(int angle, int line, const reason_rec& reason, bool perpendiculars, int budget) {
  int result = result_nothing;
  std::vector<facts::triangle_view_rec> list;
  facts::angle_representatives(angle, 0, list, false);
  for (const auto& r : list) {
    result = proportion_on_opposite_side(r.vertices[0], r.vertices[1], r.vertices[2], line, reason, budget);
    if (result > result_stored) return result;
    if (!perpendiculars) continue;
    const auto across = figure::line_at(line).perpendiculars;
    for (int i = 1; i <= across.count; ++i) {
      const int other = across.at(i);
      int record = 0;
      if (!figure::valid_line(other) || facts::lines_known_perpendicular(line, other, record) == 0 || record <= 0)
        continue;
      if (facts::perpendicular_lines_table::live(record).foot != r.vertices[0]) continue;
      reason_rec work = reason;
      facts::add_premise(facts::kind_perpendicular_lines, record, 0, 0, work.head);
      result = proportion_on_opposite_side(r.vertices[0], r.vertices[1], r.vertices[2], other, work, budget);
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace

int apply_triangle_side_length_rules(int a, int b, int c, const reason_rec& premises, const std::string& ratio) {
  int code = 0;
  const int triangle = facts::find_or_add_triangle(a, b, c, code);
  if (triangle < 1) return result_nothing;
  int result = result_nothing;
  // The sides ab and bc, each by the position of the vertex opposite it.
  const std::array<std::array<int, 3>, 2> sides{{{a, b, facts::combine_orientation_codes(code, 2)},
                                                 {b, c, facts::combine_orientation_codes(code, 0)}}};
  for (const auto& [p, q, at] : sides) {
    std::string value;
    const int length = facts::known_segment_length(p, q, value);
    if (length <= 0 || triangles_table::live(triangle).side_lengths[at] != 0) continue;
    triangles_table::live(triangle).side_lengths[at] = length;
    result = dispatch_element(triangle, at, no_element);
    if (result > result_stored) return result;
  }
  const int u = position_of_middle(code);
  // A ratio rests on one fact or on two; a longer reason is not kept.
  const int count = premises.head.premise_count;
  if (count < 1 || count > 2 || ratio.empty()) return result;
  auto& t = triangles_table::live(triangle);
  if (t.ratio_premises[u][0].kind != 0) return result;
  int approximate = 0;
  const std::string text = code > 0 ? arith::divide_value("1", ratio, arith::simplified, approximate) : ratio;
  if (text.find('F') != std::string::npos) return result;
  t.ratio_premises[u] = {premises.head.premises[0], count == 2 ? premises.head.premises[1] : facts::premise_rec{}};
  t.side_ratio_texts[u] = text;
  return dispatch_element(triangle, no_element, u);
}

int apply_angle_bisector_proportion_rule(int angle, int line, const reason_rec& reason, int mode, int budget) {
  if (!resources::rule_selected(resources::rule_bisector_proportion) || angle <= 0 || !figure::valid_line(line))
    return result_nothing;
  const figure::angle_layer_rec a = figure::angle_at(angle);
  int at = 0;
  if (figure::point_position_on_line(a.vertex, figure::line_at(line), at) == 0) return result_nothing;
  reason_rec work = reason;
  work.head.rule = resources::rule_bisector_proportion;
  int result = proportions_of_angle(angle, line, work, mode == 1, budget);
  if (result > result_stored) return result;
  // The line halves the angles beside this one from outside: the same
  // proportion, the point dividing the opposite side outside it.
  const int first_behind = point_behind(a.first_line, a.vertex, a.first_forward);
  const int second_behind = point_behind(a.second_line, a.vertex, a.second_forward);
  for (const int beside : {unsigned_angle(first_behind, a.vertex, a.second_point),
                           unsigned_angle(a.first_point, a.vertex, second_behind)}) {
    if (beside == 0) continue;
    result = proportions_of_angle(beside, line, work, false, budget);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace rules
