/*
 * Keeps the table of quadrilaterals, whose record 0 is a blank so that records count from 1, and
 * registers it for saving, restoring and clearing by layer. find_or_add_quadrilateral looks up a
 * vertex set and stores it only when convex. It keeps the records in order through sort_slot.
 */
#include "rules/quadrilaterals.h"

#include "facts/index/quadrilateral_judgements.h"
#include "figure/angles.h"
#include "figure/registry.h"
#include "figure/table_counts.h"
#include "figure/table_growth.h"

namespace rules {

std::vector<quadrilateral_rec> quadrilaterals(1);

namespace {
// The save, restore and reset callbacks follow the figure's layers; reset leaves only the blank
// record 0.
const bool registered = figure::register_table(
    {"quadrilaterals",
     [](int layer) { figure::save_records(quadrilaterals, figure::table_counts.quadrilaterals_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(quadrilaterals, saved.quadrilaterals_count, figure::table_counts.quadrilaterals_count,
                               layer);
     },
     [] { quadrilaterals.assign(1, {}); }});
}  // namespace

quadrilateral_layer_rec& quadrilateral_at(int record) { return quadrilaterals[record].layers[figure::live_layer]; }

int find_or_add_quadrilateral(int a, int b, int c, int d) {
  quadrilateral_layer_rec key;
  int record = 0, position = 0;
  // When the quadrilateral is found, its record is returned. Otherwise key receives the vertices
  // in stored order, and position the sort slot after which a new record belongs.
  if (facts::find_quadrilateral_reordered(a, b, c, d, key, record, position)) return record;
  // Only a convex quadrilateral has four vertex angles of one turning sense.
  const auto& v = key.vertices;
  int sense = 0;
  for (int k = 0; k < 4; ++k) {
    std::string text;
    const int angle = figure::angle_number(v[(k + 3) % 4], v[k], v[(k + 1) % 4], text, 0);
    const int turn = (angle > 0) - (angle < 0);
    // A zero angle, or a sign that differs from an earlier one, gives 0 and stores nothing.
    if (turn == 0 || (sense != 0 && turn != sense)) return 0;
    sense = turn;
  }
  const int n = figure::table_counts.quadrilaterals_count;
  // The table grows before the count rises, so record n + 1 exists.
  figure::make_room(quadrilaterals, n + 2, n + 11);
  const int added = ++figure::table_counts.quadrilaterals_count;
  quadrilateral_at(added) = key;
  // The one order: positions after `position` move up to make room.
  for (int p = added; p > position + 1; --p) quadrilateral_at(p).sort_slot = quadrilateral_at(p - 1).sort_slot;
  quadrilateral_at(position + 1).sort_slot = added;
  return added;
}

}  // namespace rules
