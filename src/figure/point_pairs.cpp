#include "figure/point_pairs.h"

#include "figure/data/registry.h"
#include <algorithm>

namespace figure {

std::array<point_pair_rec, point_pair_capacity + 1> registered_point_pairs{};

namespace {

// A pair with the deleted point leaves the list; the later pairs close up
// and their points follow their records.
void follow_deletion(const deleted_element& gone) {
  int& count = table_counts.registered_point_pairs_count;
  const int last = std::min(count, point_pair_capacity);
  int kept = 0;
  for (int pair = 1; pair <= last; ++pair) {
    point_pair_rec rec = registered_point_pairs[pair];
    if (gone.is(element_kind::point, rec.point1) || gone.is(element_kind::point, rec.point2)) continue;
    rec.point1 = gone.follow(element_kind::point, rec.point1);
    rec.point2 = gone.follow(element_kind::point, rec.point2);
    registered_point_pairs[++kept] = rec;
  }
  for (int pair = kept + 1; pair <= last; ++pair) registered_point_pairs[pair] = {};
  count -= last - kept;
}

const bool registered = register_table(
    {"registered_point_pairs", nullptr, nullptr, [] { registered_point_pairs = {}; }, follow_deletion,
     follow_stage::figure});

}  // namespace

}  // namespace figure
