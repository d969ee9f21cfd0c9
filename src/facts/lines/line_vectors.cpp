/*
 * Keeps a table of signed point pairs on lines that carry a vector mark, registered with the
 * figure's registry for per-layer save, restore, reset and deletion following. Look-ups scan the
 * live layer linearly and try both point orders. Adding stores the pair in the order of its
 * positions on the line, and negates the orientation and the returned sign when the caller's order
 * runs the other way.
 */
#include "facts/lines/line_vectors.h"

#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace facts {

std::vector<line_vector_rec> line_vectors(1);

namespace {

// A vector goes with a point of it or with its line: emptied where it
// stands, so that its values go too. The others follow their records and
// take their points' present positions on their lines.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  // Deleting a circle changes no point or line number, so the walk is skipped.
  if (gone.kind == element_kind::circle) return;
  for (int v = 1; v <= figure::table_counts.line_vectors_count; ++v) {
    auto& vector = line_vectors[v].layers[figure::live_layer];
    if (gone.is(element_kind::point, vector.points[0]) || gone.is(element_kind::point, vector.points[1]) ||
        gone.is(element_kind::line, vector.line)) {
      vector = {};
      figure::note_part_gone(figure::part_kind::line_vector, v);
      continue;
    }
    // A surviving vector has its point and line numbers renumbered, and then reads its positions
    // again from the line's list, since a point leaving the line shifts the positions behind it.
    for (int& point : vector.points) point = gone.follow(element_kind::point, point);
    vector.line = gone.follow(element_kind::line, vector.line);
    // A line number that followed to 0 leaves the positions as they were.
    if (vector.line == 0) continue;
    const auto& list = figure::line_at(vector.line).points_on;
    for (int k = 0; k < 2; ++k) vector.positions[k] = list.position_of(vector.points[k]);
  }
}

const bool registered = figure::register_table(
    {"line_vectors",
     [](int layer) { figure::save_records(line_vectors, figure::table_counts.line_vectors_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(line_vectors, saved.line_vectors_count, figure::table_counts.line_vectors_count, layer);
     },
     [] { line_vectors.assign(1, {}); }, follow_deletion, figure::follow_stage::parts});

}  // namespace

int find_line_vector(int a, int b, int& sign) {
  for (int v = 1; v <= figure::table_counts.line_vectors_count; ++v) {
    const auto& points = line_vectors[v].layers[figure::live_layer].points;
    // Added entries are stored in position order, so a request in the other order matches the
    // reversed pair and gets sign -1.
    if (points == std::array{a, b}) {
      sign = 1;
      return v;
    }
    if (points == std::array{b, a}) {
      sign = -1;
      return v;
    }
  }
  return 0;
}

int find_or_add_line_vector(int a, int b, int& sign) {
  int pos_a = 0, pos_b = 0;
  const int line = figure::line_of_two_points(a, b, pos_a, pos_b);
  // Both failures return before any search, which is why `sign` stays untouched in these cases.
  if (line == 0 || figure::vector_mark(line) == 0) return 0;
  if (const int found = find_line_vector(a, b, sign)) return found;
  int& count = figure::table_counts.line_vectors_count;
  const int direction = figure::vector_mark(line);
  ++count;
  // Makes slot `count` addressable before it is written.
  figure::make_room(line_vectors, count + 1, count + 10);
  auto& added = line_vectors[count].layers[figure::live_layer];
  added = {};
  added.line = line;
  // Example: pos_a 4 and pos_b 2 store points {b, a}, positions {2, 4}, orientation minus the
  // mark, and sign -1.
  if (pos_a < pos_b) {
    added.points = {a, b};
    added.positions = {pos_a, pos_b};
    added.orientation = direction;
    sign = 1;
  } else {
    added.points = {b, a};
    added.positions = {pos_b, pos_a};
    added.orientation = -direction;
    sign = -1;
  }
  return count;
}

int find_line_vector_on_existing_line(int a, int b, int& sign) {
  int pos_a = 0, pos_b = 0;
  if (figure::find_figure_line(a, b, pos_a, pos_b) == 0) return 0;
  return find_or_add_line_vector(a, b, sign);
}

}  // namespace facts
