#include "construct/recompute.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/points.h"
#include "statement/sentences.h"

namespace construct {

namespace recompute_detail {

figure::place at(int point) { return figure::place_of(point); }

figure::exact_place exact_at(int point) { return figure::exact_place_of(point); }

bool any_marked(const slots_t& s, std::initializer_list<int> slot_numbers) {
  for (int k : slot_numbers)
    if (point_marked(s[k])) return true;
  return false;
}

bool put(int point, double x, double y) {
  if (!point_in_figure(point)) return false;
  return figure::put_exact_place(point, {x, y});
}

bool put(int point, figure::exact_place p) { return put(point, p.x, p.y); }

void mark_and_follow(int point) {
  // A slot naming no point: point 0 would carry every circle of the figure.
  if (!point_in_figure(point)) return;
  mark_point(point);
  move_circles_with_points(point, move_state.drag_delta);
}

bool thousandths(float k, bool nearest, int& slot) {
  const float product = 1000.0f * k;
  const double v = nearest ? std::nearbyint(product) : std::floor(product);
  if (!std::isfinite(v) || v < std::numeric_limits<std::int16_t>::min() ||
      v > std::numeric_limits<std::int16_t>::max())
    return false;
  slot = int(v);
  return true;
}

}  // namespace recompute_detail

void update_construction_step(int row) {
  using namespace recompute_detail;
  auto& sentence = statement::statement_data.sentences[row];
  switch (sentence.kind) {
    case 0:
      free_point_tie(sentence);
      return;
    case 4:
      point_on_perpendicular_bisector(sentence);
      return;
    case 1: case 2: case 3: case 5: case 6: case 7: case 15: case 29:
      recompute_ratio_point(sentence);
      return;
    case 9: case 10: case 11: case 13: case 14: case 16:
    case -54: case -53: case -52: case -51: case -43: case -42: case -31: case -30: case -23: case -22:
      recompute_meeting_point(sentence);
      return;
    case -18: case -17: case -16: case -15: case -14: case -13: case -12: case -11: case -10: case -9: case -8:
    case -6: case -1: case -50:
      recompute_shape_point(sentence);
      return;
    case -33: case -32: case -3: case -2: case 12:
      recompute_tangent_point(sentence);
      return;
    case 18: case 19: case 20: case 21: case 23:
      recompute_triangle_centre(sentence);
      return;
    default:
      return;
  }
}

namespace {

// A trial pass of the rows writes places, circles, rows and the move state;
// this keeps them to be put back after it.
struct figure_before_trial {
  move_state_rec move = move_state;
  std::vector<figure::point_layer_rec> points;
  std::vector<figure::circle_layer_rec> circles;
  decltype(statement::statement_data.sentences) sentences = statement::statement_data.sentences;

  figure_before_trial()
      : points(figure::table_counts.points_count + 1), circles(figure::table_counts.circles_count + 1) {
    for (size_t p = 1; p < points.size(); ++p) points[p] = figure::point_at(int(p));
    for (size_t c = 1; c < circles.size(); ++c) circles[c] = figure::circle_at(int(c));
  }
  void put_back() const {
    for (size_t p = 1; p < points.size(); ++p) figure::point_at(int(p)) = points[p];
    for (size_t c = 1; c < circles.size(); ++c) figure::circle_at(int(c)) = circles[c];
    statement::statement_data.sentences = sentences;
    move_state = move;
  }
};

// The points some statement row names by its letters.
std::vector<bool> named_by_rows() {
  std::vector<bool> named(figure::table_counts.points_count + 1, false);
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
    for (const char32_t letter : statement::statement_data.sentences[row].letters) {
      if (letter < U'A' || letter > U'Z') continue;
      const int point = figure::find_point_by_letter(std::string(1, char(letter)));
      if (point > 0 && point < int(named.size())) named[point] = true;
    }
  return named;
}

}  // namespace

void recompute_exact_places() {
  const figure_before_trial before;
  // The pass is a move of every point at once; what it writes besides the
  // exact places is put back after it.
  for (int p = 1; p <= figure::table_counts.points_count; ++p) mark_point(p);
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) figure::circle_at(c).colour_kind = change_mark;
  move_state = {};
  // Free points have no construction to follow; their rows would take up
  // ties the user has not made yet.
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
    if (statement::statement_data.sentences[row].kind != 0) update_construction_step(row);
  std::vector<figure::exact_place> found(before.points.size());
  for (size_t p = 1; p < found.size(); ++p) found[p] = figure::exact_place_of(int(p));
  before.put_back();
  for (size_t p = 1; p < found.size(); ++p) {
    figure::point_at(int(p)).exact_x = found[p].x;
    figure::point_at(int(p)).exact_y = found[p].y;
  }
}

