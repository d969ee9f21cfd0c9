/*
 * Turns a sentence row of the problem into given facts for the prover and into links in the
 * figure. apply_problem_record sends a quadratic-roots row to its own entry and a conclusion to
 * draw_condition_step. Any other code goes first to apply_relation and, if that does not know it,
 * to apply_construction. Each of these builds an intake whose single reason, with step number
 * -(row + 1) and no premises, goes to every store. Constructions also record on points the lines
 * and circles that define them, and their descriptions. normalize_problem_record resolves a row's
 * letters to points before drawing it.
 */
#include "construct/problem_intake.h"

#include <array>
#include <cstdlib>
#include <string>

#include "arith/typed_expression.h"
#include "construct/draw_sentence.h"
#include "construct/expression_sentences.h"
#include "construct/quadratic_roots.h"
#include "construct/typed_value_reader.h"
#include "facts/data/prover_state.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/stores/perpendicular_bisectors.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "figure/arcs.h"
#include "figure/circles.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "figure/polygons.h"
#include "figure/predicates.h"
#include "platform/timers.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "rules/drawn_circles.h"
#include "rules/square_consequences.h"
#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "statement/value_texts.h"

namespace construct {

namespace {

// One sentence being applied: its row, slots and the given-fact reason
// that every store of the sentence receives.
struct intake {
  int row = 0;
  const statement::sentence_rec& sentence;
  facts::reason_rec reason;

  // Row 0 gives step number -1, so every row's step number is negative and none is 0.
  intake(int r, const statement::sentence_rec& s) : row(r), sentence(s) { reason.tail.step_number = -(row + 1); }

  int slot(int i) const { return sentence.slots[i]; }

  // The reason for the next store: no premises, whatever the last one wrote.
  facts::reason_rec& given() {
    reason.head.premise_count = 0;
    return reason;
  }

  // The value typed from slot `first` on, computed as an expression.
  std::string typed_value(int first) const {
    int end = 0;
    // The slot texts from `first` on are read as one expression; the end index it returns is not
    // used.
    return arith::parse_typed_expression(statement::slot_values_text(row, first, 18, end));
  }

  // The value typed from slot `first` on, taken as it stands.
  std::string value_as_typed(int first) const {
    return split_condition_terms(row, first, statement::sentence_slot_count - 1);
  }

