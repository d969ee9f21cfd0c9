// A board tool that writes a midpoint sentence reuses a midpoint the facts
// know already. The facts sit above the statement: they fill this table
// when the program starts.
#pragma once

namespace statement {

struct midpoint_steps_rec {
  // The stored midpoint of AB; 0 when none is stored.
  int (*stored_midpoint)(int a, int b) = nullptr;
};

inline constinit midpoint_steps_rec midpoint_steps{};

}  // namespace statement
