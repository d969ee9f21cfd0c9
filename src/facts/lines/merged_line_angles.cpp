#include "facts/lines/merged_line_angles.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/sorted_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/tables/angle_records.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/lines/changed_line_relations.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/sorted_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "figure/angles.h"
#include "figure/change_stamps.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

struct merge_lines_rec {
  int merged = 0;
  int first = 0;
  int second = 0;

  bool old(int line) const { return line != 0 && (line == first || line == second); }
};

void take_largest_line_kind(const merge_lines_rec& m) {
  std::uint8_t kind = 0;
  for (int line : {m.first, m.second})
    if (line != 0 && figure::line_at(line).line_kind > kind) kind = figure::line_at(line).line_kind;
  auto& merged = figure::line_at(m.merged);
  if (kind > merged.line_kind) merged.line_kind = kind;
}

void move_quadrilateral_sides(const merge_lines_rec& m) {
  for (int q = 1; q <= figure::table_counts.quadrilaterals_count; ++q)
    for (int& line : quadrilateral_at(q).side_lines)
      if (m.old(line)) line = m.merged;
}

// The indexed groups whose line in slot `slot` is `line`.
std::vector<int> groups_with_line(int line, int slot) {
  std::vector<int> list;
  for (int position = figure::unindexed_counts.angle_groups_count + 1;
       position <= figure::table_counts.angle_groups_count; ++position) {
    const int group = angle_group_sort_slot(position, slot);
    if (group != 0 && angle_group_at(group).group_lines[slot] == line) list.push_back(group);
  }
  return list;
}

// The angle named through its points on the merged line: "0" or "180".
std::string straight_size(int angle) {
  const auto& a = figure::angle_at(angle);
  std::string text;
  figure::angle_number(a.first_point, a.vertex, a.second_point, text, 0);
  return text == "0" || text == "180" ? text : std::string();
}

bool holds_angle(const angle_relation_layer_rec& r, const std::array<int, 4>& angles) {
  for (int a : {r.angle1, r.angle2, r.angle3})
    for (int g : angles)
      if (a != 0 && a == g) return true;
  return false;
}

// The angles of a group between two lines that are one line now measure
// 0 or 180 degrees. Every relation on them takes those sizes into its
// value and is stored again on what is left; then the angles and the
// group leave.
int fold_straight_group(int group, const reason_head_rec& reason) {
  const std::array<int, 4> angles = angle_group_at(group).quadrant_angles;
  std::array<std::string, 4> sizes;
  for (int i = 0; i < 4; ++i)
    if (angles[i] > 0) sizes[i] = straight_size(angles[i]);

  std::vector<int> relations;
  for (int position = figure::unindexed_counts.angle_relations_count + 1;
       position <= figure::table_counts.angle_relations_count; ++position) {
    const int r = angle_relations_table::sort_slot(position, 0);
    if (holds_angle(angle_relation_at(r), angles)) relations.push_back(r);
  }
  for (int r : relations) {
    const angle_relation_layer_rec rel = angle_relation_at(r);
    std::array<int, 3> a{rel.angle1, rel.angle2, rel.angle3};
    const std::array<std::string, 3>& k = rel.coefficients;
    std::string v = rel.value;
    for (int slot = 0; slot < 3; ++slot) {
      for (int i = 0; i < 4; ++i) {
        if (a[slot] == 0 || a[slot] != angles[i] || sizes[i].empty()) continue;
        v = arith::subtract(v, arith::multiply(k[slot], sizes[i]));
        a[slot] = 0;
      }
    }
    // What is left is stored with its angles in the leading places.
    std::array<int, 3> left{};
    std::array<std::string, 3> left_k{"0", "0", "0"};
    int n = 0;
    for (int slot = 0; slot < 3; ++slot) {
      if (a[slot] == 0) continue;
      left[n] = a[slot];
      left_k[n++] = k[slot];
    }
    delete_fact_from_indexes(index_selector::angle_relations, r, keep_record::no);
    if (n == 0) continue;
    reason_rec moved;
    moved.head = reason;
    add_premise(kind_angle_relations, r, 0, 0, moved.head);
    const int result =
        add_angle_relation({{left[0], left[1], left[2]}, {left_k[0], left_k[1], left_k[2]}, v}, moved, budget_store_only)
            .result;
    if (result > result_stored) return result;
  }
  figure::note_figure_reshaped();
  for (int angle : angles)
    if (angle > 0) delete_fact_from_indexes(index_selector::angles, angle, keep_record::no);
  delete_fact_from_indexes(index_selector::angle_groups, group, keep_record::no);
  return 0;
}

// The angle as it lies on the merged line: an old line replaced by it, and
// that ray's direction read from the merged line's list.
figure::angle_layer_rec on_merged_line(int angle, const merge_lines_rec& m) {
  figure::angle_layer_rec a = figure::angle_at(angle);
  const auto forward = [](int line, int vertex, int ray) {
    const auto& list = figure::line_at(line).points_on;
    return static_cast<std::uint8_t>(list.position_of(vertex) < list.position_of(ray) ? 1 : 0);
  };
  if (m.old(a.first_line)) {
    a.first_line = m.merged;
    a.first_forward = forward(m.merged, a.vertex, a.first_point);
  }
  if (m.old(a.second_line)) {
    a.second_line = m.merged;
    a.second_forward = forward(m.merged, a.vertex, a.second_point);
  }
  return a;
}

