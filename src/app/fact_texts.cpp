/*
 * Keeps one text routine per fact kind in a table built on first use: most listed kinds get the
 * prover's own sentence, and congruent and similar triangles get their stores' routines.
 * set_fact_text swaps or withdraws an entry and hands back the old one, and fact_text looks the
 * kind up and calls it. A separate slot holds the equation-constant routine.
 */
#include "app/fact_texts.h"

#include <map>

#include "facts/data/fact_kinds.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/equation_store.h"
#include "prover/fact_text.h"

namespace app {

namespace {

// The prover's own sentence of a fact, without a row.
fact_text_routine prover_sentence(int kind) {
  // The lambda keeps `kind` by value, so each entry words facts of its own kind only.
  return [kind](int record) { return prover::fact_text(kind, record, 0, prover::fact_text_target{}); };
}

// The kinds whose sentences the prover makes; a store of a kind not listed
// files its own.
std::map<int, fact_text_routine>& routines() {
  // The lambda runs once, on the first call of any function here, so even a set_fact_text before
  // any lookup sees the seeded table.
  static std::map<int, fact_text_routine> table = [] {
    std::map<int, fact_text_routine> kinds;
    for (int kind : {facts::kind_collinear_points,
                     facts::kind_concyclic_points,
                     facts::kind_perpendicular_lines,
                     facts::kind_segment_ratios,
                     facts::kind_proportional_segments,
                     facts::kind_midpoints,
                     facts::kind_equal_segments,
                     facts::kind_segment_lengths,
                     facts::kind_angle_relations,
                     facts::kind_regular_polygons,
                     facts::kind_parallel_lines,
                     facts::kind_segment_sums,
                     facts::kind_perpendicular_bisectors,
                     facts::kind_segment_relations,
                     facts::kind_double_segment_sums,
                     facts::kind_equations,
                     facts::kind_quadratic_equations,
                     facts::kind_common_angles,
                     facts::kind_common_sides,
                     facts::kind_vector_values,
                     facts::kind_circle_areas,
                     facts::kind_sector_areas,
                     facts::kind_circle_circumferences,
                     facts::kind_trig_values,
                     facts::kind_squares,
                     facts::kind_areas})
      kinds[kind] = prover_sentence(kind);
    // These two kinds get their texts from the triangle-pair stores instead of the prover.
    kinds[facts::kind_congruent_triangles] = facts::congruent_text;
    kinds[facts::kind_similar_triangles] = facts::similar_text;
    return kinds;
  }();
  return table;
}

// The reason trees follow a chain of equations back to the expression a
// conclusion asks for until an equation with a value.
fact_text_routine& equation_constant() {
  static fact_text_routine routine = facts::equation_constant;
  return routine;
}

}  // namespace

// Erasing first, then inserting only a non-empty routine, lets an empty one withdraw the kind. For
// example, withdrawing a listed kind returns its prover routine and leaves has_fact_text false
// until that routine is filed again.
fact_text_routine set_fact_text(int kind, fact_text_routine routine) {
  fact_text_routine previous;
  auto found = routines().find(kind);
  if (found != routines().end()) {
    previous = std::move(found->second);
    routines().erase(found);
  }
  if (routine) routines()[kind] = std::move(routine);
  return previous;
}

// A map holds each key at most once, so the count is 0 or 1.
bool has_fact_text(int kind) { return routines().count(kind) > 0; }

std::string fact_text(int kind, int record) {
  auto found = routines().find(kind);
  return found == routines().end() ? std::string{} : found->second(record);
}

void set_equation_constant_text(fact_text_routine routine) { equation_constant() = std::move(routine); }

std::string equation_constant_text(int record) {
  // An empty routine filed here gives "" for every record.
  return equation_constant() ? equation_constant()(record) : std::string{};
}

}  // namespace app
