/*
 * Builds the auxiliary constructions that serve circle conclusions: for a tangent conclusion, the
 * far end of the diameter through the touch point; for two segments on one line that share an end
 * P, either the chord through P perpendicular to the radius line or a tangent from P to a circle
 * through the other ends. Each builder fills a construction_rec with the new point's exact place,
 * the lines and circles it lies on, a text callback and a defining-fact callback, then hands it to
 * build_construction. The public entries wrap each builder in log_trial, so every call leaves a
 * row with its arguments and result. aux_tangent_pair_dispatch reads a proportion's eight ends and
 * tries the outer pair first, then the inner pair.
 */
#include "auxiliary/tangent_constructions.h"

#include <string>

#include "auxiliary/circle_places.h"
#include "auxiliary/circle_texts.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/goal_registry.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/lines/line_refs.h"
#include "facts/follow_ups/new_points.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

// The chord and tangent constructions may add two points: they want a
// letter for each.
bool two_letters_left() { return figure::table_counts.points_count < figure::max_lettered_points - 1; }

// "⊙O(P1)", or for a circle without a centre point "⊙P1P2P3".
std::string circle_named(int circle) {
  return figure::circle_at(circle).centre > 0 ? circle_with_first_point(circle) : "⊙" + circle_by_three_points(circle);
}

int tangent_point_diameter(int g) {
  // An index outside the goal registry gives nothing before the registry is read; only the normal
  // layer of the conclusion is used.
  if (g < 0 || g >= facts::goal_capacity) return facts::result_nothing;
  const auto& goal = facts::goal_registry.conclusion_tangents[g][facts::goal_normal_layer];
  const int p = goal.touch_points[0], k = goal.circles[0];
  if (!figure::valid_point(p) || !figure::valid_circle(k)) return facts::result_nothing;
  const int o = figure::circle_at(k).centre;
  construction_rec c;
  // With a centre O, the new point must lie on line PO, so that line has to be known; without a
  // centre there is no such line.
  if (o > 0) {
    int pos_p = 0, pos_o = 0;
    const int line = figure::line_of_two_points(p, o, pos_p, pos_o);
    if (line == 0) return facts::result_nothing;
    // On line PO the circle has only P and the far end, so any other listed circle point on it is
    // that end and nothing new is built.
    if (other_circle_point_on_line(k, p, line)) return facts::result_nothing;
    c.on_lines = {line, 0};
  } else {
    // Without a centre point the new point is tied to P instead of to a line.
    c.joined_point = p;
  }
  figure::exact_place n;
  if (!diameter_far_end(p, k, n)) return facts::result_nothing;
  c.x = n.x;
  c.y = n.y;
  c.on_circles = {k, 0};
  // The circle's name is fixed here, before the text callback runs with the new point's number x.
  const std::string circle_name = o > 0 ? figure::point_name(o) : circle_by_three_points(k);
  c.text = [p, circle_name](int x) {
    return "过" + figure::point_name(p) + "作⊙" + circle_name + "的直径" + figure::point_name(p) +
           figure::point_name(x);
  };
  // No fact of its own, and not announced.
  c.defining_fact = [](int, const facts::reason_rec&) { return facts::store_result{}; };
  // Unlike the chord and tangent builders, which register as an element, this one registers by
  // meeting point.
  c.registration = registered_by::meeting_point;
  construction_made made;
  return build_construction(c, made);
}

// The shared end P of segments ab and cd, their other ends X and Y, and
// whether P lies between them.
struct product_ends {
  int p = 0, x = 0, y = 0;
  bool between = false;
};

// Worked cases: PA and PB (a = c = P) give X = A, Y = B, not between, so a tangent; AP and PB (b =
// c = P) give X = A, Y = B, between, so a chord; no common end gives false.
bool shared_end(int a, int b, int c, int d, product_ends& out) {
  if (a == c && b != d)
    out = {a, b, d, false};
  else if (a == d)
    out = {a, b, c, true};
  else if (b == c)
    out = {b, a, d, true};
  else if (b == d)
    out = {b, a, c, false};
  else
    return false;
  return true;
}

