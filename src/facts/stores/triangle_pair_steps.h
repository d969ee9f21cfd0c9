// The triangle pairs that equal angles and equal segments find are recorded
// as correspondences, derived from and offered to the auxiliary search by
// the rules above the stores; the rules fill this table when the program
// starts.
#pragma once

#include <array>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace facts {

struct triangle_pair_steps_rec {
  int (*congruent_pair_by_two_angles)(const triangle_view_rec& a, const triangle_view_rec& b, int b0, int b1, int c,
                                      int d, int& record, const reason_rec& found,
                                      const reason_head_rec& given) = nullptr;
  int (*similar_pair_proportions)(triangle_view_rec a, triangle_view_rec b, int b0, int b1, int c, int d, int& record,
                                  const reason_rec& reason, const reason_head_rec& given) = nullptr;
  void (*compare_triangle_angle_values)(const triangle_view_rec& a, const triangle_view_rec& b,
                                        const std::array<int, 3>& side_flags,
                                        const std::array<int, 3>& angle_flags) = nullptr;
};

inline constinit triangle_pair_steps_rec triangle_pair_steps;

}  // namespace facts
