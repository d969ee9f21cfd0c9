/*
 * Gives terms that hold a trigonometric function of an angle a value or a new form. This happens
 * when the angle's size, its trigonometric-values record, a relation of two equal angles, or a new
 * term arrives. Matching terms are found through each_term_of_angle, which searches both slots
 * under all four functions. A term then either takes a value (substitute_angle_value_into_term,
 * fed by function_value) or is restated with the equal angle in place of the original
 * (rewrite_term_with_equal_angle). Each walk stops at the first result above result_stored and
 * otherwise returns the last result.
 */
#include "combine/angles_in_terms.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/term_forms.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/term_judgement.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/follow_ups/trig_values.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/data/tables.h"

namespace combine {

namespace {

constexpr std::array trig_codes{facts::quantity_sine, facts::quantity_cosine, facts::quantity_tangent,
                                facts::quantity_cotangent};

// Accepts every code from quantity_cotangent up to quantity_sine, so it treats the four function
// codes as one contiguous range with sine highest.
bool trig_code(int code) { return code <= facts::quantity_sine && code >= facts::quantity_cotangent; }

// A value carrying an 'F' counts as having no value; function_value itself returns "F" for a
// cotangent it cannot form.
bool undefined(const std::string& v) { return v.find('F') != std::string::npos; }

facts::reason_head_rec one_premise(int kind, int record) {
  facts::reason_head_rec premises;
  facts::add_premise(kind, record, 0, 0, premises);
  return premises;
}

// The value of function `code` of the angle: from the trigonometric-values
// record when there is one, else from the angle's size. Empty when none.
std::string function_value(int angle, int code, int trig_record) {
  // A stored values record takes precedence over the angle's size; a function the record leaves
  // empty yields no substitution.
  if (trig_record > 0) {
    const facts::trig_value_layer_rec& r = facts::trig_values_table::live(trig_record);
    switch (code) {
      case facts::quantity_sine: return r.sine;
      case facts::quantity_cosine: return r.cosine;
      case facts::quantity_tangent: return r.tangent;
      case facts::quantity_cotangent: return r.cotangent;
      default: return {};
    }
  }
  const std::string size = figure::angle_at(angle).value;
  if (size.empty()) return {};
  std::uint8_t flag = 0;
  switch (code) {
    case facts::quantity_sine: return facts::sin_text(size, flag);
    case facts::quantity_cosine: return facts::cos_text(size, flag);
    case facts::quantity_tangent: return facts::tan_text(size, flag);
    case facts::quantity_cotangent: {
      // The tangent of a right angle is empty: it has no cotangent here.
      const std::string tangent = facts::tan_text(size, flag);
      // The cotangent is one over the tangent; an empty or marked tangent gives "F", which the
      // caller rejects.
      return tangent.empty() || undefined(tangent) ? std::string("F") : arith::divide("1", tangent);
    }
    default: return {};
  }
}

// The function of `angle` in slot `slot` of `term` has a value: the term
// alone takes it, a product or ratio gets the form over its other quantity.
int substitute_angle_value_into_term(int angle, int term, int slot, const facts::reason_head_rec& premises,
                                     int trig_record) {
  const facts::quantity_rec function = facts::term_quantity(term, slot);
  const facts::quantity_rec other = facts::term_quantity(term, 1 - slot);
  // The slot must hold a function of exactly this angle; otherwise nothing is done.
  if (function.a != angle || !trig_code(function.code)) return facts::result_nothing;
  const std::string x = function_value(angle, function.code, trig_record);
  if (x.empty() || undefined(x)) return facts::result_nothing;
  const char op = facts::term_at(term).operator_char;
  // An empty other slot means the term is the function alone. The term takes the value only if it
  // has none yet, so a known value is never replaced.
  if (other.a == 0 && other.code == 0) {
    if (!facts::term_at(term).value.empty()) return facts::result_nothing;
    std::string value = x;
    return facts::length_to_quantities(term, 0, 0, "", "", value, 0, premises);
  }
  // Product: term = x times the other quantity. Quotient with the function on top: x over the
  // other quantity. Quotient with the function below: 1/x times it, so a value of 1/2 gives 2
  // times the other quantity. Any other operator gives nothing.
  const placed_segment rest = placed_quantity(other), none;
  if (op == facts::term_product) return record_form(term, x, rest, facts::term_single, none, premises);
  if (op != facts::term_quotient) return facts::result_nothing;
  if (slot == 0) return record_form(term, x, none, facts::term_quotient, rest, premises);
  return record_form(term, arith::divide("1", x), rest, facts::term_single, none, premises);
}

// Every term holding a function of `angle`, handed with its slot to `take`.
template <typename Take>
int each_term_of_angle(int angle, Take take) {
  int result = facts::result_nothing;
  // Both slots and all four functions are searched, so a term holding the angle in either place is
  // found.
  for (int slot : {0, 1})
    for (int code : trig_codes) {
      result = combine_each(facts::find_in_terms({angle, code}, slot), [&](int term) { return take(term, slot); });
      if (result > facts::result_stored) return result;
    }
  return result;
}

// Term = 1 × the term with the other angle of equal-angle relation
// `relation` in place of the angle in slot `slot` (the relation's side
// `side`). The term store files the new form and runs its steps itself.
int rewrite_term_with_equal_angle(int relation, int term, int side, int slot) {
  const facts::angle_relation_layer_rec& r = facts::angle_relation_at(relation);
  // The replacement is the relation's other angle: side 0 means the term held angle1 and gets
  // angle2, and side 1 the reverse. An absent angle stops the rewrite.
  const int beta = side == 0 ? r.angle2 : r.angle1;
  if (beta <= 0) return facts::result_nothing;
  facts::quantity_rec x = facts::term_quantity(term, 0), y = facts::term_quantity(term, 1);
  facts::quantity_rec& replaced = slot == 0 ? x : y;
  replaced = {beta, replaced.code, 0, 0, 0};
  facts::term_hand_over with;
  with.equal_term = term;
  with.reason.head = one_premise(facts::kind_angle_relations, relation);
  std::string factor;
  int made = 0;
  char op = facts::term_at(term).operator_char;
  // The new term is filed with coefficients "1" and "1" against the old term, with the equal-angle
  // relation as its only premise; factor and made are outputs left unread.
  return facts::add_equation_of_terms(x.a, x.code, y.a, y.code, op, {x.pos_a, x.pos_b, y.pos_a, y.pos_b}, x.line,
                                      y.line, "1", "1", factor, made, with);
}

bool equal_angles(int relation) {
  // Deleted relations and relations of another sub-kind are rejected, so a relation removed after
  // filing rewrites nothing.
  return relation > 0 && facts::angle_relation_at(relation).sub_kind == facts::sub_kind_equal_angles &&
         facts::angle_relations_table::kind.tail(relation).status != facts::status_deleted;
}

}  // namespace

int combine_angle_with_terms(int angle) {
  if (angle <= 0) return facts::result_nothing;
  // A size counts only when a relation recorded it; that relation becomes the premise. Trig record
  // 0 makes function_value compute from the size.
  const int relation = figure::angle_at(angle).value_relation;
  if (relation <= 0) return facts::result_nothing;
  const facts::reason_head_rec premises = one_premise(facts::kind_angle_relations, relation);
  return each_term_of_angle(
      angle, [&](int term, int slot) { return substitute_angle_value_into_term(angle, term, slot, premises, 0); });
}

int combine_trig_values_with_terms(int record, int) {
  if (record <= 0) return facts::result_nothing;
  const int angle = facts::trig_values_table::live(record).angle;
  const facts::reason_head_rec premises = one_premise(facts::kind_trig_values, record);
  return each_term_of_angle(angle, [&](int term, int slot) {
    return substitute_angle_value_into_term(angle, term, slot, premises, record);
  });
}

int combine_angle_relation_with_terms(int relation, int) {
  if (!equal_angles(relation)) return facts::result_nothing;
  int result = facts::result_nothing;
  // For a relation of angles A and B, terms of A are rewritten with B, then terms of B with A.
  for (int side : {0, 1}) {
    const int angle = side == 0 ? facts::angle_relation_at(relation).angle1 : facts::angle_relation_at(relation).angle2;
    if (angle <= 0) continue;
    result = each_term_of_angle(
        angle, [&](int term, int slot) { return rewrite_term_with_equal_angle(relation, term, side, slot); });
    if (result > facts::result_stored) return result;
  }
  return result;
}

int combine_term_with_angle_relations(int term, int) {
  int result = facts::result_nothing;
  for (int slot : {0, 1}) {
    const facts::quantity_rec q = facts::term_quantity(term, slot);
    if (q.a <= 0 || !trig_code(q.code)) continue;
    // The list moves when a relation is filed.
    const std::vector<int> equal = facts::angle_relation_list_entries(facts::angle_relation_list::equal);
    const int count = facts::angle_relation_list_count(facts::angle_relation_list::equal);
    std::vector<std::pair<int, int>> candidates;  // relation, side
    // Count bounds the live part of the list, and the vector's size guards the read. A relation
    // whose two angles are both this one gives two candidates.
    for (int i = 0; i < count && i < static_cast<int>(equal.size()); ++i) {
      const int r = equal[i];
      if (!equal_angles(r)) continue;
      if (facts::angle_relation_at(r).angle1 == q.a) candidates.push_back({r, 0});
      if (facts::angle_relation_at(r).angle2 == q.a) candidates.push_back({r, 1});
    }
    // All candidates are gathered before any rewrite, so no new term is filed while the list is
    // still being read.
    for (const auto& [relation, side] : candidates) {
      result = rewrite_term_with_equal_angle(relation, term, side, slot);
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace combine
