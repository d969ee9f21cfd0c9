/*
 * Builds the table of fact kind rows, one per kind code, from the FACT_KIND entries of
 * fact_kind_list.def, and serves it through the facts functions at the end. Three walk orders are
 * derived from the rows' place fields and cached: one for the pass, one for the shorter-reason
 * walk and one for the dependents walk. Declaring a row at run time swaps its pointer in the table
 * and rebuilds all three orders. Both the table and the orders are function-local statics built on
 * first use.
 */
#include "facts/data/fact_kind_rows.h"

#include <algorithm>
#include <array>

#include "combine/combination_helpers.h"
#include "facts/data/fact_kinds.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/double_segment_sum_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/texts/area_relation_text.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/equation_store.h"
#include "facts/stores/perpendicular_bisectors.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/texts/segment_sum_texts.h"
#include "facts/texts/segment_texts.h"
#include "facts/texts/term_text.h"
#include "facts/stores/trapezoid_store.h"
#include "facts/stores/trig_value_facts.h"
#include "prover/fact_text.h"
#include "prover/goal_check_support.h"
#include "rules/trig_values_store.h"

namespace prover {

namespace {

using counts = figure::table_counts_rec;

// A sentence that reads the same in a proof row and elsewhere.
template <std::string (*Sentence)(int)>
std::string plain(int record, bool) {
  // Adapts a one-argument sentence writer to the row's text signature; the bool is ignored.
  return Sentence(record);
}

// A sentence its store words.
template <auto Store>
std::string store_text(int record, bool) {
  return Store().text(record);
}

// The store column: some stores give their description for change.
template <auto Store>
constexpr const facts::store_rec& (*store_of)() = []() -> const facts::store_rec& { return Store(); };
// A row declared with no store gets a null store column rather than a function that would call
// nullptr.
template <>
constexpr const facts::store_rec& (*store_of<nullptr>)() = nullptr;

// A walk place paired with its sort flag: walk_all is unsorted and walk_sorted is sorted, while
// no_walk is a default-constructed place.
constexpr facts::walk_place walk_all(int place) { return {place, false}; }
constexpr facts::walk_place walk_sorted(int place) { return {place, true}; }
constexpr facts::walk_place no_walk{};

#define FACT_KIND(code, count, pass, store, text, goal, operands, shorter, dependents) \
  facts::fact_kind_row{code, count, pass, store_of<store>, text, goal, operands, shorter, dependents},
const facts::fact_kind_row built_rows[] = {
#include "prover/fact_kind_list.def"
};
#undef FACT_KIND

std::array<const facts::fact_kind_row*, facts::kind_code_count>& declared_rows() {
  static std::array<const facts::fact_kind_row*, facts::kind_code_count> rows = [] {
    std::array<const facts::fact_kind_row*, facts::kind_code_count> built{};
    // Rows are indexed by kind code: a kind listed twice keeps its last row, and codes that are
    // not listed stay null.
    for (const facts::fact_kind_row& row : built_rows) built[row.kind] = &row;
    return built;
  }();
  return rows;
}

bool valid_kind(int kind) { return kind >= 0 && kind < facts::kind_code_count; }

// The declared rows with a place given by `place`, in the order of their
// places.
template <typename Place>
std::vector<const facts::fact_kind_row*> rows_in_place_order(Place place) {
  std::vector<const facts::fact_kind_row*> rows;
  for (const facts::fact_kind_row* row : declared_rows())
    if (row != nullptr && place(*row) > 0) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [&place](const facts::fact_kind_row* a, const facts::fact_kind_row* b) {
    return place(*a) < place(*b);
  });
  return rows;
}

// The orders of the walks, kept as the rows are declared: the depth walks
// run for every shorter reason.
struct walk_orders {
  std::vector<const facts::fact_kind_row*> pass;
  std::vector<const facts::fact_kind_row*> shorter;
  std::vector<const facts::fact_kind_row*> dependents;
};

walk_orders ordered_now() {
  return {rows_in_place_order([](const facts::fact_kind_row& row) { return row.pass; }),
          rows_in_place_order([](const facts::fact_kind_row& row) { return row.shorter.place; }),
          rows_in_place_order([](const facts::fact_kind_row& row) { return row.dependents; })};
}

walk_orders& orders() {
  // Built on first use from the rows declared at that moment; declare_fact_kind_row rebuilds it.
  static walk_orders kept = ordered_now();
  return kept;
}

}  // namespace

}  // namespace prover

namespace facts {

const fact_kind_row* fact_kind_row_of(int kind) {
  // Null for a code outside 0 to kind_code_count − 1, or for a code with no declared row.
  return prover::valid_kind(kind) ? prover::declared_rows()[kind] : nullptr;
}

const fact_kind_row* declare_fact_kind_row(int kind, const fact_kind_row* row) {
  if (!prover::valid_kind(kind)) return nullptr;
  const fact_kind_row* previous = prover::declared_rows()[kind];
  // Only the pointer is kept, so the row must outlive its declaration; the orders are rebuilt
  // because a changed row can change its places.
  prover::declared_rows()[kind] = row;
  prover::orders() = prover::ordered_now();
  return previous;
}

// These references point into the kept orders, which are reassigned in place, so a caller holding
// one sees the new order after a redeclaration.
const std::vector<const fact_kind_row*>& pass_rows() { return prover::orders().pass; }
const std::vector<const fact_kind_row*>& shorter_walk_rows() { return prover::orders().shorter; }
const std::vector<const fact_kind_row*>& dependent_walk_rows() { return prover::orders().dependents; }

}  // namespace facts
