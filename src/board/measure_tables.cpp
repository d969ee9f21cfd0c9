#include "board/measure_tables.h"

namespace board {

measure_tables measures;

void reset_measure_tables() {
  const float scale = measures.pixels_per_unit;
  measures = measure_tables{};
  measures.pixels_per_unit = scale;
}

}  // namespace board
