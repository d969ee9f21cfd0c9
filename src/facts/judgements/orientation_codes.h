// Where the vertices of a triangle, named in some order, stand in its
// stored vertex order.
#pragma once

namespace facts {

// The position in a triangle's vertex order that vertex `position` of a
// naming takes under the naming's vertex-order code (+-1 to +-3); 0 for any
// other code.
int combine_orientation_codes(int code, int position);

}  // namespace facts
