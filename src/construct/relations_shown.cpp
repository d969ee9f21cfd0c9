#include "construct/relations_shown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "construct/bisectors.h"
#include "construct/collinear_corners.h"
#include "construct/construction_steps.h"
#include "construct/expression_sentences.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr const char* not_shown_text = "图形与条件不符，请重新输入。";

constexpr int perpendicular_kind = 3;
constexpr int bisector_kind = -50;

// What rounding to whole pixels leaves of a drawn right angle or of two
// lines side by side: a cosine or sine of 0.02, as the board records them.
constexpr double direction_tolerance = 0.02;

// A pupil clicks a right angle or a bisector by eye: a figure within 5° of
// the relation shows it, and one of its free points is moved so that the
// figure bears out what the prover will take as given. Beyond 5° the figure
// plainly shows something else.
constexpr double roughly_shown_degrees = 5;
const double roughly_shown = std::sin(roughly_shown_degrees * std::numbers::pi / 180);

// Moves of one point tried before its relation is given up; each step goes
// most of the way, so a few reach a whole pixel.
constexpr int adjustment_steps = 8;

struct relation {
  std::array<int, 4> points{};
  bool bisector = false;
  int row = 0;  // the row stating it, whose handler has not run
};

// The point the letter of `field` names, 0 when none bears it yet.
int drawn_point(const statement::sentence_rec& sentence, int field) {
  const std::string name = letter_name(sentence.letters[field]);
  return name.empty() ? 0 : figure::find_point_by_letter(name);
}

// How far the figure is from the relation, as the sine of the angle
// between the directions that should be side by side (the bisector BD and
// the bisector point's direction) or the cosine of the angle between the
// lines that should be at right angles: 1 where a direction is a single
// place, not a number where the angle has no bisector.
double departure(const relation& r) {
  const auto& p = r.points;
  figure::exact_place a = figure::exact_place_of(p[0]), b = figure::exact_place_of(p[1]);
  figure::exact_place c = figure::exact_place_of(p[2]), d = figure::exact_place_of(p[3]);
  if (r.bisector) {
    // Fields: 0 the vertex B, 1 D, 2 A, 3 C.
    figure::exact_place m;
    if (!ratio_of_distances(p[2], p[0], p[3], m)) return std::nan("");
    c = a;
    d = m;
  }
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  if (lengths == 0) return 1;
  return (r.bisector ? ux * vy - uy * vx : ux * vx + uy * vy) / lengths;
}

// Drags `point` to (x, y) as the board would: every point the rows above
// `r`'s construct follows it and the board is repainted.
void drag_to(int point, int x, int y, const relation& r) {
  place_moving_point(point, x, y);
  restore_and_update_figure(point, move_state.drag_delta, r.row);
}

// How far `point` may be moved to mend the relation: as far as 5° turns it
// about the farthest other point the relation names, and a pixel for the
// rounding. Turning a line by up to 5° about its other end needs no more;
// a bisector through the midpoint of the opposite side, a few degrees off,
// can need far more where the sides about the angle differ by a third, and
// moving a point that far would redraw the figure rather than mend a click.
double move_reach(int point, const relation& r) {
  const figure::exact_place from = figure::exact_place_of(point);
  double farthest = 0;
  for (const int other : r.points) {
    const figure::exact_place to = figure::exact_place_of(other);
    farthest = std::max(farthest, std::hypot(to.x - from.x, to.y - from.y));
  }
  return roughly_shown * farthest + 1;
}

// Moves `point` by whole pixels towards the nearest place where the
// figure shows the relation; true when it got there within its reach. Each
// step goes along the departure's slope, measured over one pixel, as far as
// the slope says the departure vanishes.
bool move_into_relation(int point, const relation& r) {
  const figure::place start = figure::place_of(point);
  const double reach = move_reach(point, r);
  for (int step = 0; step < adjustment_steps; ++step) {
    const figure::place at = figure::place_of(point);
    const double here = departure(r);
    if (std::fabs(here) <= direction_tolerance / 4) return true;
    drag_to(point, at.x + 1, at.y, r);
    const double gx = departure(r) - here;
    drag_to(point, at.x, at.y + 1, r);
    const double gy = departure(r) - here;
    const double slope = gx * gx + gy * gy;
    if (!std::isfinite(slope) || slope == 0) return false;
    const int x = int(std::lround(at.x - here * gx / slope));
    const int y = int(std::lround(at.y - here * gy / slope));
    if (std::hypot(x - start.x, y - start.y) > reach) return false;
    drag_to(point, x, y, r);
    if (x == at.x && y == at.y) break;
  }
  return std::fabs(departure(r)) <= direction_tolerance;
}

// Brings a figure that shows the relation roughly to show it: one point a
// pupil placed, of those the relation names from the last, is moved. False,
// the figure as it was, when none of them can be.
bool bring_into_relation(const relation& r) {
  const move_state_rec kept = move_state;
  for (int field = 3; field >= 0; --field) {
    const int point = r.points[field];
    if (figure::point_at(point).freedom == figure::freedom_constructed) continue;
    const figure::place start = figure::place_of(point);
    if (move_into_relation(point, r)) {
      move_state = kept;
      return true;
    }
    drag_to(point, start.x, start.y, r);
  }
  move_state = kept;
  return false;
}

// A condition whose triangle, quadrilateral or circle has three corners
// drawn on one line.
std::string corners_refusal(int row) {
  const auto& sentence = statement::statement_data.sentences[row];
  if (sentence.kind >= statement::first_conclusion_code) return "";
  return collinear_corners_refusal(sentence.kind, [&](int field) { return drawn_point(sentence, field); });
}

}  // namespace

std::string relation_refusal(int row) {
  const auto& sentence = statement::statement_data.sentences[row];
  const int kind = sentence.kind;
  if (kind != perpendicular_kind && kind != bisector_kind) return "";
  relation r;
  r.bisector = kind == bisector_kind;
  r.row = row;
  for (int field = 0; field < 4; ++field)
    if ((r.points[field] = drawn_point(sentence, field)) == 0) return "";
  const double off = departure(r);
  // An angle without a bisector takes no point; the handler draws nothing
  // for it.
  if (std::isnan(off)) return "";
  if (std::fabs(off) <= direction_tolerance) return "";
  if (std::fabs(off) <= roughly_shown && bring_into_relation(r)) return "";
  return not_shown_text;
}

std::string sentence_refusal(int row) {
  std::string refusal = expression_refusal(row);
  if (refusal.empty()) refusal = corners_refusal(row);
  return refusal.empty() ? relation_refusal(row) : refusal;
}

}  // namespace construct
