// Two pairs of equal angles taken together: the angles they share, the
// angles they compose, and the angles their members make with each other.
#pragma once

#include <cstdint>

#include "facts/data/reason_records.h"
#include "facts/judgements/angle_pairs.h"
#include "figure/change_stamps.h"

namespace rules {

// How angles stand to the two angles f and g of one pair of equal angles,
// as relate_angle_pair gives it, each worked out once while no stamp of the
// figure moves on and no level comes back: the pair is taken with every
// stored pair, and the same angles recur from pair to pair. Lives for one
// rule's pass.
class relations_to_pair {
 public:
  relations_to_pair(int f, int g) : f_(f), g_(g) { renew(); }
  // relate_angle_pair(x, y, pair) for y one of f and g.
  void relate(int x, int y, facts::angle_pair_rec& pair);

 private:
  void renew();
  int f_ = 0, g_ = 0;
  std::uint32_t mark_ = 0;  // the entries this pass wrote at the stamp read
  figure::change_stamp read_at_ = 0;
};

// c = d and f = g, each pair with the code of how its two angles lie to
// each other (code1 for c, d; code2 for f, g) and the angle it composes (e
// for c, d; h for f, g). Stores what the two equalities give together with
// `budget`; gives the last store's result, or the first above 1.
// With `known`, built for f and g, the relations to f and g are read there.
// A `premise_relation` (the angle relation c = d stands on) joins the
// reason's premises only when the pairs meet at all: most pairs taken with
// a pair do not, and putting the reason together for them would be wasted.
int relate_angles_with_common_side(int code1, int code2, int c, int d, int e, int f, int g, int h,
                                   const facts::reason_rec& reason, int budget,
                                   relations_to_pair* known = nullptr, int premise_relation = 0);

// Whether angles x and y stand at two vertices with no line in common: they
// lie in no way to each other, so relating them adds no angle and
// composes none.
bool angles_apart(int x, int y);

// Two pairs of angles, each with its code and the four angles of how they
// lie (the two angles in the pair's order, their sum angle and their
// straight third angle), whose members are equal one to one: the angles
// the pairs compose are equal, or make 180 together.
int equate_composed_angles(int code1, int code2, const int (&pair1)[4], const int (&pair2)[4],
                           const facts::reason_rec& reason, int budget);

}  // namespace rules
