#include "auxiliary/congruent_copy.h"

#include <cmath>
#include <string>

#include "arith/numeric.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/segment_copies.h"
#include "auxiliary/trial_log.h"
#include "facts/judgements/angle_terms.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/new_points.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/flags.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/lines/line_refs.h"

namespace auxiliary {

namespace {

constexpr double pi = 3.141592654;

// The sense in which a, b, c turn about b on the board (y downwards): the
// sign of (a - b) x (c - b). The copy is turned by it so that it lands on
// the side of the second triangle's third vertex, inside its larger angle.
int turning_sign(int a, int b, int c) {
  const auto pa = figure::place_of(a), pb = figure::place_of(b), pc = figure::place_of(c);
  const long long cross = (long long)(pa.x - pb.x) * (pc.y - pb.y) - (long long)(pa.y - pb.y) * (pc.x - pb.x);
  return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

int angle_of(int a, int b, int c) {
  std::string text;
  return std::abs(figure::angle_number(a, b, c, text, 0));
}

int congruent_copy(const facts::triangle_view_rec& t1, const facts::triangle_view_rec& t2) {
  const auto& a0 = t1.vertices[0];
  const auto& a1 = t1.vertices[1];
  const auto& a2 = t1.vertices[2];
  const auto& b0 = t2.vertices[0];
  const auto& b1 = t2.vertices[1];
  const auto& b2 = t2.vertices[2];
  double degrees = 0;
  // A size that is no number would turn the copy by nothing and give it
  // another shape than t1's.
  if (t1.vertex_angles[1] <= 0 || arith::value_to_number(figure::angle_at(t1.vertex_angles[1]).value, degrees) == 0)
    return facts::result_nothing;
  const double theta = degrees * pi / 180;
  const double c = std::cos(theta);
  double s = std::sin(theta);
  const double k = pixel_distance(a1, a0) / pixel_distance(a1, a2);
  const int first_sense = turning_sign(a2, a1, a0);
  if (first_sense < 0) s = -s;
  const auto v = figure::exact_place_of(b1), w = figure::exact_place_of(b2);
  const double dx = w.x - v.x, dy = w.y - v.y;
  construction_rec copy;
  if (first_sense * turning_sign(b2, b1, b0) <= 0) {
    copy.x = v.x + k * (dx * c + dy * s);
    copy.y = v.y + k * (-dx * s + dy * c);
  } else {
    copy.x = v.x + k * (dx * c - dy * s);
    copy.y = v.y + k * (dx * s + dy * c);
  }
  // A point already there that sees b1 and b2 under t1's angle at its
  // second vertex is taken for the copy.
  const int near = figure::point_under_mouse(figure::round_even(copy.x), figure::round_even(copy.y));
  int r1 = 0, r2 = 0;
  if (near != 0 && near != b1 && near != b2 &&
      facts::judge_equal_angles(angle_of(b1, near, b2), t1.vertex_angles[1], r1, r2) != 0)
    return facts::result_nothing;
  copy.text = [=](int n) {
    const auto name = figure::point_name;
    return "作△" + name(n) + name(b1) + name(b2) + "≌△" + name(a0) + name(a1) + name(a2);
  };
  copy.defining_fact = [=](int n, const facts::reason_rec& element) {
    return facts::add_congruent_triangles_by_points({n, b1, b2, a0, a1, a2}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(copy, made);
}

// Y = A + C - B, the second point of the parallel through A, put on the
// line XA that the frame made for X, which becomes the drawn line XY with A
// in its middle. 0 when it cannot be made.
int second_point_of_parallel(int x, int a, int b, int c) {
  const int y = figure::append_point();
  if (y == 0) return 0;
  const auto pa = figure::exact_place_of(a), pb = figure::exact_place_of(b), pc = figure::exact_place_of(c);
  auto& layer = figure::point_at(y);
  if (!figure::put_exact_place(layer, {pa.x + pc.x - pb.x, pa.y + pc.y - pb.y})) return 0;
  layer.name = figure::next_free_point_letter(y);
  const int line = figure::line_through(x, a);
  int position = 0;
  if (line == 0 || !figure::insert_point_on_line(y, line, position, 0)) return 0;
  figure::register_point_pairs_of_line(line);
  int pos_x = 0, pos_y = 0;
  figure::draw_line_between_points(x, y, pos_x, pos_y, figure::figure_line_mode, figure::show_on_board,
                                   figure::arrow_none);
  facts::refresh_line_refs(line, 0);
  return y;
}

int parallel_through_point(int a, int b, int c) {
  if (figure::table_counts.points_count >= figure::max_lettered_points - 1) return result_no_point_letter;
  const auto pa = figure::exact_place_of(a), pb = figure::exact_place_of(b), pc = figure::exact_place_of(c);
  construction_rec parallel;
  parallel.x = pa.x + pb.x - pc.x;
  parallel.y = pa.y + pb.y - pc.y;
  parallel.joined_point = a;
  // X takes the next number and letter, Y the two after.
  const int y = figure::table_counts.points_count + 2;
  parallel.second_point = y;
  parallel.text = [a, b, c](int x) {
    const auto name = figure::point_name;
    return "过" + name(a) + "点作平行于" + name(b) + name(c) + "的直线" + name(x) + figure::next_free_point_letter(0);
  };
  parallel.defining_fact = [a, b, c, y](int x, const facts::reason_rec& element) -> facts::store_result {
    if (second_point_of_parallel(x, a, b, c) != y) return {};
    return facts::add_parallel_lines({figure::line_through(x, y), figure::line_through(b, c)}, element,
                                     facts::budget_store_only);
  };
  // Y joins the prover before X, on the same line and for the same reason.
  parallel.before_registration = [y](int x, const facts::reason_rec& registration) {
    const int line = figure::line_through(x, y);
    int budget = facts::budget_store_only, marked = 0;
    return facts::register_new_point(y, registration, line, 0, 0, 0, 0, 0, budget, marked);
  };
  construction_made made;
  return build_construction(parallel, made);
}

}  // namespace

int aux_parallel_through_point(int a, int b, int c) {
  return log_trial("aux_parallel_through_point", {a, b, c}, parallel_through_point(a, b, c));
}

int aux_congruent_triangle(const facts::triangle_view_rec& t1, const facts::triangle_view_rec& t2) {
  const auto& a = t1.vertices;
  const auto& b = t2.vertices;
  return log_trial("aux_congruent_triangle", {a[0], a[1], a[2], b[0], b[1], b[2]}, congruent_copy(t1, t2));
}

}  // namespace auxiliary
