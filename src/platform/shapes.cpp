// Shapes on a canvas. Each shape is first collected as a set of pixels (its
// outline, and its inside for the fill), then the draw mode is applied once
// to each pixel of the set, which makes exclusive drawing exact.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/canvas_qt.h"

namespace platform {

namespace {

// Dash patterns in multiples of the pen width: on, off.
constexpr int dotted_on = 1, dotted_off = 2;
constexpr int dashed_on = 6, dashed_off = 3;

// Walks the pen style along a width-1 line, one pixel at a time; the walk
// goes on across the joints of a polyline.
struct dash_walk {
  pen_style style;
  int step = 0;
  bool next() {
    int on = 1, off = 0;
    if (style == pen_style::dotted) on = dotted_on, off = dotted_off;
    if (style == pen_style::dashed) on = dashed_on, off = dashed_off;
    bool drawn = step % (on + off) < on;
    ++step;
    return drawn;
  }
};

// How far beyond the pixels it may touch a line is drawn as it stands; a
// line reaching further is first cut where it leaves that frame, so that
// drawing takes time by the picture's size and not by the line's length.
constexpr int line_frame = 1024;

// Cuts the segment a-b to the frame around `set`, the new ends rounded to
// the nearest pixel; false when it misses the frame. `skipped` is the
// number of pixel steps the line took before its new start.
bool fit_to_frame(const pixel_set& set, point& a, point& b, long long& skipped) {
  skipped = 0;
  const double left = double(set.left) - line_frame, top = double(set.top) - line_frame;
  const double right = double(set.left) + set.covered.width() + line_frame;
  const double bottom = double(set.top) + set.covered.height() + line_frame;
  const auto inside = [&](point p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
  if (inside(a) && inside(b)) return true;
  const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  double t0 = 0, t1 = 1;
  const auto cut = [&](double p, double q) {
    if (p == 0) return q >= 0;
    if (p < 0) t0 = std::max(t0, q / p);
    else t1 = std::min(t1, q / p);
    return t0 <= t1;
  };
  if (!cut(-dx, x0 - left) || !cut(dx, right - x0) || !cut(-dy, y0 - top) || !cut(dy, bottom - y0)) return false;
  const point start{int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy))};
  b = {int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy))};
  skipped = std::max(std::llabs(static_cast<long long>(start.x) - a.x), std::llabs(static_cast<long long>(start.y) - a.y));
  a = start;
  return true;
}

