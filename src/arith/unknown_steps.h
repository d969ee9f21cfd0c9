// The root of a square in the unknown "x" has two signs, and which one is
// the root depends on the size x stands for. That size is measured on the
// figure, which the facts know; they fill this table when the program
// starts.
#pragma once

#include <optional>
#include <string>

namespace arith {

struct unknown_steps_rec {
  // facts::sign_in_drawing: the sign of a value in x wherever the drawing
  // may put x, 1 or -1, or 0 when the drawing cannot tell; none while x
  // stands for nothing drawn.
  std::optional<int> (*sign_in_drawing)(const std::string& value) = nullptr;
};

inline constinit unknown_steps_rec unknown_steps{};

}  // namespace arith
