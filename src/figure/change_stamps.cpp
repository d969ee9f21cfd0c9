#include "figure/change_stamps.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "figure/data/layers.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace figure {

change_stamps_rec change_stamps;

namespace {

change_stamps_rec& stamps = change_stamps;
std::array<change_stamps_rec, layer_count> saved_stamps;
// The last stamp given; never taken back, so that a stamp given after a
// level came back differs from every stamp an answer kept before noted.
change_stamp last_given = 0;
change_stamp next_stamp() { return ++last_given; }

void move_on(int point) {
  point = std::abs(point);
  if (point >= 1 && point <= max_points) stamps.points[static_cast<std::size_t>(point)] = next_stamp();
}

const bool registered = register_table(
    {"change_stamps", [](int layer) { saved_stamps[layer] = stamps; },
     // A level coming back moves the last stamp on too, so that an answer
     // kept while it stood goes stale.
     [](int layer, const table_counts_rec&) {
       stamps = saved_stamps[layer];
       next_stamp();
     },
     [] {
       stamps = {};
       saved_stamps = {};
     },
     // Deleting renumbers points: every answer kept goes stale.
     [](const deleted_element&) { note_figure_reshaped(); }, follow_stage::figure});

}  // namespace

void note_line_changed(int line, int also) {
  move_on(also);
  if (!valid_line(line)) return;
  const auto& on = line_at(line).points_on;
  for (int k = 1; k <= on.count; ++k) move_on(on.at(k));
}

void note_pair_changed(int p, int q) {
  move_on(p);
  move_on(q);
}

void note_point_changed(int point) {
  move_on(point);
  if (!valid_point(point)) return;
  const auto& through = point_at(point).lines_through;
  for (int k = 1; k <= through.count; ++k) {
    const int line = through.at(k);
    if (valid_line(line)) note_line_changed(line);
  }
}

void note_figure_reshaped() { stamps.figure = next_stamp(); }

change_stamp last_stamp_given() { return last_given; }

}  // namespace figure
