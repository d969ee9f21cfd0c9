#include "auxiliary/segment_copies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace auxiliary {

namespace {

// The points of line `line` on the side of e the copy goes to: after e (or
// from c on) going from c to d along the list, before e (or up to d) going
// the other way.
std::vector<int> points_on_copy_side(int line, int pc, int pd, int e) {
  const auto& list = figure::line_at(line).points_on;
  int pe = list.position_of_abs(e);
  int from = 1, to = list.count;
  if (pc < pd) {
    from = pe > pc ? pe + 1 : pc;
  } else {
    to = pe != 0 && pe < pc ? pe - 1 : pd;
  }
  std::vector<int> points;
  for (int position = from; position <= to; ++position) points.push_back(std::abs(list.at(position)));
  return points;
}

int copy_segment(int a, int b, int c, int d, int e) {
  if (c == d) return facts::result_nothing;
  int pc = 0, pd = 0;
  const int line = figure::line_of_two_points(c, d, pc, pd);
  if (line == 0) return facts::result_nothing;
  for (const int y : points_on_copy_side(line, pc, pd, e))
    if (y != e && segments_known_equal(e, y, a, b)) return facts::result_nothing;
  // The copy is filed as made once a level is there for it; a copy that
  // could not be tried for want of a level stays free to be tried later.
  if (facts::aid_state.aid_level >= facts::max_aid_level) return facts::result_nothing;
  int entry = 0;
  if (!facts::register_tried_construction5({std::min(a, b), std::max(a, b), c, line, pc < pd ? 0 : 1}, entry))
    return facts::result_nothing;

  const double scale = pixel_distance(a, b) / pixel_distance(c, d);
  const auto pe = figure::exact_place_of(e), pc_place = figure::exact_place_of(c), pd_place = figure::exact_place_of(d);
  construction_rec copy;
  copy.x = pe.x + (pd_place.x - pc_place.x) * scale;
  copy.y = pe.y + (pd_place.y - pc_place.y) * scale;
  const int near = figure::point_under_mouse(figure::round_even(copy.x), figure::round_even(copy.y));
  if (near != 0 && near != e && segments_known_equal(e, near, a, b)) return facts::result_nothing;
  copy.measured_from = {e, 0};
  copy.on_lines = {line, 0};
  copy.text = [a, b, c, d, e](int x) {
    const auto name = figure::point_name;
    return "在直线" + name(c) + name(d) + "上取一点" + name(x) + "使得" + name(e) + name(x) + "=" + name(a) +
           name(b);
  };
  copy.defining_fact = [a, b, e](int x, const facts::reason_rec& element) -> facts::store_result {
    return facts::add_equal_segments({e, x, a, b}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(copy, made);
}

// Positions after `from` up to `to`, ascending, whichever of the two is
// the larger.
std::vector<int> range_after(int from, int to, int line) {
  const auto& list = figure::line_at(line).points_on;
  std::vector<int> points;
  for (int position = std::min(from, to); position <= std::max(from, to); ++position)
    if (position != from) points.push_back(std::abs(list.at(position)));
  return points;
}

}  // namespace

bool segments_known_equal(int a, int b, int c, int d) {
  facts::reason_head_rec premises;
  return facts::equal_segments_known(a, b, c, d, premises) != 0;
}

double pixel_distance(int p, int q) {
  const auto a = figure::exact_place_of(p), b = figure::exact_place_of(q);
  return std::hypot(b.x - a.x, b.y - a.y);
}

int aux_point_on_line_equal_segment(int a, int b, int c, int d, int e) {
  return log_trial("aux_point_on_line_equal_segment", {a, b, c, d, e}, copy_segment(a, b, c, d, e));
}

int aux_equal_segments_along_lines(int g, int h, int r, int l, int m, int t) {
  if (!figure::valid_line(r) || !figure::valid_line(t)) return facts::result_nothing;
  const int start_r = std::abs(figure::line_at(r).points_on.at(g));
  const int start_t = std::abs(figure::line_at(t).points_on.at(l));
  const int towards = std::abs(figure::line_at(t).points_on.at(m));
  const std::vector<int> first = range_after(g, h, r), second = range_after(l, m, t);
  int result = facts::result_nothing;
  for (const int p : first) {
    if (p == 0 || start_r == 0 || start_t == 0) continue;
    const auto equal = [&](int q) { return q != 0 && segments_known_equal(start_r, p, start_t, q); };
    if (std::any_of(second.begin(), second.end(), equal)) continue;
    result = aux_point_on_line_equal_segment(start_r, p, start_t, towards, start_t);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace auxiliary
