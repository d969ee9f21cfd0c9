/*
 * Decides whether a quadrilateral is a trapezoid or an isosceles trapezoid, and finds its area.
 * judge_trapezoid finds or adds the quadrilateral and trusts its class code or stored trapezoid
 * records. It rejects bases that run the same way, and when allowed it files a new trapezoid
 * resting on known parallel lines. judge_quadrilateral_area tries several area methods in turn,
 * each stored through file_area without follow-ups: a stored area, base times height for a
 * parallelogram, the rhombus formulas, half the base sum times the height for an isosceles
 * trapezoid, and the two triangles cut off by a diagonal. The value go_on means the next method
 * should be tried.
 */
#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/aid_state.h"
#include "facts/data/area_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {


// The positive answer of the trapezoid judgements.
constexpr int yes = 255;

bool test_only(int mode) { return mode == position_test_only; }

// The length of AB when known, its record in `record`.
bool known_length(int a, int b, std::string& value, int& record) {
  // A test with no line or positions, so the length is judged by its points alone. It counts as
  // known only with result 1 and a positive record.
  int position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  record = 0;
  return judge_segment_length(a, b, 0, 0, 0, value, record, position, positions, key) == 1 && record > 0;
}

const trapezoid_layer_rec& trapezoid(int record) { return trapezoids_table::live(record); }

// The first stored trapezoid of the quadrilateral whose first base is AB
// or CD (and of class 108 when `isosceles`).
int stored_trapezoid(int quadrilateral, int a, int b, int c, int d, bool isosceles) {
  // A linear scan. AB or CD, in either order, must be the trapezoid's first base.
  if (isosceles && quadrilateral_at(quadrilateral).class_code != class_isosceles_trapezoid) return 0;
  for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r) {
    const auto& t = trapezoid(r);
    if (t.quadrilateral != quadrilateral) continue;
    if (figure::same_pair(t.vertices[0], t.vertices[1], a, b) || figure::same_pair(t.vertices[0], t.vertices[1], c, d))
      return r;
  }
  return 0;
}

// The quadrilateral's vertices from V0, or from V1 when its bases are its
// second and fourth sides.
std::array<int, 4> vertices_from_base(const quadrilateral_layer_rec& q, bool shifted) {
  // Example: shifted gives V1, V2, V3, V0.
  const int start = shifted ? 1 : 0;
  return {q.vertices[start], q.vertices[(start + 1) % 4], q.vertices[(start + 2) % 4], q.vertices[(start + 3) % 4]};
}

// Both segments AB and CD run the same way along their lines.
bool same_way(int pa, int pb, int pc, int pd) { return (pb < pa && pd < pc) || (pb > pa && pd > pc); }

int add_trapezoid_record(int quadrilateral, const std::array<int, 4>& vertices, int parallel) {
  reason_rec reason;
  // The new trapezoid rests only on the parallel-lines fact.
  add_premise(kind_parallel_lines, parallel, 0, 0, reason.head);
  reason_depth(reason.head);
  trapezoid_layer_rec key;
  key.quadrilateral = quadrilateral;
  std::array<int, sort_slot_capacity> after{};
  trapezoids_table::find(key, 0, after[0], give_position);
  const int record = append_fact(trapezoids_table::kind, reason, status_new, after, [&](int added) {
    auto& t = trapezoids_table::live(added);
    t = trapezoid_layer_rec{};
    t.vertices = vertices;
    t.quadrilateral = quadrilateral;
  });
  if (record == 0) return 0;
  // The quadrilateral's class now points at the new trapezoid record.
  auto& q = quadrilateral_at(quadrilateral);
  q.class_code = class_trapezoid;
  q.class_number = record;
  auto& aid = aid_state;
  // While constructing with aids, the current aid level is marked -1 when every vertex was already
  // present at that level.
  if (state.prover_phase == construction_phase && aid.aid_level > 0) {
    auto& level = aid.aid_snapshots[aid.aid_level];
    bool older = true;
    for (int p : vertices) older = older && p <= level.points_count;
    if (older) level.useful = -1;
  }
  return record;
}

