/*
 * Draws angle facts from a point and two lines, line1 and line2: angle_relation_consequences runs
 * six scans in a fixed order over stored equal-angle relations, known angle values, angle pairs
 * summing to 180, parallel lines, equal segments, midpoints, segment lengths and perpendicular
 * lines, passing over facts that do not touch line1 or line2. Each scan builds a reason from the
 * incoming one plus the fact it read (the equal-angle scan uses the relation alone) and hands
 * concyclic points, parallel lines, equal segments, triangles, angle relations or right angles to
 * the stores. A result above result_stored ends every loop at once and is handed up unchanged.
 * angle_sum_consequences, which the parallel-lines scan also calls, turns two lines and a
 * transversal into corresponding, alternate and interior angle relations.
 */
#include "facts/follow_ups/angle_relation_consequences.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "arith/add.h"
#include "arith/flags.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

// A head takes no premise once it holds this many.
constexpr int premise_room = 5;

// A record counts as live while its status is below status_consumed; the scans skip the others.
bool live_fact(int status) { return status < status_consumed; }

int relation_status(int record) { return angle_relations_traits::records()[record].tail.status; }

// One arm of an angle: its line and the direction flag that figure::common_point_of_rays takes
// with it.
struct ray_rec {
  int line = 0;
  int forward = 0;
};

// Arm 0 is the angle's first line and direction; any other j gives the second.
ray_rec ray(const figure::angle_layer_rec& a, int j) {
  return j == 0 ? ray_rec{a.first_line, a.first_forward} : ray_rec{a.second_line, a.second_forward};
}

// Where ray i of angle a meets ray k of angle b.
int meeting_point(const figure::angle_layer_rec& a, int i, const figure::angle_layer_rec& b, int k) {
  const ray_rec r = ray(a, i), s = ray(b, k);
  return figure::common_point_of_rays(a.vertex, r.line, r.forward, b.vertex, s.line, s.forward);
}

// A 0 entry in `lines` never matches, even when line1 or line2 is 0.
bool touches(int line1, int line2, std::initializer_list<int> lines) {
  for (int l : lines)
    if (l != 0 && (l == line1 || l == line2)) return true;
  return false;
}

bool angle_touches(const figure::angle_layer_rec& a, int line1, int line2) {
  return touches(line1, line2, {a.first_line, a.second_line});
}

// The incoming premises followed by `premises` of kind `kind`; false when
// the head has no room for them.
bool extended(const reason_rec& incoming, int kind, std::initializer_list<int> premises, reason_rec& work) {
  // work starts as a full copy of the incoming reason; premises are appended only if all fit, e.g.
  // 4 held plus 2 new makes 6 > 5, so nothing is added and the caller skips that fact.
  work = incoming;
  if (work.head.premise_count + static_cast<int>(premises.size()) > premise_room) return false;
  for (int record : premises) add_premise(kind, record, 0, 0, work.head);
  return true;
}

// Sets the rule on the head, stores point, q and the two vertices as concyclic and returns only
// the result byte.
int concyclic(int point, int q, int vertex1, int vertex2, reason_rec& work, int rule, int budget) {
  work.head.rule = rule;
  return add_concyclic_points({point, q, vertex1, vertex2}, work, budget).result;
}

// Sentinel of a ray loop that stored nothing.
constexpr int no_store = -1;

