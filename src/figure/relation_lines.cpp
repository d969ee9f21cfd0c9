/*
 * Keeps the point list of a relation line in its order along the line and marks named segments in
 * it, a negative entry starting a stretch. insert_point_in_relation_line places a point by
 * compare_points_on_line. mark_relation_on_lines inserts both ends in line order, negates the
 * entries from the first end up to before the second, and paints the line once before and once
 * after the change.
 */
#include "figure/relation_lines.h"

#include <cstdlib>

#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/line_order.h"
#include "figure/paint.h"

namespace figure {

// The point goes before the first listed entry it precedes along the line, or at the end; with
// entries 3 and 5 and a point lying between them, it lands at position 2 and 5 moves to 3.
int insert_point_in_relation_line(int point, int relation_line, int& position) {
  position = 0;
  if (!valid_point(point) || !valid_relation_line(relation_line)) return 0;
  auto& list = relation_line_at(relation_line).points_on;
  if (const int there = list.position_of_abs(point)) {
    position = there;
    return 0;
  }
  if (list.full()) {
    position = 0;
    return 0;
  }
  position = list.count + 1;
  for (int i = 1; i <= list.count; ++i) {
    if (compare_points_on_line(point, std::abs(list.at(i))) == 1) {
      position = i;
      break;
    }
  }
  list.insert_at(position, point);
  return -1;
}

void mark_relation_on_lines(int a, int b, int relation_line) {
  if (!valid_point(a) || !valid_point(b) || a == b || !valid_relation_line(relation_line)) return;
  // Ordering the ends first keeps p1 below p2 after both insertions, so the negating loop runs
  // forward over the stretch.
  const bool a_first = compare_points_on_line(a, b) == 1;
  const int first = a_first ? a : b;
  const int second = a_first ? b : a;
  auto& rec = relation_line_at(relation_line);
  auto& list = rec.points_on;
  // Both points must fit before anything changes.
  const int missing = (list.position_of_abs(a) == 0) + (list.position_of_abs(b) == 0);
  if (list.count + missing > list.capacity) return;

  paint_line_record(board(), rec, relation_line_mode, live_layer);
  int p1 = 0;
  int p2 = 0;
  insert_point_in_relation_line(first, relation_line, p1);
  insert_point_in_relation_line(second, relation_line, p2);
  for (int k = p1; k < p2; ++k)
    if (list.at(k) > 0) list.set(k, -list.at(k));
  // A last entry ends the list and starts no stretch, so it is kept positive.
  if (p2 == list.count) list.set(p2, std::abs(list.at(p2)));
  paint_line_record(board(), rec, relation_line_mode, live_layer);
}

}  // namespace figure
