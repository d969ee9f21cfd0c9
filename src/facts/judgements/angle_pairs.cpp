#include "facts/judgements/angle_pairs.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/kept_angle_pairs.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"

namespace facts {

namespace {

using figure::angle_at;
using figure::angle_layer_rec;

// The signed number of the angle p-q-r, found or added; 0 for no angle.
int angle_of(int p, int q, int r) {
  std::string text;
  return figure::angle_number(p, q, r, text, 0);
}

// The defining point of `line` on the side opposite a ray that runs
// forward (or backward) along it.
int end_behind(int line, std::uint8_t forward) {
  const auto& l = figure::line_at(line);
  return forward ? l.end1 : l.end2;
}

bool same_rays(std::uint8_t x, std::uint8_t y) { return x == y; }

int found(angle_pair_rec& pair, std::uint8_t code) {
  pair.code = code;
  pair.first_part = pair.first;
  pair.second_part = pair.second;
  return -1;
}

// Two angles at one vertex whose lines are the same two in swapped order.
int linear_pair(const angle_layer_rec& a, const angle_layer_rec& b, angle_pair_rec& pair) {
  int p = a.number, s = b.number;
  if (!same_rays(a.first_forward, b.second_forward)) {
    // No ray shared: answered, with no relation (code 0).
    if (!same_rays(a.second_forward, b.first_forward)) return -1;
    std::swap(p, s);
  }
  pair.first = s;
  pair.second = p;
  return found(pair, 20);
}

// The angle between a's other ray and b's other ray when they share their
// first (or, with `second_shared`, their second) line: through the ray
// points when the shared rays agree, else through the line end behind one
// of the other rays.
int angle_between_other_rays(const angle_layer_rec& a, const angle_layer_rec& b, bool second_shared) {
  const int a_point = second_shared ? a.first_point : a.second_point;
  const int b_point = second_shared ? b.first_point : b.second_point;
  const bool agree = second_shared ? same_rays(a.second_forward, b.second_forward)
                                   : same_rays(a.first_forward, b.first_forward);
  if (agree) return angle_of(a_point, a.vertex, b_point);
  const int b_line = second_shared ? b.first_line : b.second_line;
  const std::uint8_t b_forward = second_shared ? b.first_forward : b.second_forward;
  const int f = angle_of(a_point, a.vertex, end_behind(b_line, b_forward));
  if (f != 0) return f;
  const int a_line = second_shared ? a.first_line : a.second_line;
  const std::uint8_t a_forward = second_shared ? a.first_forward : a.second_forward;
  return angle_of(end_behind(a_line, a_forward), a.vertex, b_point);
}

// Four rays at one vertex, no line shared.
int four_rays(const angle_layer_rec& a, const angle_layer_rec& b, angle_pair_rec& pair) {
  const int v = a.vertex;
  const int u = angle_of(a.first_point, v, b.first_point);
  const int w1 = angle_of(a.first_point, v, b.second_point);
  const int w = angle_of(b.first_point, v, a.second_point);
  const int z = angle_of(a.second_point, v, b.second_point);
  pair.first_part = u;
  pair.second_part = z;
  if (u > 0 && w1 > 0 && z > 0) {
    if (w == 0) return 0;
    pair.sum_third = w1;
    pair.straight_third = std::abs(w);
    if (w < 0) {
      pair.first = a.number;
      pair.second = b.number;
      pair.code = 11;
    } else {
      pair.first = u;
      pair.second = z;
      pair.code = 12;
    }
    return -1;
  }
  if (u < 0 && z < 0 && w > 0) {
    if (w1 == 0) return 0;
    pair.sum_third = w;
    pair.straight_third = std::abs(w1);
    if (w1 < 0) {
      pair.first = b.number;
      pair.second = a.number;
      pair.code = 13;
    } else {
      pair.first = -u;
      pair.second = -z;
      pair.first_part = -u;
      pair.second_part = -z;
      pair.code = 14;
    }
    return -1;
  }
  return 0;
}

int same_vertex(const angle_layer_rec& a, const angle_layer_rec& b, angle_pair_rec& pair) {
  // The same two lines in the same order are vertical angles; this comes
  // first, as their shared first line would otherwise hide them.
  if (a.first_line == b.first_line && a.second_line == b.second_line) {
    pair.first = std::min(a.number, b.number);
    pair.second = std::max(a.number, b.number);
    return found(pair, 21);
  }
  if (a.first_line == b.second_line && a.second_line == b.first_line) {
    return linear_pair(a, b, pair);
  }
  if (a.first_line == b.first_line) {
    const int f = angle_between_other_rays(a, b, false);
    if (f == 0) return 0;
    if (f > 0) {
      pair.first = a.number;
      pair.second = f;
      pair.sum_third = b.number;
      return found(pair, 7);
    }
    pair.first = b.number;
    pair.second = -f;
    pair.sum_third = a.number;
    return found(pair, 8);
  }
  if (a.second_line == b.second_line) {
    const int g = angle_between_other_rays(a, b, true);
    if (g == 0) return 0;
    if (g > 0) {
      pair.first = g;
      pair.second = b.number;
      pair.sum_third = a.number;
      return found(pair, 4);
    }
    pair.first = -g;
    pair.second = a.number;
    pair.sum_third = b.number;
    return found(pair, 6);
  }
  if (a.second_line == b.first_line) {
    const int i = angle_of(a.first_point, a.vertex, b.second_point);
    if (i == 0) return 0;
    pair.first = a.number;
    pair.second = b.number;
    if (same_rays(a.second_forward, b.first_forward)) {
      pair.sum_third = std::abs(i);
      return found(pair, i > 0 ? 3 : 9);
    }
    pair.straight_third = std::abs(i);
    return found(pair, i < 0 ? 17 : 18);
  }
  if (a.first_line == b.second_line) {
    const int h = angle_of(b.first_point, a.vertex, a.second_point);
    if (h == 0) return 0;
    pair.first = b.number;
    pair.second = a.number;
    if (same_rays(a.first_forward, b.second_forward)) {
      pair.sum_third = std::abs(h);
      return found(pair, h > 0 ? 5 : 10);
    }
    pair.straight_third = std::abs(h);
    return found(pair, h < 0 ? 15 : 16);
  }
  return four_rays(a, b, pair);
}

// Angles at two vertices: a line common to both, and the point X where
// their other lines meet.
int two_vertices(const angle_layer_rec& a, const angle_layer_rec& b, angle_pair_rec& pair) {
  int a_other = 0, b_other = 0, which = 0;
  if (a.first_line == b.first_line) {
    a_other = a.second_line, b_other = b.second_line, which = 0;
  } else if (a.first_line == b.second_line) {
    a_other = a.second_line, b_other = b.first_line, which = 1;
  } else if (a.second_line == b.first_line) {
    a_other = a.first_line, b_other = b.second_line, which = 2;
  } else if (a.second_line == b.second_line) {
    a_other = a.first_line, b_other = b.first_line, which = 3;
  } else {
    return 0;
  }
  int pa = 0, pb = 0;
  const int x = figure::common_point_of_lines(a_other, b_other, pa, pb);
  if (x == 0) return 0;
  const int d = angle_of(a.vertex, x, b.vertex);
  if (d == 0) return 0;
  switch (which) {
    case 0:
    case 3: {
      const bool seven = which == 0 ? d > 0 : d < 0;
      if (seven) {
        pair.first = a.number;
        pair.second = std::abs(d);
        pair.sum_third = b.number;
        return found(pair, 7);
      }
      pair.first = std::abs(d);
      pair.second = b.number;
      pair.sum_third = a.number;
      return found(pair, 4);
    }
    default: {
      pair.first = a.number;
      pair.second = b.number;
      pair.straight_third = std::abs(d);
      const bool fifteen = which == 1 ? d > 0 : d < 0;
      return found(pair, fifteen ? 15 : 16);
    }
  }
}

}  // namespace

int relate_angle_pair(int a, int b, angle_pair_rec& pair) {
  pair = angle_pair_rec{};
  if (a <= 0 || b <= 0) return 0;
  if (a == b) {
    pair.first = pair.first_part = a;
    pair.second = pair.second_part = b;
    pair.code = 2;
    return -1;
  }
  pair.first = pair.first_part = std::max(a, b);
  pair.second = pair.second_part = std::min(a, b);
  // Angles at two vertices with no line in common are unrelated; seeing
  // that costs less than a look-up, and keeping such pairs would crowd the
  // kept ones out of the cache.
  {
    const angle_layer_rec& x = angle_at(a);
    const angle_layer_rec& y = angle_at(b);
    if (x.vertex != y.vertex && x.first_line != y.first_line && x.first_line != y.second_line &&
        x.second_line != y.first_line && x.second_line != y.second_line)
      return 0;
  }
  int answer = 0;
  if (kept_angle_pair(a, b, answer, pair)) return answer;
  const std::uint32_t stamp = angle_pair_stamp(a, b);
  // Copies: the look-ups below may add angles and move the table.
  const angle_layer_rec first = angle_at(a);
  const angle_layer_rec second = angle_at(b);
  answer = first.vertex == second.vertex ? same_vertex(first, second, pair) : two_vertices(first, second, pair);
  // Working it out may have put points on the lines it read (a new line
  // takes the points that lie on it): then it is not kept.
  if (stamp != 0 && angle_pair_stamp(a, b) == stamp) keep_angle_pair(a, b, stamp, answer, pair);
  return answer;
}

void angle_representatives(int angle, int d, std::vector<triangle_view_rec>& list, bool mirror) {
  if (angle <= 0) return;
  const angle_layer_rec a = angle_at(angle);
  if (a.first_line == a.second_line) return;
  const auto& first_line = figure::line_at(a.first_line);
  const auto& second_line = figure::line_at(a.second_line);
  int first_vertex = 0, second_vertex = 0;
  if (!figure::point_position_on_line(a.vertex, first_line, first_vertex) ||
      !figure::point_position_on_line(a.vertex, second_line, second_vertex))
    return;
  // The points of a ray: after the vertex on a forward ray, before it
  // (nearest first) on a backward one.
  const auto ray_points = [](const figure::line_layer_rec& line, int vertex_position, std::uint8_t forward) {
    std::vector<int> points;
    if (forward) {
      for (int i = vertex_position + 1; i <= line.points_on.count; ++i)
        points.push_back(std::abs(line.points_on.at(i)));
    } else {
      for (int i = vertex_position - 1; i >= 1; --i) points.push_back(std::abs(line.points_on.at(i)));
    }
    return points;
  };
  const std::vector<int> first_ray = ray_points(first_line, first_vertex, a.first_forward);
  const std::vector<int> second_ray = ray_points(second_line, second_vertex, a.second_forward);

  const auto entry = [&a, d](int p, int q) {
    triangle_view_rec e;
    e.vertices = {a.vertex, p, q};
    e.triangle = find_or_add_triangle(a.vertex, p, q, e.side_lengths, e.vertex_angles, e.orientation);
    if (e.triangle != 0) {
      e.vertex_angles = {std::abs(angle_of(p, a.vertex, q)), std::abs(angle_of(a.vertex, p, q)),
                         std::abs(angle_of(p, q, a.vertex))};
    }
    if (d == a.vertex || d == p || d == q) e.marked = -1;
    return e;
  };
  // The same triangle named with its last two points swapped: the angle at
  // the vertex is the same, the other two and the sides opposite them
  // change places, and the naming code changes sign.
  const auto mirrored = [](const triangle_view_rec& e) {
    triangle_view_rec m = e;
    m.vertices = {e.vertices[0], e.vertices[2], e.vertices[1]};
    m.vertex_angles = {e.vertex_angles[0], e.vertex_angles[2], e.vertex_angles[1]};
    m.side_lengths = {e.side_lengths[0], e.side_lengths[2], e.side_lengths[1]};
    m.orientation = -e.orientation;
    return m;
  };
  list.clear();
  for (int p : first_ray) {
    for (int q : second_ray) {
      const triangle_view_rec e = entry(p, q);
      if (e.triangle == 0) continue;
      list.push_back(e);
      if (mirror) list.push_back(mirrored(e));
    }
  }
}

}  // namespace facts
