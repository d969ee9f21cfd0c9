/*
 * Runs the constructions on circles that each add one new point through build_construction,
 * stopping as soon as a trial gives a result above result_stored. For one drawn circle,
 * circle_constructions tries, in order, a chord at right angles to a stored line through the
 * centre, then the second meeting of drawn lines through its points, then parallel chords for
 * chords cut into equal end pieces. With a centre it also tries perpendiculars from the centre to
 * chords and far ends of diameters. aid_circles_and_centre_lines runs this for every circle and
 * meets each line of centres with its circles. All trials read the shared aid level and table
 * counts.
 */
#include "auxiliary/circle_trials.h"

#include <array>
#include <cstdlib>
#include <string>

#include "auxiliary/circle_places.h"
#include "auxiliary/circle_texts.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/line_circle_constructions.h"
#include "auxiliary/perpendiculars.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

using figure::place;

// How close a new point may come to the point it was computed from before
// it is taken for that point.
constexpr int touching_pixels = 9;

bool letters_left() { return figure::table_counts.points_count < figure::max_lettered_points; }

bool levels_left() { return facts::aid_state.aid_level < facts::max_aid_level; }

// A stored tangent of the circle on the line.
bool known_tangent(int line, int circle) {
  using table = facts::tangents_table;
  // Either of the record's two circles may be this one.
  for (int r = 1; r <= figure::table_counts.tangents_count; ++r) {
    const auto& t = table::live(r);
    if (t.line == line && (t.circles[0] == circle || t.circles[1] == circle)) return true;
  }
  return false;
}

bool known_perpendicular(int a, int b) {
  int record = 0;
  // Line numbers of 0 or below are never judged, and the record found is discarded.
  return a > 0 && b > 0 && facts::lines_known_perpendicular(a, b, record) != 0;
}

bool known_parallel(int a, int b) {
  int record = 0;
  return a > 0 && b > 0 && facts::lines_known_parallel(a, b, record) != 0;
}

bool known_equal_segments(int a, int b, int c, int d) {
  int record = 0, position = facts::position_test_only, length1 = 0, length2 = 0, kind = 0;
  std::array<int, 3> positions{};
  facts::equal_segments_layer_rec key;
  facts::reason_head_rec premises;
  // Only the yes or no of the judgement is used; every record, position and key it fills is thrown
  // away.
  return facts::judge_equal_segments(a, b, c, d, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2,
                                     kind, premises) != 0;
}

bool known_collinear(int a, int b, int c) {
  int record = 0, position = facts::position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  facts::reason_head_rec reason;
  return facts::judge_collinear_points(a, b, c, record, position, positions, line, reason, p1, p2, p3) != 0;
}

// The element number of a construction, read from the reason (69, n) the
// frame hands to the defining fact.
int element_of(const facts::reason_rec& element_reason) { return element_reason.head.premises[0].record; }

// Step 1: a chord at right angles to a line through the centre, found from
// the first stored perpendicular pair with a named foot of which one line
// passes through the centre.
int chords_across_lines_through_centre(int k, int o) {
  using table = facts::perpendicular_lines_table;
  const int count = figure::table_counts.perpendicular_lines_count;
  for (int r = 1; r <= count; ++r) {
    // Only the first stored pair with a named foot and a line through the centre is tried, and its
    // result is returned whatever it is. The chord is taken parallel to the other line, so it
    // stands at right angles to the line through the centre.
    const auto& pair = table::live(r);
    if (pair.foot <= 0) continue;
    const auto lines = pair.lines;
    if (listed_on_line(o, lines[0])) return aux_parallel_chord(k, lines[1]);
    if (listed_on_line(o, lines[1])) return aux_parallel_chord(k, lines[0]);
  }
  return facts::result_nothing;
}

// A drawn line through Pl cut by the circle again, as a meeting point.
// Gives -1 when the levels ran out, which ends the circle's trials.
constexpr int levels_used_up = -1;

int second_point_on_drawn_line(int k, int pl, int line) {
  const auto& l = figure::line_at(line);
  figure::exact_place x;
  int px = 0, py = 0;
  // Finds where the line meets the circle other than at Pl, from exact places. A place that is no
  // board coordinate gives nothing.
  if (!figure::intersect_line_circle_other(l.end1, l.end2, pl, k, x) || !figure::round_to_pixel16(x.x, px) ||
      !figure::round_to_pixel16(x.y, py))
    return facts::result_nothing;
  // The level and letter checks come after the geometry, so a line that misses the circle never
  // ends the trials.
  if (!levels_left()) return levels_used_up;
  if (!letters_left()) return result_no_point_letter;
  // The first point under the new one is Pl: the line only touches.
  if (figure::point_under_mouse(px, py) == pl) return facts::result_nothing;
  construction_rec c;
  c.x = x.x;
  c.y = x.y;
  c.on_lines = {line, 0};
  c.on_circles = {k, 0};
  const std::string name = line_name(line);
  c.text = [name, k](int n) { return line_meets_circle_text(name, k, n); };
  // Registered as a meeting point with no defining fact; the line's name is fixed when the record
  // is made.
  c.registration = registered_by::meeting_point;
  construction_made made;
  return build_construction(c, made);
}

