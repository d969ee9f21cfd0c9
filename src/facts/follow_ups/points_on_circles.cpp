#include "facts/follow_ups/points_on_circles.h"

#include <cstdlib>
#include <string>

#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/point_on_circle_steps.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

// a with every three points of the circle numbered below it, each stored
// and reported without its consequences.
int concyclic_with_older_triples(int a, int b, const figure::number_list<figure::circle_points_capacity>& on,
                                 const reason_rec& reason) {
  int result = result_nothing;
  for (int l = 1; l <= on.count; ++l)
    for (int h = l + 1; h <= on.count; ++h)
      for (int g = h + 1; g <= on.count; ++g) {
        const int pl = on.at(l), ph = on.at(h), pg = on.at(g);
        if (pl >= a || ph >= a || pg >= a) continue;
        result = add_concyclic_points({pl, ph, pg, a, b}, reason, budget_store_only).result;
        if (result > result_stored) return result;
      }
  return result;
}

// A tangent touching circle b at T: the angle between the tangent and the
// chord TP equals the inscribed angle T-a-P on that chord, when both turn
// the same way.
// Gives the last store's result; `result` when nothing was stored.
int tangent_chord_angles_at(int a, int b, const figure::number_list<figure::circle_points_capacity>& on, int budget,
                            int result) {
  const auto& tangents = segment_facts.tangents;
  for (int position = figure::unindexed_counts.tangents_count + 1; position <= figure::table_counts.tangents_count;
       ++position) {
    const int record = tangents[position].layers[figure::live_layer].head.sort_slots[0];
    const tangent_layer_rec tangent = tangents[record].layers[figure::live_layer];
    if (!figure::valid_line(tangent.line)) continue;
    const int ends[] = {figure::line_at(tangent.line).end1, figure::line_at(tangent.line).end2};
    for (int k = 0; k < 2; ++k) {
      if (tangent.circles[k] != b) continue;
      const int t = tangent.touch_points[k];
      reason_rec premise;
      add_premise(kind_tangents, record, 0, 0, premise.head);
      for (const int e : ends)
        for (int i = 1; i <= on.count; ++i) {
          const int p = on.at(i);
          if (p == t || p == a) continue;
          std::string text;
          const int chord_angle = figure::angle_number(e, t, p, text, 0);
          const int inscribed = figure::angle_number(t, a, p, text, 0);
          if (!((chord_angle > 0 && inscribed > 0) || (chord_angle < 0 && inscribed < 0))) continue;
          result = add_angle_relation({{std::abs(chord_angle), std::abs(inscribed), 0}, {"1", "-1", "0"}, "0"}, premise,
                                      budget)
                       .result;
          if (result > result_stored) return result;
        }
    }
  }
  return result;
}

}  // namespace

int put_point_on_circle(int a, int b, const reason_rec& reason, int budget) {
  if (!figure::valid_point(a) || !figure::valid_circle(b) || figure::circle_at(b).drawn == 0) return result_nothing;
  const bool was_on = figure::circle_at(b).points_on.contains(a);
  const bool was_through = figure::point_at(a).circles_through.contains(b);
  if (!figure::add_point_to_circle(a, b) || was_on || was_through) return result_nothing;
  return new_point_on_circle_consequences(a, b, reason, budget);
}

int new_point_on_circle_consequences(int a, int b, const reason_rec& reason, int& budget) {
  if (a == 0 || b == 0 || !figure::valid_circle(b)) return result_nothing;
  int result = result_nothing;
  // Copies: the stores may add circles and move the table.
  const auto on = figure::circle_at(b).points_on;
  const int centre = figure::circle_at(b).centre;
  if (on.count >= 4) result = concyclic_with_older_triples(a, b, on, reason);
  if (result > result_stored) return result;
  if (on.count >= 2 && centre != 0) {
    // Every other radius equals the new one, and the new point makes its
    // inscribed angles with every two others.
    for (int i = 1; i <= on.count; ++i) {
      const int p = on.at(i);
      if (p == a) continue;
      reason_rec local = reason;
      result = add_equal_segments({centre, p, centre, a}, local, budget).result;
      if (result > result_stored) return result;
      for (int j = 1; j < i; ++j) {
        if (on.at(j) == a) continue;
        result = point_on_circle_rules.points_on_circle_consequences(p, on.at(j), a, centre, b, reason);
        if (result > result_stored) return result;
      }
    }
  }
  return tangent_chord_angles_at(a, b, on, budget, result);
}

}  // namespace facts
