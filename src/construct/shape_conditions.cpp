/*
 * Draws the figure for condition sentences that state a shape. Each handler first places the row's
 * typed points with place_input_points, and a true return ends it. It then either draws the
 * outline from those points or builds the vertices that are still missing. A right triangle's C
 * and a trapezoid's D are clicked on a temporary helper line, an isosceles apex is moved so that
 * AC equals AB, and regular polygons and special quadrilaterals are built on side AB after a
 * press. Results beyond the letters go into the row's spare slots. Waits run through
 * statement::entry.input_mode, and a new sentence cancels them.
 */
#include "construct/shape_conditions.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "construct/collinear_corners.h"
#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "construct/polygon_drawing.h"
#include "construct/quad_preview.h"
#include "construct/quad_vertices.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/line_classes.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/polygons.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "statement/board_sentences.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Sentence kind codes that the handlers below test to choose a construction.
constexpr int isosceles_right_kind = -17;
constexpr int square_kind = -12, pentagon_kind = -9, hexagon_kind = -8;
constexpr int isosceles_trapezoid_kind = -14, rectangle_kind = -13, parallelogram_kind = -11;

statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

int draw_line(int a, int b) { return figure::draw_shown_line(a, b); }

// A vertex the construction computes, named by the row's letter of `field`.
int new_vertex(statement::sentence_rec& sentence, int field, figure::exact_place at) {
  // The undo image is set before the check, so it changes even when no point could be made. On 0
  // the row's slot and name stay untouched.
  const int p = figure::new_point_at_exact(at, figure::freedom_constructed);
  platform::set_image("un_do", figure::undo_enabled_image);
  if (p == 0) return 0;
  figure::point_at(p).name = letter_name(sentence.letters[field]);
  sentence.slots[field] = p;
  return p;
}

// Only the stored place changes. The callers paint the point before and after the call.
void move_point(int p, figure::place to) {
  auto& layer = figure::point_at(p);
  layer.x = to.x;
  layer.y = to.y;
}

// Waits for one press anywhere on the board. A new sentence, or a wait that
// can no longer be answered (quitting, a reset), cancels it: false.
bool wait_for_press() {
  auto& mode = statement::entry.input_mode;
  for (;;) {
    // When a new sentence has already arrived, no wait starts.
    if (mode == mode_new_sentence) return false;
    mode = mode_awaiting_click;
    // The predicate wakes on any change of mode. A change to anything other than a press or a new
    // sentence loops back and waits again.
    if (!platform::wait_until([&] { return mode != mode_awaiting_click; })) {
      // Setting mode_new_sentence makes any later wait_for_press return false at once.
      mode = mode_new_sentence;
      return false;
    }
    if (mode == mode_pressed) return true;
  }
}

void draw_outline(int row, int n) {
  auto& sentence = sentence_of(row);
  const auto& s = sentence.slots;
  // A triangle places slots 0–2 and a quadrilateral places slots 0–3. A true return means the
  // placement was cancelled, and then no side is drawn.
  const bool cancelled = n == 3 ? place_input_points(sentence, {0, 1, 2}) : place_input_points(sentence, {0, 1, 2, 3});
  if (cancelled) return;
  if (n == 3) {
    draw_line(s[1], s[0]);
    draw_line(s[0], s[2]);
    draw_line(s[1], s[2]);
    return;
  }
  // The sides are drawn in slot order: AB, BC, CD and DA.
  for (int i = 0; i < 4; ++i) draw_line(s[i], s[(i + 1) % 4]);
}

// Any kind other than a square, pentagon or hexagon counts as three sides.
int polygon_sides(int kind) {
  switch (kind) {
    case square_kind: return 4;
    case pentagon_kind: return 5;
    case hexagon_kind: return 6;
    default: return 3;
  }
}

// Any kind other than those listed gets the rhombus preview.
char preview_class(int kind) {
  switch (kind) {
    case rectangle_kind: return preview_rectangle_class;
    case parallelogram_kind: return preview_parallelogram_class;
    case isosceles_trapezoid_kind: return preview_isosceles_trapezoid_class;
    default: return preview_rhombus_class;
  }
}

// The two vertex routines that compute from a given third vertex.
void vertices_from_third(int kind, int a, int b, figure::exact_place p, figure::exact_place& first,
                         figure::exact_place& second) {
  if (kind == parallelogram_kind)
    parallelogram_vertices(a, b, p, first, second);
  else
    isosceles_trapezoid_vertices(a, b, p, first, second);
}

