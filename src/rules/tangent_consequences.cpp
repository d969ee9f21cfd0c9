/*
 * Derives and stores the facts that follow from one stored tangent record. tangent_consequences
 * first makes the radii to the two touch points of a common tangent parallel. Then
 * pairs_of_tangents compares the record with later records of the walk, and circle_steps takes
 * each of its circles in turn for the radius perpendicular to the tangent, the tangent-chord
 * angles, the tangent-secant proportions and equal tangent lengths. Every step runs through STEP,
 * which keeps the latest store result and returns as soon as one exceeds result_stored.
 * tangent_steps carries the premise and budget, so each helper builds its reasons from the same
 * premise.
 */
#include "rules/tangent_consequences.h"

#include <cstdlib>

#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_relation;
using facts::add_equal_segments;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::add_proportional_segments;
using facts::budget_store_only;
using facts::judge_collinear_points;
using facts::position_test_only;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::tangent_layer_rec;
using facts::tangents_table;

// Returns a reference into the live tangent table; the helpers below copy the record into a local
// before they store any fact.
tangent_layer_rec& tangent(int record) { return tangents_table::live(record); }

// Slot numbers below 1 give centre 0 without reading the circle table.
int centre_of(int circle) { return circle >= 1 ? figure::circle_at(circle).centre : 0; }

using figure::line_through;

// The number comes back signed: callers compare the signs of two such numbers and store the
// absolute values; 0 means no angle. The text the call fills is discarded.
int signed_angle(int a, int vertex, int b) {
  std::string text;
  return figure::angle_number(a, vertex, b, text, 0);
}

// The record numbers in the walk of the first column, newest first.
std::vector<int> walk() {
  // Positions after the unindexed ones are read in order, each giving the record held in the first
  // sort column at that position.
  std::vector<int> records;
  const int count = figure::table_counts.tangents_count;
  for (int position = figure::unindexed_counts.tangents_count + 1; position <= count; ++position)
    records.push_back(tangent(position).head.sort_slots[0]);
  return records;
}

// Bundles what every step shares: the premise reason, held by reference so it must outlive the
// steps, and a copy of the caller's budget, so nothing here changes the caller's budget variable.
struct tangent_steps {
  const reason_rec& premise;  // (81, record)
  int budget = 0;

  // Copies the premise and sets its rule, where 0 leaves rule 0; a positive `other` adds that
  // tangent record as a further premise of kind tangents.
  reason_rec with(int rule, int other = 0) const {
    reason_rec r = premise;
    r.head.rule = rule;
    if (other > 0) facts::add_premise(facts::kind_tangents, other, 0, 0, r.head);
    return r;
  }
  int equal(int a, int b, int c, int d, const reason_rec& r) const {
    return add_equal_segments({a, b, c, d}, r, budget).result;
  }
  int parallel(int l1, int l2, const reason_rec& r) const { return add_parallel_lines({l1, l2}, r, budget).result; }
  // Stores 1·a1 + k2·a2 = v with an empty third angle: k2 "-1" and v "0" make the angles equal,
  // while k2 "1" and v "180" make them supplementary.
  int angles(int a1, int a2, const std::string& k2, const std::string& v, const reason_rec& r) const {
    return add_angle_relation({{a1, a2, 0}, {"1", k2, "0"}, v}, r, budget).result;
  }
};

// Keeps the latest store result in the caller's `result` and returns from the caller at once when
// a store reports more than result_stored.
#define STEP(call)                             \
  do {                                         \
    result = (call);                           \
    if (result > result_stored) return result; \
  } while (false)

// The two extra points common_point_of_lines fills are thrown away; a 0 result means the lines
// share no point, and callers then skip the pair.
int common_point(int l1, int l2) {
  int p1 = 0, p2 = 0;
  return figure::common_point_of_lines(l1, l2, p1, p2);
}