int judge_isosceles_trapezoid(int a, int b, int c, int d, int& record, std::array<int, 4>& vertices,
                              int quadrilateral, int mode, int& class_code) {
  const auto q = quadrilateral_at(quadrilateral);
  // A class code of 109 or more answers at once with its class record.
  if (q.class_code >= 109) {
    record = q.class_number;
    class_code = q.class_code;
    return yes;
  }
  if (quadrilateral_is_rectangle(quadrilateral, record, mode, class_code) == -1 ||
      quadrilateral_is_rhombus(quadrilateral, record, mode, class_code) == -1)
    return yes;
  int position = position_test_only;
  // Tested with a local test-only position, so the parallelogram check stores nothing.
  if (quadrilateral_is_parallelogram(quadrilateral, record, position, class_code) == -1) return yes;
  int pa = 0, pb = 0, pd = 0, pc = 0;
  const int l1 = figure::line_of_two_points(a, b, pa, pb);
  const int l2 = figure::line_of_two_points(d, c, pd, pc);
  // Bases that run the same way, or lie on one line, rule out a trapezoid. Only a test answers 0;
  // otherwise `yes` with record 0 means there is nothing to store.
  if (same_way(pa, pb, pc, pd) || l1 == l2) {
    record = 0;
    return test_only(mode) ? 0 : yes;
  }
  const bool first_side = l1 == q.side_lines[0] || l2 == q.side_lines[0];
  // The shifted flag is written only outside test mode.
  if (!first_side && !test_only(mode)) quadrilateral_at(quadrilateral).shifted = 1;
  vertices = vertices_from_base(q, !first_side);
  record = stored_trapezoid(quadrilateral, a, b, c, d, true);
  // `vertices` is left ordered from the bases for the caller.
  if (record == 0) return 0;
  class_code = class_isosceles_trapezoid;
  vertices = trapezoid(record).vertices;
  return yes;
}

// The records of the two triangles one diagonal cuts off, when both have
// an area.
bool triangle_areas(int p, int q, int r, int s, std::array<int, 2>& triangles) {
  int code = 0;
  triangles = {find_or_add_triangle(p, q, r, code), find_or_add_triangle(p, s, r, code)};
  // An area that holds the unknown leaves the triangle's area text empty,
  // which as a value would read as zero.
  for (int t : triangles)
    if (t <= 0 || triangles_table::live(t).area_record <= 0 || triangles_table::live(t).area.empty()) return false;
  return true;
}

// Files a quadrilateral's area without its consequences; `record` takes
// the record the store gives back, which it gives even when nothing is
// filed.
int file_area(int quadrilateral, const std::string& value, const reason_rec& reason, int& record) {
  // The store gives back a record even when nothing new is filed.
  const store_result filed = add_quadrilateral_area({quadrilateral, value}, reason, budget_store_only);
  record = filed.record;
  return filed.result;
}

