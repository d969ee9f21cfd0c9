// Recording what the measuring tools measured: each segment, distance,
// angle and polygon is listed once, with its text in the next row of the
// measure panel, printed at once. A measurement that finds its table or the
// panel full is not recorded.
#pragma once

#include <array>

#include "figure/data/measure_tables.h"

namespace board {

// Entries 1..20 of each table hold measurements (entry 0 is never written).
constexpr int measurements_capacity = figure::measure_entries - 1;
// Rows 1..50 of the panel hold measurement texts.
constexpr int measure_rows_capacity = figure::measure_text_rows - 1;

// Each returns true when the measurement was recorded now; `number` is the
// record, old or new (0 when a full table refused it).
bool measure_segment(int a, int b, int& number);
bool measure_point_segment_distance(int p, int a, int b, int& number);
bool measure_polygon_area(const figure::measured_polygon_rec& polygon, int& number);
bool measure_angle(int a, int vertex, int c, int& number);

}  // namespace board
