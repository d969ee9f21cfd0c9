// The store of linear equations over terms (kind 254): k1·T1 + k2·T2 +
// k3·T3 + k4·T4 = constant, kept in normal form. An empty constant is an
// expression whose value a conclusion asks for; the equations derived from
// it form a chain back to that conclusion.
#pragma once

#include <array>
#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

store_rec& equation_store();

// `conclusion_number` 1 to 4 ties the equation to a value-asking
// conclusion (a derived equation inherits it from the equation it rests on
// first). `position` 0 finds or adds (on return the record, or 0), 1 or
// more runs that record's consequences. An equation of numbers alone
// derived from an expression gives that expression its value instead and
// may answer its conclusion. Gives a result byte.
int add_equation(const std::array<int, 4>& term_numbers, const std::array<std::string, 4>& coefficients,
                 const std::string& constant, int conclusion_number, const prover::reason_rec& reason,
                 int& position, int budget);

}  // namespace facts
