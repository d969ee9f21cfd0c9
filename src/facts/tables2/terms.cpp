#include "facts/tables2/terms.h"

#include "figure/registry.h"
#include "figure/table_counts.h"
#include "figure/table_growth.h"

namespace facts {

std::vector<term_rec> terms(1);

namespace {
const bool registered = figure::register_table(
    {"terms", [](int layer) { figure::save_records(terms, figure::table_counts.terms_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(terms, saved.terms_count, figure::table_counts.terms_count, layer);
     },
     [] { terms.assign(1, {}); }});
}  // namespace

term_layer_rec& term_at(int term, int layer) { return terms[term].layers[layer]; }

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
