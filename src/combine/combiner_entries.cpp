// The combinations that run after a new fact of each kind, once its rules
// have run, in the order they run. The stores sit below the combiner and
// never name it: each store's description leaves its combiner list empty,
// and this table fills it when the program starts. A new combination takes
// its place in its store's row.
#include "combine/angle_relation_combination.h"
#include "combine/angles_in_terms.h"
#include "combine/area_relation_combination.h"
#include "combine/circle_combinations.h"
#include "combine/equal_segment_chains.h"
#include "combine/equation_consequences.h"
#include "combine/known_lengths_in_relations.h"
#include "combine/length_transfers.h"
#include "combine/midpoint_chain.h"
#include "combine/proportion_chain.h"
#include "combine/proportion_known_values.h"
#include "combine/proportion_pair_procedures.h"
#include "combine/ratio_with_ratio.h"
#include "combine/segment_lengths_in_terms.h"
#include "combine/segment_pair_procedures.h"
#include "combine/segment_relation_elimination.h"
#include "combine/segment_relation_pairs.h"
#include "combine/segment_substitution.h"
#include "combine/segment_sum_pairs.h"
#include "combine/term_rewriting.h"
#include "combine/terms_with_proportions.h"
#include "facts/data/equations.h"
#include "facts/data/fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/equation_store.h"
#include "facts/follow_ups/quadrilateral_rules.h"

namespace combine {

namespace {

bool fill_combiner_lists() {
  facts::segment_length_store().combiners = {
      combine_segment_lengths_on_line,           combine_segment_length_with_midpoint,
      combine_segment_length_with_ratio,         combine_segment_length_with_proportion,
      combine_segment_length_with_equal_segments, combine_segment_length_with_terms,
      combine_segment_length_with_segment_relations, combine_segment_length_with_segment_sums};
  facts::midpoint_store().combiners = {
      facts::midpoint_consequences_in_quadrilaterals, combine_midpoint_with_terms,
      combine_midpoint_chain,                         combine_midpoint_with_equal_segments,
      combine_midpoint_with_ratio,                    combine_midpoint_with_proportion,
      combine_midpoint_with_segment_sums,             combine_midpoint_with_segment_relations,
      combine_midpoint_with_segment_length};
  facts::equal_segments_store().combiners = {
      combine_equal_segments_with_segment_length, combine_equal_segments_with_terms,
      combine_equal_segments_chain,               combine_equal_segments_with_midpoint,
      combine_equal_segments_with_ratio,          combine_equal_segments_with_segment_sums,
      combine_equal_segments_with_segment_relations, combine_equal_segments_with_proportion};
  facts::segment_ratio_store().combiners = {
      combine_ratio_with_segment_length, combine_ratio_with_terms,          combine_ratio_with_midpoint,
      combine_ratio_with_ratio,          combine_ratio_with_proportion,     combine_ratio_with_equal_segments,
      combine_ratio_with_segment_sums,   combine_ratio_with_segment_relations};
  facts::proportion_store().combiners = {
      combine_proportion_with_midpoint, combine_proportion_with_segment_length, combine_proportion_with_equal_segments,
      combine_proportion_with_ratio,    combine_proportion_chain,               combine_proportion_with_terms};
  facts::segment_sum_store().combiners = {
      combine_segment_sum_with_segment_length, combine_segment_sum_with_midpoint,
      combine_segment_sum_with_equal_segments, combine_segment_sum_with_ratio,
      combine_segment_sums,                    combine_segment_sum_with_segment_relations};
  facts::segment_relation_store().combiners = {
      combine_segment_relation_with_segment_length,   combine_segment_relation_with_midpoint,
      combine_segment_relation_with_ratio,            combine_segment_relation_with_equal_segments,
      combine_segment_relation_with_segment_sums,     combine_segment_relation_with_stored_ones};
  facts::angle_relation_store().combiners = {combine_pending_angle_relation};
  // Two equal angles make the same function of either interchangeable in
  // the stored terms; the relation itself was stored whatever that gives.
  facts::angle_relation_store().after_report = [](int record, int budget) {
    const int result = combine_angle_relation_with_terms(record, budget);
    return result == facts::result_nothing ? int{facts::result_stored} : result;
  };
  // An equation's rules eliminate it against the stored equations.
  facts::equation_store().rules = {equation_consequences};
  // An equation runs on with the budget the problem's goals call for,
  // whatever the main loop's pass has. One whose rules ran when it was
  // stored, but whose run ended before it was combined, is combined now.
  facts::equation_store().own_expansion = [](int record, const facts::reason_rec&, int) {
    int budget = facts::state.equation_add_option;
    if (facts::stored_record(facts::equations_table::kind, record) &&
        !facts::rules_pending(facts::equations_table::kind.tail(record).status))
      return equation_combination(record, budget);
    return facts::run_pending_consequences(facts::equation_store(), record, budget);
  };
  facts::concyclic_points_store().combiners = {combine_concyclic_points};
  facts::area_relation_store().combiners = {combine_area_relations};
  return true;
}

const bool filled = fill_combiner_lists();

}  // namespace

}  // namespace combine
