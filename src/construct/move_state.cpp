/*
 * Holds the one move record a drag fills in, sets it back to its defaults whenever the registered
 * tables are reset, passes its point number through the renumbering that follows a deletion, and
 * answers whether a point number is in range and whether a point or circle carries the change
 * mark.
 */
#include "construct/move_state.h"

#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace construct {

move_state_rec move_state;

namespace {
const bool registered = figure::register_table(
    {"move_state", nullptr, nullptr, [] { move_state = move_state_rec{}; }, [](const figure::deleted_element& gone) {
       move_state.moving_point = gone.follow(figure::element_kind::point, move_state.moving_point);
     }});
}  // namespace

bool point_in_figure(int point) { return point >= 1 && point <= figure::table_counts.points_count; }

// The range check comes first, so point_at is reached only for a number from 1 to the point count.
bool point_marked(int point) { return point_in_figure(point) && figure::point_at(point).changed == change_mark; }

bool circle_marked(int circle) {
  return figure::valid_circle(circle) && figure::circle_at(circle).colour_kind == change_mark;
}

void mark_point(int point) {
  if (point_in_figure(point)) figure::point_at(point).changed = change_mark;
}

}  // namespace construct
