#include "facts/index/angle_index.h"

#include <tuple>

#include "facts/index/bisection.h"

namespace facts {

namespace {

// 1 when a sorts before b, -1 after, 0 equal.
template <typename T>
int compare_keys(const T& a, const T& b) {
  if (a < b) return 1;
  if (b < a) return -1;
  return 0;
}

auto angle_order0(const figure::angle_layer_rec& a) {
  return std::tuple(a.vertex, a.first_line, a.second_line, a.first_forward, a.second_forward);
}

}  // namespace

int find_in_angles(const figure::angle_layer_rec& key, int order, int& q, int position_flag) {
  using figure::angle_at;
  const auto record_at = [order](int position) { return angle_at(position).sort_slots[order]; };
  const auto compare = [&key, order](int record) {
    const auto& other = angle_at(record);
    // Texts compare by character codes, a shorter prefix first.
    return order == 0 ? compare_keys(angle_order0(key), angle_order0(other)) : compare_keys(key.value, other.value);
  };
  // No angle has left the index yet, so the indexed range starts at 1.
  return bisect_sort_column(figure::tables.counts.angles_count, 1, false, record_at, compare, q, position_flag);
}

int find_in_angle_groups(const rules::angle_group_layer_rec& key, int order, int& q, int position_flag) {
  using rules::angle_group_at;
  const auto record_at = [order](int position) { return angle_group_at(position).sort_slots[order]; };
  const auto lines = [order](const rules::angle_group_layer_rec& g) {
    return order == 0 ? std::tuple(g.group_lines[0], g.group_lines[1]) : std::tuple(g.group_lines[1], g.group_lines[0]);
  };
  const auto compare = [&](int record) { return compare_keys(lines(key), lines(angle_group_at(record))); };
  return bisect_sort_column(rules::tables.angle_groups_count, 1, true, record_at, compare, q, position_flag);
}

}  // namespace facts
