#include "app/fact_texts.h"

#include <map>

#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables2/angle_relation_text.h"
#include "facts/tables2/segment_texts.h"
#include "prover/fact_kinds.h"

namespace app {

namespace {

// The texts of the stores built so far; a store of a kind not listed files
// its own.
std::map<int, fact_text_routine>& routines() {
  static std::map<int, fact_text_routine> table = {
      {prover::kind_perpendicular_lines, facts::perpendicular_text},
      {prover::kind_segment_ratios, facts::ratio_text},
      {prover::kind_proportional_segments, facts::proportion_text},
      {prover::kind_midpoints, facts::midpoint_text},
      {prover::kind_equal_segments, facts::equal_segments_text},
      {prover::kind_segment_lengths, facts::length_text},
      {prover::kind_angle_relations, facts::angle_relation_text},
  };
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