int circle_constructions(int k) {
  // Undrawn and invalid circles get no trials.
  if (!figure::valid_circle(k) || figure::circle_at(k).drawn == 0) return facts::result_nothing;
  int result = facts::result_nothing;
  const int o = figure::circle_at(k).centre;
  if (o > 0) {
    result = chords_across_lines_through_centre(k, o);
    if (result > facts::result_stored) return result;
  }
  // The points as the trials start; a kept trial adds to the list.
  const auto on = figure::circle_at(k).points_on;
  for (int l = 1; l <= on.count; ++l) {
    const int pl = on.at(l);
    const auto through = figure::point_at(pl).lines_through;
    for (int i = 1; i <= through.count; ++i) {
      const int line = through.at(i);
      const auto& l = figure::line_at(line);
      // Prover lines and lines marked as merged are skipped.
      if (l.line_kind == figure::line_kind_prover || l.merged == figure::merged_line_mark) continue;
      // Through the centre the line is a diameter, left to the far-end
      // trials; a chord or a tangent has no second point to find.
      if ((o > 0 && listed_on_line(o, line)) || other_circle_point_on_line(k, pl, line) || known_tangent(line, k))
        continue;
      const int made = second_point_on_drawn_line(k, pl, line);
      // Running out of levels returns the result so far, not −1.
      if (made == levels_used_up) return result;
      result = made;
      if (result > facts::result_stored) return result;
    }
    // Each chord from Pl to an earlier point is searched for points P and Q between its ends with
    // equal end pieces. For example, with chord points at positions 1 to 4 and segment 1-2 equal
    // to segment 3-4, P = 2 and Q = 3. P = Q means P is the midpoint. Only the first such pair
    // leads to a parallel-chord trial.
    for (int m = 1; m < l; ++m) {
      int pos_l = 0, pos_m = 0;
      const int chord = figure::line_of_two_points(pl, on.at(m), pos_l, pos_m);
      if (chord == 0) continue;
      const int lo = std::min(pos_l, pos_m), hi = std::max(pos_l, pos_m);
      const auto points = figure::line_at(chord).points_on;
      const auto at = [&points](int position) { return std::abs(points.at(position)); };
      bool tried = false;
      for (int p = lo + 1; p < hi && !tried; ++p)
        for (int q = p; q < hi && !tried; ++q)
          if (known_equal_segments(at(lo), at(p), at(q), at(hi))) {
            tried = true;
            result = aux_parallel_chord(k, chord);
            if (result > facts::result_stored) return result;
          }
    }
  }
  // The last trials need the centre.
  if (o <= 0) return result;
  for (int l = 2; l <= on.count; ++l)
    for (int m = 1; m < l; ++m) {
      const int pl = on.at(l), pm = on.at(m);
      int pos_l = 0, pos_m = 0;
      const int chord = figure::line_of_two_points(pl, pm, pos_l, pos_m);
      if (chord > 0 && figure::line_at(chord).line_kind != figure::line_kind_prover) {
        result = aux_drop_perpendicular(o, chord, chord);
        if (result > facts::result_stored) return result;
      }
      // Unless Pl, Pm and O are known to lie on one line, the far end of the diameter through Pm
      // is tried.
      if (!known_collinear(pl, pm, o)) {
        result = aux_diameter_end(k, pm);
        if (result > facts::result_stored) return result;
      }
    }
  return result;
}

int parallel_chord(int k, int l) {
  if (!figure::valid_circle(k) || !figure::valid_line(l)) return facts::result_nothing;
  int result = facts::result_nothing;
  const auto on = figure::circle_at(k).points_on;
  const int o = figure::circle_at(k).centre;
  const place a = figure::place_of(figure::line_at(l).end1), b = figure::place_of(figure::line_at(l).end2);
  const place centre{figure::circle_at(k).cx, figure::circle_at(k).cy};
  for (int i = 1; i <= on.count; ++i) {
    const int pi = on.at(i);
    // A point on l itself would give l back.
    if (listed_on_line(pi, l)) continue;
    // Along the radius line the parallel would only touch the circle.
    if (figure::nearly_parallel(figure::place_of(pi), centre, a, b)) continue;
    // If PiO is known perpendicular to l, the parallel through Pi is a tangent.
    if (o > 0 && known_perpendicular(figure::line_through(pi, o), l)) continue;
    bool chord_there = false;
    // Pi is skipped when a chord from it to a later point off l is l itself or is known parallel
    // to l.
    for (int j = i + 1; j <= on.count && !chord_there; ++j) {
      const int pj = on.at(j);
      if (listed_on_line(pj, l)) continue;
      int pos_i = 0, pos_j = 0;
      const int chord = figure::line_of_two_points(pi, pj, pos_i, pos_j);
      chord_there = chord == l || known_parallel(chord, l);
    }
    if (chord_there) continue;
    // The level and letter checks come before the exact place is computed, so running out stops
    // the walk even at points that would give nothing.
    if (!levels_left()) return result;
    if (!letters_left()) return result_no_point_letter;
    figure::exact_place x;
    if (!parallel_chord_end(pi, l, k, x)) continue;
    construction_rec c;
    c.x = x.x;
    c.y = x.y;
    c.joined_point = pi;
    c.on_circles = {k, 0};
    const std::string words = "过点" + figure::point_name(pi) + "平行" + line_name(l) + "的直线交";
    // The circle is named when the sentence is written, by its centre if it has one.
    c.text = [words, k](int n) {
      const std::string circle =
          figure::circle_at(k).centre > 0 ? circle_with_first_point(k) : "过" + circle_by_three_points(k) + "的圆";
      return words + circle + "于" + figure::point_name(n);
    };
    // States that l is parallel to line NPi, limited by budget_store_only.
    c.defining_fact = [l, pi](int n, const facts::reason_rec& element) {
      return facts::add_parallel_lines({l, figure::line_through(n, pi)}, element, facts::budget_store_only);
    };
    construction_made made;
    result = build_construction(c, made);
    if (result > facts::result_stored) return result;
  }
  return result;
}

