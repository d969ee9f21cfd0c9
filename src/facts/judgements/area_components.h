// How the areas of two figures are related when they are triangles with a
// common side: S(first) + S(second) = S(third), the third a triangle or
// the quadrilateral the two make together.
#pragma once

#include "facts/data/area_tables.h"

namespace facts {

// Sign of the turning sense of x, y, z as the board shows it (0 when the
// three make no angle).
int orientation(int x, int y, int z);

// Triangles a and b (records of the triangles): a segment relation code
// (3 or 5 the two make the third together, a before b for 3; 4, 6, 7, 8
// one contains the other; 0 no relation) with S(first) + S(second) =
// S(third). Two triangles on opposite sides of a common side give code 3
// or 5 and their union as `quadrilateral` (0 when it is not convex), third
// 0.
int relate_triangles_sharing_side(int a, int b, int& first, int& second, int& third, int& quadrilateral);

// The same for two area components: triangles as above, the union
// quadrilateral as the third component; any other pair of kinds gives 0
// and leaves the outputs as they are.
int combine_area_components(const area_component_rec& u, const area_component_rec& w,
                            area_component_rec& first, area_component_rec& second,
                            area_component_rec& third);

}  // namespace facts
