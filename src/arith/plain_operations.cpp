/*
 * Forwards each of the four operations to add_value, subtract_value, multiply_value or
 * divide_value with a local approximate flag starting at 0. Callers pass only the two values and
 * the simplify flag; whatever the flag ends as is discarded.
 */
#include "arith/plain_operations.h"

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/multiply.h"

namespace arith {

std::string add(const std::string& a, const std::string& b, int simplify) {
  int approximate = 0;
  return add_value(a, b, simplify, approximate);
}

std::string subtract(const std::string& a, const std::string& b, int simplify) {
  int approximate = 0;
  return subtract_value(a, b, simplify, approximate);
}

std::string multiply(const std::string& a, const std::string& b, int simplify) {
  int approximate = 0;
  return multiply_value(a, b, simplify, approximate);
}

std::string divide(const std::string& a, const std::string& b, int simplify) {
  int approximate = 0;
  return divide_value(a, b, simplify, approximate);
}

}  // namespace arith
