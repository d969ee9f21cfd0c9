#include "construct/collinear_corners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/points.h"
#include "platform/dialogs.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// What the exact places of constructed points keep of rounding, relative
// to the lengths involved.
constexpr double exact_tolerance = 1e-9;

enum class shape { triangle, circle, quadrilateral };

struct named_shape {
  int kind;
  shape what;
  int first_field;  // the corners are the fields from here on, 3 or 4 of them
};

constexpr named_shape named_shapes[] = {
    {-21, shape::triangle, 0},       // △□□□是直角三角形
    {-20, shape::triangle, 0},       // 任意△□□□
    {-18, shape::triangle, 0},       // △□□□是等腰三角形
    {-17, shape::triangle, 0},       // △□□□是等腰直角三角形
    {-16, shape::triangle, 0},       // △□□□是等边三角形
    {-47, shape::triangle, 0},       // △□□□的面积=_
    {-48, shape::triangle, 0},       // △□□□的周长=_
    {-36, shape::triangle, 0},       // △□□□∽△□□□
    {-36, shape::triangle, 3},
    {-37, shape::triangle, 0},       // △□□□≌△□□□
    {-37, shape::triangle, 3},
    {18, shape::triangle, 1},        // □是△□□□的重心
    {19, shape::triangle, 1},        // □是△□□□的外接圆的圆心
    {20, shape::triangle, 1},        // □是△□□□的垂心
    {21, shape::triangle, 1},        // □是△□□□的内切圆的圆心
    {8, shape::circle, 0},           // 过点□、□、□作⊙□_
    {-19, shape::quadrilateral, 0},  // 任意四边形□□□□
    {-15, shape::quadrilateral, 0},  // 梯形
    {-14, shape::quadrilateral, 0},  // 等腰梯形
    {-13, shape::quadrilateral, 0},  // 长方形
    {-12, shape::quadrilateral, 0},  // 正方形
    {-11, shape::quadrilateral, 0},  // 平行四边形
    {-10, shape::quadrilateral, 0},  // 菱形
    {-46, shape::quadrilateral, 0},  // 四边形□□□□的周长=_
    {-45, shape::quadrilateral, 0},  // 四边形□□□□的面积=_
};

const char* refusal_text(shape what) {
  switch (what) {
    case shape::triangle: return collinear_triangle_text;
    case shape::circle: return collinear_circle_text;
    case shape::quadrilateral: return collinear_quadrilateral_text;
  }
  return "";
}

// The triples of corners of a shape: its three corners, or any three of a
// quadrilateral's four.
std::vector<std::array<int, 3>> corner_triples(const named_shape& s) {
  const int f = s.first_field;
  if (s.what != shape::quadrilateral) return {{f, f + 1, f + 2}};
  return {{f, f + 1, f + 2}, {f, f + 1, f + 3}, {f, f + 2, f + 3}, {f + 1, f + 2, f + 3}};
}

}  // namespace

bool on_one_line(figure::exact_place a, figure::exact_place b, figure::exact_place c, bool clicked) {
  // The middle point is the one opposite the longest side; the angle there
  // is near a straight angle exactly when the three are near one line.
  const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
               ca = std::hypot(a.x - c.x, a.y - c.y);
  figure::exact_place middle = c, p = a, q = b;
  if (bc >= ab && bc >= ca) middle = a, p = b, q = c;
  else if (ca >= ab && ca >= bc) middle = b, p = c, q = a;
  if ((p.x == middle.x && p.y == middle.y) || (q.x == middle.x && q.y == middle.y)) return true;
  return clicked ? figure::nearly_parallel(middle, p, middle, q)
                 : figure::parallel_within(middle, p, middle, q, exact_tolerance);
}

bool points_on_one_line(int a, int b, int c) {
  const std::array<int, 3> points{a, b, c};
  const bool clicked = std::any_of(points.begin(), points.end(), [](int p) {
    return figure::point_at(p).freedom != figure::freedom_constructed;
  });
  return on_one_line(figure::exact_place_of(a), figure::exact_place_of(b), figure::exact_place_of(c), clicked);
}

std::string collinear_corners_refusal(int kind, const std::function<int(int field)>& point_of, int field) {
  for (const named_shape& s : named_shapes) {
    if (s.kind != kind) continue;
    for (const auto& triple : corner_triples(s)) {
      if (field >= 0 && std::find(triple.begin(), triple.end(), field) == triple.end()) continue;
      std::array<int, 3> points{};
      for (int i = 0; i < 3; ++i) points[i] = point_of(triple[i]);
      if (!std::all_of(points.begin(), points.end(), [](int p) { return figure::valid_point(p); })) continue;
      // The same point twice is the name clash typing refuses already.
      if (points[0] == points[1] || points[1] == points[2] || points[0] == points[2]) continue;
      if (points_on_one_line(points[0], points[1], points[2])) return refusal_text(s.what);
    }
  }
  return "";
}

bool solve_refused_for_flat_shape() {
  const auto& sentences = statement::statement_data.sentences;
  const int rows = std::min<int>(figure::table_counts.problem_rows_count, sentences.size());
  for (int row = 0; row < rows; ++row) {
    const auto& sentence = sentences[row];
    if (sentence.kind >= statement::first_conclusion_code) continue;
    const std::string refusal =
        collinear_corners_refusal(sentence.kind, [&](int field) { return sentence.slots[field]; });
    if (refusal.empty()) continue;
    platform::message_box(refusal);
    return true;
  }
  return false;
}

}  // namespace construct
