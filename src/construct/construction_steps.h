// Small steps that the construction handlers share: placing a sentence's
// input points, naming the point a construction made, helper points and
// helper lines, and parameters kept in thousandths.
#pragma once

#include <initializer_list>
#include <string>

#include "figure/geometry.h"
#include "statement/data/sentence_rec.h"

namespace construct {

// The point name a letter field holds ("A" to "Z"); empty for any other
// character.
std::string letter_name(char32_t letter);

// Places the points of `fields` in order (place_letter_point); after each
// field a freedom above 2 loses 3 unless the field is in `not_lowered`. A
// clicked corner that puts three corners of the row's shape on one line
// (collinear_corners_refusal) is taken away with a message, its reason
// also left in statement_data.clash_message, and clicked again.
// True when a wait was cancelled; the fields after it stay unplaced.
bool place_input_points(statement::sentence_rec& sentence, std::initializer_list<int> fields,
                        std::initializer_list<int> not_lowered = {});

// Gives `point` the name in letter field `field` and paints its letter.
void name_and_paint_letter(int point, const statement::sentence_rec& sentence, int field);

// A point bound to one line or circle lists only that one.
void bind_to_line(int point, int line);
void bind_to_circle(int point, int circle);

// The next helper point (99, 98, ...) at `at`: unnamed, never painted, and
// noted as temporary so that the board removes it when a wait is abandoned.
int new_helper_point(figure::place at);
// The same at an exact place, so that a line through it runs exactly where
// its construction asks.
int new_helper_point_at_exact(figure::exact_place at);
// The line through the pivot and a helper point, pickable but not painted.
int helper_line(int pivot, int helper);

}  // namespace construct
