#include "facts/judgements/convex_order.h"

#include <algorithm>
#include <array>
#include <string>

#include "figure/angles.h"

namespace facts {

namespace {

// The sign of the angle x-v-y's number: its turning sense, 0 for no angle.
int turn(int x, int v, int y) {
  std::string text;
  const int number = figure::angle_number(x, v, y, text, 0);
  return (number > 0) - (number < 0);
}

}  // namespace

int order_convex_quadruple(int& p1, int& p2, int& p3, int& p4) {
  std::array<int, 4> p{p1, p2, p3, p4};
  // Zeros sort behind the points; a repeated point leaves a zero at the end.
  std::sort(p.begin(), p.end(), [](int x, int y) { return x != 0 && (y == 0 || x < y); });
  const auto last = std::unique(p.begin(), p.end());
  std::fill(last, p.end(), 0);
  if (p[3] == 0) return 0;
  const int a = turn(p[0], p[2], p[1]), b = turn(p[0], p[3], p[1]);
  const int c = turn(p[2], p[0], p[3]), d = turn(p[2], p[1], p[3]);
  struct row {
    int a, b, c, d;
    std::array<int, 4> order;
  };
  static constexpr row rows[] = {
      {1, 1, 1, 1, {0, 3, 2, 1}},     {1, 1, -1, -1, {0, 2, 3, 1}},   {1, -1, -1, 1, {0, 2, 1, 3}},
      {-1, 1, 1, -1, {0, 3, 1, 2}},   {-1, -1, -1, -1, {0, 1, 2, 3}}, {-1, -1, 1, 1, {0, 1, 3, 2}},
  };
  for (const row& r : rows) {
    if (r.a != a || r.b != b || r.c != c || r.d != d) continue;
    p1 = p[r.order[0]];
    p2 = p[r.order[1]];
    p3 = p[r.order[2]];
    p4 = p[r.order[3]];
    return -1;
  }
  return 0;
}

}  // namespace facts
