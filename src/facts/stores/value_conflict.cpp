/*
 * Turns a clash between a fact's stored and fresh value into a result: empty, equal, zero or
 * undefined values give 0 at once; otherwise their simplified difference decides whether the
 * solver runs or the diagnosis is set.
 */
#include "facts/stores/value_conflict.h"

#include "arith/add.h"
#include "arith/flags.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/exact_values.h"
#include "facts/terms/solving_in_x.h"

namespace facts {

namespace {

bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

bool holds_any(const std::string& value, const char* characters) {
  return value.find_first_of(characters) != std::string::npos;
}

}  // namespace

int check_value_conflict(const std::string& stored, const std::string& fresh, int kind, int record,
                         const reason_head_rec& reason, int& /*budget*/) {
  if (stored.empty() || fresh.empty() || stored == fresh) return 0;
  // A value holding 'F' counts as undefined, and a zero on either side is let pass, so neither
  // raises a conflict.
  if (undefined(stored) || undefined(fresh) || stored == "0" || fresh == "0") return 0;
  int approximate = 0;
  const std::string difference = arith::subtract_value(stored, fresh, arith::simplified, approximate);
  if (difference == "0" || undefined(difference)) return 0;
  reason_rec premises;
  premises.head = reason;
  add_premise(kind, record, 0, 0, premises.head);
  if (holds_any(difference, "x")) {
    int number = 0;
    return solve_for_x(difference, number, premises);
  }
  // A difference without x that is not surely nonzero changes nothing.
  if (exact_nonzero(difference)) state.diagnosis = 1;
  return 0;
}

}  // namespace facts