// Whether three of the four corners lie on one line; the third and
// fourth follow a press.
bool flat_quadrilateral(const std::array<figure::exact_place, 4>& corners) {
  // Leaving out each corner in turn tests all four triples of corners.
  for (int left_out = 0; left_out < 4; ++left_out) {
    std::array<figure::exact_place, 3> three{};
    for (int i = 0, k = 0; i < 4; ++i)
      if (i != left_out) three[k++] = corners[i];
    if (on_one_line(three[0], three[1], three[2], true)) return true;
  }
  return false;
}

void take_point_if_missing(statement::sentence_rec& sentence, int field) {
  place_letter_point(sentence.slots[field], sentence.letters[field]);
}

}  // namespace

void draw_any_triangle_condition(int row, int) { draw_outline(row, 3); }
void draw_triangle_measure_condition(int row, int) { draw_outline(row, 3); }
void draw_any_quadrilateral_condition(int row, int) { draw_outline(row, 4); }
void draw_quadrilateral_measure_condition(int row, int) { draw_outline(row, 4); }

void draw_right_triangle_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  if (place_input_points(sentence, {0, 1})) return;
  auto& picks = figure::tool_picks;
  if (s[2] == 0) {
    // C is taken on the perpendicular to AB at A, which the helper point
    // (B turned by a right angle about A) shows.
    const figure::place pa = figure::place_of(s[0]), pb = figure::place_of(s[1]);
    // (ux, uy) is B − A turned a quarter turn. With A = (0,0) and B = (10,0) it is (0,−10), so the
    // helper at (0,−10) lies on the perpendicular to AB at A.
    const int ux = pb.y - pa.y, uy = pa.x - pb.x;
    const int helper = new_helper_point({pa.x + ux, pa.y + uy});
    picks.picked_points[6] = helper;
    const int perpendicular = helper_line(s[0], helper);
    picks.picked_lines[1] = perpendicular;
    // With no helper line there is nothing to click on, so C stays unplaced and no sides are
    // drawn.
    if (perpendicular == 0) return;
    click_rec click;
    const auto on_perpendicular = [&](const click_rec& k) {
      return k.click_class == figure::click_line && k.first == perpendicular;
    };
    // Only a click on the helper line is accepted. A false return leaves the row without C or
    // sides.
    if (!constrained_click(sentence.letters[2], picks.picked_points[0], on_perpendicular, click, perpendicular))
      return;
    // Any measure marks still on the board are repainted after the click.
    for (int k = 0; k < 2; ++k)
      if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
    figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
    const int c = click.point;
    picks.picked_lines[1] = draw_line(s[0], c);
    figure::point_at(c).name = letter_name(sentence.letters[2]);
    // C stays on line AC: it is marked as on a curve and bound to that line.
    figure::point_at(c).freedom = figure::freedom_on_curve;
    bind_to_line(c, picks.picked_lines[1]);
    s[2] = c;
    const figure::place pc = figure::place_of(c);
    // s[7] is C − A in thousandths of u, measured along the coordinate in which u moves most. With
    // A = (0,0), B = (10,0) and C = (0,−20), |Δx| = 10 ≥ 5 gives (0+20)/10, which is about 2000.
    s[7] = std::abs(pa.x - pb.x) < 5 ? figure::thousandths_floor(pc.x - pa.x, ux) : figure::thousandths_floor(pa.y - pc.y, pb.x - pa.x);
    figure::paint_point_letter(c);
  }
  const int ba = draw_line(s[1], s[0]);
  const int ac = draw_line(s[0], s[2]);
  picks.picked_lines[0] = ba;
  picks.picked_lines[1] = ac;
  picks.picked_lines[2] = draw_line(s[1], s[2]);
  // This runs whether C was just clicked or was named already. BA and AC are recorded as
  // perpendicular in the line tables.
  figure::mark_lines_perpendicular(ba, ac, -1);
}

