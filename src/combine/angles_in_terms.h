// Terms that hold the sine, cosine, tangent or cotangent of an angle: a
// known size of the angle, or a stored record of its trigonometric values,
// gives the function a value (a term of the function alone takes it, a
// product or ratio with another quantity gets a form over that quantity);
// two equal angles make the same function of either interchangeable.
#pragma once

namespace combine {

// The angle's size was just found.
int combine_angle_with_terms(int angle);

// A trigonometric-values record was stored or completed.
int combine_trig_values_with_terms(int record, int budget);

// A new relation of two equal angles with the stored terms of either.
int combine_angle_relation_with_terms(int relation, int budget);

// A new term with the stored relations of two equal angles.
int combine_term_with_angle_relations(int term, int budget);

}  // namespace combine
