/*
 * Stores that four points form a square and all that follows from it. square_consequences stores
 * the square unless judge_square already accepts the points, then merges side lines with other
 * stored squares. It next stores the properties every square has, and then either length-free
 * relations or every length and area from the first known side or diagonal. Only when none of
 * these steps stops does it mark stated perpendicularity conditions on the sides as used. Each
 * helper returns the result byte of its last store and hands back at once any result above
 * result_stored.
 */
#include "rules/square_consequences.h"

#include <array>
#include <cstdlib>
#include <string>

#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/quadrilateral_classes.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "statement/sentences.h"

namespace rules {

namespace {

using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
// Every property store runs on the store-only budget, not the caller's; only
// merge_with_earlier_squares passes the caller's budget on.
constexpr int no_budget = facts::budget_store_only;

// The corners of a square, read round from any index.
struct corners {
  std::array<int, 4> v{};
  // Any index, negative included, lands in 0..3: at(-1) is v[3] because -1 % 4 is -1, plus 4 is 3,
  // and at(5) is v[1].
  int at(int i) const { return v[((i % 4) + 4) % 4]; }
  // Side i joins corners i and i+1, so side 3 is the line through v[3] and v[0].
  int side_line(int i) const { return figure::line_through(at(i), at(i + 1)); }
};

corners corners_of(int quadrilateral) { return {facts::quadrilateral_at(quadrilateral).vertices}; }

// Two squares with a side on one line and a corner in common have the same
// perpendicular to that line at the corner: their sides there lie on one
// line.
int merge_with_earlier_squares(int record, const reason_rec& reason, int budget) {
  const corners s = corners_of(facts::squares_table::live(record).quadrilateral);
  int result = result_nothing;
  for (int j = 1; j <= figure::table_counts.squares_count; ++j) {
    if (j == record) continue;
    const corners t = corners_of(facts::squares_table::live(j).quadrilateral);
    reason_rec work = reason;
    // The reason is rebuilt for each other square: its premises are cleared and replaced by the
    // two squares, under the substitution rule.
    work.head.premise_count = 0;
    facts::add_premise(facts::kind_squares, record, 0, 0, work.head);
    facts::add_premise(facts::kind_squares, j, 0, 0, work.head);
    work.head.rule = resources::rule_substitution;
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 4; ++k) {
        // Only side i of this square and side k of the other lying on one positive line go on.
        if (s.side_line(i) <= 0 || s.side_line(i) != t.side_line(k)) continue;
        // Corner of the new square, its side across, the other's side across.
        for (const auto& [corner, mine, theirs] :
             {std::array{s.at(i) == t.at(k) ? s.at(i) : 0, s.side_line(i - 1), t.side_line(k - 1)},
              std::array{s.at(i) == t.at(k + 1) ? s.at(i) : 0, s.side_line(i - 1), t.side_line(k + 1)},
              std::array{s.at(i + 1) == t.at(k) ? t.at(k) : 0, s.side_line(i + 1), t.side_line(k - 1)},
              std::array{s.at(i + 1) == t.at(k + 1) ? s.at(i + 1) : 0, s.side_line(i + 1), t.side_line(k + 1)}}) {
          // At a shared corner, each square's other side is perpendicular to the common line
          // through the same point, so the two are one line. Example: with s side 0 and t side 2
          // on one line and s.at(0) == t.at(2), the first entry merges s.side_line(3) with
          // t.side_line(1).
          if (corner == 0 || mine <= 0 || theirs <= 0 || mine == theirs) continue;
          result = facts::line_merging.merge_lines(mine, theirs, corner, work, 0, budget);
          if (result > result_stored) return result;
        }
      }
  }
  return result;
}

// What every square gives: perpendicular diagonals, parallel opposite
// sides, congruent corner triangles, right angles at the corners and 45°
// between each side and diagonal.
int square_properties(const corners& s, const facts::quadrilateral_layer_rec q, const reason_rec& r) {
  int result = result_nothing;
  // Saves each outcome in result and answers true above result_stored, so the return hands that
  // outcome back unchanged.
  const auto stop = [&result](int outcome) {
    result = outcome;
    return outcome > result_stored;
  };
  if (stop(facts::add_perpendicular_lines({figure::line_through(s.at(0), s.at(2)),
                                           figure::line_through(s.at(1), s.at(3))},
                                          r, no_budget)
               .result))
    return result;
  // k = 0 pairs sides 0 and 2, and k = 1 pairs sides 1 and 3.
  for (int k = 0; k < 2; ++k)
    if (stop(facts::add_parallel_lines({s.side_line(k), s.side_line(k + 2)}, r, no_budget).result)) return result;
  for (int j = 0; j < 4; ++j) {
    // Each corner triple j, j+1, j+2 has its right angle at the middle corner; each pair k < j is
    // stored once, six in all, in matching vertex order.
    for (int k = 0; k < j; ++k)
      if (stop(facts::add_congruent_triangles_by_points(
                   {s.at(j), s.at(j + 1), s.at(j + 2), s.at(k), s.at(k + 1), s.at(k + 2)}, r, no_budget)
                   .result))
        return result;
    if (stop(facts::add_angle_value(q.vertex_angles[j], "90", r, no_budget).result)) return result;
    if (stop(facts::add_perpendicular_lines({s.side_line(j), s.side_line(j + 1)}, r, no_budget).result))
      return result;
    // at(j+2) is the opposite corner, so both angles run from a neighbour of corner j to the
    // diagonal through j.
    for (const int neighbour : {s.at(j - 1), s.at(j + 1)})
      if (stop(facts::add_angle_value(figure::positive_angle_number(neighbour, s.at(j), s.at(j + 2)), "45", r, no_budget).result))
        return result;
  }
  return result;
}

// No length known: equal diagonals (under their theorem), the ratio √2 of
// each diagonal to each side, and equal sides.
int without_lengths(const corners& s, const reason_rec& own) {
  int result = result_nothing;
  reason_rec r = own;
  // Equal diagonals wait on the diagonal rule being selected; the steps below run either way.
  if (resources::rule_selected(resources::rule_square_diagonals)) {
    r.head.rule = resources::rule_square_diagonals;
    result = facts::add_equal_segments({s.at(0), s.at(2), s.at(1), s.at(3)}, r, no_budget).result;
    if (result > result_stored) return result;
  }
  for (int j = 0; j < 4; ++j) {
    // r is shared across steps, so its rule is reset before the ratios and set again before the
    // equal sides.
    r.head.rule = resources::rule_none;
    for (int k = 0; k < 2; ++k) {
      // k = 0 is diagonal AC and k = 1 is diagonal BD, each against side j: eight ratios.
      result = facts::add_segment_ratio({s.at(k), s.at(k + 2), s.at(j), s.at(j + 1), "'2"}, r, no_budget).result;
      if (result > result_stored) return result;
    }
    r.head.rule = resources::rule_square_diagonals;
    for (int k = 0; k < j; ++k) {
      result = facts::add_equal_segments({s.at(j), s.at(j + 1), s.at(k), s.at(k + 1)}, r, no_budget).result;
      if (result > result_stored) return result;
    }
  }
  return result;
}

// A side or a diagonal known: every side and diagonal, the square's area
// and its corner triangles' areas.
int from_a_length(const corners& s, int quadrilateral, const std::string& side, const std::string& diagonal,
                  const std::string& area, const reason_rec& r) {
  int result = result_nothing;
  const auto stop = [&result](int outcome) {
    result = outcome;
    return outcome > result_stored;
  };
  for (int j = 0; j < 4; ++j)
    if (stop(facts::add_segment_length({s.at(j), s.at(j + 1), side}, r, no_budget).result)) return result;
  for (int k = 0; k < 2; ++k)
    if (stop(facts::add_segment_length({s.at(k), s.at(k + 2), diagonal}, r, no_budget).result)) return result;
  if (stop(facts::add_quadrilateral_area({quadrilateral, area}, r, no_budget).result)) return result;
  // Example: side 3 gives diagonal 3 times the √2 text and area 9, and each corner triangle gets
  // half of that area.
  const std::string half = arith::divide(area, "2");
  // The triangles ABC, ADC, BCD and BAD its diagonals cut off.
  for (const auto& [p, v, q] : {std::array{0, 1, 2}, std::array{0, 3, 2}, std::array{1, 2, 3}, std::array{1, 0, 3}}) {
    int code = 0;
    const int triangle = facts::find_or_add_triangle(s.at(p), s.at(v), s.at(q), code);
    if (stop(facts::add_triangle_area({triangle, half}, r, no_budget).result)) return result;
  }
  return result;
}

// All of square ABCD's lengths and areas from a known side or diagonal of
// length `value`.
int lengths_of_square(const corners& s, int quadrilateral, const std::string& value, bool diagonal,
                      const reason_rec& r) {
  // From a diagonal d the side is d over √2 and the area d²/2, so diagonal 4 gives area 16/2; from
  // a side s the diagonal is s times √2 and the area s², so side 3 gives 9.
  const std::string squared = arith::multiply(value, value);
  return diagonal ? from_a_length(s, quadrilateral, arith::divide(value, "'2"), value, arith::divide(squared, "2"), r)
                  : from_a_length(s, quadrilateral, value, arith::multiply(value, "'2"), squared, r);
}

// A perpendicularity stated between lines of the square's sides was used.
void mark_stated_right_angles(const corners& s) {
  const int last = statement::statement_data.first_conclusion_row;
  // A record counts when either of its lines is a side of the square; its negative step number
  // names a statement row, marked only when it is at most first_conclusion_row and fits in
  // used_conditions.
  for (int r = 1; r <= figure::table_counts.perpendicular_lines_count; ++r) {
    const auto lines = facts::perpendicular_lines_table::live(r).lines;
    bool on_side = false;
    for (int k = 0; k < 4; ++k) on_side = on_side || lines[0] == s.side_line(k) || lines[1] == s.side_line(k);
    const int step = facts::perpendicular_lines_table::kind.tail(r).step_number;
    if (!on_side || step >= 0 || -step > last || -step >= int(facts::state.used_conditions.size())) continue;
    facts::state.used_conditions[-step] = 1;
  }
}

}  // namespace

