#include "prover/seeding.h"

#include <array>
#include <utility>

#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/lines/line_vectors.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/follow_ups/common_chord.h"
#include "facts/stores/concyclic_points.h"
#include "facts/lines/line_refs.h"
#include "facts/follow_ups/new_points.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "prover/auxiliary_steps.h"
#include "rules/points_on_circle.h"
#include "statement/point_names.h"

namespace prover {

namespace {

constexpr int stop_result = 2;

// The vector method's vectors: one for every two points a line of the
// figure holds, and the base vectors "u" on the line of points 1 and 2 and
// "v" on the first other line through point 1, both running the way the
// arrows of the line of points 1 and 2 point.
int seed_vectors() {
  const int n = figure::table_counts.points_count;
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      int sign = 0;
      facts::find_line_vector_on_existing_line(i, j, sign);
    }
  if (n < 2) return 0;
  int pos1 = 0, pos2 = 0;
  const int base = figure::find_figure_line(1, 2, pos1, pos2);
  const int mark = figure::vector_mark(base);
  if (base == 0 || mark == 0) return 0;
  const auto oriented = [mark](int a, int pos_a, int b, int pos_b) {
    return (pos_a < pos_b) == (mark == 1) ? std::pair{a, b} : std::pair{b, a};
  };
  const auto [u_from, u_to] = oriented(1, pos1, 2, pos2);
  const int result = auxiliary_steps.add_vector_variable(u_from, u_to, "u");
  if (result >= stop_result) return result;
  // Two lines through point 1 are parallel only when they are one.
  for (int i = 3; i <= n; ++i) {
    int pos_1 = 0, pos_i = 0;
    const int line = figure::find_figure_line(1, i, pos_1, pos_i);
    if (line == 0 || line == base || figure::vector_mark(line) == 0) continue;
    const auto [v_from, v_to] = oriented(1, pos_1, i, pos_i);
    return auxiliary_steps.add_vector_variable(v_from, v_to, "v");
  }
  return result;
}

// Collinear triples of each line, taken as its j-th, k-th and l-th points
// with j > k > l; every two lines get their angle group.
int seed_lines() {
  for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
    if (!figure::valid_line(line)) continue;
    figure::register_point_pairs_of_line(line);
    const auto on = figure::line_at(line).points_on;
    for (int i = 1; i <= on.count; ++i) figure::register_line_on_point(line, on.at(i));
    for (int j = 3; j <= on.count; ++j)
      for (int k = 2; k < j; ++k)
        for (int l = 1; l < k; ++l) {
          const int result = facts::add_collinear_points({on.at(j), on.at(k), on.at(l)}, facts::reason_rec{}, 0).result;
          if (result >= stop_result) return result;
        }
    for (int earlier = 1; earlier < line; ++earlier)
      if (figure::valid_line(earlier)) facts::add_angle_group_of_lines(line, earlier);
  }
  return 0;
}

// Every three ordinary points make a triangle.
void seed_triangles() {
  const int n = figure::table_counts.points_count;
  const auto ordinary = [](int p) { return figure::point_at(p).exclusion == figure::exclusion_ordinary; };
  for (int i = 1; i <= n; ++i) {
    if (!ordinary(i)) continue;
    for (int j = i + 1; j <= n; ++j) {
      if (!ordinary(j)) continue;
      for (int k = j + 1; k <= n; ++k) {
        if (!ordinary(k)) continue;
        facts::triangle_layer_rec scratch{};
        int number = 0, code = 0;
        std::array<int, 3> angles{};
        facts::add_triangle(i, j, k, scratch, number, angles, code, facts::reason_rec{}, 0);
      }
    }
  }
}

