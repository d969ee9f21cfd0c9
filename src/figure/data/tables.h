// The figure's program-wide tables: points, figure lines, relation lines,
// circles and angles. Every record holds nine snapshot layers (see layers.h);
// the figure's routines change only the live layer. Their counts are fields
// of table_counts.
//
// Record numbers count from 1; 0 means "none". Coordinates are board pixels,
// y growing downwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "figure/data/layers.h"
#include "figure/data/number_list.h"
#include "figure/data/table_counts.h"

namespace figure {

// Sizes fixed by the records.
constexpr int max_points = 255;          // records 1..255 of a table of 256
constexpr int max_lettered_points = 26;  // "A" to "Z"
constexpr int line_points_capacity = 9;
constexpr int circle_points_capacity = 10;
constexpr int lines_through_capacity = 26;
constexpr int circles_through_capacity = 7;
constexpr int line_relations_capacity = 8;  // parallels, perpendiculars
constexpr int polygon_vertex_capacity = 16;  // a polygon, measured or picked ones too

// Places with a meaning of their own.
constexpr int unplaced = -1000;    // (-1000, -1000): the point is not placed yet
constexpr int no_solution = 10000; // (10000, 10000): its construction has no solution now
// Places read from files and reached by drags stay within this distance of
// the origin in x and in y, far outside any board.
constexpr int coordinate_bound = 30000;
constexpr bool within_coordinate_bound(int v) { return v >= -coordinate_bound && v <= coordinate_bound; }

// Point numbers of auxiliary construction points count down from 99, in
// records beyond `points_count` (see is_helper_point). Points above 90
// never enter the point-pair index, and only points below 90 are looked up
// in it or have their lines drawn by a construction, so that 90 itself is
// found by a search of the lines.
constexpr int first_auxiliary_point = 99;
constexpr int indexed_point_limit = 90;

// A pair of points up to the limit is kept in the point-pair index; a pair
// with a higher point is found by a search of the lines.
constexpr bool enters_point_pair_index(int point) { return point <= indexed_point_limit; }
// Callers look a pair up in the index, or draw its line for a construction,
// only when both points are below the limit.
constexpr bool looked_up_in_point_pair_index(int point) { return point < indexed_point_limit; }

// The `changed` mark of a point recomputed during a move.
constexpr std::uint8_t changed_mark = 15;

// `exclusion` byte of a point.
constexpr std::uint8_t exclusion_ordinary = 0;
constexpr std::uint8_t exclusion_prover = 1;
constexpr std::uint8_t exclusion_auxiliary_centre = 2;
constexpr std::uint8_t exclusion_unnamed = 255;

// `freedom` byte of a point.
constexpr std::uint8_t freedom_constructed = 0;
constexpr std::uint8_t freedom_on_curve = 1;
constexpr std::uint8_t freedom_free = 2;

// `merged` of a line that was merged into the line its `own_index` names.
constexpr int merged_line_mark = -1;

// `line_kind`, the display state of a line.
constexpr std::uint8_t line_kind_prover = 0;  // never painted
constexpr std::uint8_t line_kind_off = 1;     // shown line, not on the board now
constexpr std::uint8_t line_kind_on = 2;      // shown line, painted now
constexpr std::uint8_t line_kind_hidden = 4;  // auxiliary, or covered by a relation line

struct point_layer_rec {
  std::string name;  // "A".."Z", empty for an unnamed point
  std::int32_t x = unplaced;
  std::int32_t y = unplaced;
  // The unrounded place the point's construction computed. It stands for
  // the point only while it rounds to (x, y): a place written in pixels
  // alone leaves it behind (see exact_place_of).
  double exact_x = 0;
  double exact_y = 0;
  std::uint8_t changed = 0;
  std::uint8_t drawn = 0;  // 0 never painted; 1 and 2 alternate with each painting
  std::array<int, 2> defining_lines{};
  std::array<int, 2> defining_circles{};
  std::string description;
  std::uint8_t exclusion = exclusion_ordinary;
  std::uint8_t freedom = freedom_constructed;
  number_list<lines_through_capacity> lines_through;
  number_list<circles_through_capacity> circles_through;
  std::array<int, 2> meeting_lines{};
  std::array<int, 2> meeting_circles{};

  bool operator==(const point_layer_rec&) const = default;
};

struct point_rec {
  std::array<point_layer_rec, layer_count> layers{};
  int shown = 0;

  bool operator==(const point_rec&) const = default;
};

struct line_layer_rec {
  int end1 = 0;
  int end2 = 0;
  number_list<line_points_capacity> points_on;
  int arrow = 0;  // 0 none, 1 at the end2 side, -1 at the end1 side
  std::uint8_t colour = 0;
  std::uint8_t line_kind = line_kind_prover;
  std::uint8_t spare_byte = 0;
  int angle_relation = 0;
  number_list<line_relations_capacity> parallels;  // ascending
  std::array<int, 2> defining_points{};
  number_list<line_relations_capacity> perpendiculars;  // order of registration
  int merged = 0;     // merged_line_mark once merged into another line
  int own_index = 0;  // own number, or the number of the line it was merged into

  bool operator==(const line_layer_rec&) const = default;
};

struct line_rec {
  std::array<line_layer_rec, layer_count> layers{};

  bool operator==(const line_rec&) const = default;
};

// Circle colour kinds.
constexpr std::uint8_t circle_condition = 1;
constexpr std::uint8_t circle_conclusion = 2;
constexpr std::uint8_t circle_auxiliary = 3;

struct circle_layer_rec {
  int centre = 0;  // 0: the centre is no point of the figure
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  std::int32_t radius = 0;
  std::uint8_t colour_kind = 0;
  std::uint8_t drawn = 0;
  number_list<circle_points_capacity> points_on;

