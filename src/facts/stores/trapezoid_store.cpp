/*
 * Stores trapezoids, with bases AB and CD and legs AD and BC, along with their isosceles class,
 * and turns a claim into a stronger figure when known facts allow. add_trapezoid first tests the
 * given corners for an isosceles shape, a parallelogram or a rectangle and hands such a figure to
 * its own store. Otherwise judge_trapezoid looks the quadrilateral up and may reorder its corners
 * into v. A known plain trapezoid claimed isosceles is raised in place; a new one is measured,
 * filed through run_store with trapezoid_description, and its quadrilateral gets the class and
 * record.
 */
#include "facts/stores/trapezoid_store.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/quadrilateral_classes.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


constexpr int trapezoid_words = 866;            // "是梯形"
constexpr int isosceles_trapezoid_words = 867;  // "是等腰梯形"
constexpr int judged_yes = 255;


using figure::line_through;

// The shallowest of `reason` plus a known equality PQ = RS among `pairs`.
bool shallowest_equality(std::initializer_list<std::array<int, 4>> pairs, const reason_rec& reason,
                         reason_rec& best) {
  // Each equality is tried on its own copy of reason; ties keep the earlier pair, and best is left
  // untouched when none is known.
  bool found = false;
  for (const auto& [p, q, r, s] : pairs) {
    reason_rec trial = reason;
    if (!equal_segments_known(p, q, r, s, trial)) continue;
    reason_depth(trial.head);
    if (!found || trial.head.depth < best.head.depth) best = trial;
    found = true;
  }
  return found;
}

// `reason` plus the known parallel of lines PQ and RS.
bool with_parallel(int p, int q, int r, int s, const reason_rec& reason, reason_rec& out) {
  const int l1 = line_through(p, q), l2 = line_through(r, s);
  int record = 0;
  // Only a known parallel with a stored record counts: lines_known_parallel must give -1 and a
  // record above 0.
  if (l1 <= 0 || l2 <= 0 || lines_known_parallel(l1, l2, record) != -1 || record <= 0) return false;
  out = reason;
  add_premise(kind_parallel_lines, record, 0, 0, out.head);
  reason_depth(out.head);
  return true;
}

store_result as_parallelogram(const std::array<int, 4>& v, reason_rec reason, int rule, int budget) {
  reason.head.rule = rule;
  return add_parallelogram({v[0], v[1], v[2], v[3]}, reason, budget);
}

std::string trapezoid_text(int record) {
  const auto& t = trapezoids_table::live(record);
  std::string text;
  for (int p : t.vertices) text += figure::point_name(p);
  // The words follow the class on the record's quadrilateral, so raising that class changes the
  // text without touching the record.
  const bool isosceles = quadrilateral_at(t.quadrilateral).class_code == class_isosceles_trapezoid;
  return text + resources::string_text(isosceles ? isosceles_trapezoid_words : trapezoid_words);
}

}  // namespace

// What only an isosceles trapezoid gives: equal legs and diagonals, the
// legs' meeting point as far from both ends of a base, and the equal
// angles at either base and across the diagonals.
int isosceles_trapezoid_consequences(const std::array<int, 4>& v, const reason_rec& reason, int budget) {
  const auto [a, b, c, d] = v;
  int result = result_nothing;
  // stop keeps the latest store's result and ends the chain once one exceeds result_stored; the
  // result returned is thus the last store's, not the highest.
  const auto stop = [&result](int r) {
    result = r;
    return r > result_stored;
  };
  const auto equal = [&](int p, int q, int r, int s, int rule) {
    reason_rec work = reason;
    work.head.rule = rule;
    return stop(add_equal_segments({p, q, r, s}, work, budget).result);
  };
  if (equal(a, d, b, c, resources::rule_isosceles_trapezoid_definition)) return result;
  if (equal(a, c, b, d, resources::rule_isosceles_trapezoid_diagonals)) return result;
  int pos_ad = 0, pos_bc = 0;
  // Skipped when lines AD and BC have no common point; the two equalities about that point carry
  // rule 0.
  if (const int w = figure::common_point_of_lines(line_through(a, d), line_through(b, c), pos_ad, pos_bc); w > 0) {
    if (equal(a, w, w, b, 0)) return result;
    if (equal(d, w, w, c, 0)) return result;
  }
  // Rows pair angles BCD and CDA at base CD, ABC and BAD at base AB, then ACD with BDC and ABD
  // with BAC across the diagonals.
  const std::array<std::array<int, 6>, 4> angle_pairs{{{b, c, d, c, d, a},
                                                      {a, b, c, b, a, d},
                                                      {a, c, d, b, d, c},
                                                      {a, b, d, b, a, c}}};
  for (const auto& p : angle_pairs) {
    std::string text;
    // Absolute angle numbers are related as g1·1 + g2·(−1) = 0, that is g1 = g2; a pair with an
    // angle numbered 0 is skipped.
    const int g1 = std::abs(figure::angle_number(p[0], p[1], p[2], text, 0));
    const int g2 = std::abs(figure::angle_number(p[3], p[4], p[5], text, 0));
    if (g1 == 0 || g2 == 0) continue;
    reason_rec work = reason;
    work.head.rule = resources::rule_isosceles_trapezoid_angles;
    if (stop(add_angle_relation({{g1, g2, 0}, {"1", "-1", "0"}, "0"}, work, budget).result)) return result;
  }
  return result;
}

