// The goal handlers of the conclusion sentences. Each takes the row of its
// sentence, draws what the conclusion speaks of and files the goal in the
// next free entry of the goal registry; counting it is the caller's
// (`enter_conclusion`).
#pragma once

#include <array>
#include <string>

#include "statement/data/sentence_rec.h"

namespace construct {

// Points and lines.
void enter_concyclic_conclusion(int row);
void enter_collinear_conclusion(int row);
void enter_segment_relation_conclusion(int row);
void enter_midpoint_conclusion(int row);
void enter_on_perpendicular_bisector_conclusion(int row);
void enter_concurrent_lines_conclusion(int row);
void enter_tangent_line_conclusion(int row);

// Segment lengths and ratios.
void enter_segment_ratio_value_conclusion(int row);
void enter_proportion_conclusion(int row);
void enter_segment_length_conclusion(int row);
void enter_find_segment_ratio_conclusion(int row);
void enter_triangle_perimeter_equals_conclusion(int row);

// Angles.
void enter_equal_angles_conclusion(int row);
void enter_angle_value_conclusion(int row);
void enter_angle_equals_sum_conclusion(int row);
void enter_angle_sum_value_conclusion(int row);
void enter_angle_ratio_conclusion(int row);

// Triangles and quadrilaterals.
void enter_similar_or_congruent_conclusion(int row);
void enter_equilateral_triangle_conclusion(int row);
void enter_isosceles_triangle_conclusion(int row);
void enter_rectangle_conclusion(int row);
void enter_square_conclusion(int row);
void enter_parallelogram_conclusion(int row);
void enter_rhombus_conclusion(int row);
void enter_isosceles_trapezoid_conclusion(int row);

// Areas and perimeters.
void enter_find_triangle_area_conclusion(int row);
void enter_find_quadrilateral_area_conclusion(int row);
void enter_find_triangle_perimeter_conclusion(int row);
void enter_find_circle_area_conclusion(int row);
void enter_find_sector_area_conclusion(int row);
void enter_find_circle_perimeter_conclusion(int row);
void enter_triangle_area_equals_conclusion(int row);
void enter_quadrilateral_area_equals_conclusion(int row);
void enter_triangle_area_ratio_conclusion(int row);
void enter_quadrilateral_perimeter_conclusion(int row);

// Goals filed from their operands, for the handlers above and for typed
// expressions; counting them is the caller's.
void enter_equal_segments_goal(int g, int a, int b, int c, int d);
// AB : CD = value (empty when asked); filed as equal segments or a
// midpoint when the judgement finds it to be one.
void enter_segment_ratio_goal(int g, const std::array<int, 4>& points, const std::string& value);
// AB : CD = EF : GH, the points in that order.
void enter_proportion_goal(int g, const std::array<int, 8>& points);
// The length of AB is value (empty when asked).
void enter_segment_length_goal(int g, int a, int b, const std::string& value);
// k1·angle1 + k2·angle2 + k3·angle3 = value (empty when asked); open
// unless the tables hold it already.
void enter_angle_relation_goal(int g, const std::array<int, 3>& angles, const std::array<std::string, 3>& coefficients,
                               const std::string& value);

// The letter fields from `first` on, joined up to the character that ends
// a typed value.
std::string typed_letters_text(const statement::sentence_rec& sentence, int first);

}  // namespace construct
