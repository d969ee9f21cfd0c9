/*
 * Puts a point on a drawn circle and derives what follows, each fact stored through the facts
 * layer. put_point_on_circle adds the point to the circle and hands on only when it is newly
 * there; the consequences step first makes the point concyclic with each triple of older points,
 * then, when the circle has a centre, makes every other radius equal to the new one. Both steps
 * stop at the first result above facts::result_stored and return it.
 */
#include "figure/points_on_circles.h"

#include "facts/tables1/segment_stores.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/circles.h"
#include "figure/concyclic_points.h"
#include "figure/tables.h"

namespace figure {

namespace {

// a with every three points of the circle numbered below it, each stored
// and reported without its consequences.
int concyclic_with_older_triples(int a, int b, const number_list<circle_points_capacity>& on, const prover::reason_rec& reason) {
  int result = facts::result_nothing;
  for (int l = 1; l <= on.count; ++l)
    for (int h = l + 1; h <= on.count; ++h)
      for (int g = h + 1; g <= on.count; ++g) {
        const int pl = on.at(l), ph = on.at(h), pg = on.at(g);
        // Only triples of points all numbered below a are used, so each four-point set with a is
        // stored once.
        if (pl >= a || ph >= a || pg >= a) continue;
        prover::reason_rec local = reason;
        int q = 0;
        // Each triple gets its own copy of the reason, so one store cannot alter the reason seen
        // by the next.
        result = add_concyclic_points(pl, ph, pg, a, b, local, q, facts::budget_store_only);
        if (result > facts::result_stored) return result;
      }
  return result;
}

}  // namespace

int put_point_on_circle(int a, int b, const prover::reason_rec& reason, int budget) {
  if (!valid_point(a) || !valid_circle(b) || circle_at(b).drawn == 0) return facts::result_nothing;
  // Membership is read before the add, so a point already on the circle in either list gives no
  // consequences though the add succeeds.
  const bool was_on = circle_at(b).points_on.contains(a);
  const bool was_through = point_at(a).circles_through.contains(b);
  if (!add_point_to_circle(a, b) || was_on || was_through) return facts::result_nothing;
  return new_point_on_circle_consequences(a, b, reason, budget);
}

int new_point_on_circle_consequences(int a, int b, const prover::reason_rec& reason, int& budget) {
  if (a == 0 || b == 0 || !valid_circle(b)) return facts::result_nothing;
  int result = facts::result_nothing;
  // Copies: the stores may add circles and move the table.
  const auto on = circle_at(b).points_on;
  const int centre = circle_at(b).centre;
  // At least four points are needed: a and three older ones.
  if (on.count >= 4) result = concyclic_with_older_triples(a, b, on, reason);
  // The radii step needs a centre and a second point; with points 3, 5, 8 and centre 1, adding 8
  // stores 1-3 = 1-8 and 1-5 = 1-8.
  if (result > facts::result_stored || on.count < 2 || centre == 0) return result;
  // Every other radius equals the new one.
  for (int i = 1; i <= on.count; ++i) {
    const int p = on.at(i);
    if (p == a) continue;
    prover::reason_rec local = reason;
    int fact = 0, kind = 0;
    facts::length_records lengths;
    // The budget is passed by reference, so every store draws on the one budget of the caller.
    result = facts::add_equal_segments(centre, p, centre, a, {}, {}, local, fact, kind, lengths, budget);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace figure
