// The steps the angle-relation and term stores, the stores and figure
// routines that find two lines to be one, and the rules take from the
// combiner, filled in when the program starts.
#include "combine/angle_relation_combination.h"
#include "combine/angles_in_terms.h"
#include "combine/line_merges.h"
#include "combine/midline_equations.h"
#include "combine/segment_lengths_in_terms.h"
#include "combine/segment_sums_in_terms.h"
#include "combine/term_alternatives.h"
#include "combine/term_rewriting.h"
#include "combine/term_substitution.h"
#include "combine/terms_with_proportions.h"
#include "facts/data/line_merging.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/angle_relation_steps.h"
#include "facts/stores/term_steps.h"
#include "rules/combination_steps.h"

namespace combine {

namespace {

// The term's forms from the segment relations, lengths and proportions
// stored, each step while the one before returned below 2.
int combine_term_with_stored_facts(int term) {
  using combine_step = int (*)(int, int);
  static constexpr combine_step steps[] = {
      combine_term_with_proportion,   combine_term_with_segment_lengths,
      combine_term_with_midpoint,     combine_term_with_equal_segments,
      combine_term_with_ratio,        combine_term_with_angle_relations,
      [](int t, int) { return combine_term_with_segment_sums(t); }};
  int result = facts::result_nothing;
  for (combine_step step : steps) {
    result = step(term, facts::budget_store_only);
    if (result > facts::result_stored) return result;
  }
  return result;
}

bool fill_store_steps() {
  facts::line_merging.merge_lines = merge_lines;
  facts::angle_relation_combinations.combine_unstored_relation = combine_angle_relations_core;
  facts::term_combinations.put_value_into_equations = [](int term) {
    return substitute_term_into_equations(term, replace_by_value);
  };
  facts::term_combinations.combine_term_with_stored_facts = combine_term_with_stored_facts;
  facts::term_combinations.add_term_alternative = add_term_alternative;
  rules::combination_steps = {combine_angle_with_terms, combine_trig_values_with_terms, order_and_combine_points};
  return true;
}

const bool filled = fill_store_steps();

}  // namespace

}  // namespace combine