  void mark_used() const {
    // used_conditions is indexed from 1, so row 0 marks entry 1; rows past the capacity are not
    // marked.
    if (row + 1 <= facts::condition_capacity) facts::state.used_conditions[row + 1] = 1;
  }
};

// A zero or negative number gives an empty name, so a description just leaves that point out.
std::string name_of(int point) { return point > 0 ? figure::point_at(point).name : std::string(); }
const std::string& text(int number) { return resources::string_text(number); }

// The line through a and b, found or added, with its constructing pair.
int line_with_pair(int a, int b) {
  int pa = 0, pb = 0;
  const int line = figure::line_of_two_points(a, b, pa, pb);
  // The pair is written over on every call, so the line keeps the pair of its latest caller.
  if (line > 0) figure::line_at(line).defining_points = {a, b};
  return line;
}

// The same for a line the construction shows on the board.
int drawn_line_with_pair(int a, int b) {
  int pa = 0, pb = 0;
  const int line = figure::draw_line_between_points(a, b, pa, pb, 1, -1, 0);
  if (line > 0) figure::line_at(line).defining_points = {a, b};
  return line;
}

// The first free entry takes the line; a point keeps its first two.
void give_line(int point, int line) {
  if (point <= 0 || line <= 0) return;
  auto& lines = figure::point_at(point).defining_lines;
  for (int& entry : lines) {
    if (entry == line) return;
    if (entry == 0) {
      entry = line;
      return;
    }
  }
}

// Same rules for circles: repeats and nonpositive numbers are ignored, and a full list drops the
// newcomer.
void give_circle(int point, int circle) {
  if (point <= 0 || circle <= 0) return;
  auto& circles = figure::point_at(point).defining_circles;
  for (int& entry : circles) {
    if (entry == circle) return;
    if (entry == 0) {
      entry = circle;
      return;
    }
  }
}

void describe(int point, const std::string& description) {
  if (point > 0) figure::point_at(point).description = description;
}

int angle_of(int a, int b, int c) {
  std::string kind_text;
  const int number = figure::angle_number(a, b, c, kind_text, 0);
  // The sign angle_number gives is dropped; 0 still means no angle.
  return number < 0 ? -number : number;
}

// k1*a1 + k2*a2 + k3*a3 = v, only when every angle it names exists.
void store_angles(intake& in, std::array<int, 3> angles, int count, const std::string& k1, const std::string& k2,
                  const std::string& k3, const std::string& v) {
  // Only the first `count` angles are checked, so a two-angle relation carries a zero third angle.
  for (int i = 0; i < count; ++i)
    if (angles[i] == 0) return;
  facts::add_angle_relation({angles, {k1, k2, k3}, v}, in.given(), facts::budget_store_only);
}

// The relation stored is 1·a1 - 1·a2 + 0 = 0.
void equal_angles(intake& in, int a1, int a2) { store_angles(in, {a1, a2, 0}, 2, "1", "-1", "0", "0"); }

void angle_value(intake& in, int angle, const std::string& v) {
  if (angle == 0) return;
  facts::add_angle_value(angle, v, in.given(), facts::budget_store_only);
}

struct segment_pair {
  // Line numbers of AB and CD, and the positions of A, B, C and D on them.
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
};

segment_pair place_segments(int a, int b, int c, int d) {
  segment_pair s;
  s.lines[0] = figure::line_of_two_points(a, b, s.positions[0], s.positions[1]);
  s.lines[1] = figure::line_of_two_points(c, d, s.positions[2], s.positions[3]);
  return s;
}

void equal_segments(intake& in, int a, int b, int c, int d) {
  const segment_pair s = place_segments(a, b, c, d);
  facts::add_equal_segments({a, b, c, d, s.positions, s.lines}, in.given(), facts::budget_store_only);
}

void segment_ratio(intake& in, int a, int b, int c, int d, const std::string& v) {
  const segment_pair s = place_segments(a, b, c, d);
  facts::add_segment_ratio({a, b, c, d, v, s.positions, s.lines}, in.given(), facts::budget_store_only);
}

void segment_length(intake& in, int a, int b, const std::string& v) {
  int pa = 0, pb = 0;
  const int line = figure::line_of_two_points(a, b, pa, pb);
  facts::add_segment_length({a, b, v, pa, pb, line}, in.given(), facts::budget_store_only);
}

void midpoint(intake& in, int a, int m, int b) {
  int pa = 0, pb = 0, pm = 0, unused = 0;
  const int line = figure::line_of_two_points(a, b, pa, pb);
  // The second call is made only for M's position on its line through A.
  figure::line_of_two_points(a, m, unused, pm);
  facts::add_midpoint({a, m, b, pa, pm, pb, line}, in.given(), facts::budget_store_only);
}

using figure::line_through;

void parallel_lines(intake& in, int line1, int line2) {
  facts::add_parallel_lines({line1, line2}, in.given(), facts::budget_store_only);
}

void perpendicular_lines(intake& in, int line1, int line2) {
  facts::add_perpendicular_lines({line1, line2}, in.given(), facts::budget_store_only);
}

// AB + CD = v.
void segment_sum(intake& in, int a, int b, int c, int d, const std::string& v) {
  const segment_pair s = place_segments(a, b, c, d);
  facts::add_segment_sum({a, b, c, d, "1", "1", v, s.positions, s.lines}, in.given(), facts::budget_store_only);
}

// c1·AB + c2·CD + c3·EF = v.
void segment_relation(intake& in, const std::array<int, 6>& points, const std::array<std::string, 3>& coefficients,
                      const std::string& v) {
  std::array<int, 6> positions{};
  std::array<int, 3> lines{};
  for (int k = 0; k < 3; ++k)
    lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
  facts::add_segment_relation({points, coefficients, v, positions, lines}, in.given(), facts::budget_store_only);
}

// AB + BC + CD + DA = v, an equation over the terms of the four sides.
void quadrilateral_perimeter(intake& in, const std::string& v) {
  std::array<int, 4> sides{};
  for (int i = 0; i < 4; ++i) {
    char op = facts::term_single;
    std::string factor;
    // Side i runs from slot i to slot (i + 1) mod 4, so the sides are AB, BC, CD and DA; a side
    // without a term stores nothing.
    facts::add_equation_of_terms(in.slot(i), in.slot((i + 1) % 4), 0, 0, op, {}, 0, 0, "1", "1", factor, sides[i]);
    if (sides[i] == 0) return;
  }
  facts::add_equation({sides, {"1", "1", "1", "1"}, v}, in.given(), facts::budget_store_only);
}

// The first circle from `after` on whose points include a and b; 0 none.
int circle_through(int a, int b, int after) {
  // The search starts at after + 1, so 0 searches every circle.
  for (int c = after + 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& on = figure::circle_at(c).points_on;
    if (on.contains(a) && on.contains(b)) return c;
  }
  return 0;
}

// Arc AB equals arc CD, each on the circle through its ends.
void equal_arcs(intake& in, int a, int b, int c, int d) {
  const int first = figure::arc_number(a, circle_through(a, b, 0), b);
  const int second = figure::arc_number(c, circle_through(c, d, 0), d);
  // An arc that can't be found leaves the sentence without this fact.
  if (first == 0 || second == 0) return;
  facts::add_equal_arcs({first, second}, in.given(), facts::budget_store_only);
}

void tangent(intake& in, int line, int t1, int c1, int t2, int c2) {
  // Nothing is stored without a line and a first circle.
  if (line <= 0 || c1 <= 0) return;
  facts::add_tangent({line, t1, c1, t2, c2}, in.given(), facts::budget_store_only);
}

// The pair of perpendicular lines that meet at a point, as the board
// shows the right angle there.
void note_right_angle(int line1, int line2) {
  int pa = 0, pb = 0;
  const int point = figure::common_point_of_lines(line1, line2, pa, pb);
  if (point <= 0) return;
  auto& pair = figure::point_at(point).meeting_lines;
  if (pair[0] == 0 && pair[1] == 0) {
    pair = {line1, line2};
  } else if (pair[0] == line1) {
    pair[1] = line2;
  } else if (pair[0] == line2) {
    pair[1] = line1;
  }
}

// The three triangles a centroid G cuts from ABC have equal areas.
void centroid_areas(intake& in, int g, int a, int b, int c) {
  int code_of_order = 0;
  const int gab = facts::find_or_add_triangle(g, a, b, code_of_order);
  const int gbc = facts::find_or_add_triangle(g, b, c, code_of_order);
  const int gca = facts::find_or_add_triangle(g, c, a, code_of_order);
  // The three pairs go round the cycle, so each area equals the next.
  for (const auto& [first, second] : {std::pair{gab, gbc}, std::pair{gbc, gca}, std::pair{gca, gab}}) {
    facts::add_area_relation_of_two_triangles(first, second, in.given(), facts::budget_store_only);
  }
}

// A regular polygon of n vertices in slots 0 to n - 1: recorded in the
// figure's polygons, then given.
// A polygon row read from a file or an example comes without its polygon
// record: the record made here, turned the way its vertices stand, is the
// one a drag recomputes the vertices from.
void polygon_record_of_row(const intake& in, int n) {
  const int number = figure::append_polygon_record();
  auto& polygon = figure::polygon_table.polygons[number];
  polygon.vertex_count = n;
  for (int i = 0; i < n; ++i) polygon.vertices[i] = in.slot(i);
  const figure::place v0 = figure::place_of(in.slot(0)), v1 = figure::place_of(in.slot(1)), v2 = figure::place_of(in.slot(2));
  // The miss is the distance, in x plus y, between vertex 2 as computed for an orientation and
  // vertex 2 as it stands; the closer orientation is kept, with 0 on a tie.
  const auto miss = [&](int orientation) {
    const figure::place v = figure::regular_polygon_vertex(v0, v1, n, orientation, 2);
    return std::abs(v.x - v2.x) + std::abs(v.y - v2.y);
  };
  polygon.orientation = miss(1) < miss(0) ? 1 : 0;
  constexpr int polygon_slot = 10;
  // Slot 10 names the row's polygon record. It is kept when it already names a different record
  // with the same vertices, and pointed at the new record otherwise.
  int& drawn = statement::statement_data.sentences[in.row].slots[polygon_slot];
  const bool drawn_here = drawn >= 1 && drawn <= figure::table_counts.polygons_count && drawn != number &&
                          figure::polygon_table.polygons[drawn].vertices == polygon.vertices;
  if (!drawn_here) drawn = number;
}

void regular_polygon(intake& in, int n) {
  polygon_record_of_row(in, n);
  std::array<int, facts::regular_polygon_vertex_capacity> vertices{};
  for (int i = 0; i < n; ++i) vertices[i] = in.slot(i);
  facts::add_regular_polygon({n, vertices}, in.given(), facts::budget_store_only);
}

// The relation conditions; false when the code is none of them.
bool apply_relation(intake& in, int code) {
  const auto s = [&in](int i) { return in.slot(i); };
  // Handles the negative codes below and the positive codes 2 and 3; apply_construction takes the
  // rest.
  switch (code) {
    // -56 computes the typed value as an expression, while -46 takes it as typed.
    case -56: quadrilateral_perimeter(in, in.typed_value(4)); return true;
    case -46: quadrilateral_perimeter(in, in.value_as_typed(4)); return true;
    // Angle s1 s0 s2 equals angle s1 s0 s3.
    case -50: equal_angles(in, angle_of(s(1), s(0), s(2)), angle_of(s(1), s(0), s(3))); return true;
    case -48:
      // The sides of triangle s0 s1 s2 sum to the typed value.
      segment_relation(in, {s(0), s(1), s(1), s(2), s(2), s(0)}, {"1", "1", "1"}, in.value_as_typed(3));
      return true;
    case -41: {
      const int a1 = angle_of(s(0), s(1), s(2)), a2 = angle_of(s(3), s(4), s(5));
      // The ratio is stored only when both angles exist.
      if (a1 != 0 && a2 != 0) facts::add_angle_ratio(a1, a2, in.typed_value(6), "1", in.given(), facts::budget_store_only);
      return true;
    }
    case -40: {
      std::array<int, 8> points{};
      std::array<int, 8> positions{};
      std::array<int, 4> lines{};
      for (int i = 0; i < 8; ++i) points[i] = s(i);
      // Lines here come from add_line_record, not line_of_two_points.
      for (int k = 0; k < 4; ++k)
        lines[k] = figure::add_line_record(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1], 1,
                                           0, 0);
      facts::add_proportional_segments({points, positions, lines}, in.given(), facts::budget_store_only);
      return true;
    }
    case -39:
      // a1 - a2 - a3 = 0, so the first angle is the sum of the other two.
      store_angles(in, {angle_of(s(0), s(1), s(2)), angle_of(s(3), s(4), s(5)), angle_of(s(6), s(7), s(8))}, 3, "1",
                   "-1", "-1", "0");
      return true;
    case -38:
      // a1 + a2 equals the typed value.
      store_angles(in, {angle_of(s(0), s(1), s(2)), angle_of(s(3), s(4), s(5)), 0}, 2, "1", "1", "0",
                   in.typed_value(6));
      return true;
    case -37: {
      facts::add_congruent_triangles_by_points({s(0), s(1), s(2), s(3), s(4), s(5)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -36: {
      facts::add_similar_triangles_by_points({s(0), s(1), s(2), s(3), s(4), s(5)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -35:
      // AB - CD - EF = 0.
      segment_relation(in, {s(0), s(1), s(2), s(3), s(4), s(5)}, {"1", "-1", "-1"}, "0");
      return true;
    case -34: segment_sum(in, s(0), s(1), s(2), s(3), in.typed_value(4)); return true;
    case -47: {
      int code_of_order = 0;
      const int triangle = facts::find_or_add_triangle(s(0), s(1), s(2), code_of_order);
      facts::add_triangle_area({triangle, in.typed_value(3)}, in.given(), facts::budget_store_only);
      // Area facts set areas_in_problem; a quadrilateral area also sets derive_areas to -1.
      facts::state.areas_in_problem = 1;
      return true;
    }
    case -45: {
      facts::add_quadrilateral_area_fact({s(0), s(1), s(2), s(3), in.typed_value(4)}, in.given(),
                                         facts::budget_store_only);
      facts::state.areas_in_problem = 1;
      facts::state.derive_areas = -1;
      return true;
    }
    case -15: {
      facts::add_trapezoid({s(0), s(1), s(2), s(3), facts::class_trapezoid}, in.given(), facts::budget_store_only);
      // Only the plain trapezoid also states its sides s0 s1 and s2 s3 parallel.
      parallel_lines(in, line_through(s(0), s(1)), line_through(s(2), s(3)));
      return true;
    }
    case -14: {
      facts::add_trapezoid({s(0), s(1), s(2), s(3), facts::class_isosceles_trapezoid}, in.given(),
                           facts::budget_store_only);
      return true;
    }
    case -13: {
      facts::add_rectangle({s(0), s(1), s(2), s(3)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -12: {
      // The square gets its polygon record before its consequences are stored.
      polygon_record_of_row(in, 4);
      int stored = 0;
      rules::square_consequences(s(0), s(1), s(2), s(3), stored, in.given(), facts::budget_store_only);
      return true;
    }
    case -10: {
      facts::add_rhombus({s(0), s(1), s(2), s(3)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -21: {
      // Sides s0 s1 and s0 s2 are stated perpendicular.
      in.mark_used();
      int pa = 0, pb = 0;
      const int ab = figure::search_line_with_two_points(s(0), s(1), pa, pb, 0);
      const int ac = figure::search_line_with_two_points(s(0), s(2), pa, pb, 0);
      perpendicular_lines(in, ab, ac);
      return true;
    }
    // -20 only marks the condition used and -19 does nothing, though both count as handled.
    case -20: in.mark_used(); return true;
    case -19: return true;
    case -17:
      // -17 stores a right angle at s0 with 45-degree base angles, then falls through to the equal
      // base angles and equal legs of -18.
      perpendicular_lines(in, line_through(s(0), s(1)), line_through(s(0), s(2)));
      segment_ratio(in, s(1), s(2), s(0), s(1), "'2");
      segment_ratio(in, s(1), s(2), s(0), s(2), "'2");
      angle_value(in, angle_of(s(0), s(1), s(2)), "45");
      angle_value(in, angle_of(s(0), s(2), s(1)), "45");
      angle_value(in, angle_of(s(1), s(0), s(2)), "90");
      [[fallthrough]];
    case -18:
      equal_angles(in, angle_of(s(0), s(1), s(2)), angle_of(s(0), s(2), s(1)));
      equal_segments(in, s(0), s(1), s(0), s(2));
      return true;
    // Regular triangle, pentagon and hexagon.
    case -16: regular_polygon(in, 3); return true;
    case -9: regular_polygon(in, 5); return true;
    case -8: regular_polygon(in, 6); return true;
    case -11: {
      facts::add_parallelogram({s(0), s(1), s(2), s(3)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -24: equal_arcs(in, s(0), s(1), s(2), s(3)); return true;
    case -7: segment_ratio(in, s(0), s(1), s(2), s(3), in.typed_value(4)); return true;
    case -6: segment_length(in, s(0), s(1), in.typed_value(2)); return true;
    case -5: angle_value(in, angle_of(s(0), s(1), s(2)), in.typed_value(3)); return true;
    case -4: equal_angles(in, angle_of(s(0), s(1), s(2)), angle_of(s(3), s(4), s(5))); return true;
    case -1: equal_segments(in, s(0), s(1), s(2), s(3)); return true;
    case -49:
      enter_segment_expression(in.row, 0, statement::sentence_slot_count - 1, facts::budget_store_only);
      return true;
    // Code 3 also notes the right angle at the point where the two lines meet.
    case 2: parallel_lines(in, line_through(s(0), s(1)), line_through(s(2), s(3))); return true;
    case 3: {
      const int ab = line_through(s(0), s(1));
      const int cd = line_through(s(2), s(3));
      perpendicular_lines(in, ab, cd);
      note_right_angle(ab, cd);
      return true;
    }
    default: return false;
  }
}

// A new point of the prover's own at (x, y), named by the next free letter.
int new_named_point(int x, int y) {
  const int p = figure::append_point();
  // Returns 0 when no point can be appended; the record is cleared before its place and name are
  // set.
  if (p == 0) return 0;
  figure::clear_point_record(p);
  auto& point = figure::point_at(p);
  point.x = x;
  point.y = y;
  point.name = figure::next_free_point_letter(p);
  return p;
}

// Two circles touching at T: the common tangent is built once, through two
// new points on either side of T; T lies on both circles.
void apply_tangent_circles(intake& in) {
  in.mark_used();
  auto& slots = statement::statement_data.sentences[in.row].slots;
  const int t = slots[4];
  // Slot 10 holds the common tangent once it is made. While it is 0 the construction is tried
  // again on each call, which also refreshes slots 12 and 13 with the circles.
  if (slots[10] == 0) {
    slots[12] = figure::find_and_show_circle(slots[0], slots[1], 0);
    slots[13] = figure::find_and_show_circle(slots[2], slots[3], 0);
    if (!figure::valid_circle(slots[12]) || !figure::valid_circle(slots[13]) || !figure::valid_point(t)) return;
    // Both points or neither: without room for two the construction is
    // left out whole.
    if (figure::table_counts.points_count + 2 > figure::max_points) return;
    const auto& c1 = figure::circle_at(slots[12]);
    const auto& c2 = figure::circle_at(slots[13]);
    const auto& tp = figure::point_at(t);
    const int tx = tp.x, ty = tp.y;
    // The two points stand off T at right angles to the line of centres. Example: centres (0, 0)
    // and (10, 0) with T (5, 0) give the points (5, -10) and (5, 10), so the tangent is the line x
    // = 5.
    const int first = new_named_point(tx + c2.cy - c1.cy, ty + c1.cx - c2.cx);
    const int second = new_named_point(tx + c1.cy - c2.cy, ty + c2.cx - c1.cx);
    int pa = 0, pb = 0, position = 0;
    slots[10] = figure::search_line_with_two_points(first, second, pa, pb, 0);
    if (slots[10] > 0) figure::insert_point_on_line(t, slots[10], position, -1);
  }
  // T also goes on the line of the two centres when both circles have centre points.
  const int o1 = figure::circle_at(slots[12]).centre, o2 = figure::circle_at(slots[13]).centre;
  if (o1 > 0 && o2 > 0) {
    int pa = 0, pb = 0, position = 0;
    const int centres = figure::search_line_with_two_points(o1, o2, pa, pb, 0);
    if (centres > 0) figure::insert_point_on_line(t, centres, position, -1);
  }
  // With slot 10 still 0, the tangent stores nothing.
  tangent(in, slots[10], t, slots[12], t, slots[13]);
  // Each radius to the touch point stands on the common tangent.
  for (const int centre : {o1, o2})
    if (centre > 0) perpendicular_lines(in, line_through(centre, t), slots[10]);
  // T is recorded on both circles whether or not the tangent was made in this call.
  give_circle(t, slots[12]);
  give_circle(t, slots[13]);
}

// The construction conditions; false when the code is none of them.
bool apply_construction(intake& in, int code) {
  const auto s = [&in](int i) { return in.slot(i); };
  const auto n = [](int point) { return name_of(point); };
  switch (code) {
    case -54:
    case -53: {
      in.mark_used();
      auto& slots = statement::statement_data.sentences[in.row].slots;
      // s8 is the midpoint M of AB and s4 is the point P; P's second locus is line s2 s3 for -54
      // or circle s9 for -53.
      const int a = s(0), b = s(1), m = s(8), p = s(4);
      int pa = 0, pb = 0;
      // Slot 10 is written before s(10) is read below; s reads the same sentence, so it sees this
      // line MP.
      slots[10] = figure::line_of_two_points(m, p, pa, pb);
      const int ab = line_with_pair(a, b);
      line_with_pair(m, p);
      give_line(m, ab);
      drawn_line_with_pair(a, b);
      give_line(p, s(10));
      if (code == -54) {
        give_line(p, drawn_line_with_pair(s(2), s(3)));
      } else {
        give_circle(p, s(9));
      }
      midpoint(in, a, m, b);
      facts::add_point_on_perpendicular_bisector({a, m, b, s(10)}, in.given(), facts::budget_store_only);
      return true;
    }
    case -52:
    case -51: {
      in.mark_used();
      const int p = s(5);
      // P lies on the line from s1 through it, and angles s0 s1 P and P s1 s2 are equal. Its
      // second locus is circle s9 for -52 or line s3 s4 for -51.
      give_line(p, drawn_line_with_pair(s(1), p));
      if (code == -52) {
        give_circle(p, s(9));
      } else {
        give_line(p, drawn_line_with_pair(s(3), s(4)));
      }
      equal_angles(in, angle_of(s(0), s(1), p), angle_of(p, s(1), s(2)));
      return true;
    }
    case -44: {
      in.mark_used();
      line_with_pair(s(0), s(1));
      // The line from s8 to s2 is stored as the perpendicular bisector of s0 s1 through s8, with
      // s2 on it.
      const int bisector = line_with_pair(s(8), s(2));
      give_line(s(2), bisector);
      facts::add_point_on_perpendicular_bisector({s(0), s(8), s(1), bisector}, in.given(), facts::budget_store_only);
      return true;
    }
    case -43:
      give_line(s(2), line_with_pair(s(0), s(1)));
      // s2 lies on line s0 s1, and segment s2 s3 has the length typed from slot 5.
      segment_length(in, s(2), s(3), in.value_as_typed(5));
      return true;
    case -42:
      // P lies on the circle the sentence names.
      give_circle(s(2), figure::find_circle_of_centre_and_point(s(0), s(1)));
      segment_length(in, s(2), s(3), in.value_as_typed(5));
      return true;
    case -31:
      // s2 lies on line s0 s1 with s2 s3 = s4 s5; -30 puts it on circle s13 instead.
      give_line(s(2), line_with_pair(s(0), s(1)));
      equal_segments(in, s(2), s(3), s(4), s(5));
      describe(s(2), n(s(0)) + n(s(1)) + text(1198) + n(s(2)) + n(s(3)) + "=" + n(s(4)) + n(s(5)) + text(1199));
      return true;
    case -30:
      give_circle(s(2), s(13));
      equal_segments(in, s(2), s(3), s(4), s(5));
      describe(s(2), text(192) + n(s(0)) + text(1200) + n(s(2)) + n(s(3)) + "=" + n(s(4)) + n(s(5)) + text(1199));
      return true;
    case -23:
    case -22: {
      // A line through s0 meets line s3 s4 at s5 and is perpendicular (-23) or parallel (-22) to
      // s1 s2.
      const int ab = line_through(s(1), s(2));
      const int cd = line_with_pair(s(3), s(4));
      const int pq = line_with_pair(s(0), s(5));
      give_line(s(5), cd);
      give_line(s(5), pq);
      describe(s(5), text(779) + n(s(0)) + text(code == -23 ? 780 : 124) + n(s(1)) + n(s(2)) + text(1201) + n(s(3)) +
                         n(s(4)) + text(197));
      if (code == -23) {
        perpendicular_lines(in, ab, pq);
      } else {
        parallel_lines(in, ab, pq);
      }
      return true;
    }
    case 1:
      in.mark_used();
      give_line(s(2), line_with_pair(s(0), s(1)));
      describe(s(2), text(148) + n(s(0)) + n(s(1)) + text(195));
      return true;
    case 4: {
      const int ab = line_with_pair(s(0), s(1));
      const int bisector = line_with_pair(s(2), s(3));
      give_line(s(2), bisector);
      give_line(s(3), ab);
      // s3 is the midpoint of s0 s1, and s2 lies on line s2 s3.
      midpoint(in, s(0), s(3), s(1));
      // The point's line is the segment's perpendicular bisector, as the
      // board's bisector tool states it.
      facts::add_point_on_perpendicular_bisector({s(0), s(3), s(1), bisector}, in.given(), facts::budget_store_only);
      return true;
    }
    case 5:
      give_line(s(2), line_with_pair(s(0), s(1)));
      midpoint(in, s(0), s(2), s(1));
      describe(s(2), text(148) + n(s(0)) + n(s(1)) + text(786));
      return true;
    case 6:
      give_line(s(0), line_with_pair(s(1), s(2)));
      // s0 lies on line s1 s2, with s1 s0 : s0 s2 equal to the typed value.
      segment_ratio(in, s(1), s(0), s(0), s(2), in.typed_value(3));
      describe(s(0), text(148) + n(s(1)) + n(s(2)) + text(748));
      return true;
    case 9:
      in.mark_used();
      give_line(s(4), line_with_pair(s(0), s(1)));
      // s4 is the point where lines s0 s1 and s2 s3 meet.
      give_line(s(4), line_with_pair(s(2), s(3)));
      describe(s(4), text(148) + n(s(0)) + n(s(1)) + text(1203) + n(s(2)) + n(s(3)) + text(197));
      return true;
    case 14: {
      const int ab = line_with_pair(s(1), s(2));
      const int pf = line_with_pair(s(0), s(3));
      give_line(s(0), pf);
      // s3 is the foot, so line s0 s3 is perpendicular to s1 s2.
      perpendicular_lines(in, ab, pf);
      describe(s(3), text(186) + n(s(0)) + text(1204) + n(s(1)) + n(s(2)) + text(1205));
      return true;
    }
    case 0: in.mark_used(); return true;
    case 7:
      in.mark_used();
      give_circle(s(2), figure::find_circle_of_centre_and_point(s(0), s(1)));
      describe(s(2), text(192) + n(s(0)) + text(193));
      return true;
    case 8:
      in.mark_used();
      // s3 is equidistant from s0, s1 and s2, and the description goes to the point in slot 12;
      // with no s3, only the description is set.
      if (s(3) > 0) {
        equal_segments(in, s(3), s(0), s(3), s(1));
        equal_segments(in, s(3), s(0), s(3), s(2));
        equal_segments(in, s(3), s(2), s(3), s(1));
      }
      describe(s(12), text(779) + n(s(0)) + text(828) + n(s(1)) + text(828) + n(s(2)) + text(1202));
      return true;
    case 10:
    case 16: {
      in.mark_used();
      const int ab = line_with_pair(s(1), s(2));
      const int pq = line_with_pair(s(0), s(5));
      give_line(s(5), pq);
      // s5 lies on the line through s0 and on circle s9; that line is parallel (10) or
      // perpendicular (16) to s1 s2.
      give_circle(s(5), s(9));
      if (code == 10) {
        parallel_lines(in, ab, pq);
      } else {
        perpendicular_lines(in, ab, pq);
      }
      return true;
    }
    case 11: in.mark_used(); return true;
    case 13:
      in.mark_used();
      // s0 lies on both circles of slots 12 and 13.
      give_circle(s(0), s(12));
      give_circle(s(0), s(13));
      describe(s(0), text(192) + n(s(1)) + text(200) + n(s(3)) + text(198));
      return true;
    case 15: {
      in.mark_used();
      const int ab = line_with_pair(s(0), s(1));
      give_line(s(2), ab);
      int position = 0;
      // s2 is put onto line AB in the table before it is stated as the midpoint.
      figure::insert_point_on_line(s(2), ab, position, 0);
      midpoint(in, s(0), s(2), s(1));
      return true;
    }
    case -32:
    case -3: {
      // Line s2 s5 touches circle s0 s1 at s2; -32 puts s5 on line s3 s4, and -3 puts it on circle
      // s3 s4.
      const int tp = line_with_pair(s(2), s(5));
      give_line(s(5), tp);
      const int circle_o = figure::find_circle_of_centre_and_point(s(0), s(1));
      give_circle(s(2), circle_o);
      tangent(in, tp, s(2), circle_o, 0, 0);
      if (code == -32) {
        give_line(s(5), line_with_pair(s(3), s(4)));
        describe(s(5), text(192) + n(s(0)) + text(1196) + n(s(3)) + n(s(4)) + text(197));
        return true;
      }
      const int circle_q = figure::find_circle_of_centre_and_point(s(3), s(4));
      give_circle(s(5), circle_q);
      auto& point = figure::point_at(s(5));
      // Only a point whose first meeting line is empty takes the tangent and the circle.
      if (s(5) > 0 && point.meeting_lines[0] == 0) {
        point.meeting_lines[0] = tp;
        point.meeting_circles[0] = figure::find_circle_of_centre_and_point(s(0), s(1));
      }
      describe(s(5), text(192) + n(s(0)) + text(1197) + n(s(3)) + text(197));
      return true;
    }
    case -33: {
      // s11 is the touch point on circle s8, and the tangent line is s0 s3.
      const int touch = s(11);
      line_through(s(1), touch);
      tangent(in, line_through(s(0), s(3)), touch, s(8), 0, 0);
      describe(touch, n(touch) + text(976) + n(s(1)) + text(807) + n(s(0)) + n(s(3)) + text(1195));
      return true;
    }
    case -2:
      if (s(11) != 6) tangent(in, line_through(s(4), s(5)), s(4), s(12), s(5), s(13));
      return true;
    case 12: apply_tangent_circles(in); return true;
    case 18: {
      // G is the centroid of ABC, with D the midpoint of BC, E of CA and F of AB. Each median is
      // split 2 to 1 at G, and each midline is parallel to its side and half as long.
      const int g = s(0), a = s(1), b = s(2), c = s(3), d = s(4), e = s(5), f = s(6);
      midpoint(in, b, d, c);
      give_line(d, line_with_pair(b, c));
      midpoint(in, c, e, a);
      give_line(e, line_with_pair(c, a));
      midpoint(in, a, f, b);
      give_line(f, line_with_pair(b, a));
      segment_ratio(in, a, g, g, d, "2");
      give_line(g, line_with_pair(d, a));
      segment_ratio(in, b, c, e, f, "2");
      parallel_lines(in, line_through(b, c), line_through(e, f));
      segment_ratio(in, b, g, g, e, "2");
      give_line(g, line_with_pair(b, e));
      segment_ratio(in, a, c, d, f, "2");
      parallel_lines(in, line_through(a, c), line_through(d, f));
      segment_ratio(in, c, g, g, f, "2");
      give_line(f, line_with_pair(f, g));
      segment_ratio(in, b, a, e, d, "2");
      parallel_lines(in, line_through(a, b), line_through(e, d));
      centroid_areas(in, g, a, b, c);
      return true;
    }
    case 19:
      // s0 is equidistant from s1, s2 and s3, and the circle about it through them joins the
      // figure in the condition colour.
      equal_segments(in, s(1), s(0), s(2), s(0));
      equal_segments(in, s(2), s(0), s(3), s(0));
      equal_segments(in, s(1), s(0), s(3), s(0));
      // The circumcircle is part of the figure the prover sees.
      if (figure::valid_point(s(0)))
        rules::find_or_add_circle(s(0), figure::place_of(s(0)), s(1), s(2), s(3), 0, 1,
                                  figure::settings.condition_colour);
      return true;
    case 20: {
      const int h = s(0), a = s(1), b = s(2), c = s(3);
      // Each line from h to a vertex is perpendicular to the opposite side.
      perpendicular_lines(in, line_through(h, a), line_through(b, c));
      perpendicular_lines(in, line_through(h, b), line_through(c, a));
      perpendicular_lines(in, line_through(h, c), line_through(a, b));
      return true;
    }
    case 21: {
      const int i = s(0), a = s(1), b = s(2), c = s(3);
      // The line from i to each vertex bisects that vertex's angle.
      equal_angles(in, angle_of(a, b, i), angle_of(c, b, i));
      equal_angles(in, angle_of(b, c, i), angle_of(a, c, i));
      equal_angles(in, angle_of(c, a, i), angle_of(b, a, i));
      auto& slots = statement::statement_data.sentences[in.row].slots;
      // s4, s5 and s6 are the touch points; the circle through them goes into slot 10.
      slots[10] = figure::find_circle_through_three_points(s(4), s(5), s(6));
      // Without a third touch point, slot 4 is cleared and no perpendiculars are stored.
      if (s(6) < 1) {
        slots[4] = 0;
        return true;
      }
      perpendicular_lines(in, line_through(b, c), line_through(i, s(4)));
      perpendicular_lines(in, line_through(a, b), line_through(i, s(6)));
      perpendicular_lines(in, line_through(c, a), line_through(i, s(5)));
      return true;
    }
    default: return false;
  }
}

// The roots of a quadratic: a condition, drawn as nothing.
constexpr int quadratic_roots_code = 22;

// Conclusions that ask for a value switch approximate computation on.
bool asks_for_value(int code) {
  return code == 35 || code == 36 || code == 37 || code == 50 || (code >= 56 && code <= 61) || code == 66 ||
         code == 69;
}

// A conclusion is drawn like any row, which hands it to its goal handler;
// the handler files and counts the goal and refuses a fifth itself.
void apply_conclusion(int row, int code) {
  // The selection stays on after the row; nothing here turns it off.
  if (asks_for_value(code)) resources::rule(resources::rule_approximate_computation).selected = 1;
  draw_condition_step(row, 0);
}

}  // namespace

void normalize_problem_record(int row) {
  if (!statement::is_sentence_row(row)) return;
  auto& sentence = statement::statement_data.sentences[row];
  // Letters from '@' to 'Z' in the point slots are replaced by point numbers; at the first letter
  // with no point, the row is left undrawn.
  for (int slot = 0; slot <= statement::last_point_letter_slot; ++slot) {
    const char32_t c = sentence.letters[slot];
    if (c < U'@' || c > U'Z') continue;
    const int point = figure::find_point_by_letter(statement::character_text(c));
    if (point == 0) return;
    sentence.slots[slot] = point;
  }
  const char32_t first = sentence.letters[0];
  // A row that starts blank or with a backspace sets entry back to idle instead of drawing.
  if (first == statement::blank_letter || first == statement::backspace_letter) {
    statement::entry.input_mode = statement::mode_idle;
    return;
  }
  draw_condition_step(row, 0);
}

void apply_problem_record(int row, int budget, int flag) {
  (void)budget;
  (void)flag;
  if (statement::is_sentence_row(row)) {
    const auto& sentence = statement::statement_data.sentences[row];
    intake in(row, sentence);
    const int code = sentence.kind;
    // Dispatch order is quadratic roots, then conclusion codes from one below
    // first_conclusion_code to 69, then relations, then constructions; an unknown code stores
    // nothing.
    if (code == quadratic_roots_code) {
      enter_quadratic_roots_condition(row);
    } else if (code >= statement::first_conclusion_code - 1 && code <= 69) {
      apply_conclusion(row, code);
    } else if (!apply_relation(in, code)) {
      apply_construction(in, code);
    }
  }
  // This also runs for a row that is not a sentence row: the caret timer stops, the applied count
  // becomes row + 1 whatever it was before, and entry goes idle.
  platform::set_timer_enabled(statement::caret_timer_name, false);
  figure::table_counts.applied_sentences_count = row + 1;
  statement::entry.input_mode = statement::mode_idle;
}

void apply_condition_typed_late(int row) {
  // Acts only once rows are applied, and only for a sentence row that is below the applied count
  // and is not a conclusion; such a row is then applied with flag -1.
  if (statement::entry.entry_mode != statement::entry_rows_applied || !statement::is_sentence_row(row)) return;
  // Drawn, that is: a wait for its points that was cancelled leaves it out.
  if (figure::table_counts.applied_sentences_count <= row) return;
  if (statement::statement_data.sentences[row].kind >= statement::first_conclusion_code) return;
  apply_problem_record(row, 0, -1);
}

}  // namespace construct
