// Sine, cosine and tangent of an angle whose size is a value string in
// degrees. The multiples of 15 degrees up to 180 have exact values with
// square roots; any other size gets a decimal approximation while the
// approximate-computation option is selected, and "F" otherwise.
#pragma once

#include <cstdint>
#include <string>

namespace facts {

// What a trigonometric value turned out to be.
constexpr std::uint8_t trig_exact = 0;
constexpr std::uint8_t trig_approximate = 1;
constexpr std::uint8_t trig_option_off = 2;
constexpr std::uint8_t trig_right_angle_tangent = 255;

// The size is matched as text: "30" is special, "30.0" is not. An empty
// size, one holding "F" or one that is no number gives "F" and leaves
// `flag` as it was.
std::string sin_text(const std::string& size, std::uint8_t& flag);
std::string cos_text(const std::string& size, std::uint8_t& flag);
// The tangent of a right angle is the empty text with flag 255.
std::string tan_text(const std::string& size, std::uint8_t& flag);

}  // namespace facts
