#include "facts/terms/terms.h"

#include <algorithm>
#include <deque>

#include "arith/plain_operations.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/term_judgement.h"
#include "facts/stores/term_steps.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"

namespace facts {

std::vector<term_rec> terms(1);

term_layer_rec& term_at(int term, int layer) { return terms[term].layers[layer]; }

namespace {

// Whether an operand names the deleted point, or an angle, triangle or
// term the deletion emptied.
bool operand_gone(const std::array<int, 2>& operand, const figure::deleted_element& gone) {
  using figure::part_kind;
  const auto [first, second] = operand;
  if (second > 0) return gone.is(figure::element_kind::point, first) || gone.is(figure::element_kind::point, second);
  switch (second) {
    case operand_is_term: return figure::part_gone(part_kind::term, first);
    case quantity_triangle_area: return figure::part_gone(part_kind::triangle, first);
    case quantity_vector: return figure::part_gone(part_kind::line_vector, first);
    case 0: return false;
    default: return figure::part_gone(part_kind::angle, first);
  }
}

void follow_segment(std::array<int, 2>& operand, const figure::deleted_element& gone) {
  if (operand[1] <= 0) return;
  for (int& point : operand) point = gone.follow(figure::element_kind::point, point);
}

// A term goes with a point, angle or triangle of its operands, or with a
// term it is made of: emptied where it stands, so that the equations
// naming it go too. The others follow their points; their lines are only
// noted, and their positions are read again once every table followed.
void follow_deletion(const figure::deleted_element& gone) {
  for (bool emptied = true; emptied;) {
    emptied = false;
    for (int t = 1; valid_term(t); ++t) {
      auto& term = term_at(t);
      if (term.operator_char == 0) continue;
      if (!operand_gone(term.factor1, gone) && !operand_gone(term.factor2, gone) && !operand_gone(term.third, gone))
        continue;
      term = {};
      figure::note_part_gone(figure::part_kind::term, t);
      emptied = true;
    }
  }
  for (int t = 1; valid_term(t); ++t) {
    auto& term = term_at(t);
    for (auto* operand : {&term.factor1, &term.factor2, &term.third}) follow_segment(*operand, gone);
    for (int& line : term.lines) line = gone.follow(figure::element_kind::line, line);
  }
}

void forget_taken_facts() {
  for (int t = 1; valid_term(t); ++t) {
    auto& term = term_at(t);
    for (auto& premise : term.value_premises.premises)
      if (figure::fact_taken(premise.kind, premise.record)) {
        term.value.clear();
        term.value_premises = {};
        break;
      }
  }
}

const bool registered = figure::register_table(
    {"terms", [](int layer) { figure::save_records(terms, figure::table_counts.terms_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(terms, saved.terms_count, figure::table_counts.terms_count, layer);
     },
     [] { terms.assign(1, {}); }, follow_deletion, figure::follow_stage::terms, forget_taken_facts});

}  // namespace

bool valid_term(int term) {
  return term >= 1 && term <= figure::table_counts.terms_count && term < static_cast<int>(terms.size());
}

quantity_rec term_quantity(int term, int selector) {
  if (!valid_term(term) || selector < 0 || selector > 2) return {};
  const term_layer_rec& t = term_at(term);
  const std::array<int, 2>& q = selector == 0 ? t.factor1 : selector == 1 ? t.factor2 : t.third;
  return {q[0], q[1], t.positions[2 * selector], t.positions[2 * selector + 1], t.lines[selector]};
}

int append_term(const term_layer_rec& key, const std::array<int, term_orders>& after) {
  const int number = ++figure::table_counts.terms_count;
  figure::make_room(terms, number + 1, number + 1);
  terms[number] = term_rec{};
  terms[number].layers[0] = key;
  term_at(number).sort_slots = {};
  for (int order = 0; order < term_orders; ++order)
    insert_into_sort_column(number, after[order], number,
                            [order](int position) -> int& { return term_at(position).sort_slots[order]; });
  return number;
}

namespace {

bool empty_term(const term_layer_rec& t) {
  return t.factor1 == std::array<int, 2>{} && t.factor2 == std::array<int, 2>{};
}

// The term takes the value on the reason's premises; a valued sum,
// difference or ratio relates its two quantities.
int take_value(int term, const std::string& value, const reason_head_rec& premises) {
  term_layer_rec& t = term_at(term);
  t.value = value;
  t.value_premises = {};
  merge_premises(premises, t.value_premises);
  return term_rules.term_value_to_quantity_relation(term);
}

// The term takes the value and puts it into the equations that hold it.
int take_value_into_equations(int term, const std::string& value, const reason_head_rec& premises) {
  const int result = take_value(term, value, premises);
  if (result > result_stored) return result;
  const int put_in = term_combinations.put_value_into_equations(term);
  return put_in > result_stored ? put_in : std::max(result, put_in);
}

// A new form U of `equal_term`, unless U is the term itself or already
// stands in one of its forms.
int add_form(int equal_term, int term, const std::string& factor, const reason_head_rec& premises) {
  if (equal_term == term) return result_nothing;
  for (const term_alternative_rec& a : term_at(equal_term).alternatives)
    if (a.other_term == term || a.second_term == term) return result_nothing;
  return term_combinations.add_term_alternative(term, 0, factor, "", equal_term, premises);
}

// Combining a new term with the stored facts makes new forms of it, each a
// new term combined in turn, depth first: on a figure rich in equal
// segments, midpoints and proportions that chain runs thousands of terms
// deep, more than the stack holds. Past this depth a new term waits, and
// the outermost combination takes the waiting terms in turn once its own
// is done; a result above 1 ends the run and the rest are dropped.
constexpr int combination_depth_limit = 64;

struct combination_chain {
  int depth = 0;
  std::deque<int> waiting;
};
combination_chain chain;

int combine_with_stored_facts(int term) {
  if (chain.depth >= combination_depth_limit) {
    chain.waiting.push_back(term);
    return result_nothing;
  }
  ++chain.depth;
  int result = term_combinations.combine_term_with_stored_facts(term);
  if (chain.depth == 1) {
    while (result <= result_stored && !chain.waiting.empty()) {
      const int next = chain.waiting.front();
      chain.waiting.pop_front();
      if (valid_term(next)) result = std::max(result, term_combinations.combine_term_with_stored_facts(next));
    }
    chain.waiting.clear();
  }
  --chain.depth;
  return result;
}

}  // namespace

store_result combine_new_term(const new_term_operands& operands, const reason_rec& reason) {
  const auto& [key, factor, value, conclusion_number, equal_term] = operands;
  if (empty_term(key)) return {};
  const bool has_equal = equal_term > 0 && valid_term(equal_term);
  term_judgement_rec judged;
  if (judge_term(key, judged)) {
    const int n = judged.record;
    int result = result_nothing;
    if (!value.empty() && term_at(n).value.empty()) {
      result = take_value_into_equations(n, value, reason.head);
      if (result > result_stored) return {result, n, kind_terms};
    }
    if (has_equal) {
      const int added = add_form(equal_term, n, factor, reason.head);
      if (added > result_stored) return {added, n, kind_terms};
    }
    return {result, n, kind_terms};
  }
  term_layer_rec fresh = key;
  fresh.conclusion_number = conclusion_number;
  if (fresh.operator_char == term_product || fresh.operator_char == term_quotient ||
      fresh.operator_char == term_single)
    fresh.progress_mark = progress_new;
  const int n = append_term(fresh, judged.after);
  if (has_equal) {
    const int added = add_form(equal_term, n, factor, reason.head);
    if (added > result_stored) return {added, n, kind_terms};
  }
  std::string own = value;
  reason_head_rec premises = reason.head;
  if (own.empty() && has_equal && !term_at(equal_term).value.empty()) {
    own = arith::divide(term_at(equal_term).value, factor.empty() ? "1" : factor);
    premises = term_at(equal_term).value_premises;
    merge_premises(reason.head, premises);
  }
  if (!own.empty() && own.find('F') == std::string::npos) {
    const int result = take_value_into_equations(n, own, premises);
    if (result > result_stored) return {result, n, kind_terms};
  }
  // A term an area-method trial introduced is restated in areas.
  if (conclusion_number > 0) {
    const int handed = term_rules.area_ratio_hand_over(n);
    if (handed > result_stored) return {handed, n, kind_terms};
  }
  const int result = combine_with_stored_facts(n);
  if (result > result_stored) return {result, n, kind_terms};
  return {result_stored, n, kind_terms};
}

}  // namespace facts
