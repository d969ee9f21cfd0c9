/*
 * Carries out the triangle theorems declared in the header. Each procedure checks that its theorem
 * is selected, builds a reason from the premise records that triggered it, and passes the
 * conclusion to a fact store, returning that store's result byte. The centroid and orthocentre
 * paths chain together: apply_centroid_rule goes on to centroid_from_two_medians or
 * complete_median_through_centroid, and apply_orthocentre_rule goes on to
 * orthocentre_from_two_altitudes or third_altitude_through_orthocentre. A centre or right vertex
 * that these find is written into the live triangle record, so later calls see it even when they
 * hold an older copy `t`. Wherever several stores run in a row, a byte that stops() accepts ends
 * the sequence.
 */
#include "rules/triangle_lines_and_centres.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"
#include "rules/vertex_positions.h"

namespace rules {

namespace {

using facts::result_nothing;
using facts::result_stored;

using facts::stops;

// Vertex positions cycle through 0..2, so next(2) is 0 and after_next(2) is 1.
int next(int k) { return (k + 1) % 3; }
int after_next(int k) { return (k + 2) % 3; }

using figure::line_through;

using figure::common_point_of_lines;

// A line number of 0 or less counts as no line and gives false without a lookup; the position
// out-value is discarded.
bool on_line(int point, int line) {
  int position = 0;
  return line > 0 && figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// The midpoint point of side i; 0 unknown.
int midpoint_of_side(const facts::triangle_layer_rec& t, int i) {
  // store_midpoint passes the ends as {a, m, b}, so ends[1] of a midpoints record is the middle
  // point.
  return t.side_midpoints[i] > 0 ? facts::midpoints_table::live(t.side_midpoints[i]).ends[1] : 0;
}

// Premises are appended in list order, with both extra fields 0, before the rule is set. A rule of
// 0 leaves the rule to be filled in later, as orthocentre_from_two_altitudes does.
facts::reason_rec reason_of(int rule, std::initializer_list<facts::premise_rec> premises) {
  facts::reason_rec reason;
  for (const facts::premise_rec& p : premises) facts::add_premise(p.kind, p.record, 0, 0, reason.head);
  reason.head.rule = rule;
  return reason;
}

void add(facts::reason_rec& reason, int kind, int record) { facts::add_premise(kind, record, 0, 0, reason.head); }

int store_midpoint(int a, int m, int b, const facts::reason_rec& reason, int budget) {
  return facts::add_midpoint({a, m, b}, reason, budget).result;
}

int store_ratio(int a, int b, int c, int d, const std::string& value, const facts::reason_rec& reason, int budget) {
  return facts::add_segment_ratio({a, b, c, d, value}, reason, budget).result;
}

// A 0 from line_through means no line exists, so nothing is stored. The reason is taken by value.
int store_perpendicular(int first, int second, facts::reason_rec reason, int budget) {
  if (first == 0 || second == 0) return result_nothing;
  return facts::add_perpendicular_lines({first, second}, reason, budget).result;
}

int store_right_angle(int angle, facts::reason_rec reason, int budget) {
  if (angle == 0) return result_nothing;
  // The sign of the angle number is dropped before the value "90" is stored.
  return facts::add_angle_value(std::abs(angle), "90", reason, budget).result;
}

int angle_of(int p, int vertex, int q) {
  std::string text;
  // Returns 0 when the angle is unknown; the text out-value is discarded.
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// Angles p-apex-e and q-apex-e equal.
int store_equal_angles(int p, int apex, int q, int e, facts::reason_rec reason, int budget) {
  // Stored as the relation 1·x − 1·y = 0, with the third slot unused.
  const int x = angle_of(p, apex, e), y = angle_of(q, apex, e);
  if (x == 0 || y == 0) return result_nothing;
  return facts::add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, reason, budget).result;
}

}  // namespace

// Nothing happens unless Ma is known. k is used as the third vertex: for a = 0 and b = 1, Ma lies
// on Q1Q2 and the new midpoint goes on Q0Q2, so k is 2.
int apply_midline_rules(int, const facts::triangle_layer_rec& t, int a, int b, int budget) {
  if (t.side_midpoints[a] == 0) return result_nothing;
  const auto& q = t.vertices;
  const int k = rules::side_code_of_vertex_pair(a, b);
  const int lab = line_through(q[a], q[b]);
  const int ma = midpoint_of_side(t, a);
  if (t.side_midpoints[b] == 0) {
    if (!resources::rule_selected(resources::rule_parallel_cuts_sides_proportionally)) return result_nothing;
    const int lak = line_through(q[a], q[k]);
    // Scans every parallel-lines record that is still stored and tests both orders of its two
    // lines. The first record that pairs QaQb with a line through Ma decides the result, and later
    // records are not tried.
    for (int i = 1; i <= figure::table_counts.parallel_lines_count; ++i) {
      if (!facts::stored_record(facts::parallel_lines_table::kind, i)) continue;
      const auto& lines = facts::parallel_lines_table::live(i).lines;
      for (int side : {0, 1}) {
        const int other = lines[1 - side];
        if (lines[side] != lab || !on_line(ma, other)) continue;
        const int p = common_point_of_lines(lak, other);
        // A 0 means the parallel does not meet side QaQk.
        if (p == 0) continue;
        const facts::reason_rec reason =
            reason_of(resources::rule_parallel_cuts_sides_proportionally,
                      {{facts::kind_midpoints, t.side_midpoints[a]}, {facts::kind_parallel_lines, i}});
        return store_midpoint(q[a], p, q[k], reason, budget);
      }
    }
    return result_nothing;
  }
  if (!resources::rule_selected(resources::rule_triangle_midline)) return result_nothing;
  const int mb = midpoint_of_side(t, b);
  // Both midpoints are known, so MaMb is the midline. The same reason backs both the parallel and
  // the ratio.
  facts::reason_rec reason =
      reason_of(resources::rule_triangle_midline,
                {{facts::kind_midpoints, t.side_midpoints[a]}, {facts::kind_midpoints, t.side_midpoints[b]}});
  const int result = facts::add_parallel_lines({lab, line_through(ma, mb)}, reason, budget).result;
  if (stops(result)) return result;
  // The side QaQb comes first and the midline MaMb second; their ratio is 2.
  return store_ratio(q[a], q[b], ma, mb, "2", reason, budget);
}

int apply_centroid_rule(int tri, const facts::triangle_layer_rec& t, int b, int budget) {
  if (!resources::rule_selected(resources::rule_centroid)) return result_nothing;
  const int b1 = next(b), b2 = after_next(b);
  // With the centroid known, the median from Qb is completed through it. The reason cites the
  // midpoints of the other two sides.
  if (t.centroid != 0) {
    facts::reason_rec reason = reason_of(resources::rule_centroid, {{facts::kind_midpoints, t.side_midpoints[b1]},
                                                                    {facts::kind_midpoints, t.side_midpoints[b2]}});
    return complete_median_through_centroid(tri, t, b, b1, b2, t.centroid, reason, budget);
  }
  // Otherwise a second known median is paired with Qb's, and b1 is tried before b2. With neither
  // known, nothing can be found.
  const int r = t.side_midpoints[b1] != 0 ? b1 : t.side_midpoints[b2] != 0 ? b2 : -1;
  if (r < 0) return result_nothing;
  return centroid_from_two_medians(tri, t, b, r, budget);
}

int centroid_from_two_medians(int tri, const facts::triangle_layer_rec& t, int q, int r, int budget) {
  if (!resources::rule_selected(resources::rule_centroid)) return result_nothing;
  const int s = rules::side_code_of_vertex_pair(q, r);
  // Gives 0 when either median is unknown or the two do not meet; in that case nothing is written.
  const int g = common_point_of_lines(t.medians[q], t.medians[r]);
  if (g == 0) return result_nothing;
  // The centroid is written into the live record before any store, so it stays recorded even if a
  // later store stops the run.
  facts::triangles_table::live(tri).centroid = g;
  facts::reason_rec reason = reason_of(resources::rule_centroid, {{facts::kind_midpoints, t.side_midpoints[q]},
                                                                  {facts::kind_midpoints, t.side_midpoints[r]}});
  const auto& v = t.vertices;
  // Each ratio reads vertex-to-G over G-to-midpoint. For example, QqG = 4 and GMq = 2 gives 2.
  int result = store_ratio(v[q], g, g, midpoint_of_side(t, q), "2", reason, budget);
  if (stops(result)) return result;
  result = store_ratio(v[r], g, g, midpoint_of_side(t, r), "2", reason, budget);
  if (stops(result)) return result;
  // s is passed as the third vertex, whose median has not yet been confirmed.
  return complete_median_through_centroid(tri, t, s, q, r, g, reason, budget);
}

int complete_median_through_centroid(int, const facts::triangle_layer_rec& t, int q, int r, int s, int g,
                                     facts::reason_rec& reason, int budget) {
  const auto& v = t.vertices;
  // With Ms known the median already exists, so only its three points are recorded as collinear.
  if (t.side_midpoints[q] != 0) {
    return facts::add_collinear_points({v[q], g, midpoint_of_side(t, q), 1}, reason, budget).result;
  }
  // Otherwise the line QqG meets the opposite side QrQs at that side's midpoint.
  const int p = common_point_of_lines(line_through(v[r], v[s]), line_through(v[q], g));
  if (p == 0) return result_nothing;
  return store_midpoint(v[r], p, v[s], reason, budget);
}

int apply_orthocentre_rule(int tri, const facts::triangle_layer_rec& t, int b, int budget) {
  if (!resources::rule_selected(resources::rule_orthocentre)) return result_nothing;
  const int b1 = next(b), b2 = after_next(b);
  const auto& alt = t.altitude_facts;
  // With no orthocentre yet, exactly one of the other two altitudes must be known. With both or
  // neither known, nothing happens here.
  if (t.orthocentre == 0) {
    if ((alt[b1] != 0) == (alt[b2] != 0)) return result_nothing;
    return orthocentre_from_two_altitudes(tri, t, b, alt[b1] != 0 ? b1 : b2, budget);
  }
  // The orthocentre is known and all three altitudes are known, so there is nothing left to add.
  if (alt[0] != 0 && alt[1] != 0 && alt[2] != 0) return result_nothing;
  // Pairs are tried in the order (b, b1), (b1, b2), (b, b2), each followed by the vertex that is
  // left. For b = 1 this gives (1, 2 | 0), (2, 0 | 1), (1, 0 | 2). The first pair with both
  // altitudes known wins.
  const std::array<std::array<int, 3>, 3> pairs{{{b, b1, b2}, {b1, b2, b}, {b, b2, b1}}};
  for (const auto& p : pairs) {
    if (alt[p[0]] == 0 || alt[p[1]] == 0) continue;
    facts::reason_rec reason = reason_of(resources::rule_orthocentre, {{facts::kind_perpendicular_lines, alt[p[0]]},
                                                                       {facts::kind_perpendicular_lines, alt[p[1]]}});
    return third_altitude_through_orthocentre(tri, t, p[2], reason, budget);
  }
  return result_nothing;
}

int orthocentre_from_two_altitudes(int tri, const facts::triangle_layer_rec& t, int b, int c, int budget) {
  if (!resources::rule_selected(resources::rule_orthocentre)) return result_nothing;
  auto& live = facts::triangles_table::live(tri);
  // The three indices sum to 3, so this is the remaining vertex; for b = 0 and c = 2, k is 1.
  const int k = 3 - b - c;
  if (t.altitude_facts[k] != 0 && live.orthocentre != 0) return result_nothing;
  const int h = common_point_of_lines(t.altitudes[b], t.altitudes[c]);
  // Written before the zero test, so a failed intersection leaves the live orthocentre at 0.
  live.orthocentre = h;
  if (h == 0) return result_nothing;
  facts::reason_rec reason = reason_of(0, {{facts::kind_perpendicular_lines, t.altitude_facts[b]},
                                           {facts::kind_perpendicular_lines, t.altitude_facts[c]}});
  const auto& v = t.vertices;
  for (int i : {b, c, k}) {
    if (h != v[i]) continue;
    // Two altitudes meeting at a vertex are the legs of its right angle.
    live.right_vertex = i;
    // The reason keeps rule 0 on this path, and the store runs with budget_store_only.
    return store_right_angle(t.vertex_angles[i], reason, facts::budget_store_only);
  }
  reason.head.rule = resources::rule_orthocentre;
  // H lies on the third altitude, so the line QkH is stored as perpendicular to the side QbQc.
  return store_perpendicular(line_through(v[b], v[c]), line_through(v[k], h), reason, budget);
}

int third_altitude_through_orthocentre(int tri, const facts::triangle_layer_rec& t, int a, facts::reason_rec& reason,
                                       int budget) {
  // Falls back to the live record, which orthocentre_from_two_altitudes may just have written,
  // when the copy has no orthocentre.
  const int h = t.orthocentre != 0 ? t.orthocentre : facts::triangles_table::live(tri).orthocentre;
  const auto& v = t.vertices;
  // An orthocentre at a vertex is the right-angle case, which orthocentre_from_two_altitudes
  // handles.
  if (h == 0 || h == v[0] || h == v[1] || h == v[2]) return result_nothing;
  return store_perpendicular(line_through(v[next(a)], v[after_next(a)]), line_through(v[a], h), reason, budget);
}

int apply_median_to_hypotenuse(int, const facts::triangle_layer_rec& t, int a, int budget) {
  if (!resources::rule_selected(resources::rule_median_to_hypotenuse) || t.side_midpoints[a] == 0)
    return result_nothing;
  const auto& v = t.vertices;
  const int a1 = next(a), a2 = after_next(a);
  const int m = midpoint_of_side(t, a);
  // Forward direction: the right angle is at Qa, so |Qa1Qa2| : |QaM| = 2. The angle premise is its
  // value relation, or 0 when the angle number is 0.
  if (t.right_vertex == a) {
    const int angle = t.vertex_angles[a];
    const facts::reason_rec reason =
        reason_of(resources::rule_median_to_hypotenuse,
                  {{facts::kind_angle_relations, angle > 0 ? figure::angle_at(angle).value_relation : 0},
                   {facts::kind_midpoints, t.side_midpoints[a]}});
    return store_ratio(v[a1], v[a2], v[a], m, "2", reason, budget);
  }
  std::string value;
  facts::ratio_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec relied_on;
  // Converse: the ratio is only judged (position_test_only), never stored. Any value other than
  // exactly "2" ends the rule.
  if (!facts::judge_segment_ratio(v[a1], v[a2], v[a], m, 0, 0, 0, 0, 0, 0, value, out, relied_on) || value != "2")
    return result_nothing;
  facts::reason_rec reason =
      reason_of(resources::rule_median_to_hypotenuse, {{facts::kind_midpoints, t.side_midpoints[a]}});
  // The premise is the ratio fact when the judgement names one, with segment ratios as the default
  // kind. Otherwise it is the two length facts whose quotient gave the value.
  if (out.fact_number != 0) {
    add(reason, out.kind != 0 ? out.kind : facts::kind_segment_ratios, out.fact_number);
  } else {
    add(reason, facts::kind_segment_lengths, out.length1);
    add(reason, facts::kind_segment_lengths, out.length2);
  }
  return store_right_angle(angle_of(v[a1], v[a], v[a2]), reason, budget);
}

int apply_isosceles_rules(int, const facts::triangle_layer_rec& t, int a, int b, int d, int budget) {
  // Needs stored premises for the side ratio at Qa and a ratio text of exactly "1". Every premise
  // of that ratio goes into the base reason.
  if (!resources::rule_selected(resources::rule_isosceles_equal_lines) || t.ratio_premises[a][0].kind == 0 ||
      t.side_ratio_texts[a] != "1")
    return result_nothing;
  facts::reason_rec base;
  for (const facts::premise_rec& p : t.ratio_premises[a]) add(base, p.kind, p.record);
  base.head.rule = resources::rule_isosceles_equal_lines;
  const auto& v = t.vertices;
  // lb is the base QbQd, opposite the apex Qa.
  const int lb = line_through(v[b], v[d]);
  const int median = t.medians[a], altitude = t.altitudes[a], bisector = t.bisectors[a];
  int result = result_nothing;
  // Only the bisector is known. It is perpendicular to the base, and where it meets the base (w >
  // 0) it halves it. When w is 0, the perpendicular's result is returned.
  if (median == 0 && altitude == 0 && bisector != 0) {
    facts::reason_rec reason = base;
    add(reason, facts::kind_angle_relations, t.bisector_relations[a]);
    result = store_perpendicular(lb, bisector, reason, budget);
    if (stops(result)) return result;
    const int w = common_point_of_lines(lb, bisector);
    return w > 0 ? store_midpoint(v[b], w, v[d], reason, budget) : result;
  }
  // The altitude is known and the median is not. The altitude's foot, when the perpendicular
  // record has one, is the base's midpoint.
  if (median == 0 && altitude != 0) {
    facts::reason_rec reason = base;
    const int foot = t.altitude_facts[a] > 0 ? facts::perpendicular_lines_table::live(t.altitude_facts[a]).foot : 0;
    if (foot > 0) {
      add(reason, facts::kind_perpendicular_lines, t.altitude_facts[a]);
      result = store_midpoint(v[b], foot, v[d], reason, budget);
      if (stops(result)) return result;
    }
    // A known bisector already gives the equal angles.
    if (bisector != 0) return result;
    const auto& line = figure::line_at(altitude);
    // Both ends of the altitude line other than Qa are tried. Each gives the equal angles Qb-Qa-e
    // and Qd-Qa-e.
    for (int e : {line.end1, line.end2}) {
      if (e == v[a]) continue;
      result = store_equal_angles(v[b], v[a], v[d], e, reason, budget);
      if (stops(result)) return result;
    }
    return result;
  }
  // This path needs the median; it adds the perpendicular when the altitude is unknown and the
  // equal angles when the bisector is unknown.
  if (median == 0) return result_nothing;
  facts::reason_rec reason = base;
  add(reason, facts::kind_midpoints, t.side_midpoints[a]);
  if (altitude == 0) {
    result = store_perpendicular(lb, median, reason, budget);
    if (stops(result)) return result;
  }
  if (bisector == 0) return store_equal_angles(v[b], v[a], v[d], midpoint_of_side(t, a), reason, budget);
  return result;
}

int apply_diameter_chord_rule(int perpendicular, int budget) {
  // Each line of the fact is tried as the chord with the other as the diameter. The second
  // orientation is skipped if the first stops.
  const auto lines = facts::perpendicular_lines_table::live(perpendicular).lines;
  const int result = diameter_chord_step(lines[0], lines[1], perpendicular, budget);
  if (stops(result)) return result;
  return diameter_chord_step(lines[1], lines[0], perpendicular, budget);
}

int diameter_chord_step(int chord, int diameter, int perpendicular, int budget) {
  if (!resources::rule_selected(resources::rule_diameter_chord)) return result_nothing;
  const facts::reason_rec reason =
      reason_of(resources::rule_diameter_chord, {{facts::kind_perpendicular_lines, perpendicular}});
  const int foot = facts::perpendicular_lines_table::live(perpendicular).foot;
  const auto chord_points = figure::line_at(chord).points_on;
  const auto diameter_points = figure::line_at(diameter).points_on;
  int result = result_nothing;
  for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle) {
    const auto c = figure::circle_at(circle);
    // Circles with no centre or fewer than three points on them are skipped.
    if (c.centre == 0 || c.points_on.count < 3) continue;
    std::array<int, 2> ends_on_circle{};
    int found = 0;
    // The first two points of the chord line that lie on the circle are taken as the chord's ends.
    for (int i = 1; i <= chord_points.count && found < 2; ++i)
      if (figure::point_on_circle(chord_points.at(i), circle)) ends_on_circle[found++] = chord_points.at(i);
    if (found < 2 || !on_line(c.centre, diameter)) continue;
    const int p1 = ends_on_circle[0], p2 = ends_on_circle[1];
    // The foot of the perpendicular is the chord's midpoint when the record has one (foot > 0).
    if (foot > 0) {
      result = store_midpoint(p1, foot, p2, reason, budget);
      if (stops(result)) return result;
    }
    // Every point of the diameter line on the circle splits the chord's arc in two. The two arcs
    // are stored as equal only when both arc numbers exist, but the equal chords p1x and xp2 are
    // stored either way.
    for (int i = 1; i <= diameter_points.count; ++i) {
      const int x = diameter_points.at(i);
      if (!figure::point_on_circle(x, circle)) continue;
      const int first_arc = figure::arc_number(p1, circle, x);
      const int second_arc = figure::arc_number(x, circle, p2);
      if (first_arc > 0 && second_arc > 0) {
        result = facts::add_equal_arcs({first_arc, second_arc}, reason, budget).result;
        if (stops(result)) return result;
      }
      result = facts::add_equal_segments({p1, x, x, p2}, reason, budget).result;
      if (stops(result)) return result;
    }
  }
  // Returns the result of the last store over all circles, or result_nothing if none matched.
  return result;
}

int apply_median_half_side_rule(int a, int b, int c, int d, const facts::reason_rec& reason) {
  if (!resources::rule_selected(resources::rule_median_half_side)) return result_nothing;
  facts::reason_rec copy = reason;
  copy.head.rule = resources::rule_median_half_side;
  int x = 0;
  // Tries a, then b, as the midpoint of cd. The judged midpoint must be a stored fact (fact_number
  // != 0), and its record becomes a premise. x is the other end of ab.
  for (const auto& [middle, other] : {std::array{a, b}, std::array{b, a}}) {
    int m = middle;
    facts::midpoint_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec relied_on;
    if (!facts::judge_midpoint(c, m, d, 0, 0, 0, 0, out, relied_on) || out.fact_number == 0) continue;
    add(copy, facts::kind_midpoints, out.fact_number);
    x = other;
    break;
  }
  if (x == 0) return result_nothing;
  // For example, with |cd| = 2|ab| and a the midpoint of cd, the angle c-b-d is right. The budget
  // passed is the literal 1.
  return store_right_angle(angle_of(c, x, d), copy, 1);
}

}  // namespace rules
