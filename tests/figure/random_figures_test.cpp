// Random figures built through the routines the board and the sentences
// use, checked after every step against the figure's own definitions:
// points lie on the lines and circles that list them, every list has its
// counterpart and names only numbers in use, and taking everything off the
// board that the tables say is on it leaves the board white.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "figure/circumcentre.h"
#include "figure/circumcircle.h"
#include "figure/constructions.h"
#include "figure/flags.h"
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

class RandomFigures : public PaintedFigureTest {
 protected:
  std::mt19937 random{20261213};

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  int any_point() { return 1 + below(table_counts.points_count); }
  place any_place() { return {8 + below(144), 8 + below(104)}; }

  // Three distinct points, or false.
  bool three_points(int& a, int& b, int& c) {
    if (table_counts.points_count < 3) return false;
    a = any_point();
    do b = any_point(); while (b == a);
    do c = any_point(); while (c == a || c == b);
    return true;
  }

  // One random step; its name for the failure message.
  std::string step() {
    int a = 0, b = 0, c = 0;
    if (table_counts.points_count < 3 || below(6) == 0) {
      const place at = any_place();
      const int p = new_point_at(at, freedom_free);
      if (p != 0) paint_point(board(), point_at(p));
      return "free point";
    }
    three_points(a, b, c);
    int made = 0, first = 0, second = 0;
    switch (below(9)) {
      case 0:
        draw_shown_line(a, b);
        return "line";
      case 1:
        add_point_dividing_segment(a, b, 1 + below(3), 1 + below(3), made, 0);
        return "dividing point";
      case 2:
        add_foot_of_perpendicular(c, a, b, made, -1);
        return "foot";
      case 3:
        find_and_show_circle(a, b, 0);
        return "circle about a point";
      case 4:
        add_circle_by_centre_and_point(a, b, c, made);
        return "circle through three points";
      case 5: {
        int t_a = 0, t_b = 0, t_c = 0;
        incircle_of_triangle(a, b, c, made, first, t_a, t_b, t_c);
        return "incircle";
      }
      case 6: {
        const place at = any_place();
        const int code = place_point_at_click(at.x, at.y, first, second, made);
        return "click at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + "), code " + std::to_string(code);
      }
      case 7: {
        // A click right on a line or a circle, where meetings are made.
        const int p = any_point();
        place_point_at_click(point_at(p).x + below(3) - 1, point_at(p).y + below(3) - 1, first, second, made);
        return "click near a point";
      }
      default:
        delete_point(a, show_on_board, take_point_off_lines);
        return "delete";
    }
  }

  // Paints once everything the tables say is on the board, which takes it
  // off; gives what was taken off, to be painted back.
  struct taken_off {
    std::vector<int> lines, circles, points;
  };
  taken_off erase_everything() {
    taken_off off;
    for (int l = 1; l <= table_counts.lines_count; ++l)
      if (line_at(l).line_kind == line_kind_on) off.lines.push_back(l);
    for (int c = 1; c <= table_counts.circles_count; ++c)
      if (circle_at(c).drawn == 2) off.circles.push_back(c);
    for (int p = 1; p <= table_counts.points_count; ++p)
      if (point_at(p).drawn == 2) off.points.push_back(p);
    paint_each(off);
    return off;
  }
  static void paint_each(const taken_off& off) {
    for (int l : off.lines) paint_line_record(board(), line_at(l), 1, 0);
    for (int c : off.circles) paint_circle(board(), circle_at(c));
    for (int p : off.points) paint_point(board(), point_at(p));
  }

  static bool in_use(int p) { return p >= 1 && p <= table_counts.points_count; }

  static place centre_of(const circle_layer_rec& circle) {
    return circle.centre > 0 ? place_of(circle.centre) : place{circle.cx, circle.cy};
  }

  // The first fault of the tables found, or empty.
  std::string fault() {
    for (int l = 1; l <= table_counts.lines_count; ++l) {
      const auto& line = line_at(l);
      const auto& on = line.points_on;
      if (on.count == 0 && (line.parallels.count || line.perpendiculars.count)) return "cleared line related";
      for (int i = 1; i <= on.count; ++i) {
        const int p = on.at(i);
        if (!in_use(p)) return "line lists a point not in use";
        if (!point_at(p).lines_through.contains(l)) return "line lists a point that does not list it";
        const place a = place_of(line.end1), b = place_of(line.end2), q = place_of(p);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) continue;
        const double off = std::fabs(double(b.x - a.x) * (q.y - a.y) - double(b.y - a.y) * (q.x - a.x)) / length;
        if (off >= hit_tolerance) return "point " + std::to_string(p) + " off its line by " + std::to_string(off);
      }
      for (const auto* list : {&line.parallels, &line.perpendiculars})
        for (int i = 1; i <= list->count; ++i)
          if (list->at(i) < 1 || list->at(i) > table_counts.lines_count) return "relation to no line";
    }
    for (int c = 1; c <= table_counts.circles_count; ++c) {
      const auto& circle = circle_at(c);
      if (circle.centre != 0 && !in_use(circle.centre)) return "circle centred on no point";
      // Nearly collinear points have their centre pulled back to the bound:
      // such a circle stands for a line and passes through none of them.
      const place o = centre_of(circle);
      const bool pulled_back = std::abs(o.x) == centre_bound || std::abs(o.y) == centre_bound;
      for (int i = 1; i <= circle.points_on.count; ++i) {
        const int p = circle.points_on.at(i);
        if (!in_use(p)) return "circle lists a point not in use";
        if (!point_at(p).circles_through.contains(c)) return "circle lists a point that does not list it";
        const place q = place_of(p);
        const double off = std::fabs(std::hypot(q.x - o.x, q.y - o.y) - circle.radius);
        if (!pulled_back && off > max_off_circle) return "point " + std::to_string(p) + " off its circle by " + std::to_string(off);
      }
    }
    for (int p = 1; p <= table_counts.points_count; ++p) {
      const auto& point = point_at(p);
      for (int i = 1; i <= point.lines_through.count; ++i) {
        const int l = point.lines_through.at(i);
        if (!valid_line(l) || !line_at(l).points_on.contains(p)) return "point lists a line that does not list it";
      }
      for (int i = 1; i <= point.circles_through.count; ++i) {
        const int c = point.circles_through.at(i);
        if (!valid_circle(c) || !circle_at(c).points_on.contains(p)) return "point lists a circle that does not list it";
      }
    }
    return "";
  }

  std::string board_fault() {
    const taken_off off = erase_everything();
    const bool white = board_is_white();
    paint_each(off);
    return white ? "" : "board not white";
  }

  // A point within a pixel of a circle stands up to 1.2 pixels further from
  // its record when the circle's centre and radius were rounded from points
  // (circumcircles, incircles); a point computed on the record itself lies
  // within a pixel of it.
  static constexpr double max_off_circle = 2.2;
  // A point counts as on a line within the board's hit tolerance: a point
  // made from two points a few pixels apart on a longer line may stand that
  // far from it, and is listed on it only then.
  static constexpr double hit_tolerance = 5.0;
};

// The board is read after every step of every fourth figure and at the end
// of the others, which keeps the test within a few seconds.
TEST_F(RandomFigures, EveryStepKeepsTheFigureConsistent) {
  constexpr int figures = 1000, steps = 10;
  for (int figure = 0; figure < figures; ++figure) {
    SetUp();
    platform::resize_canvas(board(), 160, 120);
    platform::clear_canvas(board());
    std::string history;
    for (int k = 0; k < steps; ++k) {
      history += step() + "; ";
      ASSERT_EQ(fault(), "") << "figure " << figure << " after " << history;
      if (figure % 4 != 0 && k != steps - 1) continue;
      ASSERT_EQ(board_fault(), "") << "figure " << figure << " after " << history;
    }
  }
}

}  // namespace
}  // namespace figure::testing