namespace {

// Single pass with the default known-fact handling, so a shorter reason for a known trapezoid
// reruns nothing.
constinit store_rec trapezoid_description = [] {
  store_rec store;
  store.table = &trapezoids_table::kind;
  store.consequences = consequence_style::single_pass;
  store.text = trapezoid_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    for (int p : trapezoids_table::live(record).vertices)
      if (p > level.points_count) return false;
    return true;
  };
  return store;
}();

// The record of the known length of PQ, 0 when unknown.
int known_length(int p, int q) {
  std::string value;
  return known_segment_length(p, q, value);
}

// The record of a stored sum AB + CD, 0 when none: the bases may be known
// only together.
int known_base_sum(int a, int b, int c, int d) {
  segment_sum_judgement_rec judged;
  judged.mode = position_test_only;
  reason_head_rec unused;
  // Only a judgement of 1 whose record lies in the segment-sums table counts; a match of any other
  // kind gives 0.
  if (judge_segment_sum(a, b, c, d, 0, 0, 0, 0, 0, 0, "1", "1", "", judged, unused) != 1) return 0;
  return judged.kind == kind_segment_sums ? judged.record : 0;
}

// The facts the area and midline rules read: the bases' lengths or their
// sum, the legs' midpoints and the length of the midline joining them.
void keep_known_measures(trapezoid_layer_rec& t) {
  const auto [a, b, c, d] = t.vertices;
  int slot = 0;
  // Slots fill in the order found: with AB unknown and CD known, CD's length takes slot 0; a
  // stored sum then takes slot 0 over either length.
  for (const auto& [p, q] : {std::array{a, b}, std::array{c, d}})
    if (const int record = known_length(p, q); record > 0) t.base_facts[slot++] = {kind_segment_lengths, record};
  if (const int sum = known_base_sum(a, b, c, d); sum > 0) t.base_facts[0] = {kind_segment_sums, sum};
  // Leg BC's midpoint goes to index 0 and leg DA's to 1; their facts sit at 0 and 2 of
  // leg_midpoint_facts.
  for (const auto& [k, p, q] : {std::array{0, b, c}, std::array{1, d, a}}) {
    const known_midpoint m = stored_midpoint(p, q);
    if (m.point <= 0) continue;
    t.leg_midpoints[k] = m.point;
    t.leg_midpoint_facts[2 * k] = {kind_midpoints, m.fact};
  }
  if (t.leg_midpoints[0] > 0 && t.leg_midpoints[1] > 0)
    t.midline_length = known_length(t.leg_midpoints[0], t.leg_midpoints[1]);
}

// A stored plain trapezoid shown isosceles: its class rises, its reason
// gains the new premises, and what the symmetry gives follows once.
int raise_to_isosceles(int record, int quadrilateral, const reason_rec& reason, int budget) {
  auto& head = trapezoids_table::kind.head(record);
  // The trapezoid itself is skipped so the stored reason never lists its own record.
  for (int i = 0; i < reason.head.premise_count; ++i) {
    const auto& p = reason.head.premises[i];
    if (p.kind == kind_trapezoids && p.record == record) continue;
    add_premise(p.kind, p.record, 0, 0, head);
  }
  head.rule = resources::rule_isosceles_trapezoid_definition;
  reason_depth(head);
  quadrilateral_at(quadrilateral).class_code = class_isosceles_trapezoid;
  // Reported under its new text; a result above result_stored returns before the consequences run.
  const int result = report_new_fact(trapezoid_text(record), kind_trapezoids, record);
  if (result > result_stored) return result;
  reason_rec own;
  // The consequences rest on the trapezoid alone, not on the premises just added.
  add_premise(kind_trapezoids, record, 0, 0, own.head);
  // The corners are copied: the consequences add trapezoids.
  const std::array<int, 4> corners = trapezoids_table::live(record).vertices;
  const int consequences = isosceles_trapezoid_consequences(corners, own, budget);
  return consequences > result_nothing ? consequences : result;
}