// Group `group` of old line `line` when that line runs against the merged
// line's list: every angle of it becomes the case next to its own (one way
// round for all), so the quadrants turn with them, the representative with
// its angle, and the size of cases 0 and 2 becomes its supplement. The
// relations name angles, not cases, and stay as they are.
void turn_group_to_merged_line(int group, int line, const merge_lines_rec& m) {
  const auto& old_line = figure::line_at(line);
  const auto& list = figure::line_at(m.merged).points_on;
  if (list.position_of(old_line.end1) < list.position_of(old_line.end2)) return;
  auto& g = angle_group_at(group);
  int turn = 1;  // a group without angles keeps only its size, for which any odd turn does
  for (int i = 0; i < 4; ++i) {
    if (g.quadrant_angles[i] <= 0) continue;
    turn = (angle_case_of(on_merged_line(g.quadrant_angles[i], m)) - i + 4) % 4;
    break;
  }
  std::array<int, 4> turned{};
  for (int i = 0; i < 4; ++i) turned[(i + turn) % 4] = g.quadrant_angles[i];
  g.quadrant_angles = turned;
  if (g.representative_quadrant >= 0) g.representative_quadrant = (g.representative_quadrant + turn) % 4;
  if (turn % 2 != 0 && !g.group_value.empty()) g.group_value = arith::subtract("180", g.group_value);
}

// An angle of `group` that moves onto the merged line: its line, ray
// directions and case follow the merged line's list.
void move_angle(int angle, int group, const merge_lines_rec& m) {
  figure::note_figure_reshaped();
  note_angle_keys_changed();
  auto& a = figure::angle_at(angle);
  a = on_merged_line(angle, m);
  a.group = group;
  a.angle_case = angle_case_of(a);
}

// The group of the merged line and `other`, in either order; 0 none.
int group_of(int merged, int other, int slot) {
  angle_group_layer_rec key;
  key.group_lines[slot] = merged;
  key.group_lines[1 - slot] = other;
  int q = 0;
  if (find_in_angle_groups(key, 0, q, give_record)) return q;
  std::swap(key.group_lines[0], key.group_lines[1]);
  return find_in_angle_groups(key, 0, q, give_record) ? q : 0;
}

// Group g, between an old line and a third line, becomes part of group f
// of the merged line and that line.
int join_group(int g, int f, int point, const merge_lines_rec& m, const reason_head_rec& reason) {
  const angle_group_layer_rec old_group = angle_group_at(g);
  // Group f is read by its number each time: the stores below add groups.
  const auto target = [f]() -> angle_group_layer_rec& { return angle_group_at(f); };
  int index = -1;
  for (int i = 0; i < 4 && index < 0; ++i) {
    const int a = old_group.quadrant_angles[i], b = target().quadrant_angles[i];
    if (a != 0 && b != 0 && a != b) index = i;
  }
  if (index >= 0) {
    const int g_angle = old_group.quadrant_angles[index];
    const int f_angle = target().quadrant_angles[index];
    const int result = triangles_from_equal_angles(g_angle, f_angle, reason_rec{}, point, 0, 1);
    if (result > result_stored) return result;
    for (int t = 1; t <= figure::table_counts.triangles_count; ++t)
      for (int& angle : triangles_table::live(t).vertex_angles)
        if (angle == g_angle) angle = f_angle;
    figure::angle_at(g_angle).replaced_by = f_angle;
    reason_rec link;
    link.head = reason;
    merge_angle_into(g_angle, f_angle, link);
  } else {
    const int from = old_group.quadrant_angles[std::max(old_group.representative_quadrant, 0)];
    const int to = target().quadrant_angles[std::max(target().representative_quadrant, 0)];
    const bool odd = (old_group.representative_quadrant - target().representative_quadrant) % 2 != 0;
    if (from != 0 && to != 0) rederive_angle_relations(from, to, odd);
  }
  for (int j = 0; j < 4; ++j) {
    const int angle = old_group.quadrant_angles[j];
    if (angle == 0) continue;
    const int standing = target().quadrant_angles[j];
    if (standing != 0) {
      if (standing == angle) continue;
      figure::angle_at(angle).replaced_by = standing;
      figure::note_figure_reshaped();
      delete_fact_from_indexes(index_selector::angles, angle, keep_record::no);
      continue;
    }
    // An angle the merged line's group lacks keeps its sizes and
    // relations by joining it.
    target().quadrant_angles[j] = angle;
    move_angle(angle, f, m);
  }
  delete_fact_from_indexes(index_selector::angle_groups, g, keep_record::no);
  return 0;
}

}  // namespace

int bring_angles_onto_merged_line(int merged, int first, int second, int point, const reason_head_rec& reason) {
  const merge_lines_rec m{merged, first, second};
  take_largest_line_kind(m);
  move_quadrilateral_sides(m);

  int result = 0;
  for (int slot = 0; slot < 2; ++slot) {
    for (int line : {first, second}) {
      if (line == 0) continue;
      const int other_old = line == first ? second : first;
      for (int g : groups_with_line(line, slot)) {
        const int other = angle_group_at(g).group_lines[1 - slot];
        if (other == merged || (other != 0 && other == other_old)) {
          result = fold_straight_group(g, reason);
          if (result > result_stored) return result;
          continue;
        }
        // From here on the group's quadrants are those of the merged line.
        turn_group_to_merged_line(g, line, m);
        const int f = group_of(merged, other, slot);
        if (f != 0 && f != g) {
          result = join_group(g, f, point, m, reason);
        } else {
          // No group of the merged line and the third line yet: this one
          // becomes it.
          angle_group_at(g).group_lines[slot] = merged;
          for (int angle : angle_group_at(g).quadrant_angles)
            if (angle > 0) move_angle(angle, g, m);
        }
        // Keys changed in place: the orders are filed anew before the next
        // look-up bisects them.
        rebuild_angle_group_orders();
        rebuild_angle_orders();
        if (result > result_stored) return result;
      }
    }
  }
  return result;
}

}  // namespace facts
