/*
 * Derives new areas from two figures whose areas are known. combine_triangle_pair turns both area
 * records into polygons and has match_figures find how they sit. When the two are triangles of one
 * height, it first stores the ratio of their bases under the common-side rule. It then dispatches
 * on the match code. A union or difference is stored directly. Codes 2, -3 and -4 need one of P or
 * Q already known. Code -5 gives triangle differences over a quadrilateral. Once a store result is
 * above result_stored, no further store is made and that result is returned.
 */
#include "rules/figure_pair_areas.h"

#include <array>
#include <string>
#include <utility>

#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_components.h"
#include "facts/judgements/area_judgements.h"
#include "facts/lines/changed_line_relations.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/ratio_transforms.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/area_of_figure.h"
#include "rules/figure_match.h"

namespace rules {

namespace {

using facts::area_component_rec;

// Vertices are copied in table order, so a quadrilateral keeps the boundary order of its stored
// record.
figure::polygon_rec figure_of(const facts::area_layer_rec& area) {
  figure::polygon_rec f;
  // Any kind other than a triangle is read as a quadrilateral record.
  if (area.component_kind == facts::kind_triangle) {
    const auto v = facts::triangles_table::live(area.component).vertices;
    for (int x : v) f.vertices[f.vertex_count++] = x;
  } else {
    const auto v = facts::quadrilateral_at(area.component).vertices;
    for (int x : v) f.vertices[f.vertex_count++] = x;
  }
  return f;
}

int store_area(const area_component_rec& figure, const std::string& value, const facts::reason_rec& reason) {
  // Only triangles and quadrilaterals can take an area here; any other component kind stores
  // nothing.
  if (figure.kind != facts::kind_triangle && figure.kind != facts::kind_quadrilateral) return facts::result_nothing;
  // `mode` starts at 0 and is not read afterwards.
  int mode = 0;
  return add_area_of_figure(figure.kind, figure.number, value, mode, reason);
}

// The area record of a figure, 0 when its area is not stored.
int area_record(const area_component_rec& figure) {
  int record = 0;
  return facts::find_area_record_of_component(figure, record) ? record : 0;
}

const std::string& area_of(int record) { return facts::areas_table::live(record).value; }

// P and Q with S(P) + T = S(Q) written as: the one whose area is known
// gives the other's. `from_p` and `from_q` give the other's area from a
// known area.
template <typename FromP, typename FromQ>
int area_of_one_from_the_other(const figure::polygon_rec& p, const figure::polygon_rec& q, facts::reason_rec& reason,
                               FromP from_p, FromQ from_q) {
  // A component number of 0 means the polygon has no figure record, so nothing can be stored.
  const area_component_rec x = facts::polygon_component_ref(p);
  const area_component_rec y = facts::polygon_component_ref(q);
  if (x.number == 0 || y.number == 0) return facts::result_nothing;
  // P is tried first, so when both areas are known only Q's is stored again from P's. The known
  // area record is added as a premise of the stored one.
  if (const int known = area_record(x)) {
    facts::add_premise(facts::kind_areas, known, 0, 0, reason.head);
    return store_area(y, from_p(std::string(area_of(known))), reason);
  }
  if (const int known = area_record(y)) {
    facts::add_premise(facts::kind_areas, known, 0, 0, reason.head);
    return store_area(x, from_q(std::string(area_of(known))), reason);
  }
  return facts::result_nothing;
}

// S(U) - S(W) = t over two triangles: with exactly one area known, the
// other's.
int triangle_difference(std::array<int, 3> u, std::array<int, 3> w, const std::string& t, facts::reason_rec& reason) {
  // Both triangles may be added to the triangle table here. The code the calls leave in `code` is
  // not read.
  int code = 0;
  const int tu = facts::find_or_add_triangle(u[0], u[1], u[2], code);
  const int tw = facts::find_or_add_triangle(w[0], w[1], w[2], code);
  if (tu <= 0 || tw <= 0) return facts::result_nothing;
  const int au = area_record({facts::kind_triangle, tu});
  const int aw = area_record({facts::kind_triangle, tw});
  // Nothing can be derived when both areas are known or both are unknown. Example: with t = 2,
  // S(U) = 7 gives S(W) = 5, and S(W) = 5 gives S(U) = 7.
  if ((au > 0) == (aw > 0)) return facts::result_nothing;
  facts::add_premise(facts::kind_areas, au > 0 ? au : aw, 0, 0, reason.head);
  if (au > 0) return facts::add_triangle_area({tw, arith::subtract(area_of(au), t)}, reason, 0).result;
  return facts::add_triangle_area({tu, arith::add(t, area_of(aw))}, reason, 0).result;
}

// True when P0P1P2P3 is a convex quadrilateral in that boundary order.
bool convex_in_order(const std::array<int, 4>& v) {
  // The first triple's turn is the reference. The loop checks triples (1,2,3), (2,3,0) and (3,0,1)
  // against it, and any collinear triple, with orientation 0, fails.
  const int turn = facts::orientation(v[0], v[1], v[2]);
  if (turn == 0) return false;
  for (int k = 1; k < 4; ++k)
    if (facts::orientation(v[k], v[(k + 1) % 4], v[(k + 2) % 4]) != turn) return false;
  return true;
}

// The three differences of triangles over quadrilateral P0P1P2P3. The
// first holds whichever way P runs; the other two rest on P being convex
// in its boundary order, with P1 and P2 exchanged when that makes it so,
// and are left out when no order does.
int differences_over_quadrilateral(const figure::polygon_rec& p, const std::string& t, facts::reason_rec& reason) {
  std::array<int, 4> v{p.vertices[0], p.vertices[1], p.vertices[2], p.vertices[3]};
  int result = triangle_difference({v[0], v[1], v[2]}, {v[3], v[1], v[2]}, t, reason);
  // A result of nothing or stored lets the next difference be tried; anything higher is returned
  // at once.
  if (result > facts::result_stored) return result;
  if (!convex_in_order(v)) {
    // Swapping P1 and P2 tries the boundary order P0P2P1P3.
    std::swap(v[1], v[2]);
    if (!convex_in_order(v)) return result;
  }
  result = triangle_difference({v[0], v[3], v[1]}, {v[0], v[3], v[2]}, t, reason);
  if (result > facts::result_stored) return result;
  int pa = 0, pb = 0;
  // N is where the diagonals P0P2 and P1P3 meet. The positions pa and pb are not used.
  const int n =
      figure::common_point_of_lines(figure::line_through(v[0], v[2]), figure::line_through(v[1], v[3]), pa, pb);
  if (n <= 0) return result;
  return triangle_difference({v[0], v[1], n}, {v[3], v[2], n}, t, reason);
}

}  // namespace

int combine_triangle_pair(const facts::area_layer_rec& a, const facts::area_layer_rec& b,
                          const facts::reason_rec& reason) {
  figure_match match;
  const int g = match_figures(figure_of(a), figure_of(b), match);
  facts::reason_rec r = reason;
  const std::string sa = a.value, sb = b.value;
  int result = facts::result_nothing;
  // bases_code is nonzero only when the match found two triangles of one height with bases on one
  // line. Their area ratio sa/sb is turned, by the bases' code, into the value stored for the base
  // ratio.
  if (match.bases_code != 0 && resources::rule_selected(resources::rule_common_side)) {
    r.head.rule = resources::rule_common_side;
    std::string ratio = arith::divide(sa, sb), value;
    facts::ratio_value_by_code_sub(match.bases_code, ratio, value);
    const auto& e = match.bases;
    result = facts::add_segment_ratio({e.points[0], e.points[1], e.points[2], e.points[3], value, e.positions, e.lines},
                                      r, 0)
                 .result;
    if (result > facts::result_stored) return result;
  }
  // Codes as in figure_match.h; codes 0 and -6 leave only the base-ratio result.
  switch (g) {
    case 1:
      // Example: sa = 3 and sb = 2 give S(P) = 5 for the union.
      return store_area(facts::polygon_component_ref(match.p), arith::add(sa, sb), reason);
    case -1:
      return store_area(facts::polygon_component_ref(match.p), arith::subtract(sa, sb), r);
    case -2:
      // Example: sa = 3 and sb = 5 give S(P) = 2.
      return store_area(facts::polygon_component_ref(match.p), arith::subtract(sb, sa), r);
    case 2: {
      // From S(P) = S(A)+S(B)+S(Q): with sa = 3 and sb = 2, t = 5, so a known S(P) = 9 gives S(Q)
      // = 4.
      const std::string t = arith::add(sa, sb);
      return area_of_one_from_the_other(
          match.p, match.q, r, [&t](const std::string& x) { return arith::subtract(x, t); },
          [&t](const std::string& y) { return arith::add(y, t); });
    }
    case -3:
    case -4: {
      const std::string t = g == -3 ? arith::subtract(sa, sb) : arith::subtract(sb, sa);
      // S(P)+S(Q) = t, so each area is t minus the other, and one lambda serves both ways.
      // Example: t = 5 with S(P) = 2 gives S(Q) = 3.
      const auto rest = [&t](const std::string& known) { return arith::subtract(t, known); };
      return area_of_one_from_the_other(match.p, match.q, r, rest, rest);
    }
    case -5:
      // Code -5 makes S(A)-S(B) equal to each difference of triangles over P.
      return differences_over_quadrilateral(match.p, arith::subtract(sa, sb), r);
    default:
      return result;
  }
}

}  // namespace rules
