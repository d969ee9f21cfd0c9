/*
 * Builds regular polygons on a given side through the figure's polygon helpers, paints the new
 * vertices and draws the sides. For a square it also hooks the new vertices onto lines already
 * perpendicular to the first side. The board-tool version also stores the square's four right
 * angles as given facts of its row.
 */
#include "construct/polygon_drawing.h"

#include <array>
#include <string>
#include <utility>

#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/polygons.h"
#include "figure/predicates.h"
#include "statement/point_names.h"

namespace construct {

int draw_regular_polygon(int a, int b, int n, figure::polygon_rec& polygon, int orientation,
                         statement::sentence_rec& sentence) {
  // Nothing is drawn when the polygon does not fit or has more vertices than the sentence has
  // slots.
  if (!figure::regular_polygon_fits(a, b, n) || n > statement::sentence_slot_count) return 0;
  const int side = figure::start_regular_polygon(a, b, n, polygon, orientation);
  // Vertices 0 and 1 are a and b. Each later vertex goes into its own slot and is named by its
  // letter when that letter is a capital; otherwise it is left unnamed.
  for (int i = 2; i < n; ++i) {
    const int p = figure::add_regular_polygon_vertex(polygon, i);
    if (p == 0) return 0;
    sentence.slots[i] = p;
    const char32_t letter = sentence.letters[i];
    figure::point_at(p).name = (letter >= U'A' && letter <= U'Z') ? std::string(1, char(letter)) : std::string();
    figure::paint_point(figure::board(), figure::point_at(p));
  }
  // Sides are drawn from vertex 1 on, round to vertex 0: for n = 4 they are 1-2, 2-3 and 3-0.
  for (int i = 1; i < n; ++i) figure::draw_shown_line(polygon.vertices[i], polygon.vertices[(i + 1) % n]);
  // A line through v0 perpendicular to the first side takes vertex 3, and one through v1 takes
  // vertex 2, since those are the vertices next to them round the square.
  if (n == 4 && figure::valid_line(side)) {
    const int v0 = polygon.vertices[0], v1 = polygon.vertices[1];
    for (int p = 1; p <= figure::table_counts.points_count; ++p) {
      if (p == v0 || p == v1) continue;
      int pa = 0, pb = 0;
      const int through_v0 = figure::search_line_with_two_points(p, v0, pa, pb, 0);
      if (figure::valid_line(through_v0) && figure::line_at(through_v0).perpendiculars.contains(side)) {
        figure::insert_on_shown_line(polygon.vertices[3], figure::draw_shown_line(v0, p));
        continue;
      }
      const int through_v1 = figure::search_line_with_two_points(p, v1, pa, pb, 0);
      if (figure::valid_line(through_v1) && figure::line_at(through_v1).perpendiculars.contains(side))
        figure::insert_on_shown_line(polygon.vertices[2], figure::draw_shown_line(v1, p));
    }
  }
  return 0;
}

void draw_regular_polygon_interactive(int a, int b, int n, figure::polygon_rec& polygon, int orientation,
                                      int origin, int given_row) {
  if (!figure::regular_polygon_fits(a, b, n)) return;
  const int side = figure::start_regular_polygon(a, b, n, polygon, orientation);
  polygon.origin = origin;
  for (int i = 2; i < n; ++i) {
    const int p = figure::add_regular_polygon_vertex(polygon, i);
    if (p == 0) return;
    statement::give_point_name(p);
    figure::paint_point(figure::board(), figure::point_at(p));
  }
  if (n == 4 && origin == -1 && figure::valid_line(side)) {
    const auto perpendiculars = figure::line_at(side).perpendiculars;
    for (int k = 1; k <= perpendiculars.count; ++k) {
      const int line = perpendiculars.at(k);
      int pa = 0, pb = 0;
      const int shared = figure::common_point_of_lines(line, side, pa, pb);
      // Same rule, read from the side's own perpendicular list; for the tool it applies only when
      // origin is -1.
      if (shared == polygon.vertices[0]) figure::insert_on_shown_line(polygon.vertices[3], line);
      if (shared == polygon.vertices[1]) figure::insert_on_shown_line(polygon.vertices[2], line);
    }
  }
  std::array<int, figure::polygon_vertex_capacity> sides{};
  for (int i = 0; i < n; ++i) sides[i] = figure::draw_shown_line(polygon.vertices[i], polygon.vertices[(i + 1) % n]);
  if (n != 4 || given_row <= 0) return;
  // The square's right angles are given facts of the row that states it.
  for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 3}}) {
    facts::reason_rec reason;
    reason.tail.step_number = -given_row;
    facts::add_perpendicular_lines({sides[first], sides[second]}, reason, facts::budget_store_only);
  }
}

}  // namespace construct
