/*
 * Maps the exact text of a special angle's sine, cosine or tangent back to that angle in degrees
 * by lookup in fixed tables, and finds a triangle's third side exactly by the law of cosines.
 * angle_of scans the rows in order and compares spellings, never numbers. cosine_law_side takes
 * the given cosine, or the one facts::cos_text gives for the angle, builds the squared side with
 * cosine_law_square, then takes a simplified root. Throughout, "F" marks an undefined value, and
 * any text holding an F counts as undefined.
 */
#include "rules/exact_trig.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/follow_ups/trig_values.h"

namespace rules {

namespace {

// One table row: every spelling in `texts` names `angle`.
struct known_value {
  std::initializer_list<std::string_view> texts;
  std::string_view angle;
};

// The first row holding an exact text match wins; a value written in a spelling not listed gives
// "F" even when it is numerically equal.
std::string angle_of(const std::string& value, std::initializer_list<known_value> table) {
  for (const known_value& row : table)
    for (std::string_view text : row.texts)
      if (text == value) return std::string(row.angle);
  return "F";
}

// An F anywhere in the text counts, so results that carry F inside a longer text are caught as
// well.
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

// a + b - 2·(c·d·k), as the cosine law writes it.
std::string cosine_law_square(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& k, int& approximate) {
  // Every step stays unsimplified, and only the caller's final root simplifies; `approximate` is
  // shared by all the steps, so any inexact step marks the whole result.
  const std::string product = arith::multiply_value(arith::multiply_value(c, d, arith::unsimplified, approximate), k,
                                                    arith::unsimplified, approximate);
  const std::string twice = arith::multiply_value("2", product, arith::unsimplified, approximate);
  return arith::subtract_value(arith::add_value(a, b, arith::unsimplified, approximate), twice, arith::unsimplified,
                               approximate);
}

}  // namespace

std::string angle_of_sine_text(const std::string& value) {
  return angle_of(value, {{{"0"}, "0"},
                          {{"1&2", "1/2"}, "30"},
                          {{"'2&2", "'2/2"}, "45"},
                          {{"'3&2", "'3/2"}, "60"},
                          {{"1"}, "90"}});
}

std::string angle_of_cosine_text(const std::string& value) {
  return angle_of(value, {{{"1"}, "0"},
                          {{"'3&2", "'3/2"}, "30"},
                          {{"'2&2", "'2/2"}, "45"},
                          {{"1&2", "1/2"}, "60"},
                          {{"0"}, "90"},
                          {{"-1&2", "-1/2"}, "120"},
                          {{"-'2&2", "-'2/2"}, "135"},
                          {{"-'3&2", "-'3/2"}, "150"},
                          {{"-1", "@1"}, "180"}});
}

std::string angle_of_tangent_text(const std::string& value) {
  return angle_of(value, {{{"0"}, "0"}, {{"'3&3", "'3/3"}, "30"}, {{"1"}, "45"}, {{"'3"}, "60"}});
}

std::string cosine_law_side(const std::string& angle, const std::string& cosine, int length1, int length2,
                            const std::string& ratio, int& approximate) {
  std::string k = cosine;
  // An empty or undefined cosine falls back to the one computed from the angle; the flag that call
  // sets is not read.
  if (k.empty() || undefined(k)) {
    std::uint8_t flag = 0;
    k = facts::cos_text(angle, flag);
  }
  // Checked again because the fallback can itself be undefined.
  if (undefined(k)) return "F";
  if (length1 > 0 && length2 > 0) {
    // The stored squared_value serves as each length's square, so no square is computed from the
    // length here.
    const auto& first = facts::segment_lengths_table::live(length1);
    const auto& second = facts::segment_lengths_table::live(length2);
    const std::string square =
        cosine_law_square(first.squared_value, second.squared_value, first.value, second.value, k, approximate);
    // Example: lengths 3 and 4 with cosine 0 give 9+16-2·(3·4·0) = 25, so the root is 5.
    const std::string root = arith::square_root_value(square, arith::simplified, approximate);
    return undefined(root) ? "F" : root;
  }
  // An empty text rather than "F" tells the caller there was nothing to work from, as opposed to
  // an undefined value.
  if (ratio.empty()) return "";
  // The third side of the triangle whose two sides are the ratio and 1.
  int ignored = 0;
  // A separate `ignored` keeps this path from touching `approximate`. Example: ratio 1 with cosine
  // 1/2 gives 1+1-2·(1·1·1/2) = 1, root 1.
  const std::string square =
      cosine_law_square(arith::multiply_value(ratio, ratio, arith::unsimplified, ignored), "1", ratio, "1", k, ignored);
  return arith::square_root_value(square, arith::simplified, ignored);
}

}  // namespace rules
