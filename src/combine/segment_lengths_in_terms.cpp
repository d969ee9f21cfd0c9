/*
 * Puts known segment lengths into the terms that hold their segments, starting from either side. A
 * new length meets the terms over its segment and the unvalued single quantities on its line. A
 * new term meets the stored lengths of its segments. In a product, a length gives the other factor
 * when the product's value is known, a new form of the term when it is not, and an equation or
 * forms in one factor when the length's segment is the product's third segment. Quotients and
 * single quantities are handled in the same way. Every step passes back a result byte, and each
 * loop stops at the first result above result_stored.
 */
#include "combine/segment_lengths_in_terms.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/term_alternatives.h"
#include "combine/term_forms.h"
#include "combine/term_substitution.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/term_judgement.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "figure/data/table_counts.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_list.h"
#include "rules/term_values.h"

namespace combine {

namespace {

using facts::result_nothing;
using facts::result_stored;

// A stored length in the form the combiners use. `resolved` falls back to `value` when no current
// value is recorded, so callers can always read it.
struct length_rec {
  placed_segment segment;
  std::string value;     // λ
  std::string resolved;  // λ', the value with a solved unknown put in
};

// Reads the live layer of record `record`. An empty current_value means no unknown was put in, so
// λ' is the plain λ.
length_rec read_length(int record) {
  const facts::segment_length_layer_rec& l = facts::segment_lengths_table::live(record);
  return {{l.points[0], l.points[1], l.positions[0], l.positions[1], l.line},
          l.value,
          l.current_value.empty() ? l.value : l.current_value};
}

// A substitution reason whose only premise is length record `length`. Callers copy it and merge
// more premises, such as a term's value premises, into the copy.
facts::reason_rec length_reason(int length) {
  facts::reason_rec r;
  r.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_segment_lengths, length, 0, 0, r.head);
  return r;
}

// The segment in position order along its line.
placed_segment ordered(placed_segment s) {
  // Ends and positions are swapped together so each point keeps its own position. Afterwards pos_a
  // <= pos_b, and equal positions are left as they are.
  if (s.pos_a > s.pos_b) {
    std::swap(s.a, s.b);
    std::swap(s.pos_a, s.pos_b);
  }
  return s;
}

// Files s as a single-quantity term and writes its number into `term`. The factor of the filed
// form is dropped here, and callers give the filed term coefficient 1.
int file_single(const placed_segment& s, int& term) {
  std::string factor;
  return file_term(s, facts::term_single, {}, term, factor);
}

// The square s² and the single quantity s as filed terms, each with the
// factor of its filed form.
struct square_and_single {
  int square = 0, single = 0;
  std::string square_factor, single_factor;
  int result = result_nothing;

