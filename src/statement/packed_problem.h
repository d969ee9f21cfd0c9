// A whole stated problem in one fixed record: its sentence rows and the
// heads of the figure's points, lines, circles and relation lines. It is what
// the history of the problem keeps after each step of typing, what solving
// keeps to start again from the same statement, and the problem part of an
// example in the example library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "figure/data/tables.h"
#include "statement/data/sentence_rec.h"

namespace statement {

// What a packed problem holds at most.
constexpr int packed_sentences_capacity = 30;
constexpr int packed_points_capacity = 26;
constexpr int packed_lines_capacity = 20;
constexpr int packed_circles_capacity = 10;
constexpr int packed_relation_lines_capacity = 6;

// Entries 0 to 100 of the problem history.
constexpr int problem_snapshot_count = 101;

// The first fields of a point's layer 0.
struct point_head_rec {
  std::string name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint8_t changed = 0;
  std::uint8_t drawn = 0;

  bool operator==(const point_head_rec&) const = default;
};

// The first fields of a line's layer 0; what follows them (angle relation,
// parallels, defining points, perpendiculars, merging) is made again when
// the problem is replayed.
struct line_head_rec {
  int end1 = 0;
  int end2 = 0;
  figure::number_list<figure::line_points_capacity> points_on;
  int arrow = 0;
  std::uint8_t colour = 0;
  std::uint8_t line_kind = 0;
  std::uint8_t spare_byte = 0;

  bool operator==(const line_head_rec&) const = default;
};

// Points, lines, circles and relation lines are numbered from 1, as in the
// figure; entry 0 of each is unused.
struct problem_rec {
  int sentences_count = 0;
  std::uint8_t flag = 0;
  std::array<sentence_rec, packed_sentences_capacity> sentences{};
  std::array<point_head_rec, packed_points_capacity + 1> points{};
  std::array<line_head_rec, packed_lines_capacity + 1> lines{};
  std::array<figure::circle_layer_rec, packed_circles_capacity + 1> circles{};
  std::array<line_head_rec, packed_relation_lines_capacity + 1> relation_lines{};
  int relation_lines_count = 0;
  int lines_count = 0;
  int points_count = 0;
  int circles_count = 0;

  bool operator==(const problem_rec&) const = default;
};

// The current problem packed. Sentence rows stop before the proof rows once
// a proof is shown. Lines of a kind above 1 or with more than two points are
// kept; the others are made again by the sentences. What exceeds a capacity
// is left out and the counts say what is held. An equal-segments row (kind
// -1) gets a blank in its slot 4 first, in the statement as well.
problem_rec pack_example_record();

}  // namespace statement
