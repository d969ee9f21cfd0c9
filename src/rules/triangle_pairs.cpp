/*
 * Finds triangle pairs that become congruent or similar once an auxiliary point is added, stores
 * each as a pair record, and turns a record's derived side into a fact.
 * find_congruent_or_similar_pair walks every pair of triangle views at two angles: it tries a
 * congruence from an equal side and angle, falls back to a similarity, and then hands the pair to
 * compare_triangle_angle_values, which files it in one of three candidate lists. find_or_add_pair
 * keeps one live record per ordered pair of triangles. Before the pair-facts phase a derived side
 * only becomes a candidate, not a fact. apply_corresponding_parts_rules carries a known perimeter
 * across stored similar and congruent triangle facts.
 */
#include "rules/triangle_pairs.h"

#include <string>
#include <utility>
#include <vector>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/equal_angle_flags.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/tables/segment_candidates.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/similarity_ratio.h"
#include "figure/data/table_growth.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/auxiliary_construction_steps.h"
#include "rules/triangle_pair_records.h"

namespace rules {

namespace {

using facts::angles_known_equal;
using facts::angles_known_equal_right;
using facts::angles_not_known_equal;
using facts::angles_share_vertex_and_line;
using facts::equal_angle_flag;
using facts::reason_head_rec;
using facts::reason_rec;
using correspondences = std::vector<triangle_correspondence_rec>;

// The least depth a pair record's reason may have; find_or_add_pair raises a shallower depth to
// this value.
constexpr int least_pair_depth = 2;

// Before pair_facts_stored_phase, what a pair yields is kept only as an equal-segment or
// proportion candidate.
bool forward_proving() { return facts::state.prover_phase < pair_facts_stored_phase; }

// PQ = RS: one segment, or known equal with the premises added to `work`.
bool sides_equal(int p, int q, int r, int s, reason_head_rec& work) {
  // A same_pair result other than zero means both name one segment, which needs no premise.
  return figure::same_pair(p, q, r, s) != 0 || facts::equal_segments_known(p, q, r, s, work) != 0;
}

// The premises land in a scratch head and are thrown away; only the yes or no is used.
bool sides_known_equal(int p, int q, int r, int s) {
  reason_head_rec scratch;
  return sides_equal(p, q, r, s, scratch);
}

bool angles_equal(int a, int b, reason_head_rec& work) {
  int r1 = 0, r2 = 0;
  // An angle number of zero or below is never equal to anything. On success the angle-relations
  // premise with both records is added to work.
  if (a <= 0 || b <= 0 || facts::judge_equal_angles(a, b, r1, r2) == 0) return false;
  facts::add_premise(facts::kind_angle_relations, r1, r2, 0, work);
  return true;
}

bool proportion_known(const std::array<int, 8>& points) {
  facts::proportion_judgement_rec out;
  out.mode = facts::position_test_only;
  reason_head_rec scratch;
  // position_test_only asks only whether the proportion already holds; the scratch premises are
  // dropped.
  return facts::judge_proportional_segments(points, {}, {}, out, scratch);
}

// Any kind other than the congruence kind maps to the similarity table.
correspondences& table_of(int kind) {
  return kind == facts::kind_congruence_correspondences ? triangle_pair_records.congruence_correspondences
                                                        : triangle_pair_records.similarity_correspondences;
}

int& count_of(int kind) {
  return kind == facts::kind_congruence_correspondences ? figure::table_counts.congruence_correspondences_count
                                                        : figure::table_counts.similarity_correspondences_count;
}

// The pair record of the two views (already ordered by triangle), found or
// appended; `record` its number. True when appended.
bool find_or_add_pair(int kind, const view& a, const view& b, int b0, int b1, int c, int d, const reason_rec& reason,
                      const reason_head_rec& given, int& record) {
  correspondences& table = table_of(kind);
  int& count = count_of(kind);
  // Linear scan that skips deleted records and matches both triangle numbers in their order, which
  // is why callers order the views first. Finding an existing record returns false and reports no
  // new record.
  for (int r = 1; r <= count; ++r) {
    const auto& views = table[r].layers[figure::live_layer].views;
    if (table[r].tail.status == facts::status_deleted) continue;
    if (views[0].triangle == a.triangle && views[1].triangle == b.triangle) {
      record = r;
      return false;
    }
  }
  // The proof shows the pair through its auxiliary point: where that point
  // would stand on a point of the figure it cannot be shown, and nothing
  // may rest on the pair.
  const int b2 = 3 - b0 - b1;
  // Worked example: b0 = 1 and b1 = 0 give b2 = 2, and b0 = 2, b1 = 0 give b2 = 1. When no record
  // is added, `record` is left as it was.
  if (auxiliary_constructions.point_with_angle_crowded(b.vertices[b0], b.vertices[b1], b.vertices[b2])) return false;
  triangle_correspondence_layer_rec pair;
  pair.views = {a, b};
  pair.construction_positions = {b0, b1};
  pair.derived_side = {c, d};
  // A side that keeps clear of the replaced vertex is a side of both
  // triangles of the congruence the point makes.
  pair.direct = c != b1 && d != b1 ? 1 : 0;
  pair.reason = reason.head;
  // The depth is computed from the premises and then raised to at least least_pair_depth.
  facts::reason_depth(pair.reason);
  if (pair.reason.depth < least_pair_depth) pair.reason.depth = least_pair_depth;
  facts::copy_premises(given, pair.given_premises);
  ++count;
  // Index count must exist before it is written; the second argument lets the table grow with
  // spare room.
  figure::make_room(table, count + 1, count + 10);
  // Resetting the whole record clears its tail as well, so a reused slot starts with default
  // status and no result fact.
  table[count] = {};
  table[count].layers[figure::live_layer] = pair;
  record = count;
  return true;
}

// The reason of what a pair record yields: the record alone.
reason_rec through_pair(int kind, int record, int rule) {
  // A derived fact has one premise, the pair record itself, and takes the record's depth, so it is
  // never shallower than least_pair_depth.
  reason_rec reason;
  facts::add_premise(kind, record, 0, 0, reason.head);
  reason.head.rule = rule;
  reason.head.depth = table_of(kind)[record].layers[figure::live_layer].reason.depth;
  return reason;
}

void order_by_triangle(view& a, view& b) {
  // Puts the smaller triangle number first, the order records and list 1 and 2 entries keep.
  if (a.triangle > b.triangle) std::swap(a, b);
}

}  // namespace

// Position n of the result takes position from[n] of v for the vertices, angles and side lengths.
// For example, (2, 0, 1) turns vertices A, B, C into C, A, B. The orientation is recomputed only
// when the three vertices can be ordered; otherwise v's orientation is kept.
view view_in_order(const view& v, int i, int j, int k) {
  view ordered = v;
  const std::array<int, 3> from{i, j, k};
  for (int n = 0; n < 3; ++n) {
    ordered.vertices[n] = v.vertices[from[n]];
    ordered.vertex_angles[n] = v.vertex_angles[from[n]];
    ordered.side_lengths[n] = v.side_lengths[from[n]];
  }
  facts::triangle_layer_rec key;
  int code = 0;
  if (facts::order_triangle_vertices(ordered.vertices[0], ordered.vertices[1], ordered.vertices[2], key, code))
    ordered.orientation = code;
  return ordered;
}

int congruent_pair_equal_segments(view a, view b, int b0, int b1, int c, int d, int& record, const reason_rec& reason,
                                  const reason_head_rec& given) {
  constexpr int kind = facts::kind_congruence_correspondences;
  int result = facts::result_nothing;
  // A record number below 1 means this is a fresh find. A positive number reuses that record and
  // goes straight to its derived side.
  if (record < 1) {
    // A view with two equal sides at its position 1 fits the other
    // triangle both ways round: no correspondence is fixed.
    for (const view* v : {&a, &b})
      if (sides_known_equal(v->vertices[0], v->vertices[1], v->vertices[1], v->vertices[2])) {
        // Setting record to 0 tells the caller that no record stands for this pair.
        record = 0;
        return facts::result_nothing;
      }
    order_by_triangle(a, b);
    // An already stored pair, or one whose auxiliary point is crowded, yields nothing here.
    if (!find_or_add_pair(kind, a, b, b0, b1, c, d, reason, given, record)) return facts::result_nothing;
    result = facts::result_stored;
  }
  const auto pair = table_of(kind)[record].layers[figure::live_layer];
  const auto& [w0, w1] = pair.views;
  // The derived side runs from position c to d in the first view (p, q) and in the second view (r,
  // s).
  const int p = w0.vertices[c], q = w0.vertices[d], r = w1.vertices[c], s = w1.vertices[d];
  const reason_rec derived = through_pair(kind, record, resources::rule_congruent_sides);
  if (forward_proving()) {
    int entry = 0;
    facts::equal_segments_layer_rec key;
    // An existing candidate for this equality ends the step. Otherwise the key from the lookup
    // gets the derived reason and is appended as a new candidate.
    if (facts::find_equal_segment_candidate(p, q, r, s, entry, key) != 0) return result;
    auto& list = facts::segment_candidates.equal_segment_candidates;
    const int n = ++figure::table_counts.equal_segment_candidates_count;
    figure::make_room(list, n + 1, n + 10);
    list[n] = {};
    key.head = derived.head;
    list[n].layers[figure::live_layer] = key;
    // Returns result_stored when a new record was made this call, even though the equality itself
    // is only a candidate.
    return result;
  }
  // Once pair facts are stored, the equality goes in directly, and its store result replaces
  // result_stored.
  return facts::add_equal_segments({p, q, r, s}, derived, facts::budget_store_only).result;
}

int congruent_pair_by_two_angles(const view& a, const view& b, int b0, int b1, int c, int d, int& record,
                                 const reason_rec& found, const reason_head_rec& given) {
  reason_rec reason = found;
  reason.head.rule = resources::rule_aas;
  // Clearing record forces the fresh-find path, with the two-equal-sides check and the lookup or
  // append of the record.
  record = 0;
  return congruent_pair_equal_segments(a, b, b0, b1, c, d, record, reason, given);
}

int similar_pair_proportions(view a, view b, int b0, int b1, int c, int d, int& record, const reason_rec& reason,
                             const reason_head_rec& given) {
  constexpr int kind = facts::kind_similarity_correspondences;
  // Unlike the congruence case, there is no check for two equal sides here.
  if (record < 1) {
    order_by_triangle(a, b);
    if (!find_or_add_pair(kind, a, b, b0, b1, c, d, reason, given, record)) return facts::result_nothing;
  }
  const auto pair = table_of(kind)[record].layers[figure::live_layer];
  const auto& [w0, w1] = pair.views;
  // The derived side and the side between positions 1 and 2 of each view, taken in that order for
  // both triangles.
  const std::array<int, 8> points{w0.vertices[c], w0.vertices[d], w0.vertices[1], w0.vertices[2],
                                  w1.vertices[c], w1.vertices[d], w1.vertices[1], w1.vertices[2]};
  const reason_rec derived = through_pair(kind, record, resources::rule_similar_definition);
  if (forward_proving()) {
    int entry = 0;
    facts::proportion_layer_rec key;
    if (facts::find_proportion_candidate(points, entry, key) != 0) return facts::result_nothing;
    auto& list = facts::segment_candidates.proportion_candidates;
    const int n = ++figure::table_counts.proportion_candidates_count;
    figure::make_room(list, n + 1, n + 10);
    list[n] = {};
    key.head = derived.head;
    list[n].layers[figure::live_layer] = key;
    // Even a newly added record reports result_nothing here.
    return facts::result_nothing;
  }
  facts::proportion_operands operands;
  operands.points = points;
  return facts::add_proportional_segments(operands, derived, facts::budget_store_only).result;
}

namespace {

// One pair of views of the supplementary search: a congruence case when a
// side decides one, else a similarity. `stored` tells whether a congruence
// was recorded; the flags take what was found equal.
struct supplementary_pair {
  const view& t;
  const view& u;
  int a, b;
  const reason_head_rec& given;
  std::array<int, 3>& side_flags;
  std::array<int, 3>& angle_flags;

