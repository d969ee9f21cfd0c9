// Reading values as numbers, comparing them, and the one way numbers are
// written back as text (at most four decimals, cut, never an exponent).
#pragma once

#include <string>
#include <string_view>

namespace arith {

std::string format_number(double number);
// A text holding a number: ".25" gives "0.25"; a text that is no number "F".
std::string format_number(std::string_view number_text);
std::string decimal_value_text(const std::string& value);
double value_to_double(const std::string& value);
int value_less_than(const std::string& a, const std::string& b);
int value_to_number(const std::string& value, double& number);

}  // namespace arith