  // True only when filing gave no result above result_stored and left neither term number at 0.
  bool filed() const { return result <= result_stored && square != 0 && single != 0; }
};

square_and_single file_square_and_single(const placed_segment& s) {
  square_and_single f;
  // The square is filed first. A result above result_stored returns before the single is filed,
  // which leaves `single` at 0.
  f.result = file_term(s, facts::term_product, s, f.square, f.square_factor);
  if (f.result > result_stored) return f;
  f.result = file_term(s, facts::term_single, {}, f.single, f.single_factor);
  return f;
}

// T = c1·s² + c2·s.
int record_square_form(int subject, const std::string& c1, const std::string& c2, const placed_segment& s,
                       const facts::reason_head_rec& premises) {
  const square_and_single f = file_square_and_single(s);
  // A failing result passes up. A filing that only left a term number at 0 gives nothing.
  if (!f.filed()) return f.result > result_stored ? f.result : result_nothing;
  // Each coefficient is scaled by the factor of its term's filed form, so the alternative holds
  // for the terms as filed. For example, c1 = -1 with a square factor of 2 is stored as -2.
  return add_term_alternative(f.square, f.single, arith::multiply(c1, f.square_factor),
                              arith::multiply(c2, f.single_factor), subject, premises);
}

// A valued product P·Q whose third segment (the whole or the excess of P
// and Q on their line) has length λ: an equation in P alone.
int product_over_third(int term, const facts::term_layer_rec& t, const length_rec& l, const facts::reason_rec& r) {
  const placed_segment p = segment_of(facts::term_quantity(term, 0));
  const placed_segment q = segment_of(facts::term_quantity(term, 1));
  const square_and_single f = file_square_and_single(p);
  if (!f.filed()) return f.result > result_stored ? f.result : result_nothing;
  std::string a, b;
  // The relation code picks the coefficients a of P² and b of P, with the product's value as the
  // constant. The codes fall into three pairs that share coefficients, and any other code gives
  // nothing. For example, code 6 or 7 with λ = 5 gives a = 1, b = 5, each then scaled by its filed
  // factor.
  switch (t.line_relation) {
    case 3:
    case 5: a = "-1", b = l.value; break;
    case 4:
    case 8: a = "1", b = arith::multiply("-1", l.value); break;
    case 6:
    case 7: a = "1", b = l.value; break;
    default: return result_nothing;
  }
  if (t.line_relation == 3 || t.line_relation == 5) {
    // Of the two roots the single quantity takes the one its drawing shows
    // shorter than the other factor.
    const float pp = figure::squared_distance(figure::place_of(p.a), figure::place_of(p.b));
    const float qq = figure::squared_distance(figure::place_of(q.a), figure::place_of(q.b));
    // The mark is set only when Q is drawn longer than P. The drawing is compared by squared
    // distances, so no root is taken.
    if (qq > pp) facts::term_at(f.single).lengths_substituted = -1;
  }
  facts::equation_operands e;
  e.term_numbers = {f.square, f.single, 0, 0};
  e.coefficients = {arith::multiply(a, f.square_factor), arith::multiply(b, f.single_factor), "0", "0"};
  e.constant = t.value;
  // The equation is stored with budget_store_only, whatever budget the caller holds.
  return facts::add_equation(e, r, facts::budget_store_only).result;
}

// A product P·Q without value whose third segment S has length λ', the
// three on one line: its forms in the squares of the pieces.
int product_forms_over_third(int term, const length_rec& l, const facts::reason_head_rec& premises) {
  // All three segments are put in position order, so the end tests below can compare points
  // directly without trying both directions.
  const placed_segment p = ordered(segment_of(facts::term_quantity(term, 0)));
  const placed_segment q = ordered(segment_of(facts::term_quantity(term, 1)));
  const placed_segment s = ordered(l.segment);
  if (p.b == q.a && p.a == s.a && q.b == s.b) {
    // P = AB, Q = BC, S = AC.
    const int result = record_square_form(term, "-1", l.resolved, p, premises);
    if (result > result_stored) return result;
    return record_square_form(term, "-1", l.resolved, q, premises);
  }
  // P = AB and Q = AC share their first end, and S = BC runs from P's far end to Q's far end, so
  // the form is in P with coefficient 1.
  if (p.a == q.a && p.b == s.a && q.b == s.b) return record_square_form(term, "1", l.resolved, p, premises);
  // P = AC and Q = BC share their last end, and S = AB, so the form is in Q.
  if (p.b == q.b && p.a == s.a && q.a == s.b) return record_square_form(term, "1", l.resolved, q, premises);
  // Any other arrangement of the three gives nothing.
  return result_nothing;
}

int product_with_length(int length, int term, int slot, const length_rec& l, int budget) {
  const facts::term_layer_rec t = facts::term_at(term);
  // `base` has the length as its only premise. `valued` adds the product's value premises and is
  // used wherever the value enters the result.
  const facts::reason_rec base = length_reason(length);
  facts::reason_rec valued = base;
  facts::merge_premises(t.value_premises, valued.head);
  const placed_segment p = placed_quantity(facts::term_quantity(term, 0));
  const placed_segment q = placed_quantity(facts::term_quantity(term, 1));
  // A square P·P meets the length of its segment only in slot 0 or 1. Only an unvalued square
  // takes the length, which is put in for both quantities.
  if (slot <= 1 && p.same(q)) {
    if (!t.value.empty()) return result_nothing;
    std::string value;
    return facts::length_to_quantities(term, 0, 1, l.value, l.value, value, 1, base.head);
  }
  if (!t.value.empty()) {
    if (slot == 2) return product_over_third(term, t, l, valued);
    // With the value known and factor `slot` of length λ, the other factor (1 - slot) is value/λ.
    // For example, value 12 and λ 3 give 4.
    const int result = rules::solve_term_value(term, 1 - slot, arith::divide(t.value, l.value), valued, budget);
    if (result > result_stored) return result;
    // After the solve, the term is marked resolved and taken out of the equations that use it. A
    // failing substitution result is returned in place of the solve's result.
    facts::term_at(term).resolved = -1;
    const int retired = substitute_term_into_equations(term, replace_resolved);
    return retired > result_stored ? retired : result;
  }
  // An unvalued P·Q with P of length λ becomes λ·Q; with Q of length λ it becomes λ·P. Slot 2 goes
  // to the forms over the third segment.
  if (slot == 0) return record_form(term, l.value, q, facts::term_single, {}, base.head);
  if (slot == 1) return record_form(term, l.value, p, facts::term_single, {}, base.head);
  return product_forms_over_third(term, l, base.head);
}

int quotient_with_length(int length, int term, int slot, const length_rec& l, int budget) {
  const facts::term_layer_rec t = facts::term_at(term);
  const facts::reason_rec base = length_reason(length);
  const placed_segment p = placed_quantity(facts::term_quantity(term, 0));
  const placed_segment q = placed_quantity(facts::term_quantity(term, 1));
  if (t.value.empty()) {
    // P / Q is λ·(1/Q) with P of length λ, (1/λ)·P with Q of length λ.
    if (slot == 0) return record_form(term, l.value, {}, facts::term_quotient, q, base.head);
    if (slot == 1) return record_form(term, arith::divide("1", l.value), p, facts::term_single, {}, base.head);
    return result_nothing;
  }
  facts::reason_rec valued = base;
  facts::merge_premises(t.value_premises, valued.head);
  const std::string& v = t.value;
  // P of length λ with P/Q = v gives Q = λ/v, and Q of length λ gives P = λ·v. For example, λ 6
  // and v 2 give Q = 3 or P = 12.
  if (slot == 0) return rules::solve_term_value(term, 1, arith::divide(l.value, v), valued, budget);
  if (slot == 1) return rules::solve_term_value(term, 0, arith::multiply(l.value, v), valued, budget);
  std::string parts;
  // When the length belongs to the third segment, each pair of codes gives a divisor from v, and
  // Q's length is λ over it. For example, code 3 with v = 2 and λ = 9 gives 9/(1+2) = 3.
  switch (t.line_relation) {
    case 3:
    case 5: parts = arith::add("1", v); break;
    case 4:
    case 8: parts = arith::subtract(v, "1"); break;
    case 6:
    case 7: parts = arith::subtract("1", v); break;
    default: return result_nothing;
  }
  return store_length(q, arith::divide(l.value, parts), valued);
}

// The length record of segment s, 0 when none is known.
int length_of(const placed_segment& s, std::string& value) {
  // Segments without ends have no record. Otherwise this returns the known length of the end pair,
  // with its value in `value`.
  if (s.none()) return 0;
  return facts::known_segment_length(s.a, s.b, value);
}

// A single quantity ~AB without value: at each point X strictly between A
// and B whose distance to one end is known, AB = the rest + that length.
int split_single_quantity(int term) {
  const placed_segment s = segment_of(facts::term_quantity(term, 0));
  // A split needs the segment on a line numbered above 0.
  if (s.none() || s.line <= 0) return result_nothing;
  const auto list = figure::line_at(s.line).points_on;
  const int first = list.position_of(s.a), last = list.position_of(s.b);
  // If either end has a position of 0 or below, no split is tried.
  if (first <= 0 || last <= 0) return result_nothing;
  int result = result_nothing;
  // Only points strictly between the two ends are visited, whichever end comes first on the line.
  for (int position = std::min(first, last) + 1; position < std::max(first, last); ++position) {
    const int x = list.at(position);
    std::string known;
    const placed_segment ax{s.a, x, list.position_of(s.a), position, s.line};
    const placed_segment xb{x, s.b, position, list.position_of(s.b), s.line};
    int length = length_of(ax, known);
    placed_segment rest = xb;
    // AX's length is used first, and XB's is looked up only when AX has none. The rest is always
    // the other piece.
    if (length == 0) {
      length = length_of(xb, known);
      rest = ax;
    }
    if (length == 0) continue;
    int single = 0;
    const int filed = file_single(rest, single);
    if (filed > result_stored) return filed;
    if (single == 0) continue;
    // Each split adds the alternative ~AB = 1·rest + λ'. `result` keeps the last one.
    result = add_term_alternative(single, 0, "1", read_length(length).resolved, term, length_reason(length).head);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int substitute_segment_lengths_into_term(int length, int term, int slot, int budget) {
  // Invalid or already resolved terms take nothing. After that, the term's operator chooses the
  // handler.
  if (!facts::valid_term(term) || resolved_term(term)) return result_nothing;
  const length_rec l = read_length(length);
  switch (facts::term_at(term).operator_char) {
    case facts::term_product: return product_with_length(length, term, slot, l, budget);
    case facts::term_quotient: return quotient_with_length(length, term, slot, l, budget);
    case facts::term_single: {
      // A single quantity takes a length only in slot 0 and only while it has no value, with 0 put
      // in for the absent second quantity.
      if (!facts::term_at(term).value.empty() || slot != 0) return result_nothing;
      std::string value;
      return facts::length_to_quantities(term, 0, 1, l.value, "0", value, 1, length_reason(length).head);
    }
    default: return result_nothing;
  }
}

int combine_term_with_segment_lengths(int term, int budget) {
  if (!facts::valid_term(term)) return result_nothing;
  const facts::term_layer_rec t = facts::term_at(term);
  std::array<placed_segment, 3> s;
  for (int i = 0; i < 3; ++i) s[i] = segment_of(facts::term_quantity(term, i));
  std::string v0, v1, v2;
  int result = result_nothing;
  // Only the first slot with a stored length is used: slot 0, else slot 1, else slot 2.
  const int l0 = length_of(s[0], v0);
  if (l0 > 0) {
    facts::reason_rec r = length_reason(l0);
    // A zero factor2 marks a term with one quantity.
    const bool second_empty = t.factor2 == std::array<int, 2>{};
    if (!second_empty) {
      const int l1 = length_of(s[1], v1);
      if (l1 > 0) {
        facts::add_premise(facts::kind_segment_lengths, l1, 0, 0, r.head);
        std::string value;
        // With both factors of known length, both lengths go in at once, under one reason that
        // holds both premises.
        result = facts::length_to_quantities(term, 0, 1, v0, v1, value, 1, r.head);
      } else {
        // With only the first factor known, the usual slot 0 substitution applies.
        result = substitute_segment_lengths_into_term(l0, term, 0, budget);
      }
    } else {
      std::string value;
      result = facts::length_to_quantities(term, 0, 1, v0, "0", value, 1, r.head);
    }
    if (result > result_stored) return result;
  } else if (const int l1 = length_of(s[1], v1); l1 > 0) {
    result = substitute_segment_lengths_into_term(l1, term, 1, budget);
    if (result > result_stored) return result;
  } else if (const int l2 = length_of(s[2], v2); l2 > 0) {
    result = substitute_segment_lengths_into_term(l2, term, 2, budget);
    if (result > result_stored) return result;
  }
  // The value is read again because the substitution above may have set it. An unvalued single
  // quantity is also split at known points, and the split's result replaces the earlier one unless
  // it is result_nothing.
  if (t.operator_char == facts::term_single && facts::term_at(term).value.empty()) {
    const int split = split_single_quantity(term);
    if (split != result_nothing) result = split;
  }
  return result;
}

int combine_segment_length_with_terms(int length, int budget) {
  const length_rec l = read_length(length);
  const placed_segment& s = l.segment;
  int result = result_nothing;
  for (int slot = 0; slot < 3; ++slot) {
    std::vector<int> found = facts::find_in_terms({s.a, s.b}, slot);
    // Terms may hold the segment with its ends in either order, so both orders are looked up for
    // each slot.
    for (int t : facts::find_in_terms({s.b, s.a}, slot)) found.push_back(t);
    result = combine_each(found, [&](int term) { return substitute_segment_lengths_into_term(length, term, slot, budget); });
    if (result > result_stored) return result;
  }
  // Single quantities on the line that reach beyond one end of the segment.
  const placed_segment known = ordered(s);
  // Scans the terms numbered after unindexed_counts.terms_count, up to the first invalid number.
  for (int term = figure::unindexed_counts.terms_count + 1; facts::valid_term(term); ++term) {
    const facts::term_layer_rec& t = facts::term_at(term);
    if (t.operator_char != facts::term_single || !t.value.empty()) continue;
    const placed_segment u = ordered(segment_of(facts::term_quantity(term, 0)));
    if (u.none() || u.line != known.line || known.line <= 0) continue;
    placed_segment rest;
    // With U and the known segment in position order, the rest is the piece of U outside the known
    // segment. For example, with known AB and U = AC where C lies beyond B, the rest is BC and U =
    // 1·BC + λ'.
    if (u.a == known.a && u.pos_b > known.pos_b)
      rest = {known.b, u.b, known.pos_b, u.pos_b, known.line};
    else if (u.b == known.b && u.pos_a < known.pos_a)
      rest = {u.a, known.a, u.pos_a, known.pos_a, known.line};
    else
      continue;
    int single = 0;
    const int filed = file_single(rest, single);
    if (filed > result_stored) return filed;
    if (single == 0) continue;
    // Each match overwrites `result`, so the last stored alternative's result is returned.
    result = add_term_alternative(single, 0, "1", l.resolved, term, length_reason(length).head);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace combine