// Two equal angles whose arms j meet at the new point see the
// segment between their vertices from the point and from where their other
// arms meet.
int equal_angle_relations(int point, int line1, int line2, int budget) {
  // Each equality goes on with a reason holding that relation alone; the incoming reason is not
  // read here.
  const auto& entries = angle_relation_list_entries(angle_relation_list::equal);
  const int count = angle_relation_list_count(angle_relation_list::equal);
  int result = result_nothing;
  for (int e = 0; e < count; ++e) {
    const int r = entries[e];
    const auto& relation = angle_relation_at(r);
    // Relations with an unset angle or a status that is not live are passed over, as is any whose
    // angles have no arm on line1 or line2.
    if (relation.angle1 <= 0 || relation.angle2 <= 0 || !live_fact(relation_status(r))) continue;
    const auto alpha = figure::angle_at(relation.angle1);
    const auto beta = figure::angle_at(relation.angle2);
    if (!angle_touches(alpha, line1, line2) && !angle_touches(beta, line1, line2)) continue;
    reason_rec equality;
    add_premise(kind_angle_relations, r, 0, 0, equality.head);
    result = triangles_from_equal_angles(relation.angle1, relation.angle2, equality, point, budget, 1);
    // A result above result_stored from the triangle search ends the scan before the concyclic
    // test.
    if (result > result_stored) return result;
    if (!resources::rule_selected(resources::rule_concyclic_equal_angles)) continue;
    // Only the first j whose arms meet at the point, and whose other arms meet at a positive q
    // other than the point, gives a concyclic store; a failing q lets the other j be tried.
    for (int j = 0; j < 2; ++j) {
      if (meeting_point(alpha, j, beta, j) != point) continue;
      const int q = meeting_point(alpha, 1 - j, beta, 1 - j);
      if (q <= 0 || q == point) continue;
      reason_rec work;
      add_premise(kind_angle_relations, r, 0, 0, work.head);
      result = concyclic(point, q, alpha.vertex, beta.vertex, work, resources::rule_concyclic_equal_angles, budget);
      break;
    }
    // result holds the last store's byte, so a later relation's result replaces an earlier one.
    if (result > result_stored) return result;
  }
  return result;
}

// Two known angles of one size: the new point where their arms meet.
int equal_known_angles(int point, const figure::angle_layer_rec& alpha, const figure::angle_layer_rec& beta,
                       reason_rec& work, int budget) {
  // The first test that passes stores and returns, so a pair gives at most one fact; the continue
  // below also skips the parallel and isosceles tests for that j.
  for (int j = 0; j < 2; ++j) {
    if (meeting_point(alpha, j, beta, j) == point && resources::rule_selected(resources::rule_concyclic_equal_angles)) {
      const int q = meeting_point(alpha, 1 - j, beta, 1 - j);
      if (q <= 0 || q == point) continue;
      return concyclic(point, q, alpha.vertex, beta.vertex, work, resources::rule_concyclic_equal_angles, budget);
    }
    // Arms j on one line from different vertices make the angles corresponding angles, so their
    // other arms are parallel.
    if (ray(alpha, j).line == ray(beta, j).line && alpha.vertex != beta.vertex &&
        resources::rule_selected(resources::rule_parallel_corresponding)) {
      work.head.rule = resources::rule_parallel_corresponding;
      return add_parallel_lines({ray(alpha, 1 - j).line, ray(beta, 1 - j).line}, work, budget).result;
    }
    // alpha's arm j meets beta's other arm at the point, and the remaining two arms lie on one
    // line.
    if (meeting_point(alpha, j, beta, 1 - j) == point && ray(alpha, 1 - j).line == ray(beta, j).line &&
        resources::rule_selected(resources::rule_isosceles_from_angles)) {
      // The new point is the apex over the base angles alpha and beta.
      work.head.rule = resources::rule_isosceles_from_angles;
      return add_equal_segments({point, alpha.vertex, point, beta.vertex}, work, budget).result;
    }
  }
  // no_store lets the caller tell "no test passed" from a store that returned result_nothing.
  return no_store;
}

// Two angles that make 180: the new point and where the
// other arms meet see the segment between the vertices from opposite sides.
int supplementary_angles(int point, const figure::angle_layer_rec& alpha, const figure::angle_layer_rec& beta,
                         reason_rec& work, int budget) {
  // The arms are crossed here: alpha's arm j against beta's arm 1 - j, as supplementary angles
  // need.
  for (int j = 0; j < 2; ++j) {
    if (meeting_point(alpha, j, beta, 1 - j) == point &&
        resources::rule_selected(resources::rule_concyclic_supplementary)) {
      const int q = meeting_point(alpha, 1 - j, beta, j);
      if (q <= 0 || q == point) continue;
      return concyclic(point, q, alpha.vertex, beta.vertex, work, resources::rule_concyclic_supplementary, budget);
    }
    // Crossed arms on one line from different vertices make the angles interior angles, so the
    // remaining arms are parallel.
    if (ray(alpha, j).line == ray(beta, 1 - j).line && alpha.vertex != beta.vertex &&
        resources::rule_selected(resources::rule_parallel_interior)) {
      work.head.rule = resources::rule_parallel_interior;
      return add_parallel_lines({ray(alpha, 1 - j).line, ray(beta, j).line}, work, budget).result;
    }
  }
  return no_store;
}

