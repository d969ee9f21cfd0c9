#include "figure/sort_points_on_line.h"

#include <utility>

#include "figure/line_order.h"
#include "figure/points.h"

namespace figure {

void sort_points_on_line(line_layer_rec& head) {
  if (at_far_marker(head.end1) || at_far_marker(head.end2)) return;
  if (compare_points_on_line(head.end1, head.end2) == -1) {
    std::swap(head.end1, head.end2);
    head.arrow = -head.arrow;
  }
  auto& list = head.points_on;
  if (list.count >= 2) {
    // Neighbours out of order are swapped until a pass swaps none. The
    // order along the board has margins and is not always transitive, so
    // the passes are bounded as a bubble sort needs them to be.
    bool swapped = true;
    for (int pass = 0; swapped && pass < list.count; ++pass) {
      swapped = false;
      for (int i = 1; i < list.count; ++i) {
        if (compare_points_on_line(list.at(i), list.at(i + 1), head.end1, head.end2) == -1) {
          const int first = list.at(i);
          list.set(i, list.at(i + 1));
          list.set(i + 1, first);
          swapped = true;
        }
      }
    }
  }
  head.end1 = list.first();
  head.end2 = list.last();
}

}  // namespace figure
