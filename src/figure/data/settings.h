// The user's settings that the figure and the problem window read: the
// board's pen width, its three colour roles, the proof method, whether the
// statement stays fixed and whether a guardian password is in force.
// Colours are numbers 0 to 15 of the 16-colour palette.
#pragma once

#include <cstdint>

namespace figure {

constexpr std::uint8_t proof_method_traditional = 0;
constexpr std::uint8_t proof_method_vector = 1;

struct settings_rec {
  std::uint8_t pen_width = 1;          // 1 to 5
  std::uint8_t condition_colour = 3;   // figure lines and condition elements
  std::uint8_t conclusion_colour = 12; // named segments and conclusion elements
  std::uint8_t auxiliary_colour = 7;   // auxiliary circles, guides, measuring marks
  std::uint8_t proof_method = proof_method_traditional;  // vector method shows arrowheads
};

extern settings_rec settings;

}  // namespace figure
