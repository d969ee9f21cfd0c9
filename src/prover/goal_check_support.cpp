/*
 * Helpers the goal tests share: reading value texts for the unknown "x" or the asked "y",
 * comparing values, and recording a goal's proving fact while marking that fact's head.
 * known_length and equal_segments_premises first use place_of to find the segment's line and the
 * positions of its ends on it, then ask the segment judgements in test-only position, so nothing
 * new is stored.
 */
#include "prover/goal_check_support.h"

#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/exact_values.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/lines.h"

namespace prover::goal_tests {

bool unknown_value(const std::string& value) { return arith::value_contains_text(value, "x", 1) != 0; }

bool asks_value(const std::string& value) { return arith::value_contains_text(value, "y", 1) != 0; }

bool answers_value(const std::string& value) {
  return !value.empty() && value.find('F') == std::string::npos && !unknown_value(value) && !asks_value(value);
}

// Two texts count as one value only when their difference comes back written exactly as "0".
bool same_value(const std::string& a, const std::string& b) { return arith::subtract(a, b) == "0"; }

int judge_stated(const std::string& stated, const std::string& value) {
  // An empty or equal statement returns -1 before any difference test, so the diagnosis is set
  // only when exact_values_differ confirms the two differ.
  if (stated.empty() || same_value(stated, value)) return -1;
  if (!facts::exact_values_differ(stated, value)) return 0;
  facts::state.diagnosis = facts::diagnosis_wrong_conclusion;
  return 1;
}

// Row 0 of conclusion_status holds each goal's proving record; the reference lets record_proof
// write it in place.
int& proving_fact(int goal) { return goal_registry.conclusion_status[0][goal]; }

int record_proof(int goal, int record, facts::reason_head_rec* head) {
  proving_fact(goal) = record;
  if (head) head->conclusion_mark = conclusion_mark_proved;
  return 1;
}

int record_fact_proof(int goal, int kind, int record) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  // A kind with no declared table still records the proof, but no head is marked.
  return record_proof(goal, record, table ? &table->head(record) : nullptr);
}

segment_place place_of(int a, int b) {
  segment_place s;
  s.line = figure::line_of_two_points(a, b, s.pos_a, s.pos_b);
  return s;
}

int known_length(int a, int b, std::string& value) {
  const segment_place s = place_of(a, b);
  int record = 0, position = facts::position_test_only;
  std::array<int, 3> positions{};
  facts::segment_length_layer_rec key;
  value.clear();
  // Only a result of 1 with a positive record counts as a stored length.
  if (facts::judge_segment_length(a, b, s.pos_a, s.pos_b, s.line, value, record, position, positions, key) != 1 ||
      record <= 0)
    return 0;
  // The value comes from the stored record, replacing whatever the judgement wrote.
  value = facts::segment_lengths_table::live(record).current_value;
  return unknown_value(value) ? 0 : record;
}

bool equal_segments_premises(int a, int b, int c, int d, facts::reason_head_rec& premises) {
  const segment_place s1 = place_of(a, b);
  const segment_place s2 = place_of(c, d);
  int record = 0, position = facts::position_test_only, length1 = 0, length2 = 0, found_kind = 0;
  std::array<int, 3> positions{};
  facts::equal_segments_layer_rec key;
  facts::reason_head_rec reason;
  // Only -1, already known, goes on; any other result gives false.
  if (facts::judge_equal_segments(a, b, c, d, s1.pos_a, s1.pos_b, s2.pos_a, s2.pos_b, s1.line, s2.line, record,
                                  position, positions, key, length1, length2, found_kind, reason) != -1)
    return false;
  if ((found_kind == facts::kind_equal_segments || found_kind == facts::kind_midpoints) && record > 0) {
    facts::add_premise(found_kind, record, 0, 0, premises);
    return true;
  }
  if (found_kind != facts::kind_segment_lengths) return false;
  // Both length records must exist with known values, and then both are cited together as one
  // premise.
  for (const int length : {length1, length2})
    if (length <= 0 || unknown_value(facts::segment_lengths_table::live(length).current_value)) return false;
  facts::add_premise(facts::kind_segment_lengths, length1, length2, 0, premises);
  return true;
}

}  // namespace prover::goal_tests
