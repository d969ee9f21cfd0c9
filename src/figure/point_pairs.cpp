#include "figure/point_pairs.h"

#include "figure/data/registry.h"

namespace figure {

std::array<point_pair_rec, point_pair_capacity + 1> registered_point_pairs{};

namespace {

const bool registered =
    register_table({"registered_point_pairs", nullptr, nullptr, [] { registered_point_pairs = {}; }});

}  // namespace

}  // namespace figure
