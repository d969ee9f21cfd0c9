#include "rules/concyclic_points_consequences.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_relation;
using facts::add_equal_segments;
using facts::add_premise;
using facts::add_proportional_segments;
using facts::concyclic_points_table;
using facts::kind_parallel_lines;
using facts::lines_known_parallel;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;

int angle_of(int first, int vertex, int second) {
  std::string text;
  return std::abs(figure::angle_number(first, vertex, second, text, 0));
}

// k1*x + k2*y = v under `rule`; angles the figure does not have are
// skipped.
int store_two_angles(int x, int y, const std::string& k2, const std::string& v, const reason_rec& reason, int rule,
                     int budget) {
  if (x == 0 || y == 0) return result_nothing;
  reason_rec local = reason;
  local.head.rule = rule;
  return add_angle_relation({{x, y, 0}, {"1", k2, "0"}, v}, local, budget).result;
}

// X-e1 : X-e2 = X-e3 : X-e4.
int store_chord_parts(int x, const std::array<int, 4>& ends, const reason_rec& reason, int rule, int budget) {
  reason_rec local = reason;
  local.head.rule = rule;
  const std::array<int, 8> points{x, ends[0], x, ends[1], x, ends[2], x, ends[3]};
  return add_proportional_segments({points}, local, budget).result;
}

// |ends[0] ends[1]| = |ends[2] ends[3]|, the fact named joining the reason.
int store_equal_sides(const std::array<int, 4>& ends, int premise_kind, int premise, const reason_rec& reason,
                      int budget) {
  reason_rec local = reason;
  add_premise(premise_kind, premise, 0, 0, local.head);
  return add_equal_segments({ends[0], ends[1], ends[2], ends[3]}, local, budget).result;
}


}  // namespace

// Chords that cross at a point of the figure cut each other into parts of
// equal products; two parallel chords cut off equal sides.
int intersecting_chords(int record, const reason_rec& reason, int& budget) {
  if (!resources::rule_selected(resources::rule_intersecting_chords)) return result_nothing;
  const auto p = concyclic_points_table::live(record).points;
  struct chord_pair {
    std::array<int, 2> first, second;  // the two chords
    std::array<int, 4> parts;          // the proportion's far ends, from X
    std::array<int, 4> equal_sides;    // the sides two parallel chords cut off; 0 none
  };
  const std::array<chord_pair, 3> pairs{{
      {{p[0], p[1]}, {p[2], p[3]}, {p[0], p[2], p[3], p[1]}, {p[0], p[3], p[1], p[2]}},
      {{p[0], p[2]}, {p[1], p[3]}, {p[0], p[1], p[3], p[2]}, {}},
      {{p[0], p[3]}, {p[1], p[2]}, {p[0], p[1], p[2], p[3]}, {p[0], p[1], p[3], p[2]}},
  }};
  int result = result_nothing;
  for (const chord_pair& pair : pairs) {
    int pa = 0, pb = 0;
    const int l1 = figure::line_of_two_points(pair.first[0], pair.first[1], pa, pb);
    const int l2 = figure::line_of_two_points(pair.second[0], pair.second[1], pa, pb);
    if (l1 == 0 || l2 == 0) continue;
    const int x = figure::common_point_of_lines(l1, l2, pa, pb);
    if (x != 0) {
      result = store_chord_parts(x, pair.parts, reason, resources::rule_intersecting_chords, budget);
      if (result > result_stored) return result;
    }
    if (pair.equal_sides[0] == 0) continue;
    int parallel = 0;
    if (lines_known_parallel(l1, l2, parallel) == 0 || parallel == 0) continue;
    // The equal sides of the trapezoid rest on the parallel chords; no
    // theorem of the table states them, so the reason names none.
    result = store_equal_sides(pair.equal_sides, kind_parallel_lines, parallel, reason, budget);
    if (result > result_stored) return result;
  }
  return result;
}

// Angles standing on one chord from the same side are equal: for each
// chord P(i+1)-P(i), the angles at the two points that follow it round the
// circle.
int equal_angles_on_a_chord(int record, const reason_rec& reason, int& budget) {
  if (!resources::rule_selected(resources::rule_concyclic_exterior_angle)) return result_nothing;
  const auto p = concyclic_points_table::live(record).points;
  int result = result_nothing;
  for (int i = 0; i < 4; ++i) {
    const int first = p[(i + 1) % 4], second = p[i];
    const int x = angle_of(first, p[(i + 2) % 4], second), y = angle_of(first, p[(i + 3) % 4], second);
    result = store_two_angles(x, y, "-1", "0", reason, resources::rule_concyclic_exterior_angle, budget);
    if (result > result_stored) return result;
  }
  return result;
}

// Opposite angles of a quadrilateral inscribed in a circle make 180.
int opposite_angles_supplementary(int record, const reason_rec& reason, int& budget) {
  if (!resources::rule_selected(resources::rule_inscribed_quadrilateral)) return result_nothing;
  const auto angles = concyclic_points_table::live(record).vertex_angles;
  int result = result_nothing;
  for (int i : {0, 1}) {
    result = store_two_angles(std::abs(angles[i]), std::abs(angles[i + 2]), "1", "180", reason,
                              resources::rule_inscribed_quadrilateral, budget);
    if (result > result_stored) return result;
  }
  return result;
}


}  // namespace rules
