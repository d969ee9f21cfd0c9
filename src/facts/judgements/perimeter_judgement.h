// Whether a triangle's perimeter is known: stored, or made of its sides'
// known lengths and sums, in which case it is stored from them.
#pragma once

namespace facts {

// True with the perimeter's record when it is stored or was just stored
// from three known sides, or from one known side and a known sum of the
// other two. False otherwise, `record` then the place after which the
// perimeter belongs in its order. Sides whose length still holds the
// unknown count as not known.
bool judge_triangle_perimeter(int triangle, int& record);

}  // namespace facts