// Two tangents of the same circles: equal lengths from their crossing, and
// for two common tangents of one kind equal touch segments and parallel
// chords of the touch points.
int pairs_of_tangents(int record, const tangent_steps& s) {
  int result = result_nothing;
  const tangent_layer_rec self = tangent(record);
  const auto& t = self.touch_points;
  const auto& c = self.circles;
  // Only records numbered above `record` are compared, and each comparison uses a reason naming
  // that record as an extra premise, with rule 0.
  for (const int other : walk()) {
    if (other <= record) continue;
    const tangent_layer_rec p = tangent(other);
    const reason_rec r = s.with(0, other);
    // The same two circles in either order. The first matching slot decides which touch point of
    // the other tangent pairs with t[0] or t[1], so only one of these equalities is stored.
    if (figure::same_pair(c[0], c[1], p.circles[0], p.circles[1])) {
      const int x = common_point(self.line, p.line);
      if (x == 0) continue;
      if (c[0] == p.circles[0]) {
        STEP(s.equal(x, t[0], x, p.touch_points[0], r));
      } else if (c[0] == p.circles[1]) {
        STEP(s.equal(x, t[0], x, p.touch_points[1], r));
      } else if (c[1] == p.circles[0]) {
        STEP(s.equal(x, t[1], x, p.touch_points[0], r));
      }
      // The second length equality and everything after it need both records to hold two circles
      // in the same slot order.
      if (c[1] < 1 || c[1] != p.circles[1]) continue;
      STEP(s.equal(x, t[1], x, p.touch_points[1], r));
      // For tangents of the same common kind, the segments between their own touch points are
      // equal, and the chords joining corresponding touch points are parallel.
      if (self.common_tangent_kind != p.common_tangent_kind) continue;
      STEP(s.equal(t[0], t[1], p.touch_points[0], p.touch_points[1], r));
      const int first_chord = line_through(t[0], p.touch_points[0]);
      const int second_chord = line_through(t[1], p.touch_points[1]);
      STEP(s.parallel(first_chord, second_chord, r));
      int u = 0, v = 0;
      // Only a -1 answer goes on; the call has then filled u and v, and their line is made
      // parallel to both touch chords.
      if (figure::two_common_points_of_circles(c[0], c[1], u, v) != -1) continue;
      const int common_chord = line_through(u, v);
      STEP(s.parallel(first_chord, common_chord, r));
      STEP(s.parallel(common_chord, second_chord, r));
    } else if (c[0] >= 1 && c[0] == p.circles[1]) {
      const int x = common_point(self.line, p.line);
      if (x != 0) STEP(s.equal(x, t[0], x, p.touch_points[1], r));
    } else if (c[1] >= 1 && c[1] == p.circles[0]) {
      const int x = common_point(self.line, p.line);
      if (x != 0) STEP(s.equal(x, t[1], x, p.touch_points[0], r));
    }
  }
  return result;
}

// The angle between the tangent and a chord from the point of contact
// equals the inscribed angle on the chord, or is its supplement.
int tangent_chord_angles(const figure::line_layer_rec& line, int t, int x, int y, const tangent_steps& s) {
  int result = result_nothing;
  const int d0 = line.end1, d1 = line.end2;
  // Each row sets the angle between the tangent, taken toward one end of its line, and a chord
  // from t against the inscribed angle on that chord at the other circle point.
  const std::array<std::array<int, 6>, 4> pairs{{
      {d0, t, x, t, y, x},
      {d0, t, y, t, x, y},
      {d1, t, y, t, x, y},
      {d1, t, x, t, y, x},
  }};
  const reason_rec r = s.with(resources::rule_tangent_chord_angle);
  for (const auto& k : pairs) {
    const int a1 = signed_angle(k[0], k[1], k[2]), a2 = signed_angle(k[3], k[4], k[5]);
    if (a1 == 0 || a2 == 0) continue;
    // Matching signs mean the same orientation, so the angles are equal; opposite signs make them
    // supplementary. For example, a1 = 5 and a2 = -7 stores angle 5 + angle 7 = 180.
    if ((a1 > 0) == (a2 > 0)) {
      STEP(s.angles(std::abs(a1), std::abs(a2), "-1", "0", r));
    } else {
      STEP(s.angles(std::abs(a1), std::abs(a2), "1", "180", r));
    }
  }
  return result;
}

