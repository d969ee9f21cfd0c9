#include "arith/quadratic.h"

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

int solve_quadratic_or_linear(const std::string& a, const std::string& b, const std::string& c,
                              std::string& root1, std::string& root2, int& approximate) {
  // A coefficient that holds the unknown itself makes no equation of the
  // second degree in it; its "roots" would be long quotients of sums in x.
  if (has(a, 'F') || has(b, 'F') || has(c, 'F') || has(a, 'x') || has(b, 'x') || has(c, 'x')) {
    root1 = root2 = "F";
    return 0;
  }
  if (a == "0") {
    if (b == "0") return 0;
    root1 = divide_value(multiply_value("-1", c, unsimplified, approximate), b, simplified, approximate);
  } else {
    std::string b1 = divide_value(b, a, simplified, approximate);
    std::string c1 = divide_value(c, a, simplified, approximate);
    if (b1 == "0") {
      std::string k = multiply_value("-1", c1, unsimplified, approximate);
      root1 = normalize_value(square_root_value(k, unsimplified, approximate));
    } else if (c1 == "0") {
      root1 = normalize_value(multiply_value("-1", b1, unsimplified, approximate));
    } else {
      std::string d = subtract_value(
          multiply_value(b1, b1, unsimplified, approximate),
          multiply_value(multiply_value("1", c1, unsimplified, approximate), "4", unsimplified, approximate),
          unsimplified, approximate);
      // A negative discriminant has no real root, whatever the form of its
      // terms; a lettered one is left to the root of its sub-expression.
      double number = 0;
      if (numeric_value(d, number) && number < 0) {
        root1 = root2 = "F";
        return 0;
      }
      std::string s = square_root_value(d, unsimplified, approximate);
      std::string plus = subtract_value(s, b1, unsimplified, approximate);
      std::string minus = multiply_value("-1", add_value(s, b1, unsimplified, approximate), unsimplified, approximate);
      root1 = divide_value(plus, "2", simplified, approximate);
      root2 = divide_value(minus, "2", simplified, approximate);
    }
  }
  return has(root1, 'F') || has(root2, 'F') ? 0 : -1;
}

}  // namespace arith
