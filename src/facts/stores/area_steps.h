// The steps of the area stores that the rules take: the area method's
// relations of a triangle that joins the area-component list, the product
// of two sides from a triangle's area, and the area of a figure with what
// follows from it. The stores sit below the rules and never name them; the
// rules fill the table when the program starts.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace facts {

struct area_rule_steps {
  // Triangle `triangle` took a place in the area-component list: related
  // to the triangles that share its apex over a registered triple. A
  // result byte.
  int (*triangle_area_relation_rules)(int triangle) = nullptr;
  // The sides about the angle at position `v` of triangle `triangle` (its
  // layer `t`) multiply to 2·area / sin V. A result byte.
  int (*product_of_sides_from_area)(int triangle, const triangle_layer_rec& t, int v, int budget) = nullptr;
  // The area of figure `component` of `kind` is `value` (`mode` 0), or the
  // stored area record `mode` meets the older ones. A result byte.
  int (*add_area_of_figure)(int kind, int component, const std::string& value, int& mode,
                            const reason_rec& reason) = nullptr;
};

inline constinit area_rule_steps area_rules{};

}  // namespace facts