  struct congruence_case {
    int b0, b1, c, d;
  };

  // stored is set whatever the result, so the caller skips the similarity try once a congruence
  // case was chosen.
  int store_congruence(const reason_head_rec& found, const congruence_case& k, bool& stored) {
    reason_rec r;
    r.head = found;
    int record = 0;
    const int result = congruent_pair_by_two_angles(t, u, k.b0, k.b1, k.c, k.d, record, r, given);
    stored = true;
    return result;
  }

  // The equal angle at position k, its flag and premises taken.
  bool angle_at(int k, reason_head_rec& work) {
    // The flag records the kind of equality found for t's angle at position k; nothing is flagged
    // or added when the angles are not equal.
    if (!angles_equal(t.vertex_angles[k], u.vertex_angles[k], work)) return false;
    angle_flags[k] = equal_angle_flag(t.vertex_angles[k]);
    return true;
  }

  int congruence(bool& stored) {
    // Position 0 is the vertex of the searched angle. A side flag is indexed by the position
    // opposite that side, so side v-p1 sets flag 2.
    const auto& [v, p1, p2] = t.vertices;
    const auto& [v2, q1, q2] = u.vertices;
    reason_head_rec r;
    // Only the first equal side found is tried, because the cases are chained with else.
    if (sides_equal(v, p1, v2, q1, r)) {
      side_flags[2] = 1;
      // The side to be derived must not already be one segment or known equal, or the pair would
      // bring nothing new. Case {1, 0, 1, 2}: b0 = 1, b1 = 0, derive the side from position 1 to
      // 2.
      if (angle_at(2, r) && !(p1 == q1 && p2 == q2) && !sides_known_equal(p1, p2, q1, q2))
        return store_congruence(r, {1, 0, 1, 2}, stored);
    } else if (sides_equal(v, p2, v2, q2, r)) {
      side_flags[1] = 1;
      if (angle_at(1, r) && !(p1 == q1 && p2 == q2) && !sides_known_equal(p1, p2, q1, q2))
        return store_congruence(r, {2, 0, 1, 2}, stored);
    } else if (sides_equal(p1, p2, q1, q2, r)) {
      side_flags[0] = 1;
      // with_angle keeps r free of the position-1 angle premise when the position-2 angle is tried
      // instead.
      reason_head_rec with_angle = r;
      if (angle_at(1, with_angle)) {
        if (!(v == v2 && p2 == q2) && !sides_known_equal(v, p2, v2, q2))
          return store_congruence(with_angle, {2, 0, 0, 2}, stored);
      } else if (angle_at(2, r) && !(p1 == q1 && v == v2) && !sides_known_equal(v, p1, v2, q1)) {
        return store_congruence(r, {1, 0, 0, 1}, stored);
      }
    }
    return facts::result_nothing;
  }

