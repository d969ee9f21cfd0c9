#include "rules/figure_match.h"

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "facts/judgements/area_components.h"
#include "figure/lines.h"

namespace rules {

namespace {

using figure::polygon_rec;

polygon_rec figure_of(std::initializer_list<int> vertices) {
  polygon_rec f;
  for (int v : vertices) f.vertices[f.vertex_count++] = v;
  return f;
}

int line_of(int p, int q) { return p == 0 || q == 0 || p == q ? 0 : figure::line_through(p, q); }

// How x and y lie seen from `origin` on one line through it: 3 x between
// origin and y, 2 y between origin and x, 1 on opposite sides of origin,
// 0 not on one line through it or at one place.
int lie_from(int origin, int x, int y) {
  int po = 0, px = 0, po2 = 0, py = 0;
  const int line = figure::line_of_two_points(origin, x, po, px);
  if (line == 0 || line != figure::line_of_two_points(origin, y, po2, py) || px == py) return 0;
  if ((px - po) * (py - po) < 0) return 1;
  return std::abs(px - po) < std::abs(py - po) ? 3 : 2;
}

// The bases end-x and end-y of two triangles of one height.
void fill_bases(int end, int x, int y, figure_match& match) {
  std::array<int, 4> positions{};
  const int first = figure::line_of_two_points(end, x, positions[0], positions[1]);
  const int second = figure::line_of_two_points(end, y, positions[2], positions[3]);
  facts::reason_head_rec premises;
  int premise_flag = 0;
  facts::segments_on_line_relation(end, x, end, y, positions[0], positions[1], positions[2], positions[3], first,
                                   second, match.bases, match.bases_code, premises, premise_flag);
}

// The aligned vertices of a figure: v[0] the common vertex, v[3] the one
// before it on the boundary (for a triangle the same as v[2]).
struct aligned {
  std::array<int, 4> v{};
  int count = 0;
};

// Two triangles whose sides at the common vertex lie on the same two
// lines: x, y A's and B's points on the first, z, w on the second.
int match_triangles_common_vertex(int a0, int x, int y, int z, int w, figure_match& match) {
  struct side {
    int farther = 0, nearer = 0, sign = 0;
  };
  const auto on_line = [a0](int mine, int theirs, side& s) {
    const int lie = mine == theirs ? 3 : lie_from(a0, mine, theirs);
    if (lie == 0 || lie == 1) return false;
    s.sign = lie == 2 ? 1 : -1;
    s.farther = lie == 2 ? mine : theirs;
    s.nearer = lie == 2 ? theirs : mine;
    return true;
  };
  side first, second;
  if (!on_line(x, y, first) || !on_line(z, w, second)) return 0;
  match.p = figure_of({first.farther, first.nearer, second.nearer, second.farther});
  if (first.sign == 1 && second.sign == 1) return -1;
  if (first.sign == -1 && second.sign == -1) return -2;
  // Each triangle reaches farther on one line: both hold the triangle at
  // the common vertex over the two nearer points, and what each adds is a
  // triangle on the segment of the nearer points, so S(A) - S(B) =
  // S(P0P1P2) - S(P3P1P2) with P in boundary order from A's farther point
  // to B's.
  if (first.sign == -1) match.p = figure_of({second.farther, second.nearer, first.nearer, first.farther});
  return -5;
}

// Two triangles on the common side A0A1.
int match_triangles_on_side(const aligned& a, const aligned& b, figure_match& match) {
  const int a0 = a.v[0], a1 = a.v[1], a2 = a.v[2], b2 = b.v[2];
  if (line_of(a0, a2) == line_of(b.v[0], b2)) {
    const int lie = lie_from(a0, a2, b2);
    if (lie == 0) return 0;
    fill_bases(a0, a2, b2, match);
    match.p = lie == 2 ? figure_of({b2, a1, a2}) : figure_of({a2, b2, a1});
    return lie == 2 ? -1 : lie == 3 ? -2 : 1;
  }
  if (line_of(a1, a2) == line_of(b.v[1], b2)) {
    const int lie = lie_from(a1, a2, b2);
    if (lie == 0) return 0;
    fill_bases(a1, a2, b2, match);
    match.p = figure_of({b2, a2, a0});
    return lie == 2 ? -1 : lie == 3 ? -2 : 1;
  }
  const int s1 = facts::orientation(a0, a2, a1), s2 = facts::orientation(b.v[0], b2, b.v[1]);
  const int q12 = facts::orientation(a2, a0, a1) * facts::orientation(a2, a0, b2);
  const int q34 = facts::orientation(a2, a1, a0) * facts::orientation(a2, a1, b2);
  const int q2 = facts::orientation(a2, a0, b2);
  if (s1 * s2 < 0) {
    if (q12 > 0 && q34 > 0) {
      match.p = figure_of({a2, a0, b2, a1});
      return 1;
    }
    // The union is not convex: the vertex of the common side that lies
    // inside the triangle over A2 and B2 and the other end of that side is
    // the dent, and that triangle is P.
    if (q12 > 0 && q34 < 0) {
      match.p = figure_of({a2, a0, b2});
      match.q = figure_of({a2, a1, b2});
      return 2;
    }
    if (q12 < 0 && q34 > 0) {
      match.p = figure_of({a2, a1, b2});
      match.q = figure_of({a2, a0, b2});
      return 2;
    }
    return 0;
  }
  if ((q12 > 0 && q34 > 0) || (q12 < 0 && q34 < 0)) {
    match.p = figure_of({a2, a0, b2});
    match.q = figure_of({a2, a1, b2});
    return q12 > 0 ? -3 : -4;
  }
  if (q12 > 0 && q2 < 0) {
    match.p = figure_of({a2, a0, a1, b2});
    return -5;
  }
  if (q12 < 0 && q2 > 0) {
    match.p = figure_of({a2, a1, a0, b2});
    return -5;
  }
  return 0;
}

// Triangle A0A1A2 and quadrilateral A0A1B2B3 with A2 and B3 on one line
// through A0.
int match_triangle_quadrilateral(int a0, int a1, int a2, int b2, int b3, figure_match& match) {
  const int lie = lie_from(a0, a2, b3);
  if (lie == 3) {
    match.p = figure_of({a1, a2, b3, b2});
    return -2;
  }
  if (lie == 2) {
    if (facts::orientation(a0, a2, a1) * facts::orientation(a1, a2, b2) > 0) {
      match.p = figure_of({a2, b3, a1, b2});
      return -5;
    }
    match.p = figure_of({a2, b3, b2});
    match.q = figure_of({a1, a2, b2});
    return -3;
  }
  if (lie == 1) {
    if (facts::orientation(a1, a2, a0) * facts::orientation(b2, a2, a1) > 0) {
      match.p = figure_of({a2, b3, b2});
      match.q = figure_of({a1, a2, b2});
      return 2;
    }
    match.p = figure_of({a2, b3, b2, a1});
    return 1;
  }
  return 0;
}

// Quadrilaterals that share X3, X0, X1; X2 and Y2 their fourth vertices.
int match_quadrilaterals_three_vertices(int x3, int x0, int x1, int x2, int y2, figure_match& match) {
  const int first = facts::orientation(x2, x1, x0) * facts::orientation(y2, x1, x2);
  const int second = facts::orientation(x2, x3, x0) * facts::orientation(y2, x3, x2);
  if (first > 0 && second > 0) {
    match.p = figure_of({x1, x2, y2});
    match.q = figure_of({x3, x2, y2});
    return -4;
  }
  if (first < 0 && second != 0) {
    match.p = figure_of({x2, x3, x1, y2});
    return -5;
  }
  return 0;
}

// Quadrilaterals on the side A0A1 whose sides at A0 and at A1 lie on the
// same lines.
int match_quadrilaterals_on_lines(const aligned& a, const aligned& b, figure_match& match) {
  const int at_a0 = lie_from(a.v[0], a.v[3], b.v[3]);
  const int at_a1 = lie_from(a.v[1], a.v[2], b.v[2]);
  const polygon_rec between = figure_of({a.v[3], b.v[3], b.v[2], a.v[2]});
  if (at_a0 == at_a1 && at_a0 != 0) {
    match.p = between;
    return at_a0 == 1 ? 1 : at_a0 == 2 ? -1 : -2;
  }
  // Each reaches farther along one of the two lines: as for two triangles
  // at one vertex, P runs from A's farther point to B's.
  if (at_a0 == 2 && at_a1 == 3) {
    match.p = figure_of({a.v[3], b.v[3], a.v[2], b.v[2]});
    return -5;
  }
  if (at_a0 == 3 && at_a1 == 2) {
    match.p = figure_of({a.v[2], b.v[2], a.v[3], b.v[3]});
    return -5;
  }
  return 0;
}

int match_aligned(const aligned& a, const aligned& b, figure_match& match);

// A triangle (A) and a quadrilateral (B) on the common side A0A1.
int match_triangle_with_quadrilateral(const aligned& a, const aligned& b, bool la_lb, bool lc_ld,
                                      figure_match& match) {
  const auto& A = a.v;
  const auto& B = b.v;
  if (A[2] == B[3]) {
    match.p = figure_of({B[1], B[2], B[3]});
    return -2;
  }
  if (A[2] == B[2]) {
    match.p = figure_of({B[2], B[3], B[0]});
    return -2;
  }
  // A2 where the lines of the sides B0B3 and B1B2 meet: beyond B3 the
  // triangle holds the quadrilateral, beyond B0 the two make one triangle.
  if (la_lb && lc_ld) {
    const int lie = lie_from(A[0], A[2], B[3]);
    if (lie != 1 && lie != 2) return 0;
    match.p = figure_of({A[2], B[3], B[2]});
    return lie == 2 ? -1 : 1;
  }
  if (la_lb) return match_triangle_quadrilateral(A[0], A[1], A[2], B[2], B[3], match);
  if (lc_ld) return match_triangle_quadrilateral(A[1], A[0], A[2], B[3], B[2], match);
  return 0;
}

int match_aligned(const aligned& a, const aligned& b, figure_match& match) {
  const auto& A = a.v;
  const auto& B = b.v;
  if (a.count == 4 && b.count == 3) {
    const int code = match_aligned(b, a, match);
    match.bases = {};
    match.bases_code = 0;
    switch (code) {
      case -1: return -2;
      case -2: return -1;
      case -3: return -4;
      case -4: return -3;
      case -5: return -6;
      case -6: return -5;
      default: return code;
    }
  }
  if (a.count == 3 && b.count == 3 && A[1] != B[1]) {
    const int la = line_of(A[0], A[2]), lb = line_of(B[0], B[2]);
    const int lc = line_of(A[0], A[1]), ld = line_of(B[0], B[1]);
    if (la == lb && lc == ld) return match_triangles_common_vertex(A[0], A[2], B[2], A[1], B[1], match);
    if (la == ld && lb == lc) return match_triangles_common_vertex(A[0], A[2], B[1], A[1], B[2], match);
    return 0;
  }
  if (A[1] != B[1]) return 0;
  if (a.count == 3 && b.count == 3) return match_triangles_on_side(a, b, match);
  const bool la_lb = line_of(A[0], A[3]) == line_of(B[0], B[3]);
  const bool lc_ld = line_of(A[1], A[2]) == line_of(B[1], B[2]);
  if (a.count == 3) return match_triangle_with_quadrilateral(a, b, la_lb, lc_ld, match);
  if (la_lb && lc_ld) return match_quadrilaterals_on_lines(a, b, match);
  if (A[3] == B[3]) return match_quadrilaterals_three_vertices(A[3], A[0], A[1], A[2], B[2], match);
  if (A[2] == B[2]) return match_quadrilaterals_three_vertices(A[2], A[1], A[0], A[3], B[3], match);
  return 0;
}

// The vertices of f from index `start`, forward or backward.
aligned walk(const polygon_rec& f, int start, int step) {
  aligned out;
  const int n = f.vertex_count;
  out.count = n;
  for (int k = 0; k < 4; ++k) out.v[k] = f.vertices[((start + step * std::min(k, n - 1)) % n + n) % n];
  return out;
}

}  // namespace

int match_figures(const polygon_rec& a, const polygon_rec& b, figure_match& match) {
  match = {};
  const int n = a.vertex_count, m = b.vertex_count;
  const auto at = [](const polygon_rec& f, int k) { return f.vertices[(k % f.vertex_count + f.vertex_count) % f.vertex_count]; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) {
      if (a.vertices[j] != b.vertices[i]) continue;
      int step_a = 0, step_b = 0;
      if (at(a, j + 1) == at(b, i + 1))
        step_a = step_b = 1;
      else if (at(a, j + 1) == at(b, i - 1))
        step_a = 1, step_b = -1;
      else if (at(a, j - 1) == at(b, i + 1))
        step_a = -1, step_b = 1;
      else if (at(a, j - 1) == at(b, i - 1))
        step_a = step_b = -1;
      else if (n == 3 && m == 3)
        step_a = step_b = 1;
      else
        continue;
      return match_aligned(walk(a, j, step_a), walk(b, i, step_b), match);
    }
  return 0;
}

}  // namespace rules