// Intersecting chords: the chord MN through P at right angles to OP.
int chord_across_radius_line(const product_ends& e, int h, int keep) {
  // The radius line OP exists only when the circle has a centre and that line is known; without it
  // the duplicate check below is skipped.
  const int o = figure::circle_at(h).centre;
  int pos_o = 0, pos_p = 0;
  const int radius_line = o > 0 ? figure::line_of_two_points(o, e.p, pos_o, pos_p) : 0;
  if (radius_line > 0) {
    const auto on = figure::circle_at(h).points_on;
    // If some circle point T other than P already lies with P on a line known to be perpendicular
    // to OP, that chord is in the figure and nothing is built.
    for (int i = 1; i <= on.count; ++i) {
      int pos_t = 0, pos_q = 0, record = 0;
      const int line = on.at(i) == e.p ? 0 : figure::line_of_two_points(on.at(i), e.p, pos_t, pos_q);
      if (line > 0 && facts::lines_known_perpendicular(line, radius_line, record) != 0) return facts::result_nothing;
    }
  }
  // The level check comes before the letter check, so a full stack gives nothing rather than the
  // no-letter result.
  if (facts::aid_state.aid_level >= facts::max_aid_level) return facts::result_nothing;
  if (!two_letters_left()) return result_no_point_letter;
  figure::exact_place m, n;
  // M and N are computed together; M becomes the construction's own point and N is only added
  // inside the defining-fact callback.
  if (!figure::valid_point(e.p) || !chord_ends_across_radius_line(e.p, h, m, n)) return facts::result_nothing;

  construction_rec c;
  c.x = m.x;
  c.y = m.y;
  c.on_circles = {h, 0};
  const std::string p_name = figure::point_name(e.p);
  c.text = [p_name, h, o](int first) {
    // The second point takes the next free letter once the first bears its
    // own.
    const std::string ends = figure::point_name(first) + figure::next_free_point_letter(0);
    if (o > 0)
      return "过点" + p_name + "作垂直于" + figure::point_name(o) + p_name + "的直线交作" + circle_with_first_point(h) +
             "于 " + ends;
    return "过点" + p_name + "作垂直于" + p_name + "的直线交作⊙" + circle_by_three_points(h) + "于 " + ends;
  };
  // Filled by the defining-fact callback and read by before_registration; both run inside
  // build_construction while this local still exists, and 0 means N was never made.
  int second = 0;
  c.defining_fact = [&second, n, h, e, radius_line](int first, const facts::reason_rec& element) {
    // If no point can be appended, second stays 0, an empty store result is given, and
    // before_registration then gives nothing.
    second = figure::append_point();
    if (second == 0) return facts::store_result{};
    figure::put_exact_place(second, n);
    figure::point_at(second).name = figure::next_free_point_letter(second);
    figure::add_point_to_circle(second, h);
    // The reason's first premise is taken as the record of the element being built; N becomes its
    // second element point.
    auto& parts = facts::auxiliary_element_data.auxiliary_elements[element.head.premises[0].record].layers[0];
    parts.element_points[1] = second;
    int pos_second = 0, pos_first = 0, pos_p = 0;
    const int chord = figure::line_of_two_points(second, first, pos_second, pos_first);
    // P is put on chord MN and the line's point pairs and references are refreshed only when the
    // chord is found and P goes onto it, before OP ⊥ MN is stored.
    if (chord > 0 && figure::insert_point_on_line(e.p, chord, pos_p, 0)) {
      figure::register_point_pairs_of_line(chord);
      facts::refresh_line_refs(chord, 0);
    }
    return facts::add_perpendicular_lines({radius_line, chord}, element, facts::budget_store_only);
  };
  c.registration = registered_by::element;
  // N is registered as a new point on circle h with the store-only budget, ahead of the element's
  // own registration.
  c.before_registration = [&second, h](int, const facts::reason_rec& reason) {
    if (second == 0) return facts::result_nothing;
    int budget = facts::budget_store_only, marked = 0;
    return facts::register_new_point(second, reason, 0, 0, h, 0, 0, 0, budget, marked);
  };
  // Any value other than keep_none keeps the trial standing.
  c.keep = keep != keep_none;
  construction_made made;
  return build_construction(c, made);
}

