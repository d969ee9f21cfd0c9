// The stores of triangle pairs: congruent (kind 10) and similar (kind 11)
// triangles, each kept once as two triangle records and the code of their
// vertex correspondence. A new pair gives its corresponding sides and
// angles at once.
#pragma once

#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// Triangles t1 (named with code1) and t2 (code2) congruent, the namings
// corresponding point by point. fact_number 0 or -1 finds or adds, 1 or
// more runs that record's consequences (the other arguments unused).
// Refused (0): a triangle 0 or twice, both of one regular polygon, depth
// above 30. A known pair gives 0 and its record in fact_number.
int add_congruent_triangles(int t1, int t2, int code1, int code2, prover::reason_rec& reason, int& fact_number,
                            int budget);

// Triangle abc congruent to def, a↔d, b↔e, c↔f; budget 255 gives 0.
int add_congruent_triangles_by_points(int a, int b, int c, int d, int e, int f, prover::reason_rec& reason,
                                      int& fact_number, int budget);

// Similar triangles, as the congruent ones; nothing is done while the
// angle sum of a triangle (`rule_angle_sum`) is not selected. A pair stored as
// congruent is known. `extra` is handed to the regular-polygon store.
int add_similar_triangles(int t1, int t2, int code1, int code2, prover::reason_rec& reason, int& fact_number,
                          int budget, int extra);

int add_similar_triangles_by_points(int a, int b, int c, int d, int e, int f, prover::reason_rec& reason,
                                    int& fact_number, int budget, int extra);

// "△ABC≌△ABD" and "△ABC∽△DEF": the first triangle's letters in stored
// order, the second's in corresponding order.
std::string congruent_text(int record);
std::string similar_text(int record);

}  // namespace facts