int known_angle_pairs(int point, const reason_rec& reason, int line1, int line2, int budget) {
  const auto& entries = angle_relation_list_entries(angle_relation_list::known);
  const int count = angle_relation_list_count(angle_relation_list::known);
  int result = result_nothing;
  // Each unordered pair of entries is met once, the later as alpha; only alpha is tested against
  // line1 and line2, and entry 0 only ever serves as beta.
  for (int i = 1; i < count; ++i) {
    const int ra = entries[i];
    const auto a = angle_relation_at(ra);
    if (a.angle1 <= 0 || !live_fact(relation_status(ra))) continue;
    const auto alpha = figure::angle_at(a.angle1);
    if (!angle_touches(alpha, line1, line2)) continue;
    for (int k = 0; k < i; ++k) {
      const int rb = entries[k];
      const auto b = angle_relation_at(rb);
      if (b.angle1 <= 0 || !live_fact(relation_status(rb))) continue;
      const auto beta = figure::angle_at(b.angle1);
      reason_rec work;
      // work holds the incoming premises plus both value facts; a pair that would overflow the
      // head is skipped.
      if (!extended(reason, kind_angle_relations, {ra, rb}, work)) continue;
      int stored = no_store;
      // Equal value strings go first to the triangle search and then to the equal-angle tests;
      // other values are added unsimplified and only a sum reading "180" goes on.
      if (a.value == b.value) {
        result = triangles_from_equal_angles(a.angle1, b.angle1, work, point, budget, 1);
        if (result > result_stored) return result;
        stored = equal_known_angles(point, alpha, beta, work, budget);
      } else {
        int approximate = 0;
        if (arith::add_value(a.value, b.value, arith::unsimplified, approximate) == "180")
          stored = supplementary_angles(point, alpha, beta, work, budget);
      }
      // A pair that stored nothing leaves result as it was, which may be the triangle search's
      // byte.
      if (stored == no_store) continue;
      result = stored;
      if (result > result_stored) return result;
    }
  }
  return result;
}

int supplementary_relations(int point, const reason_rec& reason, int line1, int line2, int budget) {
  const auto& entries = angle_relation_list_entries(angle_relation_list::two_angles);
  const int count = angle_relation_list_count(angle_relation_list::two_angles);
  int result = result_nothing;
  for (int e = 0; e < count; ++e) {
    const int r = entries[e];
    const auto& relation = angle_relation_at(r);
    if (relation.angle1 <= 0 || relation.angle2 <= 0 || !live_fact(relation_status(r))) continue;
    // Only relations of the form 1·angle1 + 1·angle2 = 180 are taken.
    if (relation.value != "180" || relation.coefficients[0] != "1" || relation.coefficients[1] != "1") continue;
    const auto alpha = figure::angle_at(relation.angle1);
    const auto beta = figure::angle_at(relation.angle2);
    if (!angle_touches(alpha, line1, line2) && !angle_touches(beta, line1, line2)) continue;
    reason_rec work;
    if (!extended(reason, kind_angle_relations, {r}, work)) continue;
    const int stored = supplementary_angles(point, alpha, beta, work, budget);
    if (stored == no_store) continue;
    result = stored;
    if (result > result_stored) return result;
  }
  return result;
}

// A parallel-lines fact runs its consequences once and then bears the mark
// a deleted record bears; of the two, only the one still filed under its
// pair of lines holds.
bool live_parallel_fact(int record, const parallel_lines_layer_rec& fact) {
  const int status = parallel_lines_traits::records()[record].tail.status;
  if (live_fact(status)) return true;
  int filed = 0;
  // A deleted record still counts when lines_known_parallel reports its two lines parallel and
  // names this very record as the one filed under them.
  return status == status_deleted && lines_known_parallel(fact.lines[0], fact.lines[1], filed) != 0 && filed == record;
}

