// What every rule of the recomputation shares: reading the row's slots,
// writing a place only when it is a board coordinate, and marking a written
// point with its circles following it.
#pragma once

#include <initializer_list>

#include "figure/geometry.h"
#include "statement/data/sentence_rec.h"

namespace construct::recompute_detail {

using slots_t = decltype(statement::sentence_rec{}.slots);

figure::place at(int point);
// The point's exact place, which the points built from it are computed from.
figure::exact_place exact_at(int point);
// True when one of the slots names a point carrying the change mark.
bool any_marked(const slots_t& s, std::initializer_list<int> slot_numbers);
// Writes the place, exact and rounded (halves to even), into the point;
// false, the point unchanged, when the point is none or a value is not
// finite or beyond 16 bits.
bool put(int point, double x, double y);
bool put(int point, figure::exact_place p);
void mark_and_follow(int point);
// floor (nearest when `nearest`) of 1000 k, the product in single precision
// as the ratio is, as a 16-bit slot value; false when it does not fit.
bool thousandths(float k, bool nearest, int& slot);

// The rules by family, each for one row already known to be of its kinds.
void recompute_ratio_point(statement::sentence_rec& row);
void recompute_meeting_point(statement::sentence_rec& row);
void recompute_triangle_centre(statement::sentence_rec& row);
void recompute_shape_point(statement::sentence_rec& row);
void recompute_tangent_point(statement::sentence_rec& row);
void point_on_perpendicular_bisector(statement::sentence_rec& row);  // kind 4
void free_point_tie(statement::sentence_rec& row);                   // kind 0

}  // namespace construct::recompute_detail
