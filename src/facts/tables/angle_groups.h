// Angle groups: one record per pair of lines, listing the four angles the
// two lines make at their crossing (cases 0 to 3: two apart are vertical
// angles, one apart supplementary ones) and the known size of the group.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace facts {

struct angle_group_layer_rec {
  std::array<int, 2> group_lines{};     // in the order of the orientation test
  std::array<int, 4> quadrant_angles{}; // the angle filed for each case; 0 none
  int representative_quadrant = 0;      // case of the representative; -1 none yet
  std::string group_value;              // size of cases 0 and 2; "" unknown
  int value_relation = 0;               // the angle relation that gave it
  reason_head_rec value_reason;  // that relation's reason when it gave the size

  bool operator==(const angle_group_layer_rec&) const = default;
};

struct angle_group_rec {
  std::array<angle_group_layer_rec, figure::layer_count> layers{};

  bool operator==(const angle_group_rec&) const = default;
};

// Counted by figure::table_counts.angle_groups_count.
struct angle_group_tables {
  std::vector<angle_group_rec> angle_groups = std::vector<angle_group_rec>(11);  // record 0 unused

  bool operator==(const angle_group_tables&) const = default;
};

extern angle_group_tables angle_group_data;

inline angle_group_layer_rec& angle_group_at(int group) { return angle_group_data.angle_groups[group].layers[0]; }

// Finds or adds the group of the template's two lines and gives its number.
// A mode below 0 with flag 0 first looks the lines up in the order given;
// then the lines are put in orientation order (the second line's direction
// turned against the first's comes first) and looked up, and added when
// missing, with the template's other fields and no representative yet.
void find_or_add_angle_group(const angle_group_layer_rec& templ, int mode, int& number, int flag);

// Adds the group of two lines that no group has in either order (as
// first_group_of_lines finds none) and gives its number.
int add_new_angle_group(int line1, int line2);

// The group of two lines of the figure, found or added with no angle and no
// size yet.
void add_angle_group_of_lines(int line1, int line2);

// How angles a and b relate over a third angle R, for the angle-relation
// normal form: -1 with R (`third`), R as its group's representative
// (`representative`), the code of the relation over the representative
// (`code`: 3, 5 a + b = R; 4, 8 a - b = R; 6, 7 a - b = -R; 9, 10
// a + b = 360 - R; 15, 17 a + b = 180 - R; 16, 18 a + b = 180 + R; 23
// a - b = 180 - R; 24 a - b = R - 180) and the pair's own code (`raw_code`).
// 0 with all outputs 0 for a pair with no such relation.
int classify_angle_pair(int a, int b, int& representative, int& third, std::uint8_t& code, std::uint8_t& raw_code);

}  // namespace facts