int parallel_lines(int point, const reason_rec& reason, int line1, int line2, int budget) {
  int result = result_nothing;
  for (int i = 1; i <= figure::table_counts.parallel_lines_count; ++i) {
    const auto fact = parallel_lines_table::live(i);
    if (!live_parallel_fact(i, fact)) continue;
    if (!touches(line1, line2, {fact.lines[0], fact.lines[1]})) continue;
    // Each line of the pair is tried as the one holding the point; every point of the other line
    // then forms, with the point, a transversal for angle_sum_consequences.
    for (int j = 0; j < 2; ++j) {
      reason_rec work;
      if (!extended(reason, kind_parallel_lines, {i}, work)) continue;
      const int on = fact.lines[j], other = fact.lines[1 - j];
      int position = 0;
      // A 0 from point_position_on_line means the point is not on `on`, so this j is skipped.
      if (!figure::valid_line(on) || !figure::valid_line(other) ||
          figure::point_position_on_line(point, figure::line_at(on), position) == 0)
        continue;
      const auto others = figure::line_at(other).points_on;
      for (int k = 1; k <= others.count; ++k) {
        result = angle_sum_consequences(on, other, point, others.at(k), work, budget);
        if (result > result_stored) return result;
      }
    }
  }
  return result;
}

// The triangles the new point makes with two segments known equal.
int equal_segment_triangles(int point, const reason_rec& reason, int line1, int line2, int budget) {
  int result = result_nothing;
  for (int i = 1; i <= figure::table_counts.equal_segments_count; ++i) {
    const auto fact = equal_segments_table::live(i);
    if (!touches(line1, line2, {fact.lines[0], fact.lines[1]})) continue;
    reason_rec work;
    if (!extended(reason, kind_equal_segments, {i}, work)) continue;
    const auto p = fact.points;
    result = triangles_from_equal_segments(p[0], p[1], p[2], p[3], work, point, budget);
    if (result > result_stored) return result;
  }
  // A midpoint fact gives two equal segments sharing the middle entry of its ends: e0e1 and e1e2.
  for (int i = 1; i <= figure::table_counts.midpoints_count; ++i) {
    const auto fact = midpoints_table::live(i);
    if (fact.line != line1 && fact.line != line2) continue;
    reason_rec work;
    if (!extended(reason, kind_midpoints, {i}, work)) continue;
    const auto e = fact.ends;
    result = triangles_from_equal_segments(e[0], e[1], e[1], e[2], work, point, budget);
    if (result > result_stored) return result;
  }
  // Pairs of length facts with equal value strings, k below i so each pair comes once; only the
  // later fact's line is tested.
  for (int i = 2; i <= figure::table_counts.segment_lengths_count; ++i) {
    const auto first = segment_lengths_table::live(i);
    if (first.line != line1 && first.line != line2) continue;
    for (int k = 1; k < i; ++k) {
      const auto second = segment_lengths_table::live(k);
      if (second.value != first.value) continue;
      reason_rec work;
      if (!extended(reason, kind_segment_lengths, {i, k}, work)) continue;
      result = triangles_from_equal_segments(first.points[0], first.points[1], second.points[0], second.points[1], work,
                                             point, budget);
      if (result > result_stored) return result;
    }
  }
  return result;
}

