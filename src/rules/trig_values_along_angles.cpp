/*
 * Hands a stored record of an angle's sine, cosine, tangent and cotangent on to other angles. It
 * builds one base reason with the values record under the substitution rule and takes a single
 * copy of the equality list. For each equality that names the angle, it adds that equality as a
 * premise and stores the same four texts on the other angle, only as a plain store.
 */
#include "rules/trig_values_along_angles.h"

#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"
#include "rules/trig_values_store.h"

namespace rules {

int combine_trig_values_with_angle_relations(int record) {
  const facts::trig_value_layer_rec values = facts::trig_values_table::live(record);
  const int angle = values.angle;
  // An angle numbered 0 or below, or one whose size already comes from a value relation, stops
  // here with nothing stored.
  if (angle <= 0 || figure::angle_at(angle).value_relation > 0) return facts::result_nothing;
  facts::reason_rec base;
  facts::add_premise(facts::kind_trig_values, record, 0, 0, base.head);
  base.head.rule = resources::rule_substitution;
  // Storing hands the new record on in turn, which may file relations.
  const std::vector<int> equalities = facts::angle_relation_list_entries(facts::angle_relation_list::equal);
  const int count = facts::angle_relation_list_count(facts::angle_relation_list::equal);
  int result = facts::result_nothing;
  // The list is a copy and the count is read before the loop, so equalities filed while storing
  // are not visited in this walk.
  for (int n = 0; n < count && n < static_cast<int>(equalities.size()); ++n) {
    const int relation = equalities[n];
    const facts::angle_relation_layer_rec& equal = facts::angle_relation_at(relation);
    const int other = equal.angle1 == angle ? equal.angle2 : equal.angle2 == angle ? equal.angle1 : 0;
    if (other <= 0) continue;
    // Each equality starts again from the base reason, so premises from earlier equalities never
    // pile up.
    facts::reason_rec reason = base;
    facts::add_premise(facts::kind_angle_relations, relation, 0, 0, reason.head);
    result = add_trig_values({other, values.sine, values.cosine, values.tangent, values.cotangent}, reason,
                             facts::budget_store_only)
                 .result;
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace rules
