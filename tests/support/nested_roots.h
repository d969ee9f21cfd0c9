// Values the arithmetic leaves unreduced: a root standing in a root is kept
// as a sub-expression, so an equal value can read otherwise.
#pragma once

#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"

namespace test_support {

// 1 as the arithmetic leaves it: √2·(11 − √5)·√(25600·(11√5 + 63)) / 18560
// is 1, but no form of it reads 1.
inline std::string one_with_nested_roots() {
  int approximate = 0;
  const std::string root = arith::square_root_value("25600(11'5#63)", arith::simplified, approximate);
  return arith::divide(arith::multiply("'2(11@'5)", root), "18560");
}

// 0 as the arithmetic leaves it: the same 1, less 1.
inline std::string zero_with_nested_roots() { return arith::subtract(one_with_nested_roots(), "1"); }

}  // namespace test_support
