/*
 * Draws the rows for parallels, perpendiculars, points on a perpendicular bisector and feet of
 * perpendiculars. The first two kinds place their known points through place_input_points and show
 * a temporary helper point and line through a pivot. They then wait for a click on that line and
 * replace the helper by the clicked point, binding it to the line. Finally they mark the relation
 * between the lines and keep in the row's slots a ratio and the points it was built from. A true
 * return from place_input_points, a missing line or a refused click ends a step early.
 */
#include "construct/perpendiculars.h"

#include <cstdlib>

#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "figure/constructions.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/line_classes.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "figure/selection.h"
#include "resources/string_table.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Sentence kind of a parallel row; any other kind that reaches draw_parallel_or_perpendicular is
// handled as a perpendicular.
constexpr int parallel_kind = 2;

auto& picks() { return figure::tool_picks; }

int draw_line(int a, int b) { return figure::draw_shown_line(a, b); }

// The measuring tool's two guide segments come off the board.
void erase_tool_guides() {
  // Only guides whose state says they are on the board are painted over.
  for (int k = 0; k < 2; ++k)
    if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
}

bool click_on_line(char32_t letter, int line, int& cell) {
  click_rec click;
  // The filter passes a click only when it is of line class and hits `line`; the point it yields
  // comes back in `cell`.
  const auto on_line = [&](const click_rec& c) { return c.click_class == figure::click_line && c.first == line; };
  return constrained_click(letter, cell, on_line, click, line);
}

// Earlier rows that hold a midpoint of their first two slots. A bisector-point row keeps it in
// slot 3 and its bisector in slot 5; a midpoint or diameter-circle row keeps it in slot 2.
constexpr int bisector_point_kind = 4;
constexpr int midpoint_kind = 5;
constexpr int diameter_circle_kind = 15;

struct shared_bisector {
  int midpoint = 0;
  int line = 0;  // the bisector an earlier point lies on, 0 when none
};

// The midpoint of AB an earlier row made, and the perpendicular bisector an
// earlier point of that segment lies on: a segment has one midpoint and one
// perpendicular bisector, however many rows ask for them.
shared_bisector earlier_bisector_of(int row, int a, int b) {
  shared_bisector found;
  for (int r = 0; r < row; ++r) {
    const auto& earlier = statement::statement_data.sentences[r];
    const bool bisector_row = earlier.kind == bisector_point_kind;
    const int slot =
        bisector_row ? 3 : (earlier.kind == midpoint_kind || earlier.kind == diameter_circle_kind ? 2 : -1);
    // Rows of other kinds, and rows whose first two slots are not the pair a, b, are passed over.
    if (slot < 0 || figure::same_pair(earlier.slots[0], earlier.slots[1], a, b) == 0) continue;
    const int m = earlier.slots[slot];
    if (!figure::valid_point(m)) continue;
    found.midpoint = m;
    const int line = earlier.slots[5];
    int position = 0;
    // Returns at the first bisector row whose midpoint lies on its slot 5 line. Otherwise the
    // search goes on, and the midpoint kept is the one from the last matching row.
    if (bisector_row && figure::valid_line(line) &&
        figure::point_position_on_line(m, figure::line_at(line), position) != 0) {
      found.line = line;
      return found;
    }
  }
  return found;
}

}  // namespace

// A letter standing in two fields ("AB⊥BC") names the point the two lines
// share: it is placed through its other field, so it is never the point
// clicked on the new line (that would make a second point of that name).
bool letter_stands_twice(const statement::sentence_rec& sentence, int field) {
  // In "AB⊥BC" fields 1 and 2 both hold B, so either of them answers true.
  for (int other = 0; other < 4; ++other)
    if (other != field && sentence.letters[other] == sentence.letters[field]) return true;
  return false;
}

