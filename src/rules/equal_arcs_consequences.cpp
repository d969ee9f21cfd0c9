/*
 * Draws the consequences of a stored pair of equal arcs. Each of the record's two arcs is reduced
 * to its end points and its circle. Arcs on two different numbered circles only yield a ratio of
 * central angles, and only when the ratio of the radii can be judged. Otherwise three groups of
 * facts are stored in order: the shared-end perpendicular, then equal chords with central and
 * inscribed angles, then transitivity over other equal-arc records. Each goes through STEP, so the
 * first result above result_stored ends the run.
 */
#include "rules/equal_arcs_consequences.h"

#include <cstdlib>

#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_ratio;
using facts::add_angle_relation;
using facts::add_equal_arcs;
using facts::add_equal_segments;
using facts::add_perpendicular_lines;
using facts::budget_store_only;
using facts::equal_arcs_layer_rec;
using facts::equal_arcs_table;
using facts::judge_segment_ratio;
using facts::position_test_only;
using facts::ratio_judgement_rec;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;

struct arc_ends {
  int p = 0, q = 0, circle = 0;
};

arc_ends ends_of(int arc) {
  const auto& a = figure::arc_at(arc);
  return {a.first_end, a.second_end, a.circle};
}

// Returns 0, read as no centre, for a circle number below 1.
int centre_of(int circle) { return circle >= 1 ? figure::circle_at(circle).centre : 0; }

using figure::line_through;

// Gives the angle's number without its sign; the text output is not used.
int angle_at(int a, int vertex, int b) {
  std::string text;
  return std::abs(figure::angle_number(a, vertex, b, text, 0));
}

reason_rec with_rule(const reason_rec& premise, int rule) {
  reason_rec r = premise;
  r.head.rule = rule;
  return r;
}

// Assigns the enclosing function's local result and returns at once when it exceeds result_stored.
#define STEP(call)                             \
  do {                                         \
    result = (call);                           \
    if (result > result_stored) return result; \
  } while (false)

// The radius to the end two arcs share stands perpendicular to the chord of
// their other ends.
int radius_to_shared_end(const arc_ends& e1, const arc_ends& e2, const reason_rec& premise, int budget) {
  const int o = centre_of(e1.circle);
  if (o == 0 || !resources::rule_selected(resources::rule_diameter_bisecting_arc)) return result_nothing;
  int x = 0, y1 = 0, y2 = 0;
  // The first matching pair of ends wins: x is the shared end, and y1 and y2 are the other ends.
  // Arcs AB and AC with centre O give line OA perpendicular to BC.
  if (e1.p == e2.p) {
    x = e1.p, y1 = e1.q, y2 = e2.q;
  } else if (e1.p == e2.q) {
    x = e1.p, y1 = e1.q, y2 = e2.p;
  } else if (e1.q == e2.p) {
    x = e1.q, y1 = e1.p, y2 = e2.q;
  } else if (e1.q == e2.q) {
    x = e1.q, y1 = e1.p, y2 = e2.p;
  } else {
    return result_nothing;
  }
  return add_perpendicular_lines({line_through(x, o), line_through(y1, y2)},
                                 with_rule(premise, resources::rule_diameter_bisecting_arc), budget)
      .result;
}

// Equal chords and central angles, and the equal inscribed angles of any
// two points of the circle that see both arcs alike.
int chords_and_angles(const arc_ends& e1, const arc_ends& e2, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (resources::rule_selected(resources::rule_central_angles)) {
    reason_rec r = with_rule(premise, resources::rule_central_angles);
    STEP(add_equal_segments({e1.p, e1.q, e2.p, e2.q}, r, budget).result);
    const int o1 = centre_of(e1.circle), o2 = centre_of(e2.circle);
    // Central angles are related only on one circle that has a centre.
    if (e1.circle == e2.circle && o1 != 0) {
      const int a1 = angle_at(e1.p, o1, e1.q), a2 = angle_at(e2.p, o2, e2.q);
      if (a1 > 0 && a2 > 0) {
        STEP(add_angle_relation({{a1, a2, 0}, {"1", "-1", "0"}, "0"}, with_rule(premise, resources::rule_central_angles),
                                budget)
                 .result);
      }
    }
  }
  if (!resources::rule_selected(resources::rule_inscribed_angles) || e1.circle < 1) return result;
  const auto& on = figure::circle_at(e1.circle).points_on;
  // A viewing point must be none of the four arc ends.
  const auto apart = [&](int x) { return x != e1.p && x != e1.q && x != e2.p && x != e2.q; };
  for (int i = 1; i <= on.count; ++i) {
    const int x = on.at(i);
    if (!apart(x)) continue;
    for (int j = 1; j <= on.count; ++j) {
      const int y = on.at(j);
      if (!apart(y)) continue;
      // x and y, possibly the same point, must see their arcs with the same nonzero orientation
      // sign; zero or mixed signs are skipped.
      const long long s1 = figure::angle_sign_at_vertex(e1.p, x, e1.q),
                      s2 = figure::angle_sign_at_vertex(e2.p, y, e2.q);
      if (!((s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0))) continue;
      // Each qualifying ordered pair (x, y) stores at most one equality, so up to count² stores
      // can happen.
      const int a1 = angle_at(e1.p, x, e1.q), a2 = angle_at(e2.p, y, e2.q);
      if (a1 <= 0 || a2 <= 0) continue;
      STEP(add_angle_relation({{a1, a2, 0}, {"1", "-1", "0"}, "0"},
                              with_rule(premise, resources::rule_inscribed_angles), budget)
               .result);
    }
  }
  return result;
}

