// The short questions about angles that stores, rules and goals ask (two
// angles equal or supplementary, what is known of k1*A + k2*B, how large an
// angle is), and the per-term step of the angle-relation normal form.
#pragma once

#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/reason_records.h"

namespace facts {

// Modes of `reduce_angle_term`.
constexpr int reduce_to_representative = 0;  // group representative only
constexpr int fold_known_size = 1;           // a known size leaves the term

// One term k*A of a relation with value v (and w). With fold_known_size and
// A of known size s: v := v - k*s, the size's relation becomes a premise of
// `reason`, A := 0, k := "0" (w stays). Otherwise A becomes the
// representative angle of its group (the group takes A's case when it has
// none); when that is A's supplement, k is negated and 180*k taken from v
// and w, and the result is 1. Else 0.
int reduce_angle_term(int& angle, std::string& coefficient, std::string& v, std::string& w,
                      reason_head_rec& reason, int mode);

// -1 when the text is one of the small coefficients "1", "+1", "#1", "-1",
// "@1", "2", "+2", "#2", "-2", "@2", "0"; else 0.
int coefficient_code(const std::string& text);

// -1 when a = b is known, with the relations that show it; 0 when not or
// when either angle is 0. Registers nothing.
int judge_equal_angles(int a, int b, int& record1, int& record2);

// -1 when a + b = 180 is known, the premises that show it copied to
// `premises`. Sets `same_vertex` to -1 (and never clears it) when the two
// angles have one vertex and each one's first line is the other's second.
int judge_supplementary_angles(int a, int b, reason_head_rec& premises, int& same_vertex);

// Whether k1*a + k2*b = v is known (test only), with the relation in normal
// form: its angles, coefficients and value.
int judge_angle_relation_texts(int a, int b, const std::string& k1, const std::string& k2, const std::string& v,
                               const std::string& w, int& record1, int& record2, int& x1, int& x2, std::string& c1,
                               std::string& c2, std::string& cv);

// -1 when the angle's size is known: its stored size, relation and that
// relation's premises, or what the stored relations give (size and w then
// the answer). 0 otherwise.
int known_angle_value(int angle, std::string& size, std::string& w, int& record, reason_head_rec& premises);

}  // namespace facts
