#include "facts/judgements/ratio_transforms.h"

#include "arith/add.h"
#include "arith/divide.h"

namespace facts {

namespace {

// Only the last operation of a rule simplifies; the steps before it keep the
// raw form so that the final one sees the whole expression.
std::string reciprocal(const std::string& x, int simplify) {
  int approximate = 0;
  return arith::divide_value("1", x, simplify, approximate);
}

std::string plus_one(const std::string& x, int simplify) {
  int approximate = 0;
  return arith::add_value(x, "1", simplify, approximate);
}

std::string minus_one(const std::string& x, int simplify) {
  int approximate = 0;
  return arith::subtract_value(x, "1", simplify, approximate);
}

// Codes shared by both forms; true when the code was one of them.
bool common_rule(int code, std::string& x, std::string& y) {
  if (x.empty()) {
    y.clear();
    return true;
  }
  switch (code) {
    case 0:
    case 3:
      y = x;
      return true;
    case 1:
    case 5:
      y = reciprocal(x, 1);
      return true;
    case 2:
      x = "1";
      y = "1";
      return true;
    default:
      return code >= 9;
  }
}

}  // namespace

void ratio_value_by_code_add(int code, std::string& x, std::string& y) {
  if (common_rule(code, x, y)) return;
  switch (code) {
    case 4:
      y = plus_one(x, 1);
      break;
    case 6:
      y = reciprocal(plus_one(x, 0), 1);
      break;
    case 7:
      y = reciprocal(plus_one(reciprocal(x, 0), 0), 1);
      break;
    case 8:
      y = plus_one(reciprocal(x, 0), 1);
      break;
    default:
      break;
  }
}

void ratio_value_by_code_sub(int code, std::string& x, std::string& y) {
  if (common_rule(code, x, y)) return;
  switch (code) {
    case 4:
      y = minus_one(x, 1);
      break;
    case 6:
      y = minus_one(reciprocal(x, 0), 1);
      break;
    case 7:
      y = reciprocal(minus_one(reciprocal(x, 0), 0), 1);
      break;
    case 8:
      y = reciprocal(minus_one(x, 0), 1);
      break;
    default:
      break;
  }
}

}  // namespace facts