// A rhombus, or a square (`kind` names the class fact): side squared times
// the sine of an angle, or half the product of its diagonals. -1 when
// neither is known.
int rhombus_area(int quadrilateral, int kind, int rhombus, int& record) {
  const auto q = quadrilateral_at(quadrilateral);
  const auto& v = q.vertices;
  reason_rec reason;
  add_premise(kind, rhombus, 0, 0, reason.head);
  for (int k = 0; k < 4; ++k) {
    std::string side;
    int length = 0;
    if (!known_length(v[k], v[(k + 1) % 4], side, length)) continue;
    reason_rec with_side = reason;
    add_premise(kind_segment_lengths, length, 0, 0, with_side.head);
    for (int angle : q.vertex_angles) {
      std::string size, w;
      int relation = 0;
      reason_head_rec evidence;
      if (known_angle_value(angle, size, w, relation, evidence) != -1) continue;
      std::uint8_t flag = 0;
      const std::string s = sin_text(size, flag);
      if (s.find('F') != std::string::npos) break;
      merge_premises(evidence, with_side.head);
      const std::string area = arith::multiply(arith::multiply(side, side, arith::unsimplified), s, arith::simplified);
      return file_area(quadrilateral, area, with_side, record);
    }
    break;
  }
  std::string d1, d2;
  int r1 = 0, r2 = 0;
  // Diagonals 6 and 8 give 6·8/2 = 24. This reason holds only the class fact and the two
  // diagonals.
  if (!known_length(v[0], v[2], d1, r1) || !known_length(v[1], v[3], d2, r2)) return go_on;
  add_premise(kind_segment_lengths, r1, r2, 0, reason.head);
  return file_area(quadrilateral,
                   arith::divide(arith::multiply(d1, d2, arith::unsimplified), "2", arith::simplified), reason,
                   record);
}

// The record of a stored sum W0W1 + W2W3 of the two bases, 0 when none:
// the bases may be known only together.
int known_base_sum(const std::array<int, 4>& w) {
  segment_sum_judgement_rec judged;
  judged.mode = position_test_only;
  reason_head_rec unused;
  // An empty value asks for a sum of any value. An answer of another kind, such as a length,
  // yields 0.
  if (judge_segment_sum(w[0], w[1], w[2], w[3], 0, 0, 0, 0, 0, 0, "1", "1", "", judged, unused) != 1) return 0;
  return judged.kind == kind_segment_sums ? judged.record : 0;
}

// An isosceles trapezoid: half the sum of its bases times the height found
// between the base lines.
int isosceles_trapezoid_area(int quadrilateral, int trapezoid_record, const std::array<int, 4>& w, int& record) {
  reason_rec reason;
  add_premise(kind_trapezoids, trapezoid_record, 0, 0, reason.head);
  std::string b1, b2, sum;
  int r1 = 0, r2 = 0;
  // Two known bases give the sum directly; otherwise a stored sum of the bases is used.
  if (known_length(w[0], w[1], b1, r1) && known_length(w[2], w[3], b2, r2)) {
    sum = arith::add(b1, b2, arith::unsimplified);
    add_premise(kind_segment_lengths, r1, r2, 0, reason.head);
  } else if (const int stored = known_base_sum(w); stored > 0) {
    sum = segment_sums_table::live(stored).value;
    add_premise(kind_segment_sums, stored, 0, 0, reason.head);
  } else {
    return go_on;
  }
  int pa = 0, pb = 0;
  const int base1 = figure::line_of_two_points(w[0], w[1], pa, pb);
  const int base2 = figure::line_of_two_points(w[2], w[3], pa, pb);
  const auto& on1 = figure::line_at(base1).points_on;
  const auto& on2 = figure::line_at(base2).points_on;
  // Looks for a segment between the two base lines that is known perpendicular to both. The first
  // such pair decides: if its length is unknown, the search gives up.
  for (int i = 1; i <= on1.count; ++i) {
    for (int j = 1; j <= on2.count; ++j) {
      const int p = on1.at(i), q = on2.at(j);
      if (p == q) continue;
      const int height_line = figure::line_of_two_points(p, q, pa, pb);
      int perpendicular = 0;
      if (lines_known_perpendicular(height_line, base1, perpendicular) != -1 &&
          lines_known_perpendicular(height_line, base2, perpendicular) != -1)
        continue;
      std::string h;
      int length = 0;
      if (!known_length(p, q, h, length)) return go_on;
      add_premise(kind_perpendicular_lines, perpendicular, 0, 0, reason.head);
      add_premise(kind_segment_lengths, length, 0, 0, reason.head);
      // Example: bases 4 and 6 with height 3 give 3 · 10/2 = 15.
      return file_area(quadrilateral,
                       arith::multiply(h, arith::divide(sum, "2", arith::unsimplified), arith::simplified), reason,
                       record);
    }
  }
  return go_on;
}

}  // namespace

