#include "app/fact_texts.h"

#include <map>

#include "facts/tables1/triangle_pair_stores.h"
#include "prover/data/fact_kinds.h"
#include "prover/fact_text.h"

namespace app {

namespace {

// The prover's own sentence of a fact, without a row.
fact_text_routine prover_sentence(int kind) {
  return [kind](int record) { return prover::fact_text(kind, record, 0, prover::fact_text_target{}); };
}

// The kinds whose sentences the prover makes; a store of a kind not listed
// files its own.
std::map<int, fact_text_routine>& routines() {
  static std::map<int, fact_text_routine> table = [] {
    std::map<int, fact_text_routine> kinds;
    for (int kind : {prover::kind_collinear_points, prover::kind_concyclic_points, prover::kind_perpendicular_lines,
                     prover::kind_segment_ratios, prover::kind_proportional_segments, prover::kind_midpoints,
                     prover::kind_equal_segments, prover::kind_segment_lengths, prover::kind_angle_relations,
                     prover::kind_regular_polygons, prover::kind_parallel_lines, prover::kind_segment_sums,
                     prover::kind_perpendicular_bisectors, prover::kind_segment_relations,
                     prover::kind_double_segment_sums, prover::kind_equations, prover::kind_quadratic_equations,
                     prover::kind_common_angles, prover::kind_common_sides, prover::kind_vector_values,
                     prover::kind_circle_areas, prover::kind_sector_areas, prover::kind_circle_circumferences,
                     prover::kind_trig_values, prover::kind_squares, prover::kind_areas})
      kinds[kind] = prover_sentence(kind);
    kinds[prover::kind_congruent_triangles] = facts::congruent_text;
    kinds[prover::kind_similar_triangles] = facts::similar_text;
    return kinds;
  }();
  return table;
}

fact_text_routine& equation_constant() {
  static fact_text_routine routine;
  return routine;
}

}  // namespace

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

bool has_fact_text(int kind) { return routines().count(kind) > 0; }

std::string fact_text(int kind, int record) {
  auto found = routines().find(kind);
  return found == routines().end() ? std::string{} : found->second(record);
}

void set_equation_constant_text(fact_text_routine routine) { equation_constant() = std::move(routine); }

std::string equation_constant_text(int record) {
  return equation_constant() ? equation_constant()(record) : std::string{};
}

}  // namespace app