int square_consequences(int a, int b, int c, int d, int& record, const reason_rec& reason, int budget) {
  // A positive record on entry makes the call do nothing; on success the new square's record is
  // written back here.
  if (record > 0) return result_nothing;
  reason_rec given = reason;
  facts::reason_depth(given.head);
  int found = 0, quadrilateral = 0;
  if (facts::judge_square(a, b, c, d, found, 0, quadrilateral)) return result_nothing;
  const facts::store_result stored = facts::add_square(quadrilateral, given);
  // A store with no positive record, or a stopping result, goes back before record is set.
  if (stored.record <= 0 || stored.result > result_stored) return stored.result;
  record = stored.record;
  int result = merge_with_earlier_squares(record, given, budget);
  if (result > result_stored) return result;

  // The properties rest only on the new square record and keep the caller's rule; the merge above
  // used the caller's full reason.
  reason_rec own;
  facts::add_premise(facts::kind_squares, record, 0, 0, own.head);
  own.head.rule = reason.head.rule;
  const corners s = corners_of(quadrilateral);
  result = square_properties(s, facts::quadrilateral_at(quadrilateral), own);
  if (result > result_stored) return result;

  std::string value;
  int length = 0;
  bool diagonal = false;
  // Sides are searched before diagonals, and the search stops at the first known length; diagonal
  // is true only when that length came from a diagonal.
  for (int j = 0; j < 4 && length == 0; ++j) length = facts::known_segment_length(s.at(j), s.at(j + 1), value);
  for (int k = 0; k < 2 && length == 0; ++k) {
    length = facts::known_segment_length(s.at(k), s.at(k + 2), value);
    diagonal = length > 0;
  }
  if (length == 0) {
    result = without_lengths(s, own);
  } else {
    reason_rec r = own;
    facts::add_premise(facts::kind_segment_lengths, length, 0, 0, r.head);
    result = lengths_of_square(s, quadrilateral, value, diagonal, r);
  }
  if (result > result_stored) return result;
  mark_stated_right_angles(s);
  return result;
}

int expand_stored_square(int record, const facts::reason_rec& reason, int) {
  constexpr int expansion_budget = 1;
  // Passes a copy of record, leaving the stored value untouched, with a budget of 1.
  const auto [a, b, c, d] = facts::quadrilateral_at(facts::squares_table::live(record).quadrilateral).vertices;
  int stored = record;
  return square_consequences(a, b, c, d, stored, reason, expansion_budget);
}

}  // namespace rules
