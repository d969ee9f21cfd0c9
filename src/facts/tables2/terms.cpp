#include "facts/tables2/terms.h"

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

int find_term(const term_layer_rec& key) {
  for (int t = 1; valid_term(t); ++t) {
    const term_layer_rec& stored = term_at(t);
    if (stored.operator_char == key.operator_char && stored.factor1 == key.factor1 && stored.factor2 == key.factor2 &&
        stored.third == key.third)
      return t;
  }
  return 0;
}

int append_term(const term_layer_rec& key) {
  const int number = ++figure::table_counts.terms_count;
  figure::make_room(terms, number + 1, number + 1);
  terms[number] = term_rec{};
  terms[number].layers[0] = key;
  return number;
}

}  // namespace facts
