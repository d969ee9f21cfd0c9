// The example library's record: a title and a text in code page 936, then
// the packed problem field by field, little-endian, in 3665 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "statement/packed_problem.h"

namespace statement {

constexpr int example_record_length = 3665;
constexpr int example_title_width = 20;
constexpr int example_text_width = 256;
constexpr int example_problem_offset = example_title_width + example_text_width;

struct example_rec {
  std::string title;  // 20 bytes in the file, blank-padded
  std::string text;   // kept, never shown
  problem_rec problem;
};

// The record's bytes; nothing when the problem does not fit the record (a
// sentence whose letters take more than 20 bytes, a point name longer than
// a letter, a place beyond the coordinate bound).
std::optional<std::vector<std::uint8_t>> encode_example(const example_rec& example);

// The record read back; nothing when its counts, names, lists, places or
// point, line and circle numbers are not those of a packed problem.
std::optional<example_rec> decode_example(const std::vector<std::uint8_t>& bytes);

}  // namespace statement