store_result run_trapezoid_store(const std::function<judgement_rec(reason_rec&)>& judge,
                                 const std::function<void(int)>& write, const reason_rec& reason, int budget) {
  // Only judge and write are set, so no refusal, value check or pre-insert test runs.
  store_call call;
  call.judge = judge;
  call.write = write;
  return run_store(trapezoid_description, call, reason, budget);
}

}  // namespace

store_rec& trapezoid_store() { return trapezoid_description; }

namespace {

// Whether angle p-l-n is acute (+1) or obtuse (-1), read from whole-pixel
// points; 0 when it is so near a right angle that rounding each point
// could turn the answer.
int acute_or_obtuse(int p, int l, int n) {
  const figure::place P = figure::place_of(p), L = figure::place_of(l), N = figure::place_of(n);
  const double sign = static_cast<double>(figure::angle_sign_at_vertex(p, l, n));
  // The sign is twice LP.LN; moving each point by up to 0.75 px in x and y
  // moves it by at most about 3 (|LP| + |LN|) + 9.
  const double margin = 3.0 * (std::hypot(P.x - L.x, P.y - L.y) + std::hypot(N.x - L.x, N.y - L.y)) + 9.0;
  // Example: |LP| = 100 px and |LN| = 50 px give a margin of 3·150 + 9 = 459, so the sign must
  // exceed 459 to read acute and fall below −459 to read obtuse.
  if (sign > margin) return 1;
  if (sign < -margin) return -1;
  return 0;
}

}  // namespace

bool base_angles_alike(int a, int b, int c, int d) {
  // Compares the angle at D (A-D-C) with the one at C (B-C-D): both acute or both obtuse gives
  // true; an unclear angle at D gives false, and an unclear one at C never matches a nonzero
  // answer.
  const int at_d = acute_or_obtuse(a, d, c);
  return at_d != 0 && at_d == acute_or_obtuse(b, c, d);
}

bool base_angles_unlike(int a, int b, int c, int d) {
  const int at_d = acute_or_obtuse(a, d, c);
  // True when one angle on base CD is clearly acute and the other clearly obtuse.
  return at_d != 0 && at_d == -acute_or_obtuse(b, c, d);
}

