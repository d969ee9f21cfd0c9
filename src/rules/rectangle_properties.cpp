/*
 * Derives a stored rectangle's consequences and hands each fact to its store with the shared
 * budget. The steps run in a fixed order: equal sides and diagonals, the diagonals' common
 * midpoint, right angles, parallel and perpendicular sides, then the midline rules. The first
 * result above result_stored ends them. The anonymous namespace only brings names into scope.
 */
#include "rules/rectangle_properties.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/string_table.h"

namespace rules {

namespace {

using facts::add_angle_value;
using facts::add_equal_segments;
using facts::add_midpoint;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::apply_trapezoid_midline_rules;
using facts::position_test_only;
using facts::quadrilateral_at;
using facts::quadrilateral_is_square;
using facts::reason_rec;
using facts::rectangles_table;
using facts::result_nothing;
using facts::result_stored;

using figure::line_through;


}  // namespace

// Consequences of a rectangle: its opposite sides and diagonals equal, the
// diagonals halving each other, four right angles, opposite sides parallel,
// adjacent ones perpendicular, and the midline rules read both ways.
int rectangle_properties(int record, const reason_rec& reason, int& budget) {
  const int quadrilateral = rectangles_table::live(record).quadrilateral;
  int position = position_test_only;
  // A quadrilateral that quadrilateral_is_square accepts yields nothing here.
  if (quadrilateral_is_square(quadrilateral, position)) return result_nothing;
  const auto q = quadrilateral_at(quadrilateral);
  const auto [a, b, c, d] = q.vertices;
  int result = result_nothing;
  // stop keeps each store's result and is true once that result exceeds result_stored, so the last
  // result is returned however the steps end.
  const auto stop = [&result](int r) {
    result = r;
    return r > result_stored;
  };
  // The three vertex orders give AB = CD, DA = BC and the diagonals AC = BD.
  for (const auto& s : {std::array{a, b, c, d}, std::array{d, a, b, c}, std::array{a, c, b, d}})
    if (stop(add_equal_segments({s[0], s[1], s[2], s[3]}, reason, budget).result)) return result;
  const int ac = line_through(a, c), bd = line_through(b, d);
  int pos_ac = 0, pos_bd = 0;
  // The diagonals' common point o is the midpoint of each diagonal, and this step is skipped when
  // no common point is found. The positions of the ends and of o on each line go into the midpoint
  // fact.
  if (const int o = figure::common_point_of_lines(ac, bd, pos_ac, pos_bd); o > 0) {
    for (const auto& [p, r, line] : {std::tuple{a, c, ac}, std::tuple{b, d, bd}}) {
      int pos_p = 0, pos_o = 0, pos_r = 0;
      const auto& l = figure::line_at(line);
      figure::point_position_on_line(p, l, pos_p);
      figure::point_position_on_line(o, l, pos_o);
      figure::point_position_on_line(r, l, pos_r);
      if (stop(add_midpoint({p, o, r, pos_p, pos_o, pos_r, line}, reason, budget).result)) return result;
    }
  }
  for (const int angle : q.vertex_angles) {
    // Vertex angles of 0 or less are not known angles and get no value.
    if (angle <= 0) continue;
    if (stop(add_angle_value(angle, "90", reason, budget).result)) return result;
  }
  const std::array sides{line_through(a, b), line_through(b, c), line_through(c, d), line_through(d, a)};
  // Sides k and k + 2 are opposite: AB with CD, and BC with DA. A side with no line is skipped.
  for (int k = 0; k < 2; ++k)
    if (sides[k] > 0 && sides[k + 2] > 0 && stop(add_parallel_lines({sides[k], sides[k + 2]}, reason, budget).result))
      return result;
  // Each side with the next, wrapping from DA back to AB, gives four perpendicular pairs.
  for (int k = 0; k < 4; ++k) {
    const int next = sides[(k + 1) % 4];
    if (sides[k] > 0 && next > 0 && stop(add_perpendicular_lines({sides[k], next}, reason, budget).result))
      return result;
  }
  // The midline rules run with the vertices read from A, then from B. The second call's result is
  // returned either way.
  if (stop(apply_trapezoid_midline_rules(a, b, c, d, reason, budget))) return result;
  stop(apply_trapezoid_midline_rules(b, c, d, a, reason, budget));
  return result;
}


}  // namespace rules
