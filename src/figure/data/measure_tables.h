// What the board's measuring tools collected: measured segments, distances,
// angles and polygons, the text rows of the measure panel, and the scale of
// the board in pixels per unit of length.
#pragma once

#include <array>
#include <string>

#include "figure/data/tables.h"

namespace figure {

constexpr int measure_entries = 21;      // entries 0..20; entry 0 is the standard
constexpr int measure_text_rows = 51;    // rows 0..50; row 0 is the standard's text

struct measured_segment_rec {
  int text_row = 0;
  std::array<int, 2> points{};
  float length = 0;        // pixels
  float given_length = 0;  // units, for the standard

  bool operator==(const measured_segment_rec&) const = default;
};

struct measured_distance_rec {
  int text_row = 0;
  std::array<int, 3> points{};  // the point, then the two points of the segment
  int line = 0;                 // the line through the segment's points
  int distance = 0;             // signed, pixels
  float given_distance = 0;     // units, for the standard

  bool operator==(const measured_distance_rec&) const = default;
};

struct measured_angle_rec {
  int text_row = 0;
  std::array<int, 3> points{};  // the vertex second
  int value = 0;
  int index = 0;  // an earlier measured angle of the same size, 0 when none
  std::string text;

  bool operator==(const measured_angle_rec&) const = default;
};

struct measured_polygon_rec {
  int text_row = 0;
  std::array<int, figure::polygon_vertex_capacity> vertices{};
  int vertex_count = 0;
  int area = 0;  // square pixels

  bool operator==(const measured_polygon_rec&) const = default;
};

struct measure_tables {
  float pixels_per_unit = 20;
  std::array<measured_segment_rec, measure_entries> measured_segments{};
  std::array<measured_distance_rec, measure_entries> measured_distances{};
  std::array<measured_angle_rec, measure_entries> measured_angles{};
  std::array<measured_polygon_rec, measure_entries> measured_polygons{};
  std::array<std::string, measure_text_rows> measure_texts{};

  bool operator==(const measure_tables&) const = default;
};

extern measure_tables measures;

}  // namespace figure
