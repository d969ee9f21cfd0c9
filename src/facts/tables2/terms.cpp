#include "facts/tables2/terms.h"

#include "figure/registry.h"
#include "figure/table_counts.h"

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

}  // namespace facts
