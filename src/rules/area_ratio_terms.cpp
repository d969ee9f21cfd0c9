/*
 * Rewrites a quotient term as a quotient of two triangle areas over a line's defining points, and
 * hands the rewritten term to combine_new_term. A ratio of segments Pm : Qm on one line, where m
 * is that line's meeting with another, becomes S(ABP) : S(ABQ) over the other line's defining pair
 * A, B. A ratio of two areas on a common side UV takes the same form over the defining pair of
 * line UV. Terms of neither shape give result_nothing.
 */
#include "rules/area_ratio_terms.h"

#include <algorithm>
#include <array>
#include <string>

#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/terms/term_builder.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace rules {

namespace {

// area(ABP) / area(ABQ); false when a triangle cannot be made (a line
// without its defining pair, or a point on AB).
bool area_ratio_over(int a, int b, int p, int q, facts::term_layer_rec& out) {
  // A or B being 0 means the line had no defining pair.
  if (a <= 0 || b <= 0) return false;
  int code = 0;
  const int first = facts::find_or_add_triangle(a, b, p, code);
  const int second = facts::find_or_add_triangle(a, b, q, code);
  if (first == 0 || second == 0) return false;
  char op = facts::term_quotient;
  std::string factor;
  out = facts::build_term(first, facts::quantity_triangle_area, second, facts::quantity_triangle_area, op, 0, 0, 0, 0,
                          0, 0, "1", "1", factor);
  // build_term may change the operator or split off a factor; only a plain quotient with no factor
  // other than 1 is taken.
  return op == facts::term_quotient && (factor.empty() || factor == "1");
}

bool defining_pair_holds(int line, int point) {
  const auto pair = figure::line_at(line).defining_points;
  return pair[0] == point || pair[1] == point;
}

}  // namespace

bool co_side_area_ratio(int term, facts::term_layer_rec& out) {
  const facts::term_layer_rec t = facts::term_at(term);
  const auto& s1 = t.factor1;
  const auto& s2 = t.factor2;
  int pa = 0, pb = 0;
  // Both segments must lie on one figure line; pa and pb only receive scratch output.
  const int line = figure::find_figure_line(s1[0], s1[1], pa, pb);
  if (line == 0 || figure::find_figure_line(s2[0], s2[1], pa, pb) != line) return false;
  // Both segments must end at the same point m, taken as the higher index of each.
  const int m = std::max(s1[0], s1[1]);
  if (std::max(s2[0], s2[1]) != m) return false;
  const auto meeting = figure::point_at(m).defining_lines;
  // m must be defined as the meeting of two lines, one of them the segments' own line.
  if (meeting[1] <= 0) return false;
  int other = 0;
  if (meeting[0] == line)
    other = meeting[1];
  else if (meeting[1] == line)
    other = meeting[0];
  else
    return false;
  const auto pair = figure::line_at(other).defining_points;
  // Line PQ meets AB at m, so by the co-side theorem Pm : Qm = S(ABP) : S(ABQ); P and Q are the
  // lower-index ends of the two segments.
  return area_ratio_over(pair[0], pair[1], std::min(s1[0], s1[1]), std::min(s2[0], s2[1]), out);
}

bool area_ratio_on_common_side(int term, facts::term_layer_rec& out) {
  const facts::term_layer_rec t = facts::term_at(term);
  const auto valid = [](int triangle) { return triangle > 0 && triangle <= figure::table_counts.triangles_count; };
  // Both factors must name stored triangles.
  if (!valid(t.factor1[0]) || !valid(t.factor2[0])) return false;
  const auto first = facts::triangles_table::live(t.factor1[0]);
  const auto second = facts::triangles_table::live(t.factor2[0]).vertices;
  std::array<int, 2> common{};
  int shared = 0, apex_index = -1, q = 0;
  // Vertices of the first triangle found in the second are the common ones; the one not found is
  // the apex P.
  for (int i = 0; i < 3; ++i) {
    if (std::find(second.begin(), second.end(), first.vertices[i]) == second.end()) {
      apex_index = i;
      continue;
    }
    if (shared < 2) common[shared] = first.vertices[i];
    ++shared;
  }
  // Exactly two common vertices are needed; with all three, shared is 3 and no rewrite is made.
  if (shared != 2) return false;
  for (const int v : second)
    if (v != common[0] && v != common[1]) q = v;
  const int u = common[0], v = common[1], p = first.vertices[apex_index];
  // The side opposite P is line UV.
  const int side = first.side_lines[apex_index];
  // A missing side line, or a line UV defined by U and V themselves, is left as it is.
  if (side <= 0 || (defining_pair_holds(side, u) && defining_pair_holds(side, v))) return false;
  // The side VP lies opposite U.
  const int u_index = static_cast<int>(std::find(first.vertices.begin(), first.vertices.end(), u) -
                                       first.vertices.begin());
  const int vp = first.side_lines[u_index];
  // The same holds when line VP is defined through V.
  if (vp > 0 && defining_pair_holds(vp, v)) return false;
  const auto pair = figure::line_at(side).defining_points;
  // Apexes over one base line keep their area ratio when the base moves to that line's defining
  // pair, so S(UVP) : S(UVQ) becomes S(ABP) : S(ABQ).
  return area_ratio_over(pair[0], pair[1], p, q, out);
}

int area_ratio_hand_over(int term) {
  const facts::term_layer_rec t = facts::term_at(term);
  if (t.operator_char != facts::term_quotient) return facts::result_nothing;
  facts::term_layer_rec rewritten;
  const bool areas =
      t.factor1[1] == facts::quantity_triangle_area && t.factor2[1] == facts::quantity_triangle_area;
  // A segment ratio needs both endpoints set in both factors.
  const bool segments = t.factor1[0] > 0 && t.factor1[1] > 0 && t.factor2[0] > 0 && t.factor2[1] > 0;
  if (!(areas ? area_ratio_on_common_side(term, rewritten) : segments && co_side_area_ratio(term, rewritten)))
    return facts::result_nothing;
  // The rewritten term goes in with coefficient 1, carrying the original term's conclusion number
  // and index.
  return facts::combine_new_term({rewritten, "1", "", t.conclusion_number, term}, {}).result;
}

}  // namespace rules
