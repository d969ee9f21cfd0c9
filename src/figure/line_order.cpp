#include "figure/line_order.h"

#include <cmath>
#include <cstdlib>

#include "figure/change_stamps.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/line_change_steps.h"
#include "figure/line_index.h"
#include "figure/line_key_index.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/sort_points_on_line.h"

namespace figure {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

int compare_points_on_line(int p, int q, int r, int s) {
  if (std::abs(p) > max_points || std::abs(q) > max_points || std::abs(r) > max_points ||
      std::abs(s) > max_points)
    return 0;
  const auto& P = point_at(std::abs(p));
  const auto& Q = point_at(std::abs(q));
  if (r != 0 && s != 0) {
    const auto& R = point_at(std::abs(r));
    const auto& S = point_at(std::abs(s));
    if (R.x + 5 < S.x) {
      if (P.x + 5 < Q.x) return 1;
      if (Q.x + 5 < P.x) return -1;
    } else if (S.x + 5 < R.x) {
      if (P.x + 5 < Q.x) return -1;
      if (Q.x + 5 < P.x) return 1;
    }
    if (R.y + 5 < S.y) {
      if (P.y + 5 < Q.y) return 1;
      if (Q.y + 5 < P.y) return -1;
      return 0;
    }
    if (S.y + 5 < R.y) {
      if (P.y < Q.y) return -1;
      if (Q.y + 5 < P.y) return 1;
      return 0;
    }
    return 0;
  }
  const float dx = static_cast<float>(Q.x - P.x);
  const float dy = static_cast<float>(Q.y - P.y);
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d < 4.0f) return 0;
  if (std::fabs(dx) / d > 0.7f) return sign(Q.x - P.x);
  return sign(P.y - Q.y);
}

bool insert_point_on_line(int a, int b, int& position, int show) {
  position = 0;
  if (!valid_point(a) || !valid_line(b)) return false;
  line_layer_rec copy = line_at(b);

  // An auxiliary construction point at an end gives way to the new point.
  if (is_helper_point(copy.end1)) {
    copy.points_on.remove_at(1);
    copy.end1 = copy.end2;
    copy.end2 = 0;
  } else if (is_helper_point(copy.end2)) {
    copy.points_on.remove_at(copy.points_on.count);
  }

  if (const int there = copy.points_on.position_of(a)) {
    // The line lists the point already; the point must list the line too,
    // and a point that cannot take one more line is not on it as far as the
    // caller can rely on.
    if (!register_line_on_point(b, a)) return false;
    note_line_changed(b);
    position = there;
    return true;
  }
  // Both lists are checked before either changes: a line that lists a point
  // which does not list the line would lose track of it on deletion.
  if (copy.points_on.full() || !register_line_on_point(b, a)) return false;

  // The ends the line had before this insertion.
  copy.defining_points = {line_at(b).end1, line_at(b).end2};

  if (show == show_on_board) paint_line_record(board(), copy, figure_line_mode, live_layer);

  auto& list = copy.points_on;
  position = list.count + 1;
  for (int i = 1; i <= list.count; ++i) {
    if (compare_points_on_line(a, list.at(i), copy.end1, copy.end2) == 1) {
      position = i;
      break;
    }
  }
  list.insert_at(position, a);

  if (list.count > 2) {
    for (int i = 2; i < list.count; ++i) {
      if (is_helper_point(list.at(i))) {
        list.remove_at(i);
        break;
      }
    }
  }
  copy.end1 = list.first();
  copy.end2 = list.last();
  line_layer_rec before = line_at(b);
  line_at(b) = copy;
  note_point_on_line(a, b);
  // Every point on the line moved on, and every helper point that gave way.
  bool gave_way = false;
  for (int k = 1; k <= before.points_on.count; ++k) {
    if (copy.points_on.contains(before.points_on.at(k))) continue;
    note_line_changed(b, before.points_on.at(k));
    gave_way = true;
  }
  if (!gave_way) note_line_changed(b);

  // A painted line whose end moved is painted again even unasked, or the
  // board would keep its old extent.
  if (show != show_on_board && before.line_kind == line_kind_on && (before.end1 != copy.end1 || before.end2 != copy.end2)) {
    paint_line_record(board(), before, figure_line_mode, live_layer);
    auto& line = line_at(b);
    line.line_kind = line_kind_off;
    paint_line_record(board(), line, figure_line_mode, live_layer);
  }
  if (show == show_on_board) {
    point_at(a).drawn = 1;
    auto& line = line_at(b);
    if (line.line_kind > line_kind_off) line.line_kind = line_kind_off;
    paint_line_record(board(), line, figure_line_mode, live_layer);
  }
  // The points behind the new one moved up a place in the list; the facts
  // on the line keep their positions in it.
  line_change_steps.update_point_positions_on_line(a, b);
  return true;
}