namespace {

// The freedom a typed row gives `point`, which it keeps in place as its
// inputs move: a point clicked on its line or circle slides on it, a clicked
// vertex that the row keeps in shape stays free, and a point the row
// computes is fixed.
std::uint8_t freedom_of_kept_point(const statement::sentence_rec& row, int point) {
  constexpr int clicked_third_vertex = 1, clicked_fourth_vertex = 2;
  const auto& s = row.slots;
  const auto on_curve_if = [](bool clicked) { return clicked ? figure::freedom_on_curve : figure::freedom_constructed; };
  switch (row.kind) {
    case 1: case 4: case 7: return on_curve_if(s[2] == point);
    case 2: case 3: return on_curve_if(s[14] == point);
    case -15: return on_curve_if(s[3] == point);
    case -50: return on_curve_if(s[1] == point);
    case -18: return s[2] == point ? figure::freedom_free : figure::freedom_constructed;
    case -14: case -13: case -11: case -10:
      return (s[4] == clicked_third_vertex && s[2] == point) || (s[4] == clicked_fourth_vertex && s[3] == point)
                 ? figure::freedom_free
                 : figure::freedom_constructed;
    default: return figure::freedom_constructed;
  }
}

constexpr int no_row = -1;

}  // namespace

void free_unconstructed_points() {
  const int count = figure::table_counts.points_count;
  const int rows = figure::table_counts.problem_rows_count;
  const figure_before_trial before;
  // Each point in turn is dragged a little way, as the board drags it; a
  // point that moves with it is kept in place by the row that moved it.
  std::vector<bool> follows(count + 1, false);
  std::vector<int> keeping_row(count + 1, no_row);
  const auto note_moved = [&](int moved, int row) {
    for (int p = 1; p <= count; ++p) {
      const auto& now = figure::point_at(p);
      if (p == moved || follows[p]) continue;
      if (point_marked(p) || now.x != before.points[p].x || now.y != before.points[p].y) {
        follows[p] = true;
        keeping_row[p] = row;
      }
    }
  };
  constexpr figure::place step{7, 5};
  for (int moved = 1; moved <= count; ++moved) {
    for (int p = 1; p <= count; ++p) figure::point_at(p).changed = 0;
    auto& live = figure::point_at(moved);
    move_state = {moved, live.x + step.x, live.y + step.y, step};
    live.x += step.x;
    live.y += step.y;
    live.changed = change_mark;
    move_circles_with_points(moved, step);
    note_moved(moved, no_row);
    for (int row = 0; row < rows; ++row) {
      update_construction_step(row);
      note_moved(moved, row);
    }
    before.put_back();
  }
  const std::vector<bool> named = named_by_rows();
  for (int p = 1; p <= count; ++p) {
    auto& freedom = figure::point_at(p).freedom;
    if (!follows[p]) {
      if (named[p]) freedom = figure::freedom_free;
      continue;
    }
    if (keeping_row[p] != no_row) freedom = freedom_of_kept_point(statement::statement_data.sentences[keeping_row[p]], p);
  }
}

}  // namespace construct