int draw_isosceles_triangle_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // A and B are placed and AB is drawn before C is asked for. A cancel at either step returns −1.
  if (place_input_points(sentence, {0, 1}, {0, 1})) return -1;
  draw_line(s[0], s[1]);
  if (place_input_points(sentence, {2})) return -1;
  const int a = s[0], b = s[1], c = s[2];
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b), pc = figure::place_of(c);
  auto& board = figure::board();

  if (sentence.kind != isosceles_right_kind) {
    const float ab = float(std::hypot(double(pb.x - pa.x), double(pb.y - pa.y)));
    const float ac = float(std::hypot(double(pc.x - pa.x), double(pc.y - pa.y)));
    // C on A gives no direction to measure |AB| along: C stays.
    if (ac != 0.0f) {
      // The point is painted at its old place and again at its new place.
      figure::paint_point(board, figure::point_at(c));
      const double k = double(ab) / double(ac);
      move_point(c, {figure::round_even(pa.x + (pc.x - pa.x) * k), figure::round_even(pa.y + (pc.y - pa.y) * k)});
      figure::paint_point(board, figure::point_at(c));
    }
    draw_line(a, c);
    draw_line(b, c);
    return 0;
  }

  const int dx = pb.x - pa.x, dy = pb.y - pa.y;
  // For the right isosceles triangle, the sign of the signed area of A, B and C chooses which of
  // the two quarter turns of B about A becomes C. s[10] records that choice. A collinear C (area
  // 0) takes the first turn.
  const std::int64_t twice_area = figure::twice_signed_area(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y);
  figure::paint_point(board, figure::point_at(c));
  if (twice_area < 1) {
    s[10] = 1;
    // With A = (0,0) and B = (10,0), this gives C = (0,−10); the other branch gives (0,10).
    move_point(c, {pa.x + dy, pa.y - dx});
  } else {
    s[10] = 0;
    move_point(c, {pa.x - dy, pa.y + dx});
  }
  // C is now fixed by A and B.
  figure::point_at(c).freedom = figure::freedom_constructed;
  const int ba = draw_line(b, a);
  const int ac = draw_line(a, c);
  draw_line(b, c);
  figure::paint_point(board, figure::point_at(c));
  figure::mark_lines_perpendicular(ba, ac, -1);
  return 0;
}

void draw_regular_polygon_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  const int n = polygon_sides(sentence.kind);
  if (place_input_points(sentence, {0, 1})) return;
  int known = 0;
  // Counts the vertices after A and B that are already named.
  for (int i = 2; i < n; ++i) known += s[i] != 0 ? 1 : 0;
  // When every vertex is named, only a polygon record over the existing points is made, and
  // nothing is drawn.
  if (known == n - 2) {
    // A record number of 0 means no record could be added; the row then keeps no polygon.
    const int number = figure::append_polygon_record();
    if (number == 0) return;
    auto& polygon = figure::polygon_table.polygons[number];
    polygon.vertex_count = n;
    for (int i = 0; i < n; ++i) {
      polygon.vertices[i] = s[i];
      polygon.places[i] = figure::place_of(s[i]);
    }
    s[10] = number;
    return;
  }
  // Some vertices named and others not: there is no one polygon on AB that
  // keeps the named ones, so nothing is built.
  if (known > 0) return;
  if (!wait_for_press()) return;
  const figure::place click{input_wait.last_click_x, input_wait.last_click_y};
  // The side of AB the press falls on, given by the sign of its signed area, chooses which way the
  // polygon is built.
  const int side = figure::signed_triangle_area(figure::place_of(s[0]), figure::place_of(s[1]), click) > 0 ? -1 : 0;
  const int number = figure::append_polygon_record();
  if (number == 0) return;
  construct::draw_regular_polygon(s[0], s[1], n, figure::polygon_table.polygons[number], side, sentence);
  s[10] = number;
}

int draw_trapezoid_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // A, B and C are placed with AB and CB drawn. A cancel returns −1.
  if (place_input_points(sentence, {0, 1, 2}, {0, 1, 2})) return -1;
  draw_line(s[0], s[1]);
  draw_line(s[2], s[1]);
  // When D is named already, nothing more is built.
  if (s[3] != 0) return 0;

  const figure::place pa = figure::place_of(s[0]), pb = figure::place_of(s[1]), pc = figure::place_of(s[2]);
  auto& picks = figure::tool_picks;
  // The helper is C + (B − A), so helper line CD is parallel to AB. With A = (0,0), B = (10,0) and
  // C = (3,5), the helper is at (13,5).
  const int helper = new_helper_point({pc.x + pb.x - pa.x, pc.y + pb.y - pa.y});
  picks.picked_points[6] = helper;
  const int parallel = helper_line(s[2], helper);
  picks.picked_lines[1] = parallel;
  if (parallel == 0) return 0;
  click_rec click;
  const auto on_parallel = [&](const click_rec& c) { return c.click_class == figure::click_line && c.first == parallel; };
  // Only a click on the parallel is accepted. A cancel returns −1 with the helper still on the
  // board.
  if (!constrained_click(sentence.letters[3], picks.picked_points[0], on_parallel, click, parallel)) return -1;

  const int d = click.point;
  s[3] = d;
  figure::point_at(d).name = letter_name(sentence.letters[3]);
  figure::point_at(d).drawn = 1;
  draw_line(s[0], d);
  draw_line(s[2], d);
  figure::paint_point_letter(d);
  // The picks that name the helper are cleared before the helper is deleted.
  picks.picked_points[0] = 0;
  picks.picked_lines[1] = 0;
  figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);

  const figure::place pd = figure::place_of(d);
  // A nearly vertical base (|Δx| < 6) is measured in y and any other base in x.
  const bool steep = std::abs(pa.x - pb.x) < 6;
  const double along_base = steep ? pa.y - pb.y : pa.x - pb.x;
  const double along_top = steep ? pd.y - pc.y : pd.x - pc.x;
  s[4] = 1;
  // A base of no length in the measured direction leaves no ratio.
  s[5] = along_base == 0 ? 0 : figure::clamp_to_short(figure::round_even(along_top * 1000.0 / along_base));
  return 0;
}

