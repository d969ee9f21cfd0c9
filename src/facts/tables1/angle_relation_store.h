// The store of angle relations (kind 72): the size of an angle, equal
// angles, complementary and supplementary pairs, sums, ratios and relations
// of three angles. Storing a size writes it into the figure's angle, its
// group and the group's other angles, so that later judgements fold it in.
#pragma once

#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// k1*a1 + k2*a2 + k3*a3 = v. `fact_number` 0 finds or adds (on return the
// record, or 0), 1 or more runs the consequences of that record. `source`
// 1 marks the result of eliminating a common angle; with `no_combine` the
// relation never reaches the combiner. Gives a result byte; 0 when refused.
int add_angle_relation(int a1, int a2, int a3, const std::string& k1, const std::string& k2, const std::string& k3,
                       const std::string& v, prover::reason_rec& reason, int& fact_number, int budget, int source,
                       int no_combine);

// 1*angle = size.
int add_angle_value(int angle, const std::string& size, prover::reason_rec& reason, int& fact_number, int budget);

// a : b = m : n, stored as (-n)*a + m*b = 0.
int add_angle_ratio(int a, int b, const std::string& m, const std::string& n, prover::reason_rec& reason, int budget);

// Gives the angle its size and the relation that gives it, keeping the
// angle's place in the order by size.
void set_angle_size(int angle, const std::string& size, int relation);

}  // namespace facts
