/*
 * Keeps the table of arcs, each a circle and two end points, with two sorted orders over (circle,
 * ends), one per end order. arc_number finds an arc through order 0, or adds it and inserts it
 * into both orders. The registered hooks save, restore and clear the records by layer, and
 * follow_deletion keeps them in step when a point or circle is deleted.
 */
#include "figure/arcs.h"

#include <tuple>

#include "facts/data/bisection.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/hit_test.h"
#include "figure/points.h"
#include "figure/data/table_growth.h"

namespace figure {

// Index 0 is unused; arcs are numbered from 1.
std::vector<arc_rec> arcs(1);

namespace {

constexpr int table_growth = 10;
constexpr int diameter_tolerance = 6;  // pixels between the chord and the centre

auto arc_key(const arc_layer_rec& arc, int order) {
  // Order 0 sorts by circle, first end, second end; order 1 swaps the ends.
  return order == 0 ? std::tuple(arc.circle, arc.first_end, arc.second_end)
                    : std::tuple(arc.circle, arc.second_end, arc.first_end);
}

// An arc of the circle that went, or ending at the point that went, is no
// arc of the figure any more: emptied where it stands, so that records
// naming it by number go with it, and filed again at the front of both
// orders. The other arcs follow their points and circles, which keeps
// their order.
void follow_deletion(const deleted_element& gone) {
  // Arcs hold no lines, so a deleted line leaves them as they are.
  if (gone.kind == element_kind::line) return;
  bool emptied = false;
  for (int a = 1; a <= table_counts.arcs_count; ++a) {
    auto& arc = arc_at(a);
    if (gone.is(element_kind::point, arc.first_end) || gone.is(element_kind::point, arc.second_end) ||
        gone.is(element_kind::circle, arc.circle)) {
      arc.first_end = arc.second_end = arc.circle = 0;
      note_part_gone(part_kind::arc, a);
      emptied = true;
      continue;
    }
    arc.first_end = gone.follow(element_kind::point, arc.first_end);
    arc.second_end = gone.follow(element_kind::point, arc.second_end);
    arc.circle = gone.follow(element_kind::circle, arc.circle);
  }
  if (!emptied) return;
  for (int order = 0; order < 2; ++order)
    facts::sort_column_again(
        table_counts.arcs_count, [order](int position) -> int& { return arc_at(position).sort_slots[order]; },
        [order](int x, int y) { return arc_key(arc_at(x), order) < arc_key(arc_at(y), order); });
}

const bool registered = register_table(
    {"arcs", [](int layer) { save_records(arcs, table_counts.arcs_count, layer); },
     [](int layer, const table_counts_rec& saved) {
       restore_records(arcs, saved.arcs_count, table_counts.arcs_count, layer);
     },
     [] { arcs.assign(1, {}); }, follow_deletion, follow_stage::figure});

// position_flag makes q the matching record (give_record) or the position to insert after
// (give_position); arc_number treats a true result as found.
int find_in_arcs(const arc_layer_rec& key, int order, int& q, int position_flag) {
  const auto record_at = [order](int position) { return arc_at(position).sort_slots[order]; };
  const auto compare = [&key, order](int record) { return facts::compare_keys(arc_key(key, order), arc_key(arc_at(record), order)); };
  return facts::bisect_sort_column(table_counts.arcs_count, 1, false, record_at, compare, q, position_flag);
}

place centre_of(const circle_layer_rec& circle) {
  // A circle with no centre point uses its stored centre coordinates.
  if (circle.centre > 0) return place_of(circle.centre);
  return {circle.cx, circle.cy};
}

}  // namespace

arc_layer_rec& arc_at(int arc, int layer) { return arcs[arc].layers[layer]; }

int arc_number(int a, int b, int c) {
  if (a == c || !valid_point(a) || !valid_point(c) || !valid_circle(b)) return 0;
  const place o = centre_of(circle_at(b));
  const place pa = place_of(a), pc = place_of(c);
  int fx = 0, fy = 0;
  float t = 0;
  // A chord passing within diameter_tolerance pixels of the centre gives no arc.
  if (foot_on_segment(pa, pc, o.x, o.y, fx, fy, t, diameter_tolerance)) return 0;
  // The sign of this cross product of centre-to-a and centre-to-c fixes which end comes first, so
  // a,b,c and c,b,a give one key; reversed records 0 when a came first and -1 otherwise.
  const long long r = (long long)(pa.x - o.x) * (pc.y - o.y) - (long long)(pa.y - o.y) * (pc.x - o.x);
  arc_layer_rec key;
  key.circle = b;
  key.first_end = r > 0 ? a : c;
  key.second_end = r > 0 ? c : a;
  key.reversed = r > 0 ? 0 : -1;
  int q = 0;
  if (find_in_arcs(key, 0, q, facts::give_record)) return q;
  // The order-0 search left q as its insert position; order 1 gets its own position before the
  // count changes.
  std::array<int, 2> after{q, 0};
  find_in_arcs(key, 1, after[1], facts::give_position);
  int& count = table_counts.arcs_count;
  make_room(arcs, count + 2, count + table_growth + 1);
  const int arc = ++count;
  arcs[arc] = {};
  arc_at(arc) = key;
  for (int order = 0; order < 2; ++order)
    facts::insert_into_sort_column(arc, after[order], arc, [order](int position) -> int& { return arc_at(position).sort_slots[order]; });
  return arc;
}

}  // namespace figure
