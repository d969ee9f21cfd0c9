// Quadrilaterals named by four points, and the judgements of their classes:
// parallelogram, rectangle, rhombus, square.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/tables/quadrilaterals.h"

namespace facts {

// The canonical key of a, b, c, d (from the smallest point, turning the way
// of a non-negative first angle, then the largest point) looked up among
// the quadrilaterals: -1 with the record, or 0 with the position after which
// it belongs and the key's vertex angles. A repeated point gives 0 and
// writes nothing.
int find_quadrilateral_by_points(int a, int b, int c, int d, quadrilateral_layer_rec& key, int& record, int& position);

// The same after putting a and b in the order that makes the quadrilateral
// simple.
int find_quadrilateral_reordered(int a, int b, int c, int d, quadrilateral_layer_rec& key, int& record, int& position);

// Class tests of quadrilateral `quadrilateral`: -1 with the class record and
// class, else 0.
int quadrilateral_is_rectangle(int quadrilateral, int& record, int position, int& class_code);
int quadrilateral_is_rhombus(int quadrilateral, int& record, int position, int& class_code);
int quadrilateral_is_parallelogram(int quadrilateral, int& record, int& position, int& class_code);

// Class judgements of four points. Points that make no quadrilateral answer
// 0 in a test and -1 otherwise, so that nothing is stored. A more special
// class answers for a less special one. None writes the quadrilateral's
// class: only the class stores change it.
int judge_parallelogram(int a, int b, int c, int d, int& record, int& position, int& quadrilateral, int& class_code);
int judge_rectangle(int a, int b, int c, int d, int& record, int& quadrilateral, int position, int& class_code);
int judge_rhombus(int a, int b, int c, int d, int& record, int& quadrilateral, int position, int& class_code);

// A square: true when known (the square's record in `record` when its class
// says so); points that make no quadrilateral answer false in a test and
// true otherwise.
bool judge_square(int a, int b, int c, int d, int& record, int position, int& quadrilateral);

// -1 when a square record of the quadrilateral exists; quadrilateral 0 sets
// the position to 0 and answers -1 unless asked in a test.
int quadrilateral_is_square(int quadrilateral, int& position);

// -1 with its trapezoid record when the quadrilateral is a stored isosceles
// trapezoid; its vertices from the first of the parallel sides.
int isosceles_trapezoid_of_quadrilateral(int quadrilateral, int& record, std::array<int, 4>& vertices);

// ABCD a trapezoid with bases AB and CD: 255 when it is a stored trapezoid
// (class 20), isosceles trapezoid (class 108 asked in `class_code`) or of a
// higher class (its class record), when `may_add` lets it add the
// trapezoid once AB ∥ CD is known, or when there is nothing to add; 0 when
// not known. `vertices` gets the four vertices a base first, as the stored
// record keeps them. `mode` position_test_only changes nothing.
int judge_trapezoid(int a, int b, int c, int d, int& record, std::array<int, 4>& vertices, int& quadrilateral,
                    int mode, int& class_code, int may_add);

// The area of ABCD: 1 with its record when stored; else computed from a
// parallelogram's base and height, a rhombus's side and angle or its
// diagonals, an isosceles trapezoid's bases and height, or the two
// triangles a diagonal cuts off, and stored (the store's result); 0 with
// `record` the insertion position when unknown. The asked `value` is
// compared only, never written.
int judge_quadrilateral_area(int a, int b, int c, int d, int& record, const std::string& value, int& quadrilateral);

// The area of parallelogram `parallelogram`: 1 when stored; else base times
// a known height to it, stored with the premises of both lengths and the
// perpendicular added to `reason`; 0 when no height is known.
int parallelogram_area_known(int parallelogram, const reason_head_rec& reason, int& record);

}  // namespace facts
