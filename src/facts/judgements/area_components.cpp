/*
 * Finds how the areas of two triangles with a common side combine. relate_triangles_sharing_side
 * first finds that side. When both third vertices lie on one line through an end of the side,
 * relate_bases turns the segment relation of the two bases into which triangle is the sum of the
 * other two. When the third vertices lie on opposite sides of the common side, the two triangles
 * form a quadrilateral. combine_area_components applies this to area components of triangle kind.
 * Any triangle or quadrilateral a result needs is found or added, so calls can grow those tables.
 */
#include "facts/judgements/area_components.h"

#include <array>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/angles.h"
#include "figure/lines.h"

namespace facts {

namespace {

int triangle_of(int a, int b, int c) {
  int code = 0;
  // The code from the lookup is discarded; only the triangle record is used.
  return find_or_add_triangle(a, b, c, code);
}

// Whether x and y lie on one line through `through`, with that line.
int common_line(int through, int x, int y) {
  const int line = figure::line_through(through, x);
  // The two lines must be the same nonzero line, so a point on no line through `through` gives 0.
  return line != 0 && line == figure::line_through(through, y) ? line : 0;
}

// Two triangles with one apex whose bases on `line` end at `end`: how the
// bases lie, with the triangle cut off or made up.
int relate_bases(int a, int b, int apex, int end, int base_a, int base_b, int& first, int& second, int& third) {
  int pos_end = 0, pos_a = 0, pos_b = 0;
  // This call only fills the positions of end and base_a; the line comes from the second call,
  // which fills pos_end again.
  figure::line_of_two_points(end, base_a, pos_end, pos_a);
  const int line = figure::line_of_two_points(end, base_b, pos_end, pos_b);
  segment_pair_rec pair;
  reason_head_rec premises;
  int code = 0, premise_flag = 0;
  segments_on_line_relation(base_a, end, base_b, end, pos_a, pos_end, pos_b, pos_end, line, line, pair, code,
                                   premises, premise_flag);
  const auto& e = pair.points;
  first = a;
  second = b;
  // Bases end to end: a and b make up the triangle over the outer points e[0] and e[3]. One base
  // within the other: the containing triangle becomes third, and the triangle over the leftover
  // piece takes the freed slot. In each case S(first) + S(second) = S(third).
  switch (code) {
    case second_follows_first:
    case first_follows_second:
      third = triangle_of(e[0], e[3], apex);
      if (code == first_follows_second) std::swap(first, second);
      break;
    case second_is_far_end_of_first:
    case first_is_far_end_of_second:
      first = triangle_of(e[0], e[2], apex);
      second = code == second_is_far_end_of_first ? b : a;
      third = code == second_is_far_end_of_first ? a : b;
      break;
    case first_is_near_end_of_second:
    case second_is_near_end_of_first:
      second = triangle_of(e[2], e[3], apex);
      first = code == first_is_near_end_of_second ? a : b;
      third = code == first_is_near_end_of_second ? b : a;
      break;
    // Other codes leave first = a and second = b, and third keeps the value it came in with.
    default:
      break;
  }
  return code;
}

}  // namespace

int orientation(int x, int y, int z) {
  std::string text;
  const int angle = figure::angle_number(x, y, z, text, 0);
  return (angle > 0) - (angle < 0);
}

int relate_triangles_sharing_side(int a, int b, int& first, int& second, int& third, int& quadrilateral) {
  const std::array<int, 3> va = triangles_table::live(a).vertices;
  const std::array<int, 3> vb = triangles_table::live(b).vertices;
  first = a;
  second = b;
  third = quadrilateral = 0;
  int ia = 0, ib = -1;
  // Finds the first vertex of a that b shares. Because the outer ++ runs once after the match, ia
  // is stepped back. Example: va = {5,7,9} with 9 in vb ends the loop at ia = 3, so ia becomes 2.
  for (; ia < 3 && ib < 0; ++ia)
    for (int j = 0; j < 3; ++j)
      if (va[ia] == vb[j]) ib = j;
  if (ib < 0) return 0;
  --ia;
  const int s1 = va[ia];
  const int a_next = va[(ia + 1) % 3], a_last = va[(ia + 2) % 3];
  const int b_next = vb[(ib + 1) % 3], b_last = vb[(ib + 2) % 3];
  int s2 = 0, a3 = 0, b3 = 0;
  // The second common vertex is sought among the other two vertices of each triangle in all four
  // pairings; a3 and b3 are then the vertices off the common side.
  for (auto [x, y, ax, by] : {std::array{a_next, b_next, a_last, b_last}, {a_last, b_last, a_next, b_next},
                              {a_next, b_last, a_last, b_next}, {a_last, b_next, a_next, b_last}})
    if (x == y) {
      s2 = x;
      a3 = ax;
      b3 = by;
      break;
    }
  if (s2 == 0) return 0;
  // Third vertices in line with s2 make s1 the shared apex over bases ending at s2; the next line
  // tries the roles the other way round.
  if (common_line(s2, a3, b3) != 0) return relate_bases(a, b, s1, s2, a3, b3, first, second, third);
  if (common_line(s1, a3, b3) != 0) return relate_bases(a, b, s2, s1, a3, b3, first, second, third);
  // A product of 0 or more means the same side or a degenerate turn, and the function gives no
  // relation.
  if (orientation(a3, s1, s2) * orientation(b3, s1, s2) >= 0) return 0;
  quadrilateral = find_or_add_quadrilateral(s2, a3, s1, b3);
  // first ends up holding the larger of the two record numbers; the code is second_follows_first
  // when that is a, else first_follows_second.
  if (b < a) return second_follows_first;
  first = b;
  second = a;
  return first_follows_second;
}

int combine_area_components(const area_component_rec& u, const area_component_rec& w,
                            area_component_rec& first, area_component_rec& second,
                            area_component_rec& third) {
  // Any pair that is not two triangles returns 0 before any output is written.
  if (u.kind != kind_triangle || w.kind != kind_triangle) return 0;
  int f = 0, s = 0, t = 0, quadrilateral = 0;
  const int code = relate_triangles_sharing_side(u.number, w.number, f, s, t, quadrilateral);
  first = {kind_triangle, f};
  second = {kind_triangle, s};
  // The quadrilateral, when there is one, is the third component; third is empty when there is
  // neither a quadrilateral nor a triangle.
  if (quadrilateral > 0)
    third = {kind_quadrilateral, quadrilateral};
  else if (t > 0)
    third = {kind_triangle, t};
  else
    third = {};
  return code;
}

}  // namespace facts
