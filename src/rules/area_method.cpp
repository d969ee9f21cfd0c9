/*
 * Turns a ratio between two segments into area relations between triangles standing on them, and
 * keeps collinear triples of such ratios so that triangles made later are related too.
 * area_method_consequences first pairs the triangles on the two segments (similarity, a split of a
 * whole known area, or a common height), then relates them over other lines or points, then hands
 * segments with a common end to the side-length rules. apply_area_method_co_side relates triangles
 * over a triple and registers that triple once in area_method_triples, whose records are saved,
 * restored and cleared with the figure's layers. triangle_area_relation_rules later reads those
 * triples for each triangle that enters the area-component list. Every walk returns at the first
 * store whose result stops().
 */
#include "rules/area_method.h"

#include <algorithm>

#include "arith/plain_operations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"
#include "rules/menelaus_ratios.h"
#include "rules/side_length_rules.h"

namespace rules {

// Slot 0 is unused: records run from 1 to triples_count(), and the vector is grown ahead of the
// count.
std::vector<area_method_triple_rec> area_method_triples(1);

namespace {

using facts::reason_rec;

// The count is kept with the figure's other table counts, and restore reads the saved value back
// from the same field.
int& triples_count() { return figure::table_counts.area_method_triples_count; }

// The registration gives the table its save, restore, reset and deletion hooks; the flag itself is
// not read.
const bool registered = figure::register_table(
    {"area_method_triples",
     [](int layer) { figure::save_records(area_method_triples, triples_count(), layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(area_method_triples, saved.area_method_triples_count, triples_count(), layer);
     },
     [] { area_method_triples.assign(1, {}); },
     [](const figure::deleted_element&) {
       // Triples are made by a prover run, which a deletion ends: they go
       // from the live layer. The records stay, so that a level saved
       // before the deletion still finds its copies when it comes back.
       for (int r = 1; r <= triples_count(); ++r) area_method_triples[r].layers[figure::live_layer] = {};
       triples_count() = 0;
     }});

// Relations that spread further only through the area-component list.
constexpr int spreading = 1;

bool chosen(int rule) { return resources::rule_selected(rule); }

// An index that is not a valid line counts as no line, so the point is then off it.
bool on_line(int point, int line) {
  int position = 0;
  return figure::valid_line(line) && figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// Gives 0 when no triangle can be made from the three points; callers skip such a triangle, or
// relate() drops it.
int triangle(int a, int b, int c) {
  int code = 0;
  return facts::find_or_add_triangle(a, b, c, code);
}

// Vertices are kept in ascending order, so index 2 holds the highest one.
int highest_vertex(int t) { return facts::triangles_table::live(t).vertices[2]; }

// S(first) : S(second) = value.
int relate(int first, int second, const std::string& value, const reason_rec& reason, int budget) {
  // A missing triangle stores nothing, rather than a relation on record 0.
  if (first == 0 || second == 0) return facts::result_nothing;
  return facts::add_area_relation({{facts::kind_triangle, first}, {facts::kind_triangle, second}, value}, reason,
                                   budget)
      .result;
}

// The rule is set on a copy, so the caller's reason stays as given for its other branches.
reason_rec with_rule(const reason_rec& reason, int rule) {
  reason_rec work = reason;
  work.head.rule = rule;
  return work;
}

using facts::stops;

// The triangles with apex X on segment pq, in point order of X.
std::vector<facts::triangle_view_rec> triangles_on(int p, int q) {
  std::vector<facts::triangle_view_rec> list;
  facts::triangles_on_segment(p, q, 0, list, false);
  return list;
}

// Step 1: the triangles of the two segments paired apex to apex.
int pair_triangles(int a, int b, int c, int d, int line1, int line2, const std::string& r, const reason_rec& reason) {
  const bool co_side = chosen(resources::rule_common_side);
  const bool co_height = chosen(resources::rule_common_height);
  int result = facts::result_nothing;
  const auto on_first = triangles_on(a, b);
  const auto on_second = triangles_on(c, d);
  for (const auto& first : on_first) {
    const int x = first.vertices[0];
    for (const auto& second : on_second) {
      const int y = second.vertices[0];
      // Segments on different lines relate by r squared, and only through a stored similarity of
      // xab and ycd, whose record joins the premises. For example, r = 3 gives an area ratio of 9.
      if (line1 != line2) {
        int record = 0, position = facts::position_test_only, position1 = 0, kind = 0;
        facts::triangle_pair_layer_rec key;
        reason_rec work = reason;
        if (facts::judge_similar_by_points(x, a, b, y, c, d, record, position, position1, key, work.head, kind,
                                           false) == 0 ||
            record == 0 || kind != facts::kind_similar_triangles)
          continue;
        facts::add_premise(facts::kind_similar_triangles, record, 0, 0, work.head);
        result = relate(triangle(x, a, b), triangle(y, c, d), arith::multiply(r, r), work, spreading);
      } else if (!co_side && !co_height) {
        return result;
      } else if (x == y && co_side && (a == d || b == c)) {
        const int whole = a == d ? triangle(b, c, x) : triangle(a, d, x);
        if (whole == 0) continue;
        const auto u = facts::triangles_table::live(whole);
        // An empty area string means the whole triangle has no stored area to split.
        if (u.area.empty()) continue;
        reason_rec work = with_rule(reason, resources::rule_common_side);
        facts::add_premise(facts::kind_areas, u.area_record, 0, 0, work.head);
        const std::string one_more = arith::add("1", r);
        result = facts::add_triangle_area(
                     {triangle(x, a, b), arith::multiply(u.area, arith::divide(r, one_more))}, work,
                     facts::budget_store_only)
                     .result;
        // The second share is stored only if the first did not stop the walk.
        if (stops(result)) return result;
        result = facts::add_triangle_area(
                     {triangle(y, c, d), arith::multiply(u.area, arith::divide("1", one_more))}, work,
                     facts::budget_store_only)
                     .result;
      } else if (x == y) {
        // One apex over two bases on one line: the heights are one.
        if (!co_height) continue;
        const reason_rec work = with_rule(reason, resources::rule_common_height);
        result = relate(triangle(x, a, b), triangle(x, c, d), r, work, spreading);
      } else {
        // Different apexes over one line keep equal heights only when xy is parallel to that line.
        // A record above 0 names the stored parallel fact to cite.
        int record = 0;
        if (!co_height || facts::lines_known_parallel(figure::line_through(x, y), line1, record) == 0) continue;
        reason_rec work = with_rule(reason, resources::rule_common_height);
        if (record > 0) facts::add_premise(facts::kind_parallel_lines, record, 0, 0, work.head);
        result = relate(triangle(x, a, b), triangle(y, c, d), r, work, spreading);
      }
      if (stops(result)) return result;
    }
  }
  return result;
}

// Step 2.2: a, b, d on one line with ab : bd = r, against every other line
// through pairs of its points.
int co_side_over_lines(int a, int b, int d, int line, const std::string& r, const reason_rec& reason) {
  const reason_rec work = with_rule(reason, resources::rule_common_side);
  int result = facts::result_nothing;
  for (int k = 1; k <= figure::table_counts.lines_count; ++k) {
    if (k == line || !figure::valid_line(k)) continue;
    const auto points = figure::line_at(k).points_on;
    const bool through_b = on_line(b, k), through_a = on_line(a, k), through_d = on_line(d, k);
    if (!through_b && !through_a && !through_d) continue;
    // Each unordered pair of points on line k is taken once, with j below i.
    for (int i = 2; i <= points.count; ++i) {
      for (int j = 1; j < i; ++j) {
        const int p = points.at(i), q = points.at(j);
        int stored = facts::result_nothing;
        // For points p, q of line k, with ad = ab + bd. If k passes b, line ad meets pq at b, so
        // S(pqa) : S(pqd) = ab : bd = r. If k passes a, S(pqb) : S(pqd) = ab : ad = r/(r+1). If k
        // passes d, S(pqa) : S(pqb) = ad : bd = 1+r. With r = 2 these are 2, 2/3 and 3.
        if (through_b && p != b && q != b)
          stored = relate(triangle(p, q, a), triangle(p, q, d), r, work, spreading);
        else if (through_a && p != b && q != b)
          stored = relate(triangle(p, q, b), triangle(p, q, d), arith::divide(r, arith::add(r, "1")), work,
                          spreading);
        else if (through_d)
          stored = relate(triangle(p, q, a), triangle(p, q, b), arith::add("1", r), work, spreading);
        else
          continue;
        result = stored;
        if (stops(result)) return result;
      }
    }
  }
  return result;
}

// Step 2: relations beyond the pairing, unless the ratio came from an area
// relation.
int further_relations(int a, int b, int c, int d, int line1, int line2, const std::string& r,
                      const reason_rec& reason) {
  const bool co_side = chosen(resources::rule_common_side);
  const bool co_height = chosen(resources::rule_common_height);
  if (!co_side && !co_height) return facts::result_nothing;
  // A ratio drawn from an area relation is not turned back into area relations here.
  if (reason.head.premise_count > 0 && reason.head.premises[0].kind == facts::kind_area_relations)
    return facts::result_nothing;
  int result = facts::result_nothing;
  if (line1 != line2) {
    int record = 0;
    // Segments on two lines share heights only when the lines are known parallel; without that,
    // nothing is stored.
    if (!co_height || facts::lines_known_parallel(line1, line2, record) == 0) return result;
    reason_rec work = with_rule(reason, resources::rule_common_height);
    if (record > 0) facts::add_premise(facts::kind_parallel_lines, record, 0, 0, work.head);
    const auto first_points = figure::line_at(line1).points_on;
    const auto second_points = figure::line_at(line2).points_on;
    // Each point of line2 forms an apex over ab, and each point of line1 an apex over cd. The
    // apexes lie on the opposite parallel, so the heights are equal and the areas keep ratio r.
    for (int i = 1; i <= first_points.count; ++i) {
      for (int j = 1; j <= second_points.count; ++j) {
        result = relate(triangle(second_points.at(j), a, b), triangle(first_points.at(i), c, d), r, work,
                        spreading);
        if (stops(result)) return result;
      }
    }
    return result;
  }
  // With b == c, the segments ab and bd meet at b, so the co-side step over the other lines
  // applies.
  if (co_side && b == c) {
    result = co_side_over_lines(a, b, d, line1, r, reason);
    if (stops(result)) return result;
  }
  if (co_height) {
    const reason_rec work = with_rule(reason, resources::rule_common_height);
    // Any other point h is a common apex of abh and cdh over the one line, so their areas keep
    // ratio r.
    for (int h = 1; h <= figure::table_counts.points_count; ++h) {
      if (h == a || h == b || h == c || h == d) continue;
      const int first = triangle(a, b, h), second = triangle(c, d, h);
      if (first == 0 || second == 0) continue;
      result = relate(first, second, r, work, spreading);
      if (stops(result)) return result;
    }
  }
  return result;
}

// Triangle t exists and its highest vertex is below that of `apex_triangle`
// (vertices are kept in ascending order).
bool made_lower(int t, int apex_triangle) { return t > 0 && highest_vertex(t) < highest_vertex(apex_triangle); }

}  // namespace

int apply_area_method_co_side(int a, int b, int c, int line, const std::string& ratio, const reason_rec& reason) {
  int result = facts::result_nothing;
  if (chosen(resources::rule_common_side)) {
    for (int x = 1; x <= figure::table_counts.points_count; ++x) {
      // Points on the line, or at a, b or c, make no triangle with the segments.
      if (on_line(x, line) || x == a || x == b || x == c) continue;
      const int first = triangle(a, b, x), second = triangle(b, c, x);
      if (first == 0 || second == 0) continue;
      reason_rec work = with_rule(reason, resources::rule_common_side);
      const int first_area = facts::triangles_table::live(first).area_record;
      // The stored area of abX, if any, joins the premises.
      if (first_area > 0) facts::add_premise(facts::kind_areas, first_area, 0, 0, work.head);
      result = relate(first, second, ratio, work, facts::budget_store_only);
      if (stops(result)) return result;
    }
  }
  // A live triple with the same points in the same order is not registered again; what the co-side
  // loop stored is returned as it is.
  for (int i = 1; i <= triples_count(); ++i)
    if (area_method_triples[i].layers[figure::live_layer].points == std::array<int, 3>{a, b, c}) return result;
  // A triple keeps the premises alone: one on a reason that lost a premise
  // would hand later relations a reason that does not give them.
  if (reason.head.premise_dropped) return result;
  area_method_triple_layer_rec triple;
  triple.points = {a, b, c};
  triple.highest_point = std::max({a, b, c});
  triple.ratio = ratio;
  triple.line = line;
  triple.premise_count = reason.head.premise_count;
  triple.premises = reason.head.premises;
  // The vector grows ten records past the new count, so most registrations need no resize.
  const int record = ++triples_count();
  if (static_cast<int>(area_method_triples.size()) <= record) area_method_triples.resize(record + 10);
  area_method_triples[record].layers[figure::live_layer] = triple;
  // What the co-side step stored still counts when the new triple adds
  // nothing.
  return std::max(result, combine_menelaus_ratios(record));
}

int area_method_consequences(int a, int b, int c, int d, int line1, int line2, const std::string& ratio,
                             const reason_rec& reason) {
  int result = pair_triangles(a, b, c, d, line1, line2, ratio, reason);
  if (stops(result)) return result;
  const int further = further_relations(a, b, c, d, line1, line2, ratio, reason);
  if (stops(further)) return further;
  // The further step's result replaces the pairing's only when it stored something; a result that
  // stops has already been returned.
  if (further != facts::result_nothing) result = further;
  // Two segments with a common end are two sides of a triangle: their
  // lengths and their ratio go into it, whatever the ratio came from.
  int sides = facts::result_nothing;
  if (b == c)
    sides = apply_triangle_side_length_rules(a, b, d, reason, ratio);
  else if (a == d)
    sides = apply_triangle_side_length_rules(b, a, c, reason, ratio);
  else if (b == d)
    sides = apply_triangle_side_length_rules(a, b, c, reason, ratio);
  else if (a == c)
    sides = apply_triangle_side_length_rules(b, a, d, reason, ratio);
  // The side-length result wins whenever it is not nothing.
  return sides != facts::result_nothing ? sides : result;
}

int triangle_area_relation_rules(int t) {
  int result = facts::result_nothing;
  if (t <= 0) return result;
  const auto vertices = facts::triangles_table::live(t).vertices;
  for (int i = 1; i <= triples_count(); ++i) {
    const auto triple = area_method_triples[i].layers[figure::live_layer];
    // Every triangle built below holds the triple's third point pj2, which is its highest point
    // whenever that exceeds t's highest vertex. made_lower would reject those triangles anyway, so
    // such triples are skipped at once.
    if (triple.highest_point > vertices[2]) continue;
    // The reason is built from the triple's saved premises alone.
    reason_rec work;
    work.head.premise_count = triple.premise_count;
    work.head.premises = triple.premises;
    const auto& p = triple.points;
    const std::string& r = triple.ratio;
    const std::string one_more = arith::add("1", r);
    // Each vertex of t in turn is the apex, and the side opposite it is matched, in either
    // direction, against the triple's sides ab, bc and ca.
    for (int k = 0; k < 3; ++k) {
      const int apex = vertices[k], e1 = vertices[(k + 1) % 3], e2 = vertices[(k + 2) % 3];
      for (int j = 0; j < 3; ++j) {
        const int pj = p[j], pj1 = p[(j + 1) % 3], pj2 = p[(j + 2) % 3];
        if (!((e1 == pj && e2 == pj1) || (e1 == pj1 && e2 == pj))) continue;
        std::string r0, r1;
        // With ab : bc = r and ac = ab + bc, t stands on side pj pj1, t0 on pj1 pj2 and t1 on pj2
        // pj. Side ab gives r and r/(1+r), side bc gives 1/(1+r) and 1/r, and side ca gives
        // (1+r)/r and 1+r. For r = 2, side ab gives 2 and 2/3.
        if (j == 0) {
          r0 = r;
          r1 = arith::divide(r, one_more);
        } else if (j == 1) {
          r0 = arith::divide("1", one_more);
          r1 = arith::divide("1", r);
        } else {
          r0 = arith::divide(one_more, r);
          r1 = one_more;
        }
        const int t0 = triangle(apex, pj1, pj2), t1 = triangle(apex, pj2, pj);
        // Only triangles whose top vertex is lower than t's are related, so a pair is taken up
        // from the triangle with the higher top vertex.
        if (made_lower(t0, t)) {
          result = relate(t, t0, r0, work, spreading);
          if (stops(result)) return result;
        }
        if (made_lower(t1, t)) {
          result = relate(t, t1, r1, work, spreading);
          if (stops(result)) return result;
        }
      }
    }
  }
  return result;
}

}  // namespace rules