// The pixels of a width-1 line from a to b without b itself.
void trace_thin_line(pixel_set& set, point a, point b, dash_walk& walk) {
  long long skipped = 0;
  if (!fit_to_frame(set, a, b, skipped)) return;
  // The dash pattern goes on as if the skipped pixels had been walked; its
  // period divides 9.
  walk.step += int(skipped % 9);
  int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
  int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x, y = a.y;
  while (x != b.x || y != b.y) {
    if (walk.next()) add_pixel(set, x, y);
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

pixel_set set_around(const canvas& c, const std::vector<point>& points, int margin) {
  if (points.empty()) return {};
  int left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Widened without overflow; the set is cut to the picture anyway.
  const auto widen = [](int v, int by) {
    return int(std::clamp<long long>(static_cast<long long>(v) + by, INT_MIN, INT_MAX));
  };
  return make_pixel_set(c, widen(left, -margin), widen(top, -margin), widen(right, margin), widen(bottom, margin));
}

int margin_of(const canvas& c) { return c.width + 2; }

// A painter that draws the members of `set` in canvas coordinates.
void prepare(QPainter& painter, const pixel_set& set) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(-set.left, -set.top);
}

QPen outline_pen(const canvas& c) {
  QPen pen{QColor{Qt::black}};
  pen.setWidth(c.width);
  pen.setJoinStyle(Qt::RoundJoin);
  if (c.style == pen_style::solid) {
    pen.setCapStyle(Qt::RoundCap);
    return pen;
  }
  pen.setCapStyle(Qt::FlatCap);
  if (c.style == pen_style::dotted)
    pen.setDashPattern({qreal(dotted_on), qreal(dotted_off)});
  else
    pen.setDashPattern({qreal(dashed_on), qreal(dashed_off)});
  return pen;
}

std::vector<point> in_pixels(const canvas& c, const std::vector<point>& points) {
  std::vector<point> result;
  result.reserve(points.size());
  for (const point& p : points) result.push_back(to_pixels(c, p));
  return result;
}

QPolygon to_polygon(const std::vector<point>& points) {
  QPolygon polygon;
  for (const point& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The chain of points as a path in the canvas's units.
QPainterPath path_through(const std::vector<point>& points, bool closed) {
  QPainterPath path;
  path.moveTo(points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
  if (closed) path.closeSubpath();
  return path;
}

// The outline of an open or closed chain of points.
pixel_set chain_outline(const canvas& c, const std::vector<point>& points, bool closed) {
  pixel_set set = set_around(c, points, margin_of(c));
  if (set.covered.isNull() || points.empty()) return set;
  if (c.width == 1) {
    dash_walk walk{c.style};
    for (size_t i = 0; i + 1 < points.size(); ++i) trace_thin_line(set, points[i], points[i + 1], walk);
    if (closed) trace_thin_line(set, points.back(), points.front(), walk);
    return set;
  }
  QPainter painter(&set.covered);
  prepare(painter, set);
  painter.setPen(outline_pen(c));
  painter.setBrush(Qt::NoBrush);
  if (closed) {
    painter.drawPolygon(to_polygon(points));
    return set;
  }
  if (points.size() == 2) {
    point a = points[0], b = points[1];
    long long skipped = 0;
    if (!fit_to_frame(set, a, b, skipped)) return set;
    if (skipped != 0 && c.style != pen_style::solid) {
      // The dashes keep their places along the line; the offset counts pen
      // widths, and the patterns repeat within 9.
      QPen pen = painter.pen();
      const double run = std::hypot(double(a.x) - points[0].x, double(a.y) - points[0].y) / c.width;
      pen.setDashOffset(std::fmod(run, 9.0));
      painter.setPen(pen);
    }
    painter.drawLine(a.x, a.y, b.x, b.y);
    return set;
  }
  painter.drawPolyline(to_polygon(points));
  return set;
}

// Fills the inside of a closed shape, then draws its outline over it; a
// pixel of both takes the outline only.
void paint_closed_shape(canvas& c, const pixel_set& outline, const QPainterPath& inside,
                        colour value) {
  if (c.fill != fill_style::transparent && !outline.covered.isNull()) {
    pixel_set fill = make_pixel_set(c, outline.left, outline.top,
                                    outline.left + outline.covered.width() - 1,
                                    outline.top + outline.covered.height() - 1);
    {
      QPainter painter(&fill.covered);
      prepare(painter, fill);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(Qt::black));
      painter.drawPath(inside);
    }
    paint_pixel_set(c, fill, c.fill_value, c.mode, &outline, c.fill);
  }
  paint_pixel_set(c, outline, value, c.mode);
  notify_changed(c);
}

pixel_set ellipse_outline(const canvas& c, const QRectF& box, double start, double span) {
  int m = margin_of(c);
  pixel_set set = make_pixel_set(c, int(std::floor(box.left())) - m, int(std::floor(box.top())) - m,
                                 int(std::ceil(box.right())) + m, int(std::ceil(box.bottom())) + m);
  if (set.covered.isNull()) return set;
  QPainter painter(&set.covered);
  prepare(painter, set);
  painter.setPen(outline_pen(c));
  painter.setBrush(Qt::NoBrush);
  if (span >= 2 * std::numbers::pi) {
    painter.drawEllipse(box);
  } else {
    auto sixteenths = [](double radians) { return int(std::lround(radians * 180 / std::numbers::pi * 16)); };
    painter.drawArc(box, sixteenths(start), sixteenths(span));
  }
  return set;
}

}  // namespace

void draw_point(canvas& c, int x, int y, colour value) {
  if (c.keeps_steps) {
    QPainterPath dot;
    const double r = c.width * c.units_per_pixel / 2;
    dot.addEllipse(QPointF(x, y), r, r);
    record_path(c, dot, value, false);
  }
  x = to_pixels(c, x);
  y = to_pixels(c, y);
  pixel_set set = make_pixel_set(c, x - c.width, y - c.width, x + c.width, y + c.width);
  if (set.covered.isNull()) return;
  if (c.width == 1) {
    add_pixel(set, x, y);
  } else {
    QPainter painter(&set.covered);
    prepare(painter, set);
    QPen pen{QColor{Qt::black}};
    pen.setWidth(c.width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoint(x, y);
  }
  paint_pixel_set(c, set, value, c.mode);
  notify_changed(c);
}

void draw_line(canvas& c, int x1, int y1, int x2, int y2, colour value) {
  draw_polyline(c, {{x1, y1}, {x2, y2}}, value);
}

void draw_polyline(canvas& c, const std::vector<point>& points, colour value) {
  if (points.size() < 2) return;
  if (c.keeps_steps) record_path(c, path_through(points, false), value, false);
  paint_pixel_set(c, chain_outline(c, in_pixels(c, points), false), value, c.mode);
  notify_changed(c);
}

void draw_polygon(canvas& c, const std::vector<point>& given, colour value) {
  if (given.size() < 2) return;
  if (c.keeps_steps) record_path(c, path_through(given, true), value, true);
  std::vector<point> points = in_pixels(c, given);
  QPainterPath inside;
  inside.setFillRule(Qt::OddEvenFill);
  inside.addPolygon(QPolygonF(to_polygon(points)));
  paint_closed_shape(c, chain_outline(c, points, true), inside, value);
}

void draw_rectangle(canvas& c, int x1, int y1, int x2, int y2, colour value) {
  draw_polygon(c, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, value);
}

void draw_ellipse(canvas& c, int left, int top, int right, int bottom, colour value) {
  if (c.keeps_steps) {
    QPainterPath path;
    path.addEllipse(QRectF(QPointF(std::min(left, right), std::min(top, bottom)),
                           QPointF(std::max(left, right), std::max(top, bottom))));
    record_path(c, path, value, true);
  }
  left = to_pixels(c, left);
  top = to_pixels(c, top);
  right = to_pixels(c, right);
  bottom = to_pixels(c, bottom);
  QRectF box(QPointF(std::min(left, right), std::min(top, bottom)),
             QPointF(std::max(left, right), std::max(top, bottom)));
  QPainterPath inside;
  inside.addEllipse(box);
  paint_closed_shape(c, ellipse_outline(c, box, 0, 2 * std::numbers::pi), inside, value);
}

void draw_circle(canvas& c, int cx, int cy, int radius, colour value) {
  radius = std::abs(radius);
  draw_ellipse(c, cx - radius, cy - radius, cx + radius, cy + radius, value);
}

void draw_arc(canvas& c, int cx, int cy, int radius, double start, double end, colour value) {
  if (c.keeps_steps) {
    const double r = std::abs(radius);
    double turn = std::fmod(end - start, 2 * std::numbers::pi);
    if (turn <= 0) turn += 2 * std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start * 180 / std::numbers::pi);
    path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start * 180 / std::numbers::pi, turn * 180 / std::numbers::pi);
    record_path(c, path, value, false);
  }
  radius = std::abs(to_pixels(c, radius));
  cx = to_pixels(c, cx);
  cy = to_pixels(c, cy);
  double span = std::fmod(end - start, 2 * std::numbers::pi);
  if (span <= 0) span += 2 * std::numbers::pi;
  QRectF box(cx - radius, cy - radius, 2.0 * radius, 2.0 * radius);
  paint_pixel_set(c, ellipse_outline(c, box, start, span), value, c.mode);
  notify_changed(c);
}

void flood_fill(canvas& c, int x, int y, colour border) {
  x = to_pixels(c, x);
  y = to_pixels(c, y);
  border &= 0xFFFFFF;
  if (c.fill == fill_style::transparent) return;
  if (!c.image.rect().contains(x, y) || pixel(c, x, y) == border) return;
  const int w = c.image.width(), h = c.image.height();
  std::vector<unsigned char> region(size_t(w) * h, 0);
  auto open = [&](int px, int py) {
    return !region[size_t(py) * w + px] && pixel(c, px, py) != border;
  };
  int left = x, right = x, top = y, bottom = y;
  std::vector<point> pending{{x, y}};
  while (!pending.empty()) {
    point p = pending.back();
    pending.pop_back();
    if (!open(p.x, p.y)) continue;
    int lx = p.x, rx = p.x;
    while (lx > 0 && open(lx - 1, p.y)) --lx;
    while (rx < w - 1 && open(rx + 1, p.y)) ++rx;
    for (int i = lx; i <= rx; ++i) region[size_t(p.y) * w + i] = 1;
    left = std::min(left, lx);
    right = std::max(right, rx);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool in_run = false;
      for (int i = lx; i <= rx; ++i) {
        bool o = open(i, ny);
        if (o && !in_run) pending.push_back({i, ny});
        in_run = o;
      }
    }
  }
  pixel_set set = make_pixel_set(c, left, top, right, bottom);
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px)
      if (region[size_t(py) * w + px]) add_pixel(set, px, py);
  paint_pixel_set(c, set, c.fill_value, c.mode, nullptr, c.fill);
  notify_changed(c);
}

}  // namespace platform
