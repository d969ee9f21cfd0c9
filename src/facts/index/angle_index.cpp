/*
 * Binds the generic bisection and rebuild routines to the two sort columns of the angles and of
 * the angle groups. Each key is built as a tuple or a text and compared lexicographically, and
 * compare_keys turns that order into the 1/-1/0 answer that bisect_sort_column expects. Look-ups
 * and rebuilds share angle_order0 and group_lines, so a column searched is ordered by the same key
 * it was sorted with.
 */
#include "facts/index/angle_index.h"

#include <tuple>

#include "facts/index/bisection.h"

namespace facts {

namespace {

// 1 when a sorts before b, -1 after, 0 equal.
template <typename T>
int compare_keys(const T& a, const T& b) {
  // 1 means the key sorts before the record, following the bisection's convention rather than the
  // usual sign.
  if (a < b) return 1;
  if (b < a) return -1;
  return 0;
}

auto angle_order0(const figure::angle_layer_rec& a) {
  // The order is the vertex first, then the lines, then the ray directions; two angles at one
  // vertex are ordered by their first line.
  return std::tuple(a.vertex, a.first_line, a.second_line, a.first_forward, a.second_forward);
}

auto group_lines(const rules::angle_group_layer_rec& g, int order) {
  // Order 1 swaps the lines, so lines (4, 7) compare as (7, 4).
  return order == 0 ? std::tuple(g.group_lines[0], g.group_lines[1]) : std::tuple(g.group_lines[1], g.group_lines[0]);
}

}  // namespace

int find_in_angles(const figure::angle_layer_rec& key, int order, int& q, int position_flag) {
  using figure::angle_at;
  // Position k of the column is read from the sort slot of record k.
  const auto record_at = [order](int position) { return angle_at(position).sort_slots[order]; };
  const auto compare = [&key, order](int record) {
    const auto& other = angle_at(record);
    // Texts compare by character codes, a shorter prefix first.
    return order == 0 ? compare_keys(angle_order0(key), angle_order0(other)) : compare_keys(key.value, other.value);
  };
  // No angle has left the index yet, so the indexed range starts at 1.
  return bisect_sort_column(figure::table_counts.angles_count, 1, false, record_at, compare, q, position_flag);
}

int find_in_angle_groups(const rules::angle_group_layer_rec& key, int order, int& q, int position_flag) {
  using rules::angle_group_at;
  const auto record_at = [order](int position) { return angle_group_at(position).sort_slots[order]; };
  const auto compare = [&](int record) {
    return compare_keys(group_lines(key, order), group_lines(angle_group_at(record), order));
  };
  // Group columns may begin with empty entries (record 0), and the search skips these before
  // bisecting.
  return bisect_sort_column(figure::table_counts.angle_groups_count, 1, true, record_at, compare, q, position_flag);
}

void rebuild_angle_orders() {
  using figure::angle_at;
  const int n = figure::table_counts.angles_count;
  // Both columns must be rebuilt with the keys the look-up compares, or a later bisection would
  // miss records.
  rebuild_sort_column(
      n, [](int position) -> int& { return angle_at(position).sort_slots[0]; },
      [](int x, int y) { return angle_order0(angle_at(x)) < angle_order0(angle_at(y)); });
  rebuild_sort_column(
      n, [](int position) -> int& { return angle_at(position).sort_slots[1]; },
      [](int x, int y) { return angle_at(x).value < angle_at(y).value; });
}

void rebuild_angle_group_orders() {
  using rules::angle_group_at;
  const int n = figure::table_counts.angle_groups_count;
  for (int order : {0, 1})
    rebuild_sort_column(
        n, [order](int position) -> int& { return angle_group_at(position).sort_slots[order]; },
        [order](int x, int y) { return group_lines(angle_group_at(x), order) < group_lines(angle_group_at(y), order); });
}

}  // namespace facts
