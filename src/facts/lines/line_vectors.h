// The vector method's signed point pairs: one entry per pair of points on a
// line that carries a vector direction, the two points in the order of
// their positions along the line.
#pragma once

#include <array>
#include <vector>

#include "figure/data/layers.h"

namespace facts {

struct line_vector_layer_rec {
  std::array<int, 2> points{};     // in the order of their positions
  std::array<int, 2> positions{};
  int line = 0;
  // The line's vector direction (1 or -1), negated when the pair was asked
  // for against the order of its points.
  int orientation = 0;

  bool operator==(const line_vector_layer_rec&) const = default;
};

struct line_vector_rec {
  std::array<line_vector_layer_rec, figure::layer_count> layers{};

  bool operator==(const line_vector_rec&) const = default;
};

// Records 1 .. table_counts.line_vectors_count.
extern std::vector<line_vector_rec> line_vectors;

// The line vector of the points a and b, found or added; `sign` 1 when it
// runs from a to b, -1 when from b to a. 0 (sign untouched) when the two
// lie on no line or their line carries no vector direction.
int find_or_add_line_vector(int a, int b, int& sign);

// The line vector of a and b when there is one, without adding it; `sign`
// as above. 0 when none.
int find_line_vector(int a, int b, int& sign);

// find_or_add_line_vector for two points that a line of the figure holds
// already: no line is made for them. 0 when none holds both.
int find_line_vector_on_existing_line(int a, int b, int& sign);

}  // namespace facts
