/*
 * Derives the sizes of two equal angles from a known third angle. A stored relation a - b = 0 is
 * classified by relate_angle_pair. Only code 15 with a named straight third angle qualifies. When
 * that third angle has a known size, each angle of the pair is given (180 - size) / 2, resting on
 * the relation and on the third angle's value.
 */
#include "rules/equal_angles_of_a_triangle.h"

#include <array>
#include <cstdlib>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_steps.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/value_conflict.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"

namespace rules {

namespace {

using facts::add_angle_value;
using facts::angle_pair_rec;
using facts::angle_relation_at;
using facts::angle_relation_layer_rec;
using facts::budget_store_only;
using facts::reason_rec;
using facts::relate_angle_pair;
using facts::result_nothing;
using facts::result_stored;

// Both spellings compared here are accepted as the second coefficient of the equality.
bool minus_one(const std::string& k) { return k == "-1" || k == "@1"; }

// The approximate flag set by the subtraction is discarded; a size of 40 gives 140.
std::string supplement(const std::string& size) {
  int approximate = 0;
  return arith::subtract_value("180", size, arith::simplified, approximate);
}


}  // namespace

// Two equal angles of one triangle whose third angle is known: each is half
// of what the third leaves of 180.
int equal_angles_of_a_triangle(int record, const reason_rec& /*reason*/, int& /*budget*/) {
  const angle_relation_layer_rec r = angle_relation_at(record);
  // Only a two-angle relation 1·a + k·b = 0 whose k passes minus_one, so a = b, is used.
  if (r.value != "0" || r.angle_count != 2 || r.coefficients[0] != "1" || !minus_one(r.coefficients[1]))
    return result_nothing;
  angle_pair_rec pair;
  relate_angle_pair(r.angle1, r.angle2, pair);
  if (pair.code != 15 || pair.straight_third <= 0) return result_nothing;
  const figure::angle_layer_rec& third = figure::angle_at(pair.straight_third);
  if (third.value.empty()) return result_nothing;
  // This is a fresh reason, not the caller's: its premises are this record and the third angle's
  // value record, under the substitution rule.
  reason_rec derived;
  facts::add_premise(facts::kind_angle_relations, record, third.value_relation, 0, derived.head);
  derived.head.rule = resources::rule_substitution;
  // A third angle of 40 gives 180 - 40 = 140, halved to 70 for each angle.
  const std::string half = arith::divide(supplement(third.value), "2", arith::simplified);
  int result = result_nothing;
  for (int angle : {pair.first, pair.second}) {
    result = add_angle_value(angle, half, derived, budget_store_only).result;
    // Stops at the first result above result_stored; otherwise gives the second store's result.
    if (result > result_stored) return result;
  }
  return result;
}


}  // namespace rules
