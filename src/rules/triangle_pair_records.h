// Triangle pairs that are congruent or similar only once one auxiliary
// point is added (kinds 94 and 95), and the pairs of triangles the
// auxiliary search may complete (three candidate lists). Facts derived from
// a pair record cite it; a shown proof replaces it by the construction.
#pragma once

#include <array>
#include <vector>

#include "facts/data/fact_table.h"
#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"
#include "figure/data/layers.h"
#include "rules/fact_records.h"

namespace rules {

struct triangle_correspondence_layer_rec {
  // In corresponding order, the smaller triangle number first.
  std::array<facts::triangle_view_rec, 2> views{};
  // The positions (b0, b1) that fix the auxiliary point; b2 is the third.
  std::array<int, 2> construction_positions{};
  // The side from position c to position d is the one the pair yields.
  std::array<int, 2> derived_side{};
  // The equal side and angle that make the pair; depth at least 2.
  facts::reason_head_rec reason;
  // The premises of the angle fact the search started from (count and
  // premises only).
  facts::reason_head_rec given_premises;
  // 1 when the derived side is a side of both triangles.
  int direct = 0;
  // The congruent-triangles fact stored when the pair was shown (similar
  // pairs: the similar-triangles fact), 0 before.
  int result_fact = 0;
  // What the construction of the auxiliary point stated: its angle
  // relation, the point, and the premise (kind and records) it rests on.
  int construction_angle = 0;
  int construction_point = 0;
  std::array<int, 3> construction_premises{};
  int construction_kind = 0;

  bool operator==(const triangle_correspondence_layer_rec&) const = default;
};

using triangle_correspondence_rec = fact_rec<triangle_correspondence_layer_rec>;

// Two views per layer; in lists 1 and 2 each ordered (the vertex off the
// equal side, the vertex of the equal angle, the other end of the equal
// side), in list 3 (the third vertex, the shared vertex of the compared
// angles, the other end of the equal side) with the smaller angle first.
struct candidate_pair_rec {
  std::array<std::array<facts::triangle_view_rec, 2>, figure::layer_count> layers{};

  bool operator==(const candidate_pair_rec&) const = default;
};

struct triangle_pair_record_tables {
  // Counted by table_counts.congruence_correspondences_count and
  // similarity_correspondences_count; found by a linear scan.
  std::vector<fact_rec<triangle_correspondence_layer_rec>> congruence_correspondences =
      std::vector<triangle_correspondence_rec>(1);
  std::vector<fact_rec<triangle_correspondence_layer_rec>> similarity_correspondences =
      std::vector<triangle_correspondence_rec>(1);
  // Counted by candidate_list1_count .. candidate_list3_count.
  std::vector<candidate_pair_rec> candidate_list1 = std::vector<candidate_pair_rec>(1);
  std::vector<candidate_pair_rec> candidate_list2 = std::vector<candidate_pair_rec>(1);
  std::vector<candidate_pair_rec> candidate_list3 = std::vector<candidate_pair_rec>(1);

  bool operator==(const triangle_pair_record_tables&) const = default;
};

extern triangle_pair_record_tables triangle_pair_records;

}  // namespace rules
