/*
 * Builds the reason for a fact drawn from a pair: the new fact and then its partner go into the
 * reason's head as premises, and the shorter overload uses rule_substitution.
 */
#include "combine/combination_protocol.h"

#include "facts/data/premises.h"
#include "resources/theorem_list.h"

namespace combine {

facts::reason_rec pair_reason(int kind, int record, int partner_kind, int partner, int rule) {
  facts::reason_rec reason;
  facts::add_premise(kind, record, 0, 0, reason.head);
  facts::add_premise(partner_kind, partner, 0, 0, reason.head);
  reason.head.rule = rule;
  return reason;
}

facts::reason_rec pair_reason(int kind, int record, int partner_kind, int partner) {
  return pair_reason(kind, record, partner_kind, partner, resources::rule_substitution);
}

}  // namespace combine