int perpendicular_lines(int point, const reason_rec& reason, int line1, int line2, int budget) {
  int result = result_nothing;
  for (int i = 1; i <= figure::table_counts.perpendicular_lines_count; ++i) {
    const auto fact = perpendicular_lines_table::live(i);
    if (!touches(line1, line2, {fact.lines[0], fact.lines[1]})) continue;
    const int l0 = fact.lines[0], l1 = fact.lines[1];
    if (!figure::valid_line(l0) || !figure::valid_line(l1)) continue;
    int p0 = 0, p1 = 0;
    // Only a perpendicular pair that crosses at the point itself is used.
    if (figure::common_point_of_lines(l0, l1, p0, p1) != point) continue;
    const auto& a = figure::line_at(l0);
    const auto& b = figure::line_at(l1);
    // The four end pairs give the four angles at the point between the two lines; each is stored
    // as 90 with its own copy of the reason, and an angle number of 0 or less is skipped.
    for (const auto& [e0, e1] : {std::pair{a.end1, b.end1}, std::pair{a.end1, b.end2}, std::pair{a.end2, b.end1},
                                std::pair{a.end2, b.end2}}) {
      reason_rec work;
      if (!extended(reason, kind_perpendicular_lines, {i}, work)) continue;
      std::string text;
      const int angle = std::abs(figure::angle_number(e0, point, e1, text, 0));
      if (angle <= 0) continue;
      result = add_angle_value(angle, "90", work, budget).result;
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace

int angle_sum_consequences(int a, int b, int c, int d, const reason_rec& reason, int budget) {
  int pc = 0, pd = 0;
  // t is the line through c and d, with pc and pd their positions on it; no such line, or an
  // invalid a or b, stores nothing.
  const int t = figure::line_of_two_points(c, d, pc, pd);
  if (t <= 0 || !figure::valid_line(a) || !figure::valid_line(b)) return result_nothing;
  // Swapping c with d and a with b together keeps each point with its line and puts c first along
  // t, so each angle name below always means the same corner.
  if (pd < pc) {
    std::swap(c, d);
    std::swap(a, b);
  }
  const auto la = figure::line_at(a), lb = figure::line_at(b), lt = figure::line_at(t);
  int same1 = 0, same2 = 0;
  // same1 and same2 are line b's ends renamed to run the way line a's ends run; an answer other
  // than 1 or -1 stores nothing.
  switch (figure::compare_points_on_line(lb.end1, lb.end2, la.end1, la.end2)) {
    case 1: same1 = lb.end1, same2 = lb.end2; break;
    case -1: same1 = lb.end2, same2 = lb.end1; break;
    default: return result_nothing;
  }
  const auto angle = [](int p, int v, int q) {
    std::string text;
    return std::abs(figure::angle_number(p, v, q, text, 0));
  };
  // cXY is the angle at c between line a's end X and t's end Y; dXY the angle at d between b's
  // aligned end X and t's end Y; std::abs drops the sign angle_number gives.
  const int c11 = angle(la.end1, c, lt.end1), c12 = angle(la.end1, c, lt.end2);
  const int c21 = angle(la.end2, c, lt.end1), c22 = angle(la.end2, c, lt.end2);
  const int d11 = angle(same1, d, lt.end1), d12 = angle(same1, d, lt.end2);
  const int d21 = angle(same2, d, lt.end1), d22 = angle(same2, d, lt.end2);
  struct relation_rec {
    int first, second;
    const char* k2;
    const char* value;
    int rule;
  };
  // Each row reads 1·first + k2·second = value: k2 -1 with value 0 makes the angles equal
  // (corresponding, alternate), k2 1 with value 180 makes them supplementary (interior); e.g. the
  // alternate row c11, d22 stores c11 - d22 = 0.
  const std::array<relation_rec, 12> relations{{
      {c11, d11, "-1", "0", resources::rule_corresponding_angles},
      {c12, d12, "-1", "0", resources::rule_corresponding_angles},
      {c21, d21, "-1", "0", resources::rule_corresponding_angles},
      {c22, d22, "-1", "0", resources::rule_corresponding_angles},
      {c11, d22, "-1", "0", resources::rule_alternate_angles},
      {c12, d21, "-1", "0", resources::rule_alternate_angles},
      {c21, d12, "-1", "0", resources::rule_alternate_angles},
      {c22, d11, "-1", "0", resources::rule_alternate_angles},
      {c11, d12, "1", "180", resources::rule_interior_angles},
      {c12, d11, "1", "180", resources::rule_interior_angles},
      {c21, d22, "1", "180", resources::rule_interior_angles},
      {c22, d21, "1", "180", resources::rule_interior_angles},
  }};
  int result = result_nothing;
  for (const relation_rec& r : relations) {
    // Rows with an angle number below 1 are skipped; work takes only the incoming head, with the
    // row's rule in place of its own.
    if (r.first < 1 || r.second < 1) continue;
    reason_rec work;
    work.head = reason.head;
    work.head.rule = r.rule;
    result = add_angle_relation({{r.first, r.second, 0}, {"1", r.k2, "0"}, r.value}, work, budget).result;
    if (result > result_stored) return result;
  }
  // The last store's byte is returned, even when an earlier row stored and a later one did not.
  return result;
}

int angle_relation_consequences(int point, const reason_rec& reason, int line1, int line2, int budget) {
  using scan = int (*)(int, const reason_rec&, int, int, int);
  // The lambda fits equal_angle_relations, which takes no reason, to the common signature.
  const scan scans[] = {
      [](int p, const reason_rec&, int l1, int l2, int b) { return equal_angle_relations(p, l1, l2, b); },
      known_angle_pairs,
      supplementary_relations,
      parallel_lines,
      equal_segment_triangles,
      perpendicular_lines,
  };
  int result = result_nothing;
  for (scan s : scans) {
    const int r = s(point, reason, line1, line2, budget);
    if (r > result_stored) return r;
    // A scan that returns result_nothing leaves the byte of an earlier scan in place.
    if (r != result_nothing) result = r;
  }
  return result;
}

}  // namespace facts