// Arcs equal to one of this record's arcs are equal to the other.
int transitivity(int record, const reason_rec& premise, int budget) {
  int result = result_nothing;
  const equal_arcs_layer_rec self = equal_arcs_table::live(record);
  for (int d = 1; d <= figure::table_counts.equal_arcs_count; ++d) {
    if (d == record) continue;
    const equal_arcs_layer_rec other = equal_arcs_table::live(d);
    int first = 0, second = 0;
    // Whichever arc the two records share, the other record's remaining arc becomes first and this
    // record's remaining arc second. Self (A1, A2) and other (A1, A3) store A3 = A2.
    if (other.first_arc == self.first_arc) {
      first = other.second_arc, second = self.second_arc;
    } else if (other.first_arc == self.second_arc) {
      first = other.second_arc, second = self.first_arc;
    } else if (other.second_arc == self.first_arc) {
      first = other.first_arc, second = self.second_arc;
    } else if (other.second_arc == self.second_arc) {
      first = other.first_arc, second = self.first_arc;
    } else {
      continue;
    }
    reason_rec r = with_rule(premise, resources::rule_substitution);
    // The other record joins the premises, so each derived equality rests on both records.
    facts::add_premise(facts::kind_equal_arcs, d, 0, 0, r.head);
    STEP(add_equal_arcs({first, second}, r, budget).result);
  }
  return result;
}

// Arcs of two circles: the central angles stand in the inverse ratio of
// the radii, when that ratio is known.
int central_angles_of_two_circles(const arc_ends& e1, const arc_ends& e2, const reason_rec& premise) {
  const int o1 = centre_of(e1.circle), o2 = centre_of(e2.circle);
  if (o1 == 0 || o2 == 0) return result_nothing;
  // Each radius is measured from the centre to the first point listed on its circle.
  const int r1 = figure::circle_at(e1.circle).points_on.first(), r2 = figure::circle_at(e2.circle).points_on.first();
  std::string ratio;
  ratio_judgement_rec out;
  out.mode = position_test_only;
  reason_rec r = premise;
  // The judgement runs in position_test_only mode; a failed judgement or an empty ratio stores
  // nothing.
  if (!judge_segment_ratio(o1, r1, o2, r2, 0, 0, 0, 0, 0, 0, ratio, out, r.head) || ratio.empty())
    return result_nothing;
  // Uses budget_store_only rather than the caller's budget.
  return add_angle_ratio(angle_at(e1.p, o1, e1.q), angle_at(e2.p, o2, e2.q), "1", ratio, r, budget_store_only).result;
}


}  // namespace

int equal_arcs_consequences(int record, const reason_rec& premise, int& budget) {
  const arc_ends e1 = ends_of(equal_arcs_table::live(record).first_arc);
  const arc_ends e2 = ends_of(equal_arcs_table::live(record).second_arc);
  // Two distinct numbered circles take only this path; if either circle number is below 1, the
  // same-circle steps below run instead.
  if (e1.circle != e2.circle && e1.circle >= 1 && e2.circle >= 1)
    return central_angles_of_two_circles(e1, e2, premise);
  int result = result_nothing;
  STEP(radius_to_shared_end(e1, e2, premise, budget));
  STEP(chords_and_angles(e1, e2, premise, budget));
  // Transitivity runs last, after the facts drawn from this record's own arcs.
  STEP(transitivity(record, premise, budget));
  return result;
}

#undef STEP


}  // namespace rules