store_result add_trapezoid(const trapezoid_operands& trapezoid, const reason_rec& reason, int budget) {
  const auto& a = trapezoid.a;
  const auto& b = trapezoid.b;
  const auto& c = trapezoid.c;
  const auto& d = trapezoid.d;
  const auto& class_code = trapezoid.class_code;
  if (budget == budget_nothing || refused_corners(a, b, c, d)) return {};
  // Repeated, collinear or crossed points make no quadrilateral to store.
  if (find_or_add_quadrilateral(a, b, c, d) == 0) return {};
  const std::array<int, 4> given{a, b, c, d};
  const bool isosceles = class_code == class_isosceles_trapezoid;

  if (!isosceles) {
    reason_rec equal;
    // Equal legs DA = BC or equal diagonals DB = AC count only while the isosceles rule is
    // selected; with base angles alike the claim becomes an isosceles trapezoid on the shallowest
    // equality.
    const bool has_equal = resources::rule_selected(resources::rule_isosceles_trapezoid_definition) &&
                           shallowest_equality({{d, a, b, c}, {d, b, a, c}}, reason, equal);
    const bool alike = base_angles_alike(a, b, c, d);
    if (has_equal && alike) {
      equal.head.rule = resources::rule_isosceles_trapezoid_definition;
      return add_trapezoid({a, b, c, d, class_isosceles_trapezoid}, equal, budget);
    }
    if (resources::rule_selected(resources::rule_parallelogram_by_parallel_equal_sides)) {
      reason_rec by_legs, by_bases;
      const bool legs = with_parallel(a, d, b, c, reason, by_legs);
      const bool bases = shallowest_equality({{a, b, c, d}}, reason, by_bases);
      if (legs || bases) {
        // Parallel legs or equal bases make a parallelogram; when both are known the shallower
        // reason wins, ties going to the legs.
        const reason_rec& best = (legs && (!bases || by_legs.head.depth <= by_bases.head.depth)) ? by_legs : by_bases;
        return as_parallelogram(given, best, resources::rule_parallelogram_by_parallel_equal_sides, budget);
      }
    } else if (has_equal) {
      return {};
    }
  } else {
    reason_rec without_lengths;
    // Equal-segment and length premises are dropped before testing equal bases; only premise kinds
    // and records are copied.
    for (int i = 0; i < reason.head.premise_count; ++i) {
      const auto& p = reason.head.premises[i];
      if (p.kind == kind_equal_segments || p.kind == kind_segment_lengths) continue;
      add_premise(p.kind, p.record, 0, 0, without_lengths.head);
    }
    reason_rec by_bases;
    if (shallowest_equality({{a, b, c, d}}, without_lengths, by_bases)) {
      const int result =
          as_parallelogram(given, by_bases, resources::rule_parallelogram_by_parallel_equal_sides, budget).result;
      // Only a parallelogram result above result_stored ends the call; otherwise the isosceles
      // claim goes on.
      if (result > result_stored) return {result};
    }
    const int quadrilateral = find_or_add_quadrilateral(a, b, c, d);
    reason_rec best;
    bool right = false;
    // Any vertex angle valued 90 makes the figure a rectangle, on the shallowest reason that adds
    // that angle's value relation.
    for (int angle : quadrilateral_at(quadrilateral).vertex_angles) {
      const auto& known = figure::angle_at(angle);
      if (angle <= 0 || known.value != "90") continue;
      reason_rec trial = reason;
      add_premise(kind_angle_relations, known.value_relation, 0, 0, trial.head);
      reason_depth(trial.head);
      if (!right || trial.head.depth < best.head.depth) best = trial;
      right = true;
    }
      if (right) return mark_quadrilateral_rectangle(quadrilateral, best, 1);
  }

  int found = 0, quadrilateral = 0, judged_class = class_trapezoid;
  std::array<int, 4> v = given;
  // judge_trapezoid may reorder the corners into v and fills the record found, the quadrilateral
  // and its class; the tests below read v.
  const bool known = judge_trapezoid(a, b, c, d, found, v, quadrilateral, 0, judged_class, 0) == judged_yes;
  // The known-fact path runs only for a record judged plain outside the construction phase; any
  // other known figure goes through the tests below and, if nothing stronger follows, returns
  // empty.
  if (known && judged_class == class_trapezoid && found > 0 && state.prover_phase < construction_phase) {
    // A stored plain trapezoid now claimed isosceles is raised in place rather than stored again.
    if (isosceles && quadrilateral_at(quadrilateral).class_code == class_trapezoid)
      return {raise_to_isosceles(found, quadrilateral, reason, budget), found, kind_trapezoids};
    const auto as_known = [found](reason_rec&) {
      judgement_rec judgement;
      judgement.verdict = judged::known;
      judgement.found_record = found;
      judgement.found_kind = kind_trapezoids;
      return judgement;
    };
    return run_trapezoid_store(as_known, nullptr, reason, budget);
  }

  // A figure with equal or parallel sides beyond its bases is a
  // parallelogram, or with equal legs an isosceles trapezoid.
  reason_rec work;
  if (shallowest_equality({{v[0], v[1], v[3], v[2]}}, reason, work))
    return as_parallelogram(v, work, resources::rule_parallel_segments_between_parallels, budget);
  bool parallelogram = false;
  if (!isosceles && shallowest_equality({{v[0], v[3], v[1], v[2]}}, reason, work)) {
    if (base_angles_alike(v[0], v[1], v[2], v[3])) {
      work.head.rule = resources::rule_isosceles_trapezoid_definition;
      return add_trapezoid({v[0], v[1], v[2], v[3], class_isosceles_trapezoid}, work, budget);
    }
    // Equal legs with one base angle acute and the other obtuse mean a parallelogram, on the legs'
    // equality reason.
    parallelogram = base_angles_unlike(v[0], v[1], v[2], v[3]);
  } else {
    // Otherwise, and for every isosceles claim, parallel legs v0v3 ∥ v1v2 make it one.
    parallelogram = with_parallel(v[0], v[3], v[1], v[2], reason, work);
  }
  // Either parallelogram case also needs the interior-angles rule selected.
  if (parallelogram && resources::rule_selected(resources::rule_interior_angles))
    return as_parallelogram(v, work, resources::rule_parallel_segments_between_parallels, budget);
  if (known) return {};

  trapezoid_layer_rec measured;
  measured.vertices = v;
  measured.quadrilateral = quadrilateral;
  const auto fresh = [&measured](reason_rec&) {
    judgement_rec judgement;
    // Measured before its place in the order is looked up: the look-ups
    // may add lines, and through them facts.
    keep_known_measures(measured);
    trapezoids_table::find(measured, 0, judgement.after[0], give_position);
    return judgement;
  };
  const auto write = [&measured, quadrilateral, class_code](int added) {
    trapezoids_table::live(added) = measured;
    auto& q = quadrilateral_at(quadrilateral);
    // The quadrilateral takes the claimed class and the new record as its class number.
    q.class_code = class_code;
    q.class_number = added;
  };
  return run_trapezoid_store(fresh, write, reason, budget);
}

}  // namespace facts
