#include "board/data/measure_tables.h"

#include "figure/data/registry.h"

namespace board {

measure_tables measures;

namespace {
// The scale of the board belongs to the board, not to a problem: it stays.
const bool registered = figure::register_table({"measures", nullptr, nullptr, [] {
  const float scale = measures.pixels_per_unit;
  measures = measure_tables{};
  measures.pixels_per_unit = scale;
}});
}  // namespace

}  // namespace board