// A stored tangent of circle h whose line passes through P.
bool tangent_from_known(int p, int h) {
  using table = facts::tangents_table;
  // Each stored tangent is checked with h in either of its two circle slots.
  for (int r = 1; r <= figure::table_counts.tangents_count; ++r) {
    const auto& t = table::live(r);
    if ((t.circles[0] == h || t.circles[1] == h) && listed_on_line(p, t.line)) return true;
  }
  return false;
}

// A tangent from P: the point T where it touches h, and the tangent PT.
int tangent_from_point(const product_ends& e, int h, int keep) {
  // A tangent from P to h that is already stored stops the trial before any geometry is computed.
  if (!figure::valid_point(e.p) || tangent_from_known(e.p, h)) return facts::result_nothing;
  figure::exact_place t;
  // tangent_point_from gives no place when no tangent from P exists, for example with P inside h.
  if (!tangent_point_from(e.p, h, t)) return facts::result_nothing;
  if (facts::aid_state.aid_level >= facts::max_aid_level) return facts::result_nothing;
  if (!two_letters_left()) return result_no_point_letter;

  construction_rec c;
  c.x = t.x;
  c.y = t.y;
  c.on_circles = {h, 0};
  const int p = e.p;
  const std::string circle = circle_named(h);
  c.text = [p, circle](int x) {
    const std::string tn = figure::point_name(x);
    return "过点" + tn + "作" + circle + "的切线" + figure::point_name(p) + tn;
  };
  // The stored fact is the line PT touching h at the new point x.
  c.defining_fact = [p, h](int x, const facts::reason_rec& element) {
    const int line = figure::line_through(p, x);
    return facts::add_tangent({line, x, h, 0, 0}, element, facts::budget_store_only);
  };
  c.registration = registered_by::element;
  c.keep = keep != keep_none;
  construction_made made;
  return build_construction(c, made);
}

int tangent_circle_construction(int a, int b, int c, int d, int keep) {
  product_ends e;
  if (!shared_end(a, b, c, d, e)) return facts::result_nothing;
  // Scanning starts after circle 0, that is, from the first circle.
  const int h = find_second_circle_through(e.x, e.y, 0);
  if (h == 0) return facts::result_nothing;
  // P between X and Y gives the chord, otherwise the tangent.
  return e.between ? chord_across_radius_line(e, h, keep) : tangent_from_point(e, h, keep);
}

// Whether segments ab and cd lie on one line.
bool on_one_line(int a, int b, int c, int d) {
  // Line AB must be known; C and D must then both be listed on it.
  const int line = figure::line_through(a, b);
  return line > 0 && listed_on_line(c, line) && listed_on_line(d, line);
}

}  // namespace

// Example with after = 0: circle 1 holds a only and circle 2 holds b, so met reaches 1 at circle 1
// and 2 at circle 2, and 2 is returned.
int find_second_circle_through(int a, int b, int after) {
  int met = 0;
  for (int c = after + 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& on = figure::circle_at(c).points_on;
    for (int i = 1; i <= on.count; ++i)
      if ((on.at(i) == a || on.at(i) == b) && ++met == 2) return c;
  }
  return 0;
}

int aux_tangent_point_diameter(int g) {
  return log_trial("aux_tangent_point_diameter", {g}, tangent_point_diameter(g));
}

int aux_tangent_circle_construction(int a, int b, int c, int d, int keep) {
  return log_trial("aux_tangent_circle_construction", {a, b, c, d, keep},
                   tangent_circle_construction(a, b, c, d, keep));
}

int aux_tangent_pair_dispatch(const facts::proportion_layer_rec& record, int keep) {
  const auto& p = record.ends;
  int result = facts::result_nothing;
  // Ends 0..7 are A, B, C, D, E, F, G, H; AB goes with GH, CD with EF.
  if (on_one_line(p[0], p[1], p[6], p[7])) {
    result = aux_tangent_circle_construction(p[0], p[1], p[6], p[7], keep);
    // A result above stored ends the dispatch; otherwise the inner pair is tried as well.
    if (result > facts::result_stored) return result;
  }
  // When the inner pair is not collinear, the outer pair's result stands; when it is, its result
  // replaces the first.
  if (on_one_line(p[2], p[3], p[4], p[5])) result = aux_tangent_circle_construction(p[2], p[3], p[4], p[5], keep);
  return result;
}

}  // namespace auxiliary