void draw_parallel_or_perpendicular(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& slots = sentence.slots;
  const bool parallel = sentence.kind == parallel_kind;
  int k = -1;
  // k is the field whose point the user clicks: the first empty field, in the order 1, 3, 0, 2,
  // that has a letter of its own. Example: AB∥CD with A, B and C known gives k = 3; k stays -1
  // when no field qualifies.
  for (int field : {1, 3, 0, 2})
    if (k < 0 && slots[field] == 0 && !letter_stands_twice(sentence, field)) k = field;

  // Each other field is placed first; a true return leaves the step until its points are there.
  for (int field = 0; field < 4; ++field)
    if (field != k && place_input_points(sentence, {field})) return;

  auto& lines = picks().picked_lines;
  // Every point is known, so both lines are drawn and marked with nothing to click.
  if (k < 0) {
    lines[0] = draw_line(slots[0], slots[1]);
    lines[1] = draw_line(slots[2], slots[3]);
    if (parallel)
      figure::mark_lines_parallel(lines[0], lines[1], -1);
    else
      figure::mark_lines_perpendicular(lines[0], lines[1], -1);
    return;
  }

  auto& points = picks().picked_points;
  // The given line is the pair k is not in, and the pivot is k's partner in its own pair. For k =
  // 3 the given line is slots 0 and 1, and the pivot is slot 2.
  const bool first_pair = k <= 1;
  const int k1 = first_pair ? slots[2] : slots[0];
  const int k2 = first_pair ? slots[3] : slots[1];
  points[2] = k1;
  points[3] = k2;
  lines[0] = draw_line(k1, k2);
  const int pivot = slots[k ^ 1];
  points[1] = pivot;
  const figure::place p = figure::place_of(pivot), q1 = figure::place_of(k1), q2 = figure::place_of(k2);
  const figure::exact_place ep = figure::exact_place_of(pivot), e1 = figure::exact_place_of(k1),
                            e2 = figure::exact_place_of(k2);
  // The helper lies off the pivot by the given line's vector (parallel) or by that vector turned a
  // right angle (perpendicular). Example: k1 (0, 0), k2 (10, 0) and pivot (5, 5) give (-5, 5) for
  // a parallel and (5, 15) for a perpendicular.
  const figure::exact_place h = parallel ? figure::exact_place{ep.x + e1.x - e2.x, ep.y + e1.y - e2.y}
                                         : figure::exact_place{ep.x + e1.y - e2.y, ep.y + e2.x - e1.x};
  const int helper = new_helper_point_at_exact(h);
  points[6] = helper;
  int position = 0;
  const bool pivot_on_given_line =
      figure::valid_line(lines[0]) && figure::point_position_on_line(pivot, figure::line_at(lines[0]), position) != 0;
  // A parallel through a pivot already on the given line is that line itself, so no helper line is
  // made and the click is taken on the given line.
  lines[1] = parallel && pivot_on_given_line ? lines[0] : helper_line(pivot, helper);
  if (lines[1] == 0 || !click_on_line(sentence.letters[k], lines[1], points[0])) return;

  // Once the click is taken, the guides go and the helper point is deleted before the new point is
  // named and bound. The second line then runs from the pivot to the clicked point.
  erase_tool_guides();
  figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
  const int n = points[0];
  lines[1] = draw_line(pivot, n);
  figure::point_at(n).name = letter_name(sentence.letters[k]);
  figure::point_at(n).freedom = figure::freedom_on_curve;
  bind_to_line(n, lines[1]);
  slots[k] = n;

  const figure::place np = figure::place_of(n);
  int t = 0;
  // A given line whose ends differ by under 5 in x counts as steep, and the ratio then divides by
  // its y difference instead of the small x difference.
  const bool steep = std::abs(q1.x - q2.x) < 5;
  // Example: a parallel with q1 (0, 0), q2 (100, 0), pivot (50, 50) and clicked point (80, 50) is
  // not steep, so t = thousandths_floor(30, 100).
  if (parallel)
    t = steep ? figure::thousandths_floor(np.y - p.y, q2.y - q1.y) : figure::thousandths_floor(np.x - p.x, q2.x - q1.x);
  else
    t = steep ? figure::thousandths_floor(np.x - p.x, q2.y - q1.y) : figure::thousandths_floor(p.y - np.y, q2.x - q1.x);

  // Parallel lines are marked only when they differ, since the parallel through a point on the
  // given line is that line itself.
  if (!parallel)
    figure::mark_lines_perpendicular(lines[0], lines[1], -1);
  else if (lines[0] != lines[1])
    figure::mark_lines_parallel(lines[0], lines[1], -1);
  figure::paint_point_letter(n);
  slots[7] = t;
  // The clicked field is kept one-based, from 1 to 4.
  slots[10] = k + 1;
  slots[11] = k1;
  slots[12] = k2;
  slots[13] = pivot;
  slots[14] = n;
}