void farthest_listed_places(int line, exact_place& from, exact_place& to) {
  if (!valid_line(line)) return;
  const auto& list = line_at(line).points_on;
  double widest = -1;
  for (int i = 1; i <= list.count; ++i) {
    for (int j = i + 1; j <= list.count; ++j) {
      const int p = std::abs(list.at(i)), q = std::abs(list.at(j));
      if (!valid_point(p) || !valid_point(q)) continue;
      const exact_place a = exact_place_of(p), b = exact_place_of(q);
      const double span = std::hypot(b.x - a.x, b.y - a.y);
      if (span <= widest) continue;
      widest = span;
      from = a;
      to = b;
    }
  }
}

bool lies_on_line(int point, int line) {
  if (!valid_point(point) || !valid_line(line)) return false;
  const auto& rec = line_at(line);
  int distance = 0;
  if (!signed_distance_point_line(place_of(point), place_of(rec.end1), place_of(rec.end2), distance)) return false;
  return std::abs(distance) < 5;
}

void sort_line_points_by_position(line_layer_rec& head) {
  if (at_far_marker(head.end1) || at_far_marker(head.end2)) return;
  const auto old_list = head.points_on;

  line_layer_rec work;
  work.arrow = head.arrow;
  work.points_on.count = old_list.count;
  for (int i = 1; i <= old_list.count; ++i) work.points_on.set(i, std::abs(old_list.at(i)));
  sort_points_on_line(work);

  auto& sorted = work.points_on;
  for (int i = 1; i <= old_list.count; ++i) {
    if (old_list.at(i) >= 0) continue;
    int next_positive = 0;
    for (int j = i + 1; j <= old_list.count; ++j)
      if (old_list.at(j) > 0) {
        next_positive = old_list.at(j);
        break;
      }
    if (next_positive == 0) continue;
    const int p1 = sorted.position_of(-old_list.at(i));
    const int p2 = sorted.position_of(next_positive);
    for (int k = std::min(p1, p2); k < std::max(p1, p2); ++k) sorted.set(k, -std::abs(sorted.at(k)));
  }
  if (sorted.count >= 2 && sorted.at(sorted.count - 1) > 0)
    sorted.set(sorted.count, -std::abs(sorted.at(sorted.count)));

  head.end1 = work.end1;
  head.end2 = work.end2;
  head.points_on = work.points_on;
  head.arrow = work.arrow;
}

void register_point_pairs_of_line(int line) {
  // A copy: the index may merge lines, which can add lines.
  const auto list = line_at(line).points_on;
  for (int i = 1; i <= list.count; ++i)
    for (int j = i + 1; j <= list.count; ++j)
      update_line_key_index(list.at(i), list.at(j), i, j, line);
}

void add_intersection_of_lines(int a, int b, int c, int d, int e, int f, int& point) {
  int pa = 0;
  int pb = 0;
  if (looked_up_in_point_pair_index(a) && looked_up_in_point_pair_index(b))
    e = draw_line_between_points(a, b, pa, pb, figure_line_mode, show_on_board, arrow_none);
  if (looked_up_in_point_pair_index(c) && looked_up_in_point_pair_index(d))
    f = draw_line_between_points(c, d, pa, pb, figure_line_mode, show_on_board, arrow_none);
  if (!valid_line(e) || !valid_line(f)) return;

  const auto& on_e = line_at(e).points_on;
  for (int i = 1; i <= on_e.count; ++i) {
    if (line_at(f).points_on.contains(on_e.at(i))) {
      point = on_e.at(i);
      return;
    }
  }

  // Each line by its farthest listed points: two close points of a longer
  // line give its direction poorly.
  exact_place e1 = exact_place_of(a), e2 = exact_place_of(b), f1 = exact_place_of(c), f2 = exact_place_of(d);
  farthest_listed_places(e, e1, e2);
  farthest_listed_places(f, f1, f2);
  exact_place at;
  int x = 0, y = 0;
  if (!intersect_two_lines(e1, e2, f1, f2, at) || !round_to_pixel16(at.x, x) || !round_to_pixel16(at.y, y)) return;
  if (point == 0) point = append_point();
  if (point == 0) return;
  auto& meeting = point_at(point);
  put_exact_place(meeting, at);
  meeting.freedom = freedom_constructed;
  meeting.drawn = 1;
  int position = 0;
  if (lies_on_line(point, e)) insert_point_on_line(point, e, position, show_on_board);
  if (lies_on_line(point, f)) insert_point_on_line(point, f, position, show_on_board);
  // Painted after the insertions, which count the point as not on the board.
  paint_point(board(), point_at(point));
}

}  // namespace figure
