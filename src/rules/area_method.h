// The area method: ratios of segments turned into relations between the
// areas of the triangles standing on them (the co-side and the co-height
// theorems), and triangles that enter the area-component list related to
// the triangles sharing their apex over a registered triple.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace rules {

// Three points a, b, c of `line` with ab : bc = `ratio`, kept so that
// triangles made later are related too. Not a fact: no status, no order.
struct area_method_triple_layer_rec {
  std::array<int, 3> points{};
  int highest_point = 0;
  std::string ratio;
  int line = 0;
  int premise_count = 0;
  std::array<facts::premise_rec, facts::premise_capacity> premises{};

  bool operator==(const area_method_triple_layer_rec&) const = default;
};

struct area_method_triple_rec {
  std::array<area_method_triple_layer_rec, figure::layer_count> layers{};
};

// One-based; its count is table_counts' area_method_triples_count.
extern std::vector<area_method_triple_rec> area_method_triples;

// a, b, c lie on `line` with ab : bc = `ratio` (`reason` the ratio's):
// with the co-side theorem chosen, S(abX) : S(bcX) = ratio for every X off
// the line; the triple is registered once and paired with the older ones
// by Menelaus's theorem. The result byte of the last store; 2 or more ends
// at once.
int apply_area_method_co_side(int a, int b, int c, int line, const std::string& ratio, const facts::reason_rec& reason);

// ab (on `line1`) : cd (on `line2`) = `ratio`: the triangles on the two
// segments related by similarity and by the co-side and co-height
// theorems. (The side ratio of the triangle two segments with a common end
// form is the ratio store's own step.)
int area_method_consequences(int a, int b, int c, int d, int line1, int line2, const std::string& ratio,
                             const facts::reason_rec& reason);

// Triangle `triangle` took a place in the area-component list: it is
// related to the triangles that share its apex over a registered triple
// and whose highest vertex is lower than its own.
int triangle_area_relation_rules(int triangle);

}  // namespace rules
