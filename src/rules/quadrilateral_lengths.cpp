/*
 * Turns one new segment length into facts about the stored trapezoids, rhombi and squares that
 * contain it. Each entry reads the length record once, walks its own table from record 1 up, and
 * tests the length's two points against sides, diagonals or a midline. A trapezoid only files the
 * length as a base or as its midline and leaves the area to trapezoid_area_consequences. Rhombi
 * and squares store their new length or area at once on the store-only budget. Each entry stops at
 * the first result above result_stored and otherwise returns the last store's result.
 */
#include "rules/quadrilateral_lengths.h"

#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/area_stores.h"
#include "figure/data/table_counts.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/trapezoid_areas.h"

namespace rules {

namespace {

// True when the length's two points are p and q as a pair, as figure::same_pair judges them.
bool is_segment(const facts::segment_length_layer_rec& s, int p, int q) {
  return figure::same_pair(s.points[0], s.points[1], p, q);
}

bool holds_length(const facts::premise_rec& slot, int a) {
  return slot.kind == facts::kind_segment_lengths && slot.record == a;
}

// The value's square root in simplified form; the approximation flag the call sets is not used.
std::string root_of(const std::string& value) {
  int approximate = 0;
  return arith::square_root_value(value, arith::simplified, approximate);
}

// Four times the square of the length in record `record`, less `squared`.
std::string four_squares_less(int record, const std::string& squared) {
  // In the rhombus rule this is 4·s² − d²: s = 5 and d = 6 give 100 − 36 = 64.
  return arith::subtract(arith::multiply("4", facts::segment_lengths_table::live(record).squared_value), squared);
}

}  // namespace

int trapezoid_lengths(int a) {
  const facts::segment_length_layer_rec s = facts::segment_lengths_table::live(a);
  int result = facts::result_nothing;
  for (int t = 1; t <= figure::table_counts.trapezoids_count; ++t) {
    auto& trapezoid = facts::trapezoids_table::live(t);
    // A trapezoid whose quadrilateral already has an area is skipped, so no area is derived twice.
    if (!facts::quadrilateral_at(trapezoid.quadrilateral).area.empty()) continue;
    const auto [v0, v1, v2, v3] = trapezoid.vertices;
    auto& bases = trapezoid.base_facts;
    // A base known when the trapezoid was stored holds its slot already.
    const bool filed = holds_length(bases[0], a) || holds_length(bases[1], a);
    bool changed = false;
    // The bases are the sides v0v1 and v2v3, and no plain length is filed when the first base slot
    // holds a sum of segments. A new base goes to slot 0 while that slot is empty, else to slot 1.
    // It counts as a change only once both slots hold a record.
    if (!filed && bases[0].kind != facts::kind_segment_sums && (is_segment(s, v0, v1) || is_segment(s, v2, v3))) {
      bases[bases[0].record > 0 ? 1 : 0] = {facts::kind_segment_lengths, a};
      changed = bases[1].record > 0;
    }
    const auto [m, n] = trapezoid.leg_midpoints;
    // The midline joins the leg midpoints m and n. It is tested only when both are known and no
    // midline length is filed yet.
    if (trapezoid.midline_length == 0 && m > 0 && n > 0 && is_segment(s, m, n)) {
      trapezoid.midline_length = a;
      changed = true;
    }
    if (!changed) continue;
    // Area work runs only when both bases, or the midline, have just become known.
    result = trapezoid_area_consequences(t);
    if (result > facts::result_stored) return result;
  }
  return result;
}

int rhombus_lengths(int a) {
  // Nothing is derived unless the Pythagoras rule is selected.
  if (!resources::rule_selected(resources::rule_pythagoras)) return facts::result_nothing;
  const facts::segment_length_layer_rec s = facts::segment_lengths_table::live(a);
  int result = facts::result_nothing;
  for (int r = 1; r <= figure::table_counts.rhombi_count; ++r) {
    const auto [va, vb, vc, vd] = facts::quadrilateral_at(facts::rhombi_table::live(r).quadrilateral).vertices;
    // The length counts only as the side AB or the diagonal BD; any other segment of the rhombus
    // is skipped.
    const bool side = is_segment(s, va, vb);
    if (!side && !is_segment(s, vb, vd)) continue;
    // The other length used: the diagonal AC, else BD for a side, AB for
    // the diagonal BD.
    std::string unused;
    // known_segment_length gives the record of a known length, above 0. Its written value is not
    // needed, because the squared value is read from the record.
    const int ac = facts::known_segment_length(va, vc, unused);
    const int other = ac > 0     ? ac
                      : side ? facts::known_segment_length(vb, vd, unused)
                             : facts::known_segment_length(va, vb, unused);
    if (other <= 0) continue;
    const std::string& squared = facts::segment_lengths_table::live(other).squared_value;
    std::array<int, 2> ends{va, vc};
    std::string value;
    // The diagonals p, q and a side s satisfy p² + q² = 4s², since half diagonals and a side form
    // a right triangle. A side with AC known gives BD = √(4s² − AC²): s = 5 and AC = 6 give √64 =
    // 8. With BD known instead, AC is found the same way.
    if (side) {
      if (ac > 0) ends = {vb, vd};
      value = root_of(four_squares_less(a, squared));
    } else if (ac > 0) {
      ends = {va, vb};
      // Diagonal BD with AC known gives the side AB = √(BD² + AC²) / 2: diagonals 6 and 8 give
      // √100 / 2 = 5.
      value = arith::divide(root_of(arith::add(s.squared_value, squared)), "2");
    } else {
      // Diagonal BD with only AB known gives AC = √(4·AB² − BD²).
      value = root_of(four_squares_less(other, s.squared_value));
    }
    // The lengths rest on the rhombus too: its diagonals meet at right
    // angles and halve each other.
    facts::reason_rec reason;
    facts::add_premise(facts::kind_segment_lengths, a, 0, 0, reason.head);
    facts::add_premise(facts::kind_rhombi, r, 0, 0, reason.head);
    facts::add_premise(facts::kind_segment_lengths, other, 0, 0, reason.head);
    reason.head.rule = resources::rule_pythagoras;
    // The new length rests on the given length, the rhombus and the other length, all cited in the
    // reason.
    result = facts::add_segment_length({ends[0], ends[1], value}, reason, facts::budget_store_only).result;
    if (result > facts::result_stored) return result;
  }
  return result;
}

int square_areas(int a) {
  const facts::segment_length_layer_rec s = facts::segment_lengths_table::live(a);
  int result = facts::result_nothing;
  for (int r = 1; r <= figure::table_counts.squares_count; ++r) {
    const auto v = facts::quadrilateral_at(facts::squares_table::live(r).quadrilateral).vertices;
    bool side = false;
    // The length must be one of the four sides v[i]v[i+1], wrapping from the last vertex to the
    // first.
    for (int i = 0; i < 4 && !side; ++i) side = is_segment(s, v[i], v[(i + 1) % 4]);
    if (!side) continue;
    facts::reason_rec reason;
    facts::add_premise(facts::kind_segment_lengths, a, 0, 0, reason.head);
    facts::add_premise(facts::kind_squares, r, 0, 0, reason.head);
    // The area is the side's squared value, so a side of 3 whose squared value is "9" gives area
    // 9.
    result = facts::add_quadrilateral_area_fact({v[0], v[1], v[2], v[3], s.squared_value}, reason,
                                                facts::budget_store_only)
                 .result;
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace rules
