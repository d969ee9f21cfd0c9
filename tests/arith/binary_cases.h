// Tables of two-operand cases: each row names the operation, its operands and
// the exact text it must write, and a failing row says which it was.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/flags.h"

namespace arith {

enum class op { add, subtract, multiply, divide };

struct binary_case {
  op operation;
  const char* a;
  const char* b;
  const char* result;
};

inline std::string run(op operation, const std::string& a, const std::string& b, int& approximate,
                       int simplify = simplified) {
  switch (operation) {
    case op::add:
      return add_value(a, b, simplify, approximate);
    case op::subtract:
      return subtract_value(a, b, simplify, approximate);
    case op::multiply:
      return multiply_value(a, b, simplify, approximate);
    case op::divide:
      return divide_value(a, b, simplify, approximate);
  }
  return "?";
}

inline const char* name(op operation) {
  switch (operation) {
    case op::add: return " + ";
    case op::subtract: return " - ";
    case op::multiply: return " * ";
    case op::divide: return " / ";
  }
  return "?";
}

inline void expect_cases(const std::vector<binary_case>& cases) {
  for (const auto& c : cases) {
    int approximate = 0;
    EXPECT_EQ(run(c.operation, c.a, c.b, approximate), c.result)
        << '"' << c.a << '"' << name(c.operation) << '"' << c.b << '"';
  }
}

}  // namespace arith