int judge_trapezoid(int a, int b, int c, int d, int& record, std::array<int, 4>& vertices, int& quadrilateral,
                    int mode, int& class_code, int may_add) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  // With no quadrilateral, a test answers 0. Otherwise `yes` with record 0 means there is nothing
  // to store.
  if (quadrilateral == 0) {
    record = 0;
    return test_only(mode) ? 0 : yes;
  }
  if (class_code == class_isosceles_trapezoid)
    return judge_isosceles_trapezoid(a, b, c, d, record, vertices, quadrilateral, mode, class_code);
  int pa = 0, pb = 0, pc = 0, pd = 0;
  const int l1 = figure::line_of_two_points(a, b, pa, pb);
  const int l2 = figure::line_of_two_points(c, d, pc, pd);
  const auto& q = quadrilateral_at(quadrilateral);
  // A class code above 19 is trusted. When the code is not above the isosceles trapezoid's, the
  // class record is a trapezoid, and it answers only if AB or CD is its first base.
  if (q.class_code > 19) {
    record = q.class_number;
    class_code = q.class_code;
    if (record >= 1) {
      if (class_code > class_isosceles_trapezoid) return yes;
      const auto& t = trapezoid(record);
      if (figure::same_pair(t.vertices[0], t.vertices[1], a, b) ||
          figure::same_pair(t.vertices[0], t.vertices[1], c, d))
        return yes;
    }
  }
  if (same_way(pa, pb, pc, pd)) return test_only(mode) ? 0 : yes;
  const bool first_side =
      figure::same_pair(q.vertices[0], q.vertices[1], a, b) || figure::same_pair(q.vertices[0], q.vertices[1], c, d);
  if (!first_side && !test_only(mode)) quadrilateral_at(quadrilateral).shifted = 1;
  vertices = vertices_from_base(quadrilateral_at(quadrilateral), !first_side);
  std::array<int, 4> isosceles_vertices{};
  int isosceles = 0;
  // A stored isosceles trapezoid answers before a plain one.
  if (isosceles_trapezoid_of_quadrilateral(quadrilateral, isosceles, isosceles_vertices) == -1 && isosceles > 0) {
    record = isosceles;
    vertices = isosceles_vertices;
    class_code = class_isosceles_trapezoid;
    return yes;
  }
  record = stored_trapezoid(quadrilateral, a, b, c, d, false);
  if (record > 0) {
    class_code = class_trapezoid;
    return yes;
  }
  // A new trapezoid is added only when may_add is set and the two base lines are known parallel.
  if (may_add == 0) return 0;
  int parallel = 0;
  if (lines_known_parallel(l1, l2, parallel) != -1 || parallel <= 0) return 0;
  record = add_trapezoid_record(quadrilateral, vertices, parallel);
  if (record == 0) return 0;
  class_code = class_trapezoid;
  return yes;
}

