/*
 * Takes a new point X on line BC at B's mirror image in the foot of the perpendicular from A, so
 * that AX = AB, and stores the facts that follow from it. mirror_of_b computes the place from
 * exact coordinates. already_there and point_with_angle_crowded compare that place with existing
 * points within same_place_pixels. aux_point_on_line_with_angle creates, names and inserts X,
 * refreshes the line, records the element and its premise, stores the equal angles, and from them
 * AB = AX under the isosceles rule. `made` collects each record.
 */
#include "auxiliary/point_with_angle.h"

#include <cmath>
#include <string>

#include "auxiliary/auxiliary_elements.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/angle_terms.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/lines/line_refs.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "resources/theorem_list.h"

namespace auxiliary {

namespace {

constexpr int same_place_pixels = 9;

int angle_of(int p, int vertex, int q) {
  std::string text;
  // The sign from angle_number is dropped, so the angle number is the same whichever way round it
  // was found.
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// B mirrored in the foot of the perpendicular from A on line BC, from the
// points' exact places.
figure::exact_place mirror_of_b(int a, int b, int c) {
  const auto pa = figure::exact_place_of(a), pb = figure::exact_place_of(b), pc = figure::exact_place_of(c);
  const double dx = pc.x - pb.x, dy = pc.y - pb.y;
  const double length2 = dx * dx + dy * dy;
  // With B = C there is no direction, and B's own place is returned.
  if (length2 == 0) return pb;
  // t is twice the projection of BA on BC over |BC|². For B(0,0), C(10,0), A(3,4): t = 2·30/100 =
  // 0.6, so X = (6,0) and AX = 5 = AB.
  const double t = 2 * (dx * (pa.x - pb.x) + dy * (pa.y - pb.y)) / length2;
  return {pb.x + dx * t, pb.y + dy * t};
}

// Euclidean distance with the bound included: a point exactly 9 pixels away counts as near.
bool near(figure::place q, figure::exact_place at) { return std::hypot(q.x - at.x, q.y - at.y) <= same_place_pixels; }

// A point already standing at the place whose angle AXB is known equal to d.
bool already_there(figure::exact_place at, int a, int b, int d) {
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    // A and B themselves are never counted.
    if (!near(figure::place_of(p), at) || p == a || p == b) continue;
    int r1 = 0, r2 = 0;
    const int apb = angle_of(a, p, b);
    // A d of 0 or below never matches.
    if (apb > 0 && d > 0 && facts::judge_equal_angles(apb, d, r1, r2) != 0) return true;
  }
  return false;
}

std::string name(int point) { return figure::point_at(point).name; }

}  // namespace

bool point_with_angle_crowded(int a, int b, int c) {
  const figure::exact_place at = mirror_of_b(a, b, c);
  // Unlike already_there, any point counts here, A and B included.
  for (int p = 1; p <= figure::table_counts.points_count; ++p)
    if (near(figure::place_of(p), at)) return true;
  return false;
}

int aux_point_on_line_with_angle(int a, int b, int c, int d, rules::point_with_angle_rec& made) {
  made = {};
  // The letter is checked before anything is built, so a failure leaves the figure as it was.
  if (figure::next_free_point_letter(0).empty()) return result_no_point_letter;
  int pos_b = 0, pos_c = 0;
  const int line = figure::line_of_two_points(b, c, pos_b, pos_c);
  if (line == 0) return facts::result_nothing;
  const figure::exact_place at = mirror_of_b(a, b, c);
  if (already_there(at, a, b, d)) return facts::result_nothing;
  // A return of 0 means no point was made, and nothing further is added.
  const int x = figure::new_point_at_exact(at, 0);
  if (x == 0) return facts::result_nothing;
  figure::point_at(x).name = figure::next_free_point_letter(x);
  int position = 0;
  // The point goes onto the line before the line's point pairs and references are refreshed.
  figure::insert_point_on_line(x, line, position, 0);
  figure::register_point_pairs_of_line(line);
  facts::refresh_line_refs(line, 0);
  made.point = x;

  // The line is named by the points that fix it: X may now be one of its
  // ends, and a line named after the point taken on it says nothing.
  const std::string text = "在直线" + name(b) + name(c) + "上取一点" + name(x) + "使得" + "∠" +
                           name(a) + name(x) + name(b) + "=" + facts::angle_name(angle_of(a, b, x));
  const int n = add_point_on_line_element(x, line, text, facts::kind_angle_relations);
  facts::reason_rec element;
  facts::add_premise(facts::kind_auxiliary_element_texts, n, 0, 0, element.head);
  // The coefficients 1 and −1 on ∠AXB and ∠ABX give the equal angles named in the header.
  const facts::store_result relation = facts::add_angle_relation(
      {{angle_of(a, x, b), angle_of(a, b, x), 0}, {"1", "-1", "0"}, "0"}, element, facts::budget_store_only);
  made.relation = relation.record;
  // The element text keeps the relation's record number, which is 0 when the store made none.
  facts::auxiliary_element_data.auxiliary_element_texts[n].fact_number = relation.record;
  // Without a relation record there is no premise for the isosceles step, so `equal_sides` stays
  // empty.
  if (relation.record == 0) return relation.result;

  facts::reason_rec isosceles;
  // The stored relation is the only premise of AB = AX.
  facts::add_premise(facts::kind_angle_relations, relation.record, 0, 0, isosceles.head);
  isosceles.head.rule = resources::rule_isosceles_from_angles;
  made.equal_sides = facts::add_equal_segments({a, b, a, x}, isosceles, facts::budget_store_only);
  return made.equal_sides.result;
}

}  // namespace auxiliary