  bool operator==(const circle_layer_rec&) const = default;
};

struct circle_rec {
  std::array<circle_layer_rec, layer_count> layers{};

  bool operator==(const circle_rec&) const = default;
};

// An angle of the figure: one record for every naming of it through points
// of its two rays, in either turning sense. The ray points and lines are in
// the canonical turning order.
struct angle_layer_rec {
  int number = 0;  // its own number
  int replaced_by = 0;  // the angle that stands for this one since a line merge; 0 none
  int first_point = 0;
  int vertex = 0;
  int second_point = 0;
  int first_line = 0;
  int second_line = 0;
  std::uint8_t first_forward = 0;  // 1: the ray runs the way of its line's list
  std::uint8_t second_forward = 0;
  int group = 0;                   // the angle group of its two lines
  std::uint8_t angle_case = 0;     // which of the four angles of the two lines
  std::string value;               // size in degrees as a value string; "" unknown
  int value_relation = 0;          // the angle relation that gives the size
  int status = 0;                  // 255 once deleted from the index for good

  bool operator==(const angle_layer_rec&) const = default;
};

struct angle_rec {
  std::array<angle_layer_rec, layer_count> layers{};

  bool operator==(const angle_rec&) const = default;
};

// A measuring mark: entries 0 and 1 belong to the measuring tool, 2 to 10
// are marks the user can pick.
constexpr int guide_segment_count = 11;
constexpr std::uint8_t mark_none = 0;
constexpr std::uint8_t mark_to_paint = 1;
constexpr std::uint8_t mark_on_board = 2;

struct guide_segment_rec {
  std::uint8_t state = mark_none;
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;

  bool operator==(const guide_segment_rec&) const = default;
};

// The selection sets of the board: slots hold element numbers, 0 is free.
struct selection_sets_rec {
  std::array<int, 16> highlighted_points{};
  std::array<int, 16> highlighted_lines{};
  std::array<int, 8> highlighted_circles{};
  std::array<int, 8> guide_points{};
  std::array<int, 8> guide_lines{};
  std::array<int, 8> guide_circles{};

  bool operator==(const selection_sets_rec&) const = default;
};

// Blank layers that new line and circle records start from.
inline const line_layer_rec blank_line_layer{};
inline const circle_layer_rec blank_circle_layer{};

struct figure_tables {
  std::array<point_rec, max_points + 1> points{};
  std::vector<line_rec> lines = std::vector<line_rec>(11);  // record 0 unused
  std::vector<line_rec> relation_lines = std::vector<line_rec>(1);
  std::vector<circle_rec> circles = std::vector<circle_rec>(11);
  std::vector<angle_rec> angles = std::vector<angle_rec>(11);
  std::array<guide_segment_rec, guide_segment_count> guide_segments{};
  selection_sets_rec selection;

  bool operator==(const figure_tables&) const = default;
};

// The one figure of the program.
extern figure_tables figure_data;

namespace detail {

// What a number outside its table reaches: a blank record, blanked again on
// every such access, so that a stray number (a damaged file's, a cleared
// slot's) reads nothing and writes nowhere instead of past the table.
template <typename Layer>
Layer& stray_record() {
  static Layer blank;
  blank = Layer{};
  return blank;
}

template <typename Table>
auto& layer_of(Table& records, int record, int layer) {
  using layer_rec = std::remove_reference_t<decltype(records[0].layers[0])>;
  if (record < 0 || static_cast<std::size_t>(record) >= std::size(records) || layer < 0 || layer >= layer_count)
    [[unlikely]] return stray_record<layer_rec>();
  return records[static_cast<std::size_t>(record)].layers[static_cast<std::size_t>(layer)];
}

}  // namespace detail

// Layer `layer` (0 unless told) of a record. A number outside the table
// reaches a blank record that keeps nothing written to it. Inline: the
// prover reads the figure through these at every step.
inline point_layer_rec& point_at(int point, int layer = 0) { return detail::layer_of(figure_data.points, point, layer); }
inline line_layer_rec& line_at(int line, int layer = 0) { return detail::layer_of(figure_data.lines, line, layer); }
inline line_layer_rec& relation_line_at(int line, int layer = 0) {
  return detail::layer_of(figure_data.relation_lines, line, layer);
}
inline circle_layer_rec& circle_at(int circle, int layer = 0) {
  return detail::layer_of(figure_data.circles, circle, layer);
}
inline angle_layer_rec& angle_at(int angle, int layer = 0) { return detail::layer_of(figure_data.angles, angle, layer); }

inline bool valid_point(int point) { return point >= 1 && point <= max_points; }  // 1..255
inline bool valid_line(int line) { return line >= 1 && line <= table_counts.lines_count; }
inline bool valid_relation_line(int line) { return line >= 1 && line <= table_counts.relation_lines_count; }
inline bool valid_circle(int circle) { return circle >= 1 && circle <= table_counts.circles_count; }

// Blanks one point record (all layers): no name, not placed, bytes, lists
// and `shown` 0.
void clear_point_record(int point);

// Picture of the toolbar's undo button while the figure has something to undo.
constexpr int undo_enabled_image = 33;

// Appends a blank point at points_count + 1, enables the undo button and
// gives the point's number; 0 when the table holds max_points points already.
int append_point();

// Appends a record to `lines`, grown by 10 whenever the count is a multiple
// of 10; layers 0 and 1 start blank. Gives the new number.
int append_line_record();
// Appends a relation line; the table is sized to exactly the new count.
int append_relation_line();
// Appends a circle record, grown like `lines`.
int append_circle_record();
// Appends an angle record, grown like `lines`.
int append_angle_record();

// The first point 1..points_count whose name is exactly `name`; 0 when none.
int find_point_by_letter(const std::string& name);

}  // namespace figure
