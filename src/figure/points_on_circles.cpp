#include "figure/points_on_circles.h"

#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/circles.h"
#include "figure/concyclic_points.h"
#include "figure/tables.h"

namespace figure {

int put_point_on_circle(int a, int b, const prover::reason_rec& reason, int budget) {
  if (!valid_point(a) || !valid_circle(b) || circle_at(b).drawn == 0) return facts::result_nothing;
  const bool was_on = circle_at(b).points_on.contains(a);
  const bool was_through = point_at(a).circles_through.contains(b);
  if (!add_point_to_circle(a, b) || was_on || was_through) return facts::result_nothing;
  return new_point_on_circle_consequences(a, b, reason, budget);
}

int new_point_on_circle_consequences(int a, int b, const prover::reason_rec& reason, int& budget) {
  if (a == 0 || b == 0 || !valid_circle(b)) return facts::result_nothing;
  int result = facts::result_nothing;
  // A copy: the stores may add circles and move the table.
  const auto on = circle_at(b).points_on;
  if (on.count < 4) return result;
  for (int l = 1; l <= on.count; ++l)
    for (int h = l + 1; h <= on.count; ++h)
      for (int g = h + 1; g <= on.count; ++g) {
        const int pl = on.at(l), ph = on.at(h), pg = on.at(g);
        if (pl >= a || ph >= a || pg >= a) continue;
        prover::reason_rec local = reason;
        int q = 0;
        result = add_concyclic_points(pl, ph, pg, a, b, local, q, facts::budget_store_only);
        if (result > facts::result_stored) return result;
      }
  return result;
}

}  // namespace figure