int parallelogram_area_known(int parallelogram, const reason_head_rec& reason, int& record) {
  const int quadrilateral = parallelograms_table::live(parallelogram).quadrilateral;
  // Only areas after the unindexed ones are scanned. Finding the area there returns 1 and leaves
  // `record` unchanged.
  for (int r = figure::unindexed_counts.areas_count + 1; r <= figure::table_counts.areas_count; ++r) {
    const auto& area = areas_table::live(r);
    if (area.component_kind == kind_quadrilateral && area.component == quadrilateral) return 1;
  }
  const auto& v = quadrilateral_at(quadrilateral).vertices;
  for (int i = 0; i < 4; ++i) {
    const auto at = [&v, i](int k) { return v[(i + k) % 4]; };
    std::string base;
    int base_length = 0;
    if (!known_length(at(0), at(1), base, base_length)) continue;
    const int far_side = [&] {
      int pa = 0, pb = 0;
      return figure::line_of_two_points(at(2), at(3), pa, pb);
    }();
    const int near_side = [&] {
      int pa = 0, pb = 0;
      return figure::line_of_two_points(at(0), at(1), pa, pb);
    }();
    // The heights onto each side pair: from each end of the base to the far side's line, and from
    // each end of the far side to the base's line.
    const std::array<std::pair<int, int>, 4> heights{
        {{at(0), far_side}, {at(1), far_side}, {at(2), near_side}, {at(3), near_side}}};
    for (const auto& [vertex, line] : heights) {
      int foot = 0, position = 0, perpendicular = 0;
      // The first foot whose distance to its vertex is known decides. The area is base times
      // height.
      if (!find_foot_of_perpendicular(vertex, line, foot, position, perpendicular)) continue;
      std::string height;
      int height_length = 0;
      if (!known_length(vertex, foot, height, height_length)) continue;
      reason_rec working;
      working.head = reason;
      add_premise(kind_segment_lengths, base_length, 0, 0, working.head);
      add_premise(kind_segment_lengths, height_length, 0, 0, working.head);
      add_premise(kind_perpendicular_lines, perpendicular, 0, 0, working.head);
      reason_depth(working.head);
      return file_area(quadrilateral, arith::multiply(base, height, arith::simplified), working, record);
    }
  }
  return 0;
}

int judge_quadrilateral_area(int a, int b, int c, int d, int& record, const std::string&, int& quadrilateral) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  if (quadrilateral == 0) return 0;
  area_layer_rec key;
  key.component_kind = kind_quadrilateral;
  key.component = quadrilateral;
  int position = 0;
  // A stored area answers 1 with its record. Otherwise `position` takes the order-0 insertion
  // point.
  if (areas_table::find(key, 0, record, give_record)) return 1;
  areas_table::find(key, 0, position, give_position);
  int parallelogram = 0, test = position_test_only, class_code = 0;
  if (quadrilateral_is_parallelogram(quadrilateral, parallelogram, test, class_code) == -1 && parallelogram > 0) {
    reason_head_rec reason;
    add_premise(kind_parallelograms, parallelogram, 0, 0, reason);
    // A parallelogram's answer is final, even when no area was found.
    return parallelogram_area_known(parallelogram, reason, record);
  }
  const auto v = quadrilateral_at(quadrilateral).vertices;
  int rhombus = 0, unused = 0;
  class_code = 0;
  if (judge_rhombus(v[0], v[1], v[2], v[3], rhombus, unused, position_test_only, class_code) == -1 && rhombus > 0) {
    // A square answers for a rhombus with its own record.
    const int kind = class_code == class_square ? kind_squares : kind_rhombi;
    const int result = rhombus_area(quadrilateral, kind, rhombus, record);
    if (result != go_on) return result;
  } else {
    std::array<int, 4> w{};
    int isosceles = 0;
    if (isosceles_trapezoid_of_quadrilateral(quadrilateral, isosceles, w) == -1 && isosceles > 0) {
      const int result = isosceles_trapezoid_area(quadrilateral, isosceles, w, record);
      if (result != go_on) return result;
    }
  }
  std::array<int, 2> triangles{};
  // The diagonal V0V2 is tried first, then V1V3. Neither giving two areas leaves the insertion
  // position in `record` and returns 0.
  if (!triangle_areas(v[0], v[1], v[2], v[3], triangles) && !triangle_areas(v[1], v[2], v[3], v[0], triangles)) {
    record = position;
    return 0;
  }
  reason_rec reason;
  const auto& t1 = triangles_table::live(triangles[0]);
  const auto& t2 = triangles_table::live(triangles[1]);
  add_premise(kind_areas, t1.area_record, t2.area_record, 0, reason.head);
  // Example: triangle areas 3 and 5 give 8.
  return file_area(quadrilateral, arith::add(t1.area, t2.area, arith::simplified), reason, record);
}

}  // namespace facts