  int similarity() {
    const auto& [v, p1, p2] = t.vertices;
    const auto& [v2, q1, q2] = u.vertices;
    // When the two searched angles share a vertex and a line, and so do the position-k angles, the
    // rule becomes the bisector proportion.
    const bool pair_shares = angles_share_vertex_and_line(a, b);
    const auto store = [&](const reason_head_rec& found, int k, int other_rule, int b0, int d) {
      reason_rec r;
      r.head = found;
      r.head.rule =
          pair_shares && angles_share_vertex_and_line(t.vertex_angles[k], u.vertex_angles[k]) ? resources::rule_bisector_proportion
                                                                                      : other_rule;
      int record = 0;
      // Derives the side from position 0 to d, with position b0 fixing the auxiliary point next to
      // position 0.
      return similar_pair_proportions(t, u, b0, 0, 0, d, record, r, given);
    };
    reason_head_rec r;
    // Equal angles at position 2 give sides 0-1 over 1-2; skipped when that proportion is already
    // known.
    if (angle_at(2, r) && !proportion_known({v, p1, p1, p2, v2, q1, q1, q2}))
      return store(r, 2, resources::rule_aas, 1, 1);
    // Drops the premises of the first try before the angle at position 1 is tried.
    r = {};
    if (angle_at(1, r) && !proportion_known({v, p2, p2, p1, v2, q2, q2, q1}))
      return store(r, 1, resources::rule_similar_by_angles, 2, 2);
    return facts::result_nothing;
  }
};

}  // namespace

int find_congruent_or_similar_pair(int a, int b, int mode, int filter, const reason_rec& reason) {
  std::vector<view> first, second;
  // Views of the two angles; any without a triangle, or on the same triangle, are skipped below.
  facts::angle_representatives(a, 0, first, true);
  facts::angle_representatives(b, 0, second, false);
  // The supplementary mode flags position 0 with angles_known_equal_right, every other mode with
  // angles_known_equal.
  const int own_flag = mode == pair_search_supplementary ? angles_known_equal_right : angles_known_equal;
  int result = facts::result_nothing;
  for (const view& t : first) {
    for (const view& u : second) {
      if (t.triangle == 0 || u.triangle == 0 || t.triangle == u.triangle) continue;
      // With a filter set, at least one of the two views must be marked.
      if (filter != 0 && t.marked == 0 && u.marked == 0) continue;
      std::array<int, 3> side_flags{};
      std::array<int, 3> angle_flags{own_flag, angles_not_known_equal, angles_not_known_equal};
      if (mode == pair_search_sixty_apart) {
        // The sixty-apart mode only notes which sides at the angle's vertex are equal and tries no
        // pair of its own.
        if (sides_known_equal(t.vertices[0], t.vertices[1], u.vertices[0], u.vertices[1])) side_flags[2] = 1;
        if (sides_known_equal(t.vertices[0], t.vertices[2], u.vertices[0], u.vertices[2])) side_flags[1] = 1;
      } else {
        supplementary_pair test{t, u, a, b, reason.head, side_flags, angle_flags};
        bool stored = false;
        const int congruent = test.congruence(stored);
        // Any result above result_stored ends the whole search at once. A stored congruence keeps
        // its result as the return value, and a stored similarity does not.
        if (congruent > facts::result_stored) return congruent;
        if (stored) {
          result = congruent;
        } else {
          const int similar = test.similarity();
          if (similar > facts::result_stored) return similar;
        }
      }
      // Every pair that passes the checks is offered to the candidate lists, whether or not a pair
      // record was made.
      compare_triangle_angle_values(t, u, side_flags, angle_flags);
    }
  }
  return result;
}

namespace {

// An angle number of zero or below has no value and gives an empty string.
std::string angle_value(int angle) { return angle > 0 ? figure::angle_at(angle).value : std::string(); }

// The two sides of a view at position k (opposite the other two
// positions), in the order the lists are offered.
constexpr std::array<std::array<int, 2>, 3> sides_at{{{1, 2}, {0, 2}, {1, 0}}};

}  // namespace

void compare_triangle_angle_values(const view& a, const view& b, const std::array<int, 3>& side_flags,
                                   const std::array<int, 3>& angle_flags) {
  for (int k = 0; k < 3; ++k) {
    const std::string x = angle_value(a.vertex_angles[k]);
    const std::string y = angle_value(b.vertex_angles[k]);
    // An angle without a known value on either side is not compared.
    if (x.empty() || y.empty()) continue;
    for (int s : sides_at[k]) {
      if (side_flags[s] != 1) continue;
      int approximate = 0;
      // The difference depends only on k. When it is neither 60 nor -60, the break skips the
      // remaining side for this k.
      const std::string d = arith::subtract_value(y, x, arith::simplified, approximate);
      const int other = 3 - k - s;
      // The smaller angle's view comes first. For example, a at 40 and b at 100 give "60", so a
      // leads.
      if (d == "60")
        add_to_candidate_list3(view_in_order(a, s, k, other), view_in_order(b, s, k, other));
      else if (d == "-60")
        add_to_candidate_list3(view_in_order(b, s, k, other), view_in_order(a, s, k, other));
      else
        break;
    }
  }
  int equal_sides = 0, s = -1;
  for (int k = 0; k < 3; ++k)
    if (side_flags[k] == 1) ++equal_sides, s = k;
  // Lists 1 and 2 need exactly one equal side, with the angle opposite it not known equal.
  if (equal_sides != 1 || angle_flags[s] != angles_not_known_equal) return;
  const int e1 = (s + 1) % 3, e2 = (s + 2) % 3;
  // Exactly one of the other two angle flags may be set, or no candidate is made.
  if ((angle_flags[e1] != 0) == (angle_flags[e2] != 0)) return;
  const int e = angle_flags[e1] != 0 ? e1 : e2;
  const int rest = 3 - s - e;
  // For example, s = 2 gives e1 = 0 and e2 = 1. If only position 0's flag is set, then e = 0 and
  // rest = 1, and both views are reordered (2, 0, 1).
  const view x = view_in_order(a, s, e, rest), y = view_in_order(b, s, e, rest);
  // A right-angle flag at the equal angle sends the pair to list 1; any other set flag sends it to
  // list 2.
  if (angle_flags[e] == angles_known_equal_right)
    add_to_candidate_list1(x, y);
  else
    add_to_candidate_list2(x, y);
}

namespace {

bool same_far_side(const view& a, const view& b) {
  // True when both views have the same segment between positions 1 and 2; such pairs are never
  // listed.
  return figure::same_pair(a.vertices[1], a.vertices[2], b.vertices[1], b.vertices[2]) != 0;
}

void append_candidate(std::vector<candidate_pair_rec>& list, int& count, const view& a, const view& b) {
  ++count;
  figure::make_room(list, count + 1, count + 10);
  // Clears the whole slot before writing the live layer, so a reused slot keeps no stale views.
  list[count] = {};
  list[count].layers[figure::live_layer] = {a, b};
}

void add_to_list_1_or_2(std::vector<candidate_pair_rec>& list, int& count, view a, view b) {
  if (same_far_side(a, b)) return;
  for (int e = 1; e <= count; ++e) {
    const auto& held = list[e].layers[figure::live_layer];
    // Any held entry over the same two triangles, as same_pair compares them, blocks a second
    // entry.
    if (figure::same_pair(held[0].triangle, held[1].triangle, a.triangle, b.triangle) != 0) return;
  }
  order_by_triangle(a, b);
  append_candidate(list, count, a, b);
}

}  // namespace

void add_to_candidate_list1(const view& a, const view& b) {
  add_to_list_1_or_2(triangle_pair_records.candidate_list1, figure::table_counts.candidate_list1_count, a, b);
}

void add_to_candidate_list2(const view& a, const view& b) {
  add_to_list_1_or_2(triangle_pair_records.candidate_list2, figure::table_counts.candidate_list2_count, a, b);
}

void add_to_candidate_list3(const view& a, const view& b) {
  // List 3 needs the same vertex at position 1 in both views, the shared vertex of the compared
  // angles.
  if (same_far_side(a, b) || a.vertices[1] != b.vertices[1]) return;
  auto& list = triangle_pair_records.candidate_list3;
  int& count = figure::table_counts.candidate_list3_count;
  for (int e = 1; e <= count; ++e) {
    const auto& held = list[e].layers[figure::live_layer];
    // An entry over the same two triangles blocks this one only when its first view's positions 1
    // and 2 match a's or b's, in order.
    if (figure::same_pair(held[0].triangle, held[1].triangle, a.triangle, b.triangle) == 0) continue;
    const auto far_side = [&held](const view& v) {
      return held[0].vertices[1] == v.vertices[1] && held[0].vertices[2] == v.vertices[2];
    };
    if (far_side(a) || far_side(b)) return;
  }
  // List 3 keeps the smaller-angle-first order, so unlike lists 1 and 2 it is not reordered by
  // triangle number.
  append_candidate(list, count, a, b);
}

namespace {

// The partners of triangle t at place `place` of the stored pairs of table
// T that are live.
template <typename Table>
std::vector<int> pairs_with(int t, int place, int count) {
  std::vector<int> found;
  for (int r = 1; r <= count; ++r) {
    // Deleted facts are skipped; the record numbers of the live ones are returned in table order.
    if (Table::kind.tail(r).status == facts::status_deleted) continue;
    if (Table::live(r).triangles[place] == t) found.push_back(r);
  }
  return found;
}

int give_perimeter(int u, const std::string& value, const reason_rec& reason) {
  // A triangle whose perimeter is already known is left alone.
  if (!facts::triangles_table::live(u).perimeter.empty()) return facts::result_nothing;
  const auto [v0, v1, v2] = facts::triangles_table::live(u).vertices;
  facts::segment_relation_operands relation;
  // Stores v0v1 + v1v2 + v2v0 = value, each side with coefficient 1.
  relation.points = {v0, v1, v1, v2, v2, v0};
  relation.coefficients = {"1", "1", "1"};
  relation.value = value;
  return facts::add_segment_relation(relation, reason, facts::budget_store_only).result;
}

}  // namespace

int apply_corresponding_parts_rules(int triangle) {
  // Only a triangle with a known perimeter has anything to pass on.
  if (triangle <= 0 || facts::triangles_table::live(triangle).perimeter.empty()) return facts::result_nothing;
  // s is the triangle's place in the pair fact, 0 or 1, and 1 - s is its partner's place.
  for (int s = 0; s < 2; ++s) {
    if (resources::rule_selected(resources::rule_similar_perimeters)) {
      for (int fact : pairs_with<facts::similar_triangles_table>(triangle, s,
                                                                  figure::table_counts.similar_triangles_count)) {
        const int u = facts::similar_triangles_table::live(fact).triangles[1 - s];
        if (!facts::triangles_table::live(u).perimeter.empty()) continue;
        std::string ratio;
        reason_rec reason;
        // A pair without a ratio is skipped; the ratio's premises land in the reason.
        if (facts::similarity_ratio_of_pair(fact, ratio, reason.head) == 0) continue;
        facts::add_premise(facts::kind_similar_triangles, fact, 0, 0, reason.head);
        const facts::triangle_layer_rec own = facts::triangles_table::live(triangle);
        // The reason also rests on the similar-triangles fact and on the premises of the known
        // perimeter.
        facts::merge_premises(own.perimeter_premises, reason.head);
        reason.head.rule = resources::rule_similar_perimeters;
        int approximate = 0;
        // At place 1 the partner's perimeter is own times ratio, at place 0 own divided by ratio.
        // For example, a perimeter of 12 and a ratio of 2 give 24 at place 1 and 6 at place 0.
        const std::string value = s == 1 ? arith::multiply_value(own.perimeter, ratio, arith::simplified, approximate)
                                         : arith::divide_value(own.perimeter, ratio, arith::simplified, approximate);
        const int result = give_perimeter(u, value, reason);
        if (result > facts::result_stored) return result;
      }
    }
    if (resources::rule_selected(resources::rule_congruent_lines)) {
      for (int fact : pairs_with<facts::congruent_triangles_table>(triangle, s,
                                                                    figure::table_counts.congruent_triangles_count)) {
        const int u = facts::congruent_triangles_table::live(fact).triangles[1 - s];
        reason_rec reason;
        facts::add_premise(facts::kind_congruent_triangles, fact, 0, 0, reason.head);
        const facts::triangle_layer_rec own = facts::triangles_table::live(triangle);
        facts::merge_premises(own.perimeter_premises, reason.head);
        reason.head.rule = resources::rule_congruent_lines;
        // A congruent partner takes the same perimeter, and give_perimeter skips a partner whose
        // perimeter is already known.
        const int result = give_perimeter(u, own.perimeter, reason);
        if (result > facts::result_stored) return result;
      }
    }
  }
  // Returns result_nothing even when perimeters were stored; only results above result_stored are
  // passed back, and they stop the loop early.
  return facts::result_nothing;
}

}  // namespace rules