int diameter_end(int k, int p) {
  if (!figure::valid_circle(k)) return facts::result_nothing;
  const int o = figure::circle_at(k).centre;
  // Needs a centre, and P must not be that centre.
  if (o <= 0 || p == o) return facts::result_nothing;
  int pos_p = 0, pos_o = 0;
  const int line = figure::line_of_two_points(p, o, pos_p, pos_o);
  if (line == 0) return facts::result_nothing;
  int q = 0, second = 0;
  const int common = figure::common_points_of_line_and_circle(figure::line_at(line), figure::circle_at(k), q, second);
  if (common >= 2) return facts::result_nothing;
  const place pp = figure::place_of(p), po = figure::place_of(o);
  // If line PO lists one circle point Q lying beyond O in the direction from P to O, Q is the far
  // end already, so nothing is built.
  if (common == 1 && figure::segment_direction_sign(pp, po) == figure::segment_direction_sign(po, figure::place_of(q)))
    return facts::result_nothing;
  // A point of the circle standing there already is the far end.
  figure::exact_place n;
  if (!diameter_far_end(p, k, n)) return facts::result_nothing;
  construction_rec c;
  c.x = n.x;
  c.y = n.y;
  c.on_lines = {line, 0};
  c.on_circles = {k, 0};
  const auto& on = figure::circle_at(k).points_on;
  // The circle is named by its first point unless that point is P, in which case its second point
  // is used.
  const int named = on.count >= 1 && on.at(1) == p ? 2 : 1;
  const std::string words = "延长" + figure::point_name(p) + figure::point_name(o) + "交⊙" + figure::point_name(o) +
                            "(" + circle_point_name(k, named) + ")于";
  c.text = [words](int x) { return words + figure::point_name(x); };
  // No fact of its own and, unlike a meeting point, not announced: the text
  // record names the element itself.
  c.defining_fact = [](int, const facts::reason_rec& element) {
    // Gives result_nothing together with the element's number and kind_auxiliary_elements, so the
    // text record points at the element itself.
    return facts::store_result{facts::result_nothing, element_of(element), facts::kind_auxiliary_elements};
  };
  c.registration = registered_by::meeting_point;
  construction_made made;
  return build_construction(c, made);
}

}  // namespace

// The second argument is ignored.
int aux_circle_constructions(int k, int unused) {
  return log_trial("aux_circle_constructions", {k}, circle_constructions(k));
}

int aux_parallel_chord(int k, int l) { return log_trial("aux_parallel_chord", {k, l}, parallel_chord(k, l)); }

int aux_diameter_end(int k, int p) { return log_trial("aux_diameter_end", {k, p}, diameter_end(k, p)); }

int aid_circles_and_centre_lines(int& result) {
  const int circles = figure::table_counts.circles_count;
  // result is also written for the caller. When no trial rises above result_stored, the last
  // trial's result is returned.
  for (int i = 1; i <= circles; ++i) {
    result = aux_circle_constructions(i, 0);
    if (result > facts::result_stored) return result;
    for (int j = i + 1; j <= circles; ++j) {
      int shared = 0, second = 0;
      // Skips circles with no shared point, and pairs whose two centres are not both present and
      // joined by a drawn line.
      if (figure::common_points_of_two_circles(figure::circle_at(i), figure::circle_at(j), shared, second) == 0)
        continue;
      const int ci = figure::circle_at(i).centre, cj = figure::circle_at(j).centre;
      int pos_i = 0, pos_j = 0;
      const int centres = ci > 0 && cj > 0 ? figure::line_of_two_points(ci, cj, pos_i, pos_j) : 0;
      if (centres == 0) continue;
      // The line of centres is tried against each of the two circles, with the centres passed in
      // opposite order.
      result = aux_line_meets_circle(ci, cj, centres, j);
      if (result > facts::result_stored) return result;
      result = aux_line_meets_circle(cj, ci, centres, i);
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace auxiliary