// A secant through a point S of the tangent: ST : SX = SY : ST.
int tangent_secant(const figure::line_layer_rec& line, int t, int x, int y, const tangent_steps& s) {
  int result = result_nothing;
  // Every point S of the tangent line other than t is tried as the outer point of a secant through
  // x and y.
  for (int i = 1; i <= line.points_on.count; ++i) {
    const int point = line.points_on.at(i);
    if (point == t) continue;
    int record = 0, position = position_test_only, on = 0, p1 = 0, p2 = 0, p3 = 0;
    std::array<int, 2> positions{};
    // The reason is rebuilt for each S, so a collinearity premise added for one point does not
    // carry over to the next.
    reason_rec r = s.with(resources::rule_tangent_secant);
    // Only a -1 answer from the position test, for x, y and S, goes on; a stored collinearity
    // record found by the test becomes a premise.
    if (judge_collinear_points(x, y, point, record, position, positions, on, r.head, p1, p2, p3) != -1) continue;
    if (record > 0) facts::add_premise(facts::kind_collinear_points, record, 0, 0, r.head);
    // The points read ST:SX = SY:ST, kept in product form as ST·ST = SX·SY, and stored with
    // budget_store_only whatever the step's budget.
    STEP(add_proportional_segments({.points = {point, t, point, x, point, y, point, t}, .product_form = 1}, r,
                                   budget_store_only)
             .result);
  }
  return result;
}

// Two tangents of one circle from the point where they cross: equal
// lengths, and the line to the centre halves their angle.
int tangents_from_one_point(int record, int k, const tangent_steps& s) {
  int result = result_nothing;
  const tangent_layer_rec self = tangent(record);
  const int circle = self.circles[k], t = self.touch_points[k], o = centre_of(circle);
  // Unlike pairs_of_tangents, every other record is checked, and each of its slots on this circle
  // counts.
  for (const int other : walk()) {
    if (other == record) continue;
    const tangent_layer_rec p = tangent(other);
    for (int kk = 0; kk < 2; ++kk) {
      if (p.circles[kk] != circle) continue;
      const int x = common_point(p.line, self.line);
      if (x == 0) continue;
      const reason_rec r = s.with(resources::rule_tangent_lengths, other);
      STEP(s.equal(p.touch_points[kk], x, t, x, r));
      // The centre line halves the angle: OXT equals OXT' by their unsigned numbers, and the
      // relation is stored only when both angles exist.
      const int a1 = std::abs(signed_angle(o, x, t)), a2 = std::abs(signed_angle(o, x, p.touch_points[kk]));
      if (a1 > 0 && a2 > 0) STEP(s.angles(a1, a2, "-1", "0", r));
    }
  }
  return result;
}

int circle_steps(int record, const tangent_steps& s) {
  int result = result_nothing;
  for (int k = 0; k < 2; ++k) {
    // The record is read again on each pass, after the stores of the pass before.
    const tangent_layer_rec self = tangent(record);
    const int circle = self.circles[k];
    if (circle < 1) continue;
    const int t = self.touch_points[k], o = centre_of(circle);
    if (o != 0) {
      // The radius to the touch point is made perpendicular to the tangent, with rule 0; this is
      // skipped when the circle has no centre.
      STEP(add_perpendicular_lines({self.line, line_through(o, t)}, s.with(0), s.budget).result);
    }
    const figure::line_layer_rec line = figure::line_at(self.line);
    const auto on = figure::circle_at(circle).points_on;
    // Each unordered pair of circle points apart from t, with x the later entry and y the earlier,
    // for example x = entry 3 and y = entry 1.
    for (int i = 2; i <= on.count; ++i) {
      for (int j = 1; j < i; ++j) {
        const int x = on.at(i), y = on.at(j);
        if (x == t || y == t) continue;
        if (resources::rule_selected(resources::rule_tangent_chord_angle)) STEP(tangent_chord_angles(line, t, x, y, s));
        if (resources::rule_selected(resources::rule_tangent_secant)) STEP(tangent_secant(line, t, x, y, s));
      }
    }
    // This runs once for each circle slot, after all chord pairs of that circle.
    if (resources::rule_selected(resources::rule_tangent_lengths)) STEP(tangents_from_one_point(record, k, s));
  }
  return result;
}


}  // namespace

int tangent_consequences(int record, const reason_rec& premise, int& budget) {
  // The budget is copied into s, so the caller's `budget` is left as it came.
  const tangent_steps s{premise, budget};
  int result = result_nothing;
  const tangent_layer_rec self = tangent(record);
  // A second circle makes it a common tangent: both radii to its touch points are perpendicular to
  // it, so they are stored as parallel.
  if (self.circles[1] >= 1) {
    const int o1 = centre_of(self.circles[0]), o2 = centre_of(self.circles[1]);
    STEP(s.parallel(line_through(o1, self.touch_points[0]), line_through(o2, self.touch_points[1]), s.with(0)));
  }
  STEP(pairs_of_tangents(record, s));
  STEP(circle_steps(record, s));
  return result;
}

#undef STEP


}  // namespace rules
