#include "rules/trisected_angles.h"

#include <cstdlib>
#include <string>

#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "rules/auxiliary_construction_steps.h"

namespace rules {

std::vector<trisected_angle_rec> trisected_angles(1);

trisected_angle_layer_rec& trisected_angle_at(int record) {
  return trisected_angles[record].layers[figure::live_layer];
}

namespace {

// A division that names a line or point that went, or an angle emptied
// with it, is emptied where it stands: no later division meets it. The
// others follow the renumbering.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  for (int r = 1; r <= figure::table_counts.angle_list_count; ++r) {
    trisected_angle_layer_rec& division = trisected_angle_at(r);
    bool goes = gone.is(element_kind::point, division.vertex_point) ||
                figure::part_gone(figure::part_kind::angle, division.whole_angle);
    for (const int part : division.part_angles) goes = goes || figure::part_gone(figure::part_kind::angle, part);
    for (const int line : division.ray_lines) goes = goes || gone.is(element_kind::line, line);
    if (goes) {
      division = {};
      continue;
    }
    division.vertex_point = gone.follow(element_kind::point, division.vertex_point);
    for (int& line : division.ray_lines) line = gone.follow(element_kind::line, line);
  }
}

const bool registered = figure::register_table(
    {"trisected_angles",
     [](int layer) { figure::save_records(trisected_angles, figure::table_counts.angle_list_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(trisected_angles, saved.angle_list_count, figure::table_counts.angle_list_count,
                               layer);
     },
     [] { trisected_angles.assign(1, {}); }, follow_deletion, figure::follow_stage::records, nullptr});

using facts::stops;

// x's second ray is y's first.
bool before(const figure::angle_layer_rec& x, const figure::angle_layer_rec& y) {
  return x.second_line == y.first_line && x.second_forward == y.first_forward;
}

bool same_rays(const std::array<int, 4>& lines) {
  for (int r = 1; r <= figure::table_counts.angle_list_count; ++r)
    if (trisected_angle_at(r).ray_lines == lines) return true;
  return false;
}

// Division a ends on the line division b starts on: the side their
// vertices share.
bool leads_to(const trisected_angle_layer_rec& a, const trisected_angle_layer_rec& b) {
  return a.ray_lines[3] == b.ray_lines[0];
}

// The angle a division makes up is the angle of the triangle at its
// vertex: its rays run towards the two other corners.
bool corner_of(const trisected_angle_layer_rec& at, int towards_first, int towards_last) {
  std::string text;
  return std::abs(figure::angle_number(towards_first, at.vertex_point, towards_last, text, 0)) == at.whole_angle;
}

}  // namespace

int register_trisected_angle(int a, int b, int c, const facts::reason_rec& reason) {
  if (a <= 0 || b <= 0 || c <= 0) return facts::result_nothing;
  const figure::angle_layer_rec angles[3] = {figure::angle_at(a), figure::angle_at(b), figure::angle_at(c)};
  const int vertex = angles[0].vertex;
  if (angles[1].vertex != vertex || angles[2].vertex != vertex) return facts::result_nothing;
  // The orders (b, a, c), (c, b, a), (a, b, c), (c, a, b), (b, c, a), (a, c, b).
  constexpr int orders[6][3] = {{1, 0, 2}, {2, 1, 0}, {0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}};
  const int* order = nullptr;
  for (const auto& o : orders)
    if (before(angles[o[0]], angles[o[1]]) && before(angles[o[1]], angles[o[2]])) {
      order = o;
      break;
    }
  if (order == nullptr) return facts::result_nothing;
  const figure::angle_layer_rec &x = angles[order[0]], &y = angles[order[1]], &z = angles[order[2]];
  const std::array<int, 4> lines{x.first_line, y.first_line, z.first_line, z.second_line};
  if (same_rays(lines)) return facts::result_nothing;
  // The parts make up one angle less than a straight one only where the
  // first two do and the outer rays turn the same way: three parts of 150°
  // turn 450°, and their outer rays bound an angle of 90°, not their sum.
  std::string text;
  const int whole = figure::angle_number(x.first_point, vertex, z.second_point, text, 0);
  if (whole <= 0 || figure::angle_number(x.first_point, vertex, y.second_point, text, 0) <= 0)
    return facts::result_nothing;

  int& count = figure::table_counts.angle_list_count;
  ++count;
  figure::make_room(trisected_angles, count + 1, count + 1);
  trisected_angles[count] = {};
  trisected_angle_at(count) = {whole, {x.number, y.number, z.number}, lines, vertex, reason.head};
  return count > 2 ? trisected_triangle_rule(count) : facts::result_nothing;
}

int trisected_triangle_rule(int record) {
  const trisected_angle_layer_rec n = trisected_angle_at(record);
  int follower = 0, predecessor = 0;
  const int count = figure::table_counts.angle_list_count;
  int r = 1;
  for (; r <= count; ++r) {
    const trisected_angle_layer_rec& m = trisected_angle_at(r);
    if (r == record || m.vertex_point == 0 || m.vertex_point == n.vertex_point) continue;
    if (leads_to(m, n)) predecessor = r;
    else if (leads_to(n, m)) follower = r;
    if (predecessor != 0 || follower != 0) break;
  }
  if (r > count) return facts::result_nothing;
  const int partner_vertex = trisected_angle_at(r).vertex_point;
  for (int s = r + 1; s <= count && (predecessor == 0 || follower == 0); ++s) {
    const trisected_angle_layer_rec& m = trisected_angle_at(s);
    if (s == record || m.vertex_point == 0 || m.vertex_point == n.vertex_point || m.vertex_point == partner_vertex)
      continue;
    if (predecessor == 0 && (leads_to(m, n) || leads_to(trisected_angle_at(follower), m))) predecessor = s;
    else if (follower == 0 && (leads_to(n, m) || leads_to(m, trisected_angle_at(predecessor)))) follower = s;
  }
  if (predecessor == 0 || follower == 0) return facts::result_nothing;
  const trisected_angle_layer_rec f = trisected_angle_at(follower);
  const trisected_angle_layer_rec p = trisected_angle_at(predecessor);
  // The three whole angles must be the triangle's own, or their sum is not
  // a straight angle.
  if (!corner_of(n, p.vertex_point, f.vertex_point) || !corner_of(f, n.vertex_point, p.vertex_point) ||
      !corner_of(p, f.vertex_point, n.vertex_point))
    return facts::result_nothing;
  for (const auto& [first, second] : {std::pair{&n, &f}, std::pair{&f, &p}, std::pair{&p, &n}})
    if (figure::common_point_of_lines(first->ray_lines[2], second->ray_lines[1]) <= 0) return facts::result_nothing;

  facts::reason_rec reason;
  for (const trisected_angle_layer_rec* division : {&n, &f, &p}) facts::merge_premises(division->head, reason.head);
  int result = facts::result_nothing;
  for (const int u : n.part_angles)
    for (const int v : f.part_angles)
      for (const int w : p.part_angles) {
        result = facts::add_angle_relation({{u, v, w}, {"1", "1", "1"}, "60"}, reason, facts::budget_store_only)
                     .result;
        if (stops(result)) return result;
      }
  // The trisectors that do not meet on a side meet inside the triangle: an
  // auxiliary point each.
  for (const auto& [first, second] : {std::pair{&n, &f}, std::pair{&f, &p}, std::pair{&p, &n}}) {
    result = auxiliary_constructions.aux_intersect_two_lines(first->ray_lines[1], second->ray_lines[2], false);
    if (stops(result)) return result;
  }
  return result;
}

}  // namespace rules
