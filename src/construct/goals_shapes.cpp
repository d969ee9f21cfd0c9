// Goals on triangles and quadrilaterals: their goals name figure records
// (triangles, quadrilaterals), found or added here, so that the goal check
// compares them with the class facts.
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "facts/data/goal_registry.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/data/table_counts.h"
#include "statement/sentences.h"

namespace construct {

namespace {

const statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

// Side k joins slot first+k to the next slot and wraps around to the first: with first 3 and count
// 3, it draws slots 3–4, 4–5 and 5–3.
void draw_polygon_sides(const statement::sentence_rec& s, int first, int count) {
  for (int k = 0; k < count; ++k) draw_relation_segment(s.slots[first + k], s.slots[first + (k + 1) % count]);
}

// This always uses the first `count` slots of the sentence, whatever other points it holds.
facts::regular_polygon_layer_rec polygon_operand(const statement::sentence_rec& s, int count) {
  facts::regular_polygon_layer_rec operand;
  operand.vertex_count = count;
  for (int k = 0; k < count; ++k) operand.vertices[k] = s.slots[k];
  return operand;
}

// The regular-polygon key of the row's first `count` points into goal g;
// the regular-polygon record when it is stored, else 0.
int file_regular_polygon(int g, const statement::sentence_rec& s, int count) {
  auto& normal = facts::goal_registry.conclusion_regular_polygons[g][facts::goal_normal_layer];
  normal = {};
  int record = 0;
  const int holds = facts::judge_regular_polygon(polygon_operand(s, count), record, normal);
  // Any nonzero judgement counts as stored; a zero judgement returns 0, whatever record holds.
  return holds != 0 ? record : 0;
}

int quadrilateral_of(const statement::sentence_rec& s) {
  // Returns the quadrilateral record for slots 0 to 3; callers treat 0 as no record.
  return facts::find_or_add_quadrilateral(s.slots[0], s.slots[1], s.slots[2], s.slots[3]);
}

// The first square fact of quadrilateral q.
int square_fact_of(int q) {
  // Scans square facts 1..squares_count in the live layer; returns 0 when none of them belongs to
  // q.
  for (int r = 1; r <= figure::table_counts.squares_count; ++r)
    if (facts::quadrilateral_facts.squares[r].layers[figure::live_layer].quadrilateral == q) return r;
  return 0;
}

}  // namespace

void enter_similar_or_congruent_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  lower_named_points(s, {0, 1, 2});
  // The sides of both triangles, slots 0–2 and 3–5, are drawn before either judgement.
  draw_polygon_sides(s, 0, 3);
  draw_polygon_sides(s, 3, 3);
  int record = 0, position = facts::position_test_only, position1 = 0;
  // Sentence kind 33 asks for similar triangles; every other kind that reaches here is filed as
  // congruent.
  if (s.kind == 33) {
    facts::goal_registry.conclusion_kinds[g] = facts::kind_similar_triangles;
    auto& normal = facts::goal_registry.conclusion_similar_triangles[g][facts::goal_normal_layer];
    normal = {};
    facts::reason_head_rec premises;
    int kind = 0;
    // A test-only judgement of triangle slots 0–2 against slots 3–5. Only the normal layer is
    // kept; the record, positions, premises and kind are dropped.
    facts::judge_similar_by_points(s.slots[0], s.slots[1], s.slots[2], s.slots[3], s.slots[4], s.slots[5], record,
                                   position, position1, normal, premises, kind, false);
    return;
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_congruent_triangles;
  auto& normal = facts::goal_registry.conclusion_congruent_triangles[g][facts::goal_normal_layer];
  normal = {};
  // The same for congruence, with an empty premises head.
  facts::judge_congruent_by_points(s.slots[0], s.slots[1], s.slots[2], s.slots[3], s.slots[4], s.slots[5], record,
                                   position, position1, normal, facts::reason_head_rec{}, false);
}

void enter_equilateral_triangle_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_polygon_sides(s, 0, 3);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_regular_polygons;
  // The record this returns is not used, so no status is set here, unlike for a square.
  file_regular_polygon(g, s, 3);
}

void enter_isosceles_triangle_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_polygon_sides(s, 0, 3);
  // Sentence kind 42 selects the right-isosceles table and kind.
  const bool right = s.kind == 42;
  facts::goal_registry.conclusion_kinds[g] =
      right ? facts::kind_isosceles_right_triangles : facts::kind_isosceles_triangles;
  auto& normal = (right ? facts::goal_registry.conclusion_isosceles_right_triangles
                        : facts::goal_registry.conclusion_isosceles_triangles)[g][facts::goal_normal_layer];
  normal = {};
  // The goal names a triangle record, found or added, and its vertex order is written into the
  // normal layer.
  normal.triangle = facts::find_or_add_triangle(s.slots[0], s.slots[1], s.slots[2], normal.vertex_order);
}

