#include "auxiliary/perpendiculars.h"

#include <cstdlib>

#include "auxiliary/construction_frame.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/data/line_fact_tables.h"
#include "facts/index/figure_predicates.h"
#include "facts/index/line_judgements.h"
#include "facts/index/tried_constructions.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace auxiliary {

namespace {

bool on_line(int point, int line) {
  int position = 0;
  return facts::point_position_on_line(point, figure::line_at(line), position) != 0;
}

int perpendicular_meet(int a, int b, int c) {
  if (!figure::valid_point(a) || !figure::valid_line(b) || !figure::valid_line(c)) return facts::result_nothing;
  // The points of c, copied: the lines found or added below may move the
  // line table.
  const auto on_c = figure::line_at(c).points_on;
  for (int i = 1; i <= on_c.count; ++i) {
    const int p = std::abs(on_c.at(i));
    int pos_a = 0, pos_p = 0, record = 0;
    const int through = figure::line_of_two_points(a, p, pos_a, pos_p);
    if (through > 0 && facts::lines_known_perpendicular(through, b, record) != 0) return facts::result_nothing;
  }
  int entry = 0;
  if (!facts::register_line_relation_candidate(a, b, facts::tried_perpendicular, c, entry))
    return facts::result_nothing;
  figure::place at;
  if (figure::meet_parallel_or_perpendicular_with_line(a, false, b, c, at) == 0) return facts::result_nothing;

  construction_rec k;
  k.x = at.x;
  k.y = at.y;
  k.placed = within_reach_of_board(at.x, at.y);
  k.joined_point = a;
  k.on_lines = {c, 0};
  k.text = [a, b, c](int x) {
    return "过" + figure::point_name(a) + "垂直" + line_name(b) + "的直线交" + line_name(c) + "于" + figure::point_name(x);
  };
  k.defining_fact = [a, b](int x, const prover::reason_rec& element) {
    return facts::add_perpendicular_lines({b, figure::line_through(x, a)}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(k, made);
}

// The first stored perpendicular of b, in sort order, whose other line
// holds a; 0 when none.
int known_perpendicular_through(int a, int b) {
  using table = facts::perpendicular_lines_table;
  const int count = figure::table_counts.perpendicular_lines_count;
  for (int p = figure::unindexed_counts.perpendicular_lines_count + 1; p <= count; ++p) {
    const int r = table::live(p).head.sort_slots[0];
    if (r <= 0) continue;
    const auto lines = table::live(r).lines;
    if (lines[0] != b && lines[1] != b) continue;
    const int other = lines[0] == b ? lines[1] : lines[0];
    if (on_line(a, other)) return other;
  }
  return 0;
}

int drop_perpendicular(int a, int b, int c) {
  if (!figure::valid_point(a) || !figure::valid_line(b) || !figure::valid_line(c)) return facts::result_nothing;
  const int known = known_perpendicular_through(a, b);
  if (known == 0) {
    figure::place at;
    return figure::meet_parallel_or_perpendicular_with_line(a, false, b, c, at) != 0 ? aux_perpendicular_meet(a, b, c)
                                                                                     : facts::result_nothing;
  }
  if (facts::common_point_of_lines(known, c) != 0) return facts::result_nothing;
  const auto& l = figure::line_at(known);
  const auto& m = figure::line_at(c);
  int x = 0, y = 0;
  if (!figure::intersect_two_lines(figure::place_of(l.end1), figure::place_of(l.end2), figure::place_of(m.end1),
                                   figure::place_of(m.end2), x, y))
    return facts::result_nothing;
  return aux_perpendicular_meet(a, b, c);
}

}  // namespace

int aux_perpendicular_meet(int a, int b, int c) {
  return log_trial("aux_perpendicular_meet", {a, b, c}, perpendicular_meet(a, b, c));
}

int aux_drop_perpendicular(int a, int b, int c) {
  return log_trial("aux_drop_perpendicular", {a, b, c}, drop_perpendicular(a, b, c));
}

}  // namespace auxiliary
