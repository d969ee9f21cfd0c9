#include "rules/points_on_circle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "facts/data/store_protocol.h"
#include "facts/stores/concyclic_points.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/points.h"
#include "rules/circle_rules.h"
#include "rules/circumcircle_facts.h"

namespace rules {

std::vector<fact_rec<circumcircle_layer_rec>> circumcircles(1);

namespace {

const bool declared = circumcircles_table::declare();

using facts::stops;

bool lists_any(int circle, int a, int b, int c) {
  const auto& on = figure::circle_at(circle).points_on;
  return on.contains(a) || on.contains(b) || on.contains(c);
}

// A new circle about `centre` through a, b and c, with its record. The
// circle carries the centre's place and the radius to a, so that what reads
// the board sees it where it is; it is not drawn. When each of the three
// lies on as many circles as a point can list, none is made: a circle
// listing no point is never found again by its points, and each later
// call would add another empty circle and another record about it.
void make_circle_about(int centre, int a, int b, int c, const facts::reason_rec& reason) {
  if (std::ranges::all_of(std::array{a, b, c}, [](int p) { return figure::point_at(p).circles_through.full(); }))
    return;
  const int circle = figure::append_circle_record();
  figure::circle_layer_rec& made = figure::circle_at(circle);
  made = figure::blank_circle_layer;
  made.centre = centre;
  const figure::place o = figure::place_of(centre), on = figure::place_of(a);
  made.cx = o.x;
  made.cy = o.y;
  made.radius = figure::round_even(std::hypot(double(on.x - o.x), double(on.y - o.y)));
  for (const int p : {a, b, c}) figure::register_point_on_circle(p, circle);

  int& count = figure::table_counts.circumcircles_count;
  ++count;
  circumcircles_table::grow(count);
  circumcircles[count] = {};
  circumcircles_table::live(count) = {circle, {a, b, c}, reason.head};
  circumcircles[count].tail = reason.tail;
}

}  // namespace

int points_on_circle_consequences(int a, int b, int c, int centre, int circle, const facts::reason_rec& reason) {
  if (circle > 0) {
    int result = inscribed_angle_rules(a, b, c, circle);
    if (!stops(result)) result = inscribed_angle_rules(b, c, a, circle);
    if (!stops(result)) result = inscribed_angle_rules(c, a, b, circle);
    return result;
  }
  if (!figure::valid_point(centre) || a == b || b == c || c == a) return facts::result_nothing;
  for (const int p : {a, b, c})
    if (!figure::valid_point(p) || p == centre) return facts::result_nothing;
  for (int k = 1; k <= figure::table_counts.circles_count; ++k) {
    if (!figure::valid_circle(k) || figure::circle_at(k).centre != centre || !lists_any(k, a, b, c)) continue;
    int result = facts::result_nothing;
    for (const int p : {a, b, c}) {
      result = add_concyclic_point_to_circle(p, k, reason);
      if (stops(result)) return result;
    }
    return result;
  }
  make_circle_about(centre, a, b, c, reason);
  return facts::result_nothing;
}

int add_concyclic_point_to_circle(int point, int circle, const facts::reason_rec& reason) {
  if (!figure::valid_circle(circle)) return facts::result_nothing;
  // A copy: the concyclic store may add circles and move the table.
  const auto on = figure::circle_at(circle).points_on;
  if (on.contains(point)) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int i = 1; i <= on.count; ++i)
    for (int j = i + 1; j <= on.count; ++j)
      for (int k = j + 1; k <= on.count; ++k) {
        result =
            facts::add_concyclic_points({on.at(i), on.at(j), on.at(k), point, circle}, reason, facts::budget_store_only)
                .result;
        if (stops(result)) return result;
      }
  figure::register_point_on_circle(point, circle);
  return result;
}

}  // namespace rules
