// The store of linear equations over terms (kind 254): k1·T1 + k2·T2 +
// k3·T3 + k4·T4 = constant, kept in normal form. An empty constant is an
// expression whose value a conclusion asks for; the equations derived from
// it form a chain back to that conclusion.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& equation_store();

// coefficients[0]·term[0] + … + coefficients[3]·term[3] = constant.
// `conclusion_number` 1 to 4 ties the equation to a value-asking
// conclusion (a derived equation inherits it from the equation it rests on
// first).
struct equation_operands {
  std::array<int, 4> term_numbers{};
  std::array<std::string, 4> coefficients;
  std::string constant;
  int conclusion_number = 0;
};

// An equation of numbers alone (`coefficients`) derived from an
// expression, the last premise of `reason`, is that expression's value:
// the expression takes their sum as its constant and the other premises
// into its reason, and may answer its conclusion; `position` receives it.
// `go_on` when the reason rests on no expression but on other premises.
int complete_expression(const std::array<std::string, 4>& coefficients, const reason_rec& reason, int& position);

// Finds or adds the equation. An expression of numbers alone (no constant
// of its own) derived from an expression gives that expression its value
// instead and may answer its conclusion; numbers alone with a known
// constant derived from an equation only restate it and store nothing.
// Gives the result byte with the record found or added; the store's expand
// runs a stored record's consequences.
store_result add_equation(const equation_operands& equation, const reason_rec& reason, int budget);

// The constant of equation `record`: its value, "" when it has none or
// there is no such equation.
std::string equation_constant(int record);

}  // namespace facts