void draw_special_quadrilateral_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // A and B come from their letters if they have no point yet. Their freedom is lowered either
  // way.
  for (int field : {0, 1}) {
    take_point_if_missing(sentence, field);
    statement::lower_freedom(s[field]);
  }
  if (!figure::valid_point(s[0]) || !figure::valid_point(s[1])) return;
  const int a = s[0], b = s[1];
  draw_line(a, b);
  const int kind = sentence.kind;

  // At least one of C and D is named, so the shape is completed from the named points and no press
  // is awaited.
  if (s[2] != 0 || s[3] != 0) {
    if (kind == rectangle_kind || kind == -10) {
      take_point_if_missing(sentence, 2);
      take_point_if_missing(sentence, 3);
    } else if (s[2] != 0 && s[3] == 0) {
      figure::exact_place c, d;
      vertices_from_third(kind, a, b, figure::exact_place_of(s[2]), c, d);
      const int p = new_vertex(sentence, 3, d);
      s[4] = 1;
      if (p != 0) figure::paint_point(figure::board(), figure::point_at(p));
    } else if (s[3] != 0 && s[2] == 0) {
      figure::exact_place d, c;
      vertices_from_third(kind, b, a, figure::exact_place_of(s[3]), d, c);
      const int p = new_vertex(sentence, 2, c);
      s[4] = 2;
      if (p != 0) figure::paint_point(figure::board(), figure::point_at(p));
    }
    // The sides BC, CD and DA are drawn only when both C and D exist.
    if (!figure::valid_point(s[2]) || !figure::valid_point(s[3])) return;
    draw_line(b, s[2]);
    draw_line(s[3], s[2]);
    draw_line(a, s[3]);
    return;
  }

  auto& preview = quad_preview;
  // The preview starts only once. A loop that went round again after a flat press keeps the one
  // already showing.
  if (preview.quad_preview_active == 0) {
    preview.quad_preview_base = {a, b};
    preview.quad_preview_class = preview_class(kind);
    paint_quad_preview(preview.mouse_x, preview.mouse_y);
    preview.quad_preview_active = 1;
  }
  figure::place at;
  figure::exact_place ec, ed;
  for (;;) {
    bool pressed = false;
    {
      // The press places the third vertex; the fourth follows from it.
      const point_prompt prompt(sentence.letters[2]);
      pressed = wait_for_press();
    }
    at = {preview.mouse_x, preview.mouse_y};
    // On a cancel, the preview is painted once more at the mouse and marked inactive, and no
    // vertex is made.
    if (!pressed) {
      paint_quad_preview(at.x, at.y);
      preview.quad_preview_active = 0;
      return;
    }
    figure::place pc, pd;
    preview_quadrilateral(preview.quad_preview_class, a, b, at, pc, pd);
    ec = figure::exact(pc);
    ed = figure::exact(pd);
    // The preview's pixel places seed ec and ed, which are then recomputed exactly from the press.
    quadrilateral_vertices(preview.quad_preview_class, a, b, figure::exact(at), ec, ed);
    if (!flat_quadrilateral({figure::exact_place_of(a), figure::exact_place_of(b), ec, ed})) break;
    // A press on the line of A and B (or one that gives a vertex on it)
    // leaves no quadrilateral: the preview stays and a press is awaited anew.
    statement::statement_data.clash_message = collinear_quadrilateral_text;
    platform::message_box(statement::statement_data.clash_message);
  }
  preview.quad_preview_active = 0;
  const int c = new_vertex(sentence, 2, ec);
  const int d = new_vertex(sentence, 3, ed);
  if (c == 0 || d == 0) return;
  // C becomes free, as if placed by the pupil, while D stays constructed; s[4] = 1 records that.
  figure::point_at(c).freedom = figure::freedom_free;
  s[4] = 1;
  draw_line(b, c);
  draw_line(d, c);
  draw_line(a, d);
  figure::paint_point(figure::board(), figure::point_at(c));
  figure::paint_point(figure::board(), figure::point_at(d));
}

}  // namespace construct
