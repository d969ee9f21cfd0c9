#include "facts/tables/quadrilaterals.h"

#include <tuple>

#include "facts/data/bisection.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"
#include "figure/lines.h"

namespace facts {

std::vector<quadrilateral_rec> quadrilaterals(1);

quadrilateral_layer_rec& quadrilateral_at(int record) { return quadrilaterals[record].layers[figure::live_layer]; }

namespace {

auto vertex_key(const quadrilateral_layer_rec& q) { return std::tuple(q.vertices[0], q.vertices[1], q.vertices[2], q.vertices[3]); }

// A quadrilateral goes with a vertex or an angle at one: emptied where it
// stands, so that the facts naming it go too, and filed again at the front
// of its order. The lines and midpoints found for it are only noted; the
// others follow their records, which keeps their order.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  bool emptied = false;
  for (int r = 1; r <= figure::table_counts.quadrilaterals_count; ++r) {
    auto& q = quadrilateral_at(r);
    bool goes = false;
    for (int vertex : q.vertices) goes = goes || gone.is(element_kind::point, vertex);
    for (int angle : q.vertex_angles) goes = goes || figure::part_gone(figure::part_kind::angle, angle);
    if (goes) {
      const int slot = q.sort_slot;
      q = {};
      q.sort_slot = slot;
      figure::note_part_gone(figure::part_kind::quadrilateral, r);
      emptied = true;
      continue;
    }
    for (int& vertex : q.vertices) vertex = gone.follow(element_kind::point, vertex);
    q.largest_vertex = gone.follow(element_kind::point, q.largest_vertex);
    for (int& midpoint : q.side_midpoints) midpoint = gone.follow(element_kind::point, midpoint);
    for (auto* lines : {&q.side_lines, &q.diagonals})
      for (int& line : *lines) line = gone.follow(element_kind::line, line);
  }
  if (!emptied) return;
  sort_column_again(
      figure::table_counts.quadrilaterals_count, [](int position) -> int& { return quadrilateral_at(position).sort_slot; },
      [](int x, int y) { return vertex_key(quadrilateral_at(x)) < vertex_key(quadrilateral_at(y)); });
}

const bool registered = figure::register_table(
    {"quadrilaterals",
     [](int layer) { figure::save_records(quadrilaterals, figure::table_counts.quadrilaterals_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(quadrilaterals, saved.quadrilaterals_count, figure::table_counts.quadrilaterals_count,
                               layer);
     },
     [] { quadrilaterals.assign(1, {}); }, follow_deletion, figure::follow_stage::parts});

// The parts a new quadrilateral ABCD is read by: the triangles its
// diagonals cut off, its side lines, the fact its first triangle with an
// origin came from, and the midpoints of its sides known now.
void describe_parts(quadrilateral_layer_rec& q) {
  const auto v = q.vertices;
  const auto at = [&v](int k) { return v[(k + 4) % 4]; };
  int code = 0;
  q.triangles_ac = {find_or_add_triangle(at(0), at(1), at(2), code),
                    find_or_add_triangle(at(0), at(3), at(2), code)};
  q.triangles_bd = {find_or_add_triangle(at(1), at(2), at(3), code),
                    find_or_add_triangle(at(1), at(0), at(3), code)};
  for (int k = 0; k < 4; ++k) {
    int pa = 0, pb = 0;
    q.side_lines[k] = figure::line_of_two_points(at(k), at(k + 1), pa, pb);
  }
  for (const int t : q.triangles_ac) {
    if (t <= 0) continue;
    const premise_rec origin = triangles_table::live(t).origin_premise;
    if (origin.record <= 0) continue;
    q.source = origin;
    break;
  }
  for (int k = 0; k < 4; ++k) {
    int pa = 0, pm = 0, pb = 0, line = 0, fact = 0;
    q.side_midpoints[k] = find_midpoint(at(k), 0, at(k - 1), pa, pm, pb, line, fact);
  }
}

// The diagonals AC and BD, the one on the lower-numbered line first, each
// with its ends in their order along the line.
std::array<int, 4> diagonal_ends(const std::array<int, 4>& v) {
  int pa = 0, pc = 0, pb = 0, pd = 0;
  const int ac = figure::line_of_two_points(v[0], v[2], pa, pc);
  const int bd = figure::line_of_two_points(v[1], v[3], pb, pd);
  segment_pair_rec ordered;
  int code = 0, premise_flag = 0;
  reason_head_rec premises;
  segments_on_line_relation(v[0], v[2], v[1], v[3], pa, pc, pb, pd, ac, bd, ordered, code, premises,
                                   premise_flag);
  return ordered.points;
}

}  // namespace

int find_or_add_quadrilateral(int a, int b, int c, int d) {
  quadrilateral_layer_rec key;
  int record = 0, position = 0;
  if (find_quadrilateral_reordered(a, b, c, d, key, record, position)) return record;
  // Only a convex quadrilateral has four vertex angles of one turning sense.
  const auto v = key.vertices;
  int sense = 0;
  for (int k = 0; k < 4; ++k) {
    std::string text;
    const int angle = figure::angle_number(v[(k + 3) % 4], v[k], v[(k + 1) % 4], text, 0);
    const int turn = (angle > 0) - (angle < 0);
    if (turn == 0 || (sense != 0 && turn != sense)) return 0;
    sense = turn;
  }
  describe_parts(key);
  // The triangles just added ran their rules, which may have filed this
  // quadrilateral already; the place in the order is looked up afresh.
  quadrilateral_layer_rec again;
  if (find_quadrilateral_by_points(v[0], v[1], v[2], v[3], again, record, position)) return record;
  const int n = figure::table_counts.quadrilaterals_count;
  figure::make_room(quadrilaterals, n + 2, n + 11);
  const int added = ++figure::table_counts.quadrilaterals_count;
  quadrilateral_at(added) = key;
  // The one order: positions after `position` move up to make room.
  for (int p = added; p > position + 1; --p) quadrilateral_at(p).sort_slot = quadrilateral_at(p - 1).sort_slot;
  quadrilateral_at(position + 1).sort_slot = added;
  quadrilateral_at(added).diagonals = diagonal_ends(v);
  return added;
}

}  // namespace facts