void draw_point_on_perpendicular_bisector(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& slots = sentence.slots;
  auto& lines = picks().picked_lines;
  // Integer halves truncate: A (3, 0) and B (6, 0) give (4, 0).
  const auto truncated_midpoint = [&] {
    const figure::place a = figure::place_of(slots[0]), b = figure::place_of(slots[1]);
    return figure::place{(a.x + b.x) / 2, (a.y + b.y) / 2};
  };

  // X is already known in slot 2. Only the segment, the midpoint and the perpendicular between AB
  // and XM are made, and nothing more once slot 3 holds a midpoint.
  if (slots[2] != 0) {
    lines[0] = draw_line(slots[0], slots[1]);
    if (slots[3] != 0) return;
    const int shared = earlier_bisector_of(row, slots[0], slots[1]).midpoint;
    // A midpoint that an earlier row made is reused, so the segment keeps a single midpoint.
    const int m = shared != 0 ? shared : figure::new_point_at(truncated_midpoint(), figure::freedom_constructed);
    if (m == 0) return;
    slots[3] = m;
    int pos_a = 0, pos_b = 0;
    lines[1] = figure::search_line_with_two_points(slots[2], m, pos_a, pos_b, 0);
    figure::mark_lines_perpendicular(lines[0], lines[1], -1);
    slots[10] = 5;
    return;
  }

  if (place_input_points(sentence, {0, 1})) return;
  const int a = slots[0], b = slots[1];
  lines[0] = draw_line(a, b);
  const shared_bisector shared = earlier_bisector_of(row, a, b);
  if (shared.midpoint != 0) {
    slots[3] = shared.midpoint;
  } else {
    figure::add_point_dividing_segment(a, b, 1, 1, slots[3], 0);
    if (figure::valid_point(slots[3])) figure::point_at(slots[3]).name = " ";
  }
  const int m = slots[3];
  if (!figure::valid_point(m)) return;
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b), pm = figure::place_of(m);
  const figure::exact_place ea = figure::exact_place_of(a), eb = figure::exact_place_of(b),
                            em = figure::exact_place_of(m);
  auto& points = picks().picked_points;
  // A second point of the segment's bisector is taken on the bisector
  // already drawn.
  const int helper =
      shared.line != 0 ? 0 : new_helper_point_at_exact(figure::exact_place{em.x + 2 * (eb.y - ea.y), em.y + 2 * (ea.x - eb.x)});
  points[2] = helper;
  slots[5] = shared.line != 0 ? shared.line : helper_line(m, helper);
  if (slots[5] == 0 || !click_on_line(sentence.letters[2], slots[5], points[0])) return;

  if (helper != 0) figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
  const int x = points[0];
  slots[2] = x;
  figure::point_at(x).name = letter_name(sentence.letters[2]);
  figure::point_at(x).freedom = figure::freedom_on_curve;
  bind_to_line(x, slots[5]);
  lines[1] = draw_line(x, m);
  figure::mark_lines_perpendicular(lines[0], lines[1], -1);
  // Besides the line marks, the perpendicular also goes straight into the fact store.
  facts::add_perpendicular_lines({lines[0], lines[1]}, {}, facts::budget_store_only);

  const figure::place px = figure::place_of(x);
  // The same steep rule as for parallels applies: the ratio measures X off M against AB.
  slots[7] = std::abs(pb.x - pa.x) < 5 ? figure::thousandths_floor(px.x - pm.x, pb.y - pa.y)
                                       : figure::thousandths_floor(pm.y - px.y, pb.x - pa.x);
  figure::paint_point_letter(x);
  figure::point_at(x).description = resources::string_text(148) + figure::point_name(a) +
                                    figure::point_name(b) + "的垂直平分线上的任意点";
}

void draw_foot_of_perpendicular(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& slots = sentence.slots;
  if (place_input_points(sentence, {0, 1, 2})) return;
  draw_line(slots[1], slots[2]);
  // The foot goes into slot 3 and takes the letter of field 3; the step ends if no valid foot was
  // made.
  figure::add_foot_of_perpendicular(slots[0], slots[1], slots[2], slots[3], -1);
  const int foot = slots[3];
  if (!figure::valid_point(foot)) return;
  name_and_paint_letter(foot, sentence, 3);
  int pos_a = 0, pos_b = 0;
  figure::search_line_with_two_points(foot, slots[0], pos_a, pos_b, 0);
}

}  // namespace construct
