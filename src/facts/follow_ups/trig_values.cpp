/*
 * Gives sine, cosine and tangent texts for a size string in degrees. trig_text first rejects an
 * empty size or one holding "F", then looks the text up among the thirteen special angles, and
 * otherwise hands it to approximate. approximate converts the size to a number, checks the
 * approximate-computation option and computes in single precision. The early rejections and a size
 * that is no number leave `flag` as it was; every other path sets it.
 */
#include "facts/follow_ups/trig_values.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "arith/numeric.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

// One row of the table: the size as text to match exactly, and the three values as texts returned
// unchanged.
struct special_angle {
  std::string_view size;
  std::string_view sine;
  std::string_view cosine;
  std::string_view tangent;  // "?" has no exact value here
};

constexpr std::string_view no_exact = "?";

// Rows run from 0 to 180 in steps of 15. The empty tangent of the 90 row marks the right angle,
// and the four no_exact rows send the tangent on to the approximation.
constexpr std::array<special_angle, 13> special_angles{{
    {"0", "0", "1", "0"},
    {"15", "('6@'2)/4", "('6#'2)/4", no_exact},
    {"30", "1/2", "'3/2", "'3/3"},
    {"45", "'2/2", "'2/2", "1"},
    {"60", "'3/2", "1/2", "'3"},
    {"75", "('6#'2)/4", "('6@'2)/4", no_exact},
    {"90", "1", "0", ""},
    {"105", "('6#'2)/4", "(@'6#'2)/4", no_exact},
    {"120", "'3/2", "-1/2", "-'3"},
    {"135", "'2/2", "-'2/2", "-1"},
    {"150", "1/2", "-'3/2", "-'3/3"},
    {"165", "('6@'2)/4", "-('6#'2)/4", no_exact},
    {"180", "0", "-1", "0"},
}};

enum class trig_function { sine, cosine, tangent };

// A linear search by exact text, so "30" matches and "030" does not; null sends the caller to the
// approximation.
const special_angle* find_special(const std::string& size) {
  for (const auto& a : special_angles)
    if (a.size == size) return &a;
  return nullptr;
}

// Single precision shown with its seven significant digits, never with an
// exponent, so the value arithmetic reads it back as a decimal.
std::string single_precision_text(float value) {
  // %.7g gives up to seven significant digits but switches to an exponent for very small or large
  // magnitudes, e.g. 1.5e-05.
  char text[64];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  if (std::string_view(text).find('e') == std::string_view::npos) return text;
  // The fallback prints twelve decimals, e.g. 0.000015000000, and stripping trailing zeros leaves
  // 0.000015. A value that rounds to nothing becomes "0" or "-0", and "-0" is mapped to "0".
  std::snprintf(text, sizeof text, "%.12f", static_cast<double>(value));
  std::string fixed = text;
  while (fixed.back() == '0') fixed.pop_back();
  if (fixed.back() == '.') fixed.pop_back();
  return fixed == "-0" ? "0" : fixed;
}

std::string approximate(const std::string& size, trig_function function, std::uint8_t& flag) {
  // A size that is no number (an unknown "x") has no value at all.
  double number = 0;
  if (!arith::value_to_number(size, number)) return "F";
  // With the option not selected the flag records that, unlike a size that is no number.
  if (resources::rule(resources::rule_approximate_computation).selected != 1) {
    flag = trig_option_off;
    return "F";
  }
  flag = trig_approximate;
  // The approximations have always used this value of pi; results stay comparable.
  const float x = static_cast<float>(number);
  const float radians = x * 3.1415f / 180.0f;
  switch (function) {
    case trig_function::sine:
      return single_precision_text(std::sin(radians));
    case trig_function::cosine:
      return single_precision_text(std::cos(radians));
    case trig_function::tangent:
      // Only a numeric zero that is not the text "0" gets here, e.g. "0.0"; it gives "F" with the
      // flag already set to approximate.
      if (x == 0.0f) return "F";
      return single_precision_text(std::tan(radians));
  }
  return "F";
}

std::string trig_text(const std::string& size, trig_function function, std::uint8_t& flag) {
  if (size.empty() || size.find('F') != std::string::npos) return "F";
  const special_angle* special = find_special(size);
  if (special != nullptr) {
    if (function == trig_function::sine) {
      flag = trig_exact;
      return std::string(special->sine);
    }
    if (function == trig_function::cosine) {
      flag = trig_exact;
      return std::string(special->cosine);
    }
    // Sine and cosine always come from the row. The tangent does only when the row has one;
    // otherwise the size goes to the approximation like an unlisted size.
    if (special->tangent != no_exact) {
      // An empty tangent text is told apart from an exact value by flag 255.
      flag = special->tangent.empty() ? trig_right_angle_tangent : trig_exact;
      return std::string(special->tangent);
    }
  }
  return approximate(size, function, flag);
}

}  // namespace

std::string sin_text(const std::string& size, std::uint8_t& flag) {
  return trig_text(size, trig_function::sine, flag);
}

std::string cos_text(const std::string& size, std::uint8_t& flag) {
  return trig_text(size, trig_function::cosine, flag);
}

std::string tan_text(const std::string& size, std::uint8_t& flag) {
  return trig_text(size, trig_function::tangent, flag);
}

}  // namespace facts