// The common chords with every earlier circle; equal radii and inscribed
// angles about a drawn centre of the figure; concyclic quadruples whatever
// the centre.
int seed_circles() {
  for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle) {
    if (!figure::valid_circle(circle)) continue;
    int budget = 0;
    const int chords = facts::check_new_circle_against_circles(circle, budget);
    if (chords >= stop_result) return chords;
    const figure::circle_layer_rec c = figure::circle_at(circle);
    const int o = c.centre;
    const bool radii = o > 0 && figure::point_at(o).exclusion == figure::exclusion_ordinary && c.drawn != 0;
    const auto& on = c.points_on;
    for (int j = 2; j <= on.count; ++j)
      for (int k = 1; k < j; ++k) {
        if (radii) {
          facts::reason_rec given;
          int pa = 0, pb = 0, pc = 0, pd = 0;
          const int l1 = figure::line_of_two_points(on.at(j), o, pa, pb);
          const int l2 = figure::line_of_two_points(on.at(k), o, pc, pd);
          const int result = facts::add_equal_segments({on.at(j), o, on.at(k), o, {pa, pb, pc, pd}, {l1, l2}}, given,
                                                       facts::budget_store_only)
                                 .result;
          if (result >= stop_result) return result;
        }
        for (int l = 1; l < k; ++l) {
          if (radii) {
            const int result =
                rules::points_on_circle_consequences(on.at(j), on.at(k), on.at(l), o, circle, facts::reason_rec{});
            if (result >= stop_result) return result;
          }
          for (int m = 1; m < l; ++m) {
            const int result =
                facts::add_concyclic_points({on.at(j), on.at(k), on.at(l), on.at(m), circle}, facts::reason_rec{}, 0)
                    .result;
            if (result >= stop_result) return result;
          }
        }
      }
  }
  return 0;
}

// The reflection of b in a, 2a - b, as a new point of the prover's own on
// `line`, entered into the fact base with the facts of its place.
void reflect_point(int a, int b, int line) {
  const int p = figure::append_point();
  figure::clear_point_record(p);
  const figure::point_layer_rec pa = figure::point_at(a), pb = figure::point_at(b);
  auto& point = figure::point_at(p);
  point.x = 2 * pa.x - pb.x;
  point.y = 2 * pa.y - pb.y;
  // From the exact places, where a touch point off whole pixels stands: from
  // pixels the point could stand a pixel and a half off the tangent.
  const figure::exact_place ea = figure::exact_place_of(a), eb = figure::exact_place_of(b);
  figure::keep_exact_place(p, {2 * ea.x - eb.x, 2 * ea.y - eb.y});
  statement::give_point_name(p);
  point.exclusion = figure::exclusion_prover;
  int position = 0;
  figure::insert_point_on_line(p, line, position, 0);
  figure::register_point_pairs_of_line(line);
  facts::refresh_line_refs(line, 0);
  facts::reason_rec given;
  int budget = 0, marked = 0;
  facts::register_new_point(p, given, line, 0, 0, 0, position, 0, budget, marked);
}

}  // namespace

void add_reflected_points() {
  const int first = figure::unindexed_counts.tangents_count + 1;
  for (int position = first; position <= figure::table_counts.tangents_count; ++position) {
    const int record = facts::segment_facts.tangents[position].layers[figure::live_layer].head.sort_slots[0];
    const facts::tangent_layer_rec tangent = facts::segment_facts.tangents[record].layers[figure::live_layer];
    const int line = tangent.line;
    if (!figure::valid_line(line)) continue;
    const int e1 = figure::line_at(line).end1, e2 = figure::line_at(line).end2;
    const int p = tangent.touch_points[0], q = tangent.touch_points[1];
    int a = 0, b = 0;
    bool both = false;
    if (e1 == p) {
      both = e2 == q;
      a = p, b = both ? q : e2;
    } else if (e2 == p) {
      both = e1 == q;
      a = p, b = both ? q : e1;
    } else if (q != 0 && e1 == q) {
      a = q, b = e2;
    } else if (q != 0 && e2 == q) {
      a = q, b = e1;
    }
    if (a <= 0 || b <= 0) continue;
    // Both points of a construction or none: a figure without room for
    // them ends the walk.
    if (figure::table_counts.points_count + (both ? 2 : 1) > figure::max_points) return;
    reflect_point(a, b, line);
    if (both) reflect_point(b, a, line);
  }
}

int seed_facts_from_figure() {
  const int saved = facts::state.seeding_done;
  facts::state.seeding_done = 0;
  int result = 0;
  if (figure::settings.proof_method == figure::proof_method_vector) {
    result = seed_vectors();
    if (result >= stop_result) return result;
  }
  result = seed_lines();
  if (result >= stop_result) return result;
  seed_triangles();
  result = seed_circles();
  if (result >= stop_result) return result;
  add_reflected_points();
  facts::state.seeding_done = saved;
  return result;
}

}  // namespace prover
