// The angle relations (kind 72): linear relations k1*A1 + k2*A2 + k3*A3 = v
// over up to three angles of the figure, with exact coefficient and value
// texts. One relation at most is kept for a set of angles, so the keys hold
// the angle numbers alone. The category lists name the relations by what
// they say, for the rules that look for one sort and for the information
// base.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

// What a stored relation says, beyond its terms.
constexpr int sub_kind_angle_size = 25;
constexpr int sub_kind_equal_angles = 26;
constexpr int sub_kind_angle_ratio = 28;
constexpr int sub_kind_angle_sum = 29;

struct angle_relation_layer_rec {
  // In ascending order of the angles' groups, empty places (0) last.
  int angle1 = 0;
  int angle2 = 0;
  int angle3 = 0;
  // The third angle of pair 1 (angle1, angle2) and of pair 2 (angle2,
  // angle3) as the normal form found them, as representatives of their
  // groups; the third slot stays 0.
  std::array<int, 3> pair_third_angles{};
  // The same third angles before they became representatives.
  std::array<int, 4> pair_raw_third_angles{};
  std::string value;
  std::string value2;  // a copy of `value`
  std::array<std::string, 3> coefficients{"0", "0", "0"};
  std::array<std::uint8_t, 3> pair_codes{};      // pair 1's code
  std::array<std::uint8_t, 3> pair_raw_codes{};  // pair 1's code before the supplement mapping
  std::uint8_t sub_kind = 0;
  int combine_pending = 0;  // -1: the combiner is still to run for it
  std::uint8_t angle_count = 0;
  reason_head_rec head;

  bool operator==(const angle_relation_layer_rec&) const = default;
};

// The lists of relation numbers by category; each count is a field of
// `table_counts`.
struct angle_relation_lists {
  std::vector<int> known_angle_relations;
  std::vector<int> right_angle_relations;
  std::vector<int> two_angle_relations;
  std::vector<int> angle_sum_relations;
  std::vector<int> equal_angle_relations;
  std::vector<int> angle_ratio_relations;
  std::vector<int> three_angle_sums;
  std::vector<int> complementary_angle_relations;
  std::vector<int> supplementary_angle_relations;
  std::vector<int> two_angle_sums;

  bool operator==(const angle_relation_lists&) const = default;
};

struct angle_relation_tables {
  std::vector<fact_rec<angle_relation_layer_rec>> angle_relations =
      std::vector<fact_rec<angle_relation_layer_rec>>(1);
  angle_relation_lists lists;
  // -1 while every relation taken in had small coefficients (0, 1, 2 and
  // their signed forms); a given relation with a larger one clears it.
  int small_angle_coefficients = -1;

  bool operator==(const angle_relation_tables&) const = default;
};

extern angle_relation_tables angle_relation_data;

// Sort orders 0-2: the three angles rotated to start at place k + 1;
// orders 3-5: the third angle of pair k - 2, then the three angles; orders
// 6 and 7 file without a key.
struct angle_relations_traits {
  using layer = angle_relation_layer_rec;
  static constexpr int kind = kind_angle_relations;
  static constexpr const char* name = "angle_relations";
  static constexpr int orders = 8;
  static constexpr unsigned searched = 0b00111111u;
  static constexpr bool columns_kept_apart = true;
  static auto& records() { return angle_relation_data.angle_relations; }
  static int& count() { return figure::table_counts.angle_relations_count; }
  static int& unindexed() { return figure::unindexed_counts.angle_relations_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.angle_relations_count; }
  static auto key(const layer& r, int order) {
    const std::array<int, 3> a{r.angle1, r.angle2, r.angle3};
    if (order < 3) return std::tuple(a[order], a[(order + 1) % 3], a[(order + 2) % 3], 0);
    if (order < 6) return std::tuple(r.pair_third_angles[order - 3], a[0], a[1], a[2]);
    return std::tuple(0, 0, 0, 0);
  }
  static search_start start(int) { return {unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    for (int angle : {r.angle1, r.angle2, r.angle3}) walk.part(figure::part_kind::angle, angle);
    walk.parts(figure::part_kind::angle, r.pair_third_angles);
    walk.parts(figure::part_kind::angle, r.pair_raw_third_angles);
  }
};

using angle_relations_table = fact_table_of<angle_relations_traits>;

inline angle_relation_layer_rec& angle_relation_at(int record) { return angle_relations_table::live(record); }

// The category lists of the angle relations.
enum class angle_relation_list {
  known,
  right,
  two_angles,
  sums,
  equal,
  ratios,
  three_angle_sums,
  complementary,
  supplementary,
  two_angle_sums,
};

}  // namespace facts
