// The conclusions of the problem as the prover keeps them: the kind of fact
// each asks for, the fact that proves or answers it, and for a conclusion
// that asks a value the constant text of its expression.
#pragma once

#include <array>
#include <string>

namespace prover {

constexpr int conclusions_capacity = 4;

struct conclusion_tables_rec {
  std::array<int, conclusions_capacity> conclusion_kinds{};
  // Row 0 of the status: the fact that proves or answers each conclusion.
  std::array<int, conclusions_capacity> conclusion_status{};
  // The constant text of the expression of a conclusion of kind 254.
  std::array<std::string, conclusions_capacity> conclusion_equations{};

  bool operator==(const conclusion_tables_rec&) const = default;
};

extern conclusion_tables_rec conclusion_tables;

}  // namespace prover