void enter_rectangle_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_polygon_sides(s, 0, 4);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_rectangles;
  auto& normal = facts::goal_registry.conclusion_rectangles[g][facts::goal_normal_layer];
  normal = {};
  normal.quadrilateral = quadrilateral_of(s);
}

void enter_square_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  facts::goal_registry.conclusion_kinds[g] = facts::kind_regular_polygons;
  draw_polygon_sides(s, 0, 4);
  // q is found or added before the regular-polygon test, so the quadrilateral record exists on
  // both paths.
  const int q = quadrilateral_of(s);
  const int polygon = file_regular_polygon(g, s, 4);
  // A stored regular 4-gon settles the goal at once, and the kind stays kind_regular_polygons.
  if (polygon > 0) {
    facts::goal_registry.conclusion_status[0][g] = polygon;
    return;
  }
  facts::goal_registry.conclusion_kinds[g] = facts::kind_squares;
  auto& normal = facts::goal_registry.conclusion_squares[g][facts::goal_normal_layer];
  normal = {};
  normal.quadrilateral = q;
  int position = 0;
  // Otherwise this is a square goal on q. When q tests as a square, its status is the first live
  // square fact of q, which is 0 if no square fact names q.
  if (q > 0 && facts::quadrilateral_is_square(q, position) != 0)
    facts::goal_registry.conclusion_status[0][g] = square_fact_of(q);
}

void enter_parallelogram_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  std::array<int, 4> p{s.slots[0], s.slots[1], s.slots[2], s.slots[3]};
  // Swapping B and D puts the smaller of the two second, which walks the same quadrilateral the
  // other way: A=1, B=7, C=3, D=5 becomes 1,5,3,7. The four sides drawn stay the same.
  if (p[1] > p[3]) std::swap(p[1], p[3]);
  for (int k = 0; k < 4; ++k) draw_relation_segment(p[k], p[(k + 1) % 4]);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_parallelograms;
  // Only the vertices of the normal layer are written.
  facts::goal_registry.conclusion_parallelograms[g][facts::goal_normal_layer].vertices = p;
}

void enter_rhombus_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_polygon_sides(s, 0, 4);
  facts::goal_registry.conclusion_kinds[g] = facts::kind_rhombi;
  auto& normal = facts::goal_registry.conclusion_rhombi[g][facts::goal_normal_layer];
  normal = {};
  int record = 0, class_code = 0;
  // judge_rhombus writes the quadrilateral into normal; the record and the class code are dropped.
  facts::judge_rhombus(s.slots[0], s.slots[1], s.slots[2], s.slots[3], record, normal.quadrilateral, 0, class_code);
}

// Filed as the goal check's own isosceles-trapezoid goal: marking the
// shared quadrilateral isosceles would make the goal prove itself.
void enter_isosceles_trapezoid_conclusion(int row) {
  const auto& s = sentence_of(row);
  const int g = next_goal_index();
  draw_polygon_sides(s, 0, 4);
  // The stored kind is the isosceles-trapezoid class code.
  facts::goal_registry.conclusion_kinds[g] = facts::class_isosceles_trapezoid;
  auto& normal = facts::goal_registry.conclusion_trapezoids[g][facts::goal_normal_layer];
  normal = {};
  const int q = quadrilateral_of(s);
  normal.quadrilateral = q;
  // Without a quadrilateral record, the goal keeps q = 0 and no points.
  if (q == 0) return;
  // The entry's first and third sides are the bases AB and CD. The
  // quadrilateral keeps its vertices in the order of its orientation, which
  // may run against the sentence's (A, D, C, B): its first side is then a
  // leg, and the order is turned by one place.
  const auto& v = facts::quadrilateral_at(q).vertices;
  const auto is_base = [&s](int p, int r) {
    return (p == s.slots[0] && r == s.slots[1]) || (p == s.slots[1] && r == s.slots[0]) ||
           (p == s.slots[2] && r == s.slots[3]) || (p == s.slots[3] && r == s.slots[2]);
  };
  // Example: if sentence ABCD is stored as A,D,C,B, side AD is not a base, so the entry becomes
  // D,C,B,A, whose first and third sides DC and BA are the bases.
  normal.points = is_base(v[0], v[1]) ? v : std::array<int, 4>{v[1], v[2], v[3], v[0]};
}

}  // namespace construct
