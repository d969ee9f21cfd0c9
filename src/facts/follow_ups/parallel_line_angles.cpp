#include "facts/follow_ups/parallel_line_angles.h"

#include <cstdlib>
#include <string>

#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/angle_relation_consequences.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {



// The first stored perpendicular (in sorted order) to `line`: its record
// and its other line.
int first_perpendicular_to(int line, int& other) {
  const auto& index = perpendicular_lines_table::kind.index;
  for (int position = index.unindexed() + 1; position <= index.count(); ++position) {
    const int f = index.sort_slot(position, 0);
    const auto lines = perpendicular_lines_table::live(f).lines;
    if (lines[0] != line && lines[1] != line) continue;
    other = lines[0] == line ? lines[1] : lines[0];
    return f;
  }
  return 0;
}

// A right angle at `apex` on the base base[i]base[j] with equal legs and no
// known midpoint of the base: the base is twice the lines' distance, met
// along a perpendicular m to line a between a and b.
int base_twice_the_distance(int base_line, int i, int j, int apex, int a, int b, const reason_rec& reason,
                            int budget) {
  const auto& base = figure::line_at(base_line).points_on;
  const int p = base.at(i), q = base.at(j);
  std::string text;
  const int angle = std::abs(figure::angle_number(p, apex, q, text, 0));
  if (angle <= 0 || figure::angle_at(angle).value != "90") return result_nothing;
  reason_rec r = reason;
  r.head.rule = resources::rule_none;
  add_premise(kind_angle_relations, figure::angle_at(angle).value_relation, 0, 0, r.head);
  int pa = 0, pm = 0, pb = 0, line = 0, midpoint = 0;
  if (find_midpoint(p, 0, q, pa, pm, pb, line, midpoint) != 0) return result_nothing;
  if (!equal_segments_known(p, apex, q, apex, r)) return result_nothing;
  int m = 0;
  const int perpendicular = first_perpendicular_to(a, m);
  if (perpendicular == 0) return result_nothing;
  add_premise(kind_perpendicular_lines, perpendicular, 0, 0, r.head);
  int on_m_x = 0, on_a = 0, on_m_y = 0, on_b = 0;
  const int x = figure::common_point_of_lines(m, a, on_m_x, on_a);
  const int y = figure::common_point_of_lines(m, b, on_m_y, on_b);
  if (x == 0 || y == 0) return result_nothing;
  return add_segment_ratio({q, p, x, y, "2", {j, i, on_m_x, on_m_y}, {base_line, m}}, r, budget).result;
}

int triangle_of(int p, int q, int r) {
  int code = 0;
  return find_or_add_triangle(p, q, r, code);
}

bool area_known(int t) {
  return t > 0 && triangles_table::live(t).area_record > 0 && !triangles_table::live(t).area.empty();
}

// Triangles on one base with their apexes on the parallel have one height:
// a known area of the one with apex b[k] is the area of every other.
int area_to_apexes_on_b(int i, int j, int k, const figure::line_layer_rec& a, const figure::line_layer_rec& b,
                        const reason_rec& reason) {
  const int known = triangle_of(a.points_on.at(i), b.points_on.at(k), a.points_on.at(j));
  if (!area_known(known)) return result_nothing;
  reason_rec r = reason;
  add_premise(kind_areas, triangles_table::live(known).area_record, 0, 0, r.head);
  r.head.rule = resources::rule_common_side;
  const std::string area = triangles_table::live(known).area;
  int result = result_nothing;
  for (int l = 1; l <= b.points_on.count; ++l) {
    if (l == k) continue;
    result = add_triangle_area({triangle_of(a.points_on.at(i), b.points_on.at(l), a.points_on.at(j)), area}, r,
                               budget_store_only)
                 .result;
    if (result > result_stored) return result;
  }
  return result;
}

// Two triangles of one base and one height: the area one has is the
// other's, and two unknown areas are equal.
int equal_areas(int t1, int t2, const reason_rec& reason) {
  if (t1 == 0 || t2 == 0) return result_nothing;
  const bool first = area_known(t1), second = area_known(t2);
  if (first && second) return result_nothing;
  reason_rec r = reason;
  r.head.rule = resources::rule_common_side;
  if (!first && !second) return add_area_relation_of_two_triangles(t1, t2, r, budget_store_only).result;
  const int from = first ? t1 : t2;
  add_premise(kind_areas, triangles_table::live(from).area_record, 0, 0, r.head);
  // A copy: the store may add triangles.
  const std::string area = triangles_table::live(from).area;
  return add_triangle_area({first ? t2 : t1, area}, r, budget_store_only).result;
}

// The pairs of triangles with base b[i]b[j] whose apexes lie on a, and
// with a base on a whose apexes are b[i] and b[j].
int areas_with_base_on_b(int i, int j, int k, const figure::line_layer_rec& a, const figure::line_layer_rec& b,
                         const reason_rec& reason) {
  const int bi = b.points_on.at(i), bj = b.points_on.at(j), ak = a.points_on.at(k);
  int result = result_nothing;
  for (int l = 1; l <= a.points_on.count; ++l) {
    if (l == k) continue;
    const int al = a.points_on.at(l);
    result = equal_areas(triangle_of(bi, ak, bj), triangle_of(bi, al, bj), reason);
    if (result > result_stored) return result;
    result = equal_areas(triangle_of(al, ak, bi), triangle_of(al, ak, bj), reason);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int parallel_line_angles(int a, int b, int p, int q, const reason_rec& reason, int budget) {
  if (!figure::valid_line(a) || !figure::valid_line(b)) return result_nothing;
  int result = result_nothing;
  if (resources::rule_selected(resources::rule_corresponding_angles) ||
      resources::rule_selected(resources::rule_alternate_angles) ||
      resources::rule_selected(resources::rule_interior_angles)) {
    result = angle_sum_consequences(a, b, p, q, reason, budget);
    if (result > result_stored) return result;
  }
  const figure::line_layer_rec line_a = figure::line_at(a), line_b = figure::line_at(b);
  for (int i = 2; i <= line_a.points_on.count; ++i)
    for (int j = 1; j < i; ++j)
      for (int k = 1; k <= line_b.points_on.count; ++k) {
        result = area_to_apexes_on_b(i, j, k, line_a, line_b, reason);
        if (result > result_stored) return result;
        result = base_twice_the_distance(a, i, j, line_b.points_on.at(k), a, b, reason, budget);
        if (result > result_stored) return result;
      }
  if (!resources::rule_selected(resources::rule_common_side)) return result;
  for (int i = 2; i <= line_b.points_on.count; ++i)
    for (int j = 1; j < i; ++j)
      for (int k = 1; k <= line_a.points_on.count; ++k) {
        result = areas_with_base_on_b(i, j, k, line_a, line_b, reason);
        if (result > result_stored) return result;
        result = base_twice_the_distance(b, i, j, line_a.points_on.at(k), a, b, reason, budget);
        if (result > result_stored) return result;
      }
  return result;
}

}  // namespace facts
