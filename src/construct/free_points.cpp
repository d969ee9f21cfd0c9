/*
 * Draws the points a user chooses and fills in their sentence rows: free points clicked on empty
 * spots, a point clicked on a line or a circle, and a point dividing a segment by a ratio. Each
 * line, circle and ratio handler begins with place_input_points on its given fields and stops when
 * that returns true. It then draws the carrier, waits for a click the carrier accepts, and writes
 * the point into the row's slots before naming and painting it. The ratio path first turns typed
 * ratio text into two whole numbers in slots 3 and 4.
 */
#include "construct/free_points.h"

#include "facts/judgements/segment_judgements.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "arith/numeric.h"
#include "arith/typed_expression.h"
#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "figure/circles.h"
#include "figure/constructions.h"
#include "figure/data/tables.h"
#include "figure/fractions.h"
#include "figure/hit_test.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "statement/board_sentences.h"
#include "statement/characters.h"
#include "statement/point_names.h"
#include "statement/sentences.h"
#include "statement/value_texts.h"

namespace construct {

namespace {

statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

int& picked_point(int cell) { return figure::tool_picks.picked_points[cell]; }

// A field counts as empty when it holds the blank letter or no letter at all; the finishing
// functions fill only such fields.
bool is_blank(char32_t letter) { return letter == statement::blank_letter || letter == 0; }

}  // namespace

void draw_free_points(int row, int) {
  auto& sentence = sentence_of(row);
  for (int field = 0; field < statement::sentence_slot_count; ++field) {
    const char32_t letter = sentence.letters[field];
    // Fields are read in order, and the first one outside '@'..'Z' ends the row.
    if (letter < U'@' || letter > U'Z') return;
    click_rec click;
    const auto free_place = [](const click_rec& c) { return c.click_class == figure::click_new_point; };
    // Only a click on an empty spot is accepted; a failed click stops the row, and points placed
    // earlier stay placed.
    if (!constrained_click(letter, picked_point(0), free_place, click)) return;
    sentence.slots[field] = click.point;
    name_and_paint_letter(click.point, sentence, field);
  }
}

void draw_point_on_line(int row, int) {
  auto& sentence = sentence_of(row);
  if (place_input_points(sentence, {0, 1})) return;
  // Slot 4 is taken by reference, so the drawn line number lands straight in the row.
  int& line = sentence.slots[4];
  line = figure::draw_shown_line(sentence.slots[0], sentence.slots[1]);
  // Without a line there is nothing the click could land on.
  if (line == 0) return;
  click_rec click;
  const auto on_line = [&](const click_rec& c) { return c.click_class == figure::click_line && c.first == line; };
  if (!constrained_click(sentence.letters[2], picked_point(0), on_line, click)) return;
  int x = click.point;
  sentence.slots[2] = x;
  // The point is marked as lying on a curve and bound to the line before it is named;
  // finish_point_on_line_row then completes the row.
  figure::point_at(x).freedom = figure::freedom_on_curve;
  bind_to_line(x, line);
  name_and_paint_letter(x, sentence, 2);
  finish_point_on_line_row(row, sentence.slots[0], sentence.slots[1], x, line);
}

void finish_point_on_line_row(int row, int& a, int& b, int& x, int& line) {
  auto& sentence = sentence_of(row);
  const int points[] = {a, b, x};
  for (int field = 0; field < 3; ++field) {
    // A typed name is never overwritten; only blank fields take the letter and slot of A, B or X.
    if (!is_blank(sentence.letters[field])) continue;
    sentence.letters[field] = statement::point_letter(points[field]);
    sentence.slots[field] = points[field];
  }
  if (line == 0) line = figure::draw_shown_line(a, b);
  // The line drawn here is stored in slot 4 only when the row has none yet.
  if (sentence.slots[4] == 0) sentence.slots[4] = line;
  if (figure::valid_point(x)) {
    figure::point_at(x).freedom = figure::freedom_on_curve;
    int position = 0;
    if (figure::valid_line(line)) figure::insert_point_on_line(x, line, position, -1);
  }
  int thousandths = 0;
  // X's place on AB in thousandths goes to slot 3; per the header, X midway between A and B would
  // give 500.
  figure::ratio_on_segment(figure::place_of(a), figure::place_of(x), figure::place_of(b), thousandths);
  sentence.slots[3] = thousandths;
  sentence.kind = 1;
}

namespace {

// A row typed from the sentence holds its ratio as text from slot 3 on,
// while the ratio tool's row carries it as two whole numbers in slots 3
// and 4; the drawing divides the segment by those. A ratio that is no
// fraction of small whole numbers (a root, say) is drawn at the nearest
// thousandth; the prover reads the typed value itself.
void take_typed_ratio(int row, statement::sentence_rec& sentence) {
  // A row that already carries both numbers keeps them, and the text is read only when either one
  // is zero.
  if (sentence.slots[3] != 0 && sentence.slots[4] != 0) return;
  int end = 0;
  const std::string value = arith::parse_typed_expression(statement::slot_values_text(row, 3, 18, end));
  const double ratio = arith::value_to_double(value);
  constexpr int largest = 32767;
  // Written as !(ratio > 0) so that NaN is refused too; accepted ratios lie between 1/32767 and
  // 32.767.
  if (!(ratio > 0) || ratio * 1000 > largest || ratio * largest < 1) return;
  int q = 1;
  while (q < 1000 && std::abs(ratio * q - std::round(ratio * q)) > 1e-9) ++q;
  int p = static_cast<int>(std::lround(ratio * q));
  // A tiny ratio can still round to p = 0; the row then keeps no numbers, and nothing is drawn.
  if (p == 0) return;
  figure::reduce_fraction(p, q);
  sentence.slots[3] = p;
  sentence.slots[4] = q;
}

}  // namespace

void draw_ratio_point(int row, int) {
  auto& sentence = sentence_of(row);
  if (place_input_points(sentence, {1, 2})) return;
  take_typed_ratio(row, sentence);
  // Unreadable or out-of-range ratio text leaves a zero here, so no point is made.
  if (sentence.slots[3] == 0 || sentence.slots[4] == 0) return;
  figure::add_point_dividing_segment(sentence.slots[1], sentence.slots[2], sentence.slots[3],
                                     sentence.slots[4], sentence.slots[0], 0);
  // The new point is read back from slot 0, which add_point_dividing_segment was given to fill.
  const int x = sentence.slots[0];
  if (!figure::valid_point(x)) return;
  // The point is fixed by A, B and the ratio, so it is marked constructed rather than on a curve.
  figure::point_at(x).freedom = figure::freedom_constructed;
  name_and_paint_letter(x, sentence, 0);
}

void draw_point_on_circle(int row, int) {
  auto& sentence = sentence_of(row);
  if (place_input_points(sentence, {0, 1}, {0})) return;
  // Field 7 takes the letter 'c' and slot 7 the circle number, which is written through the
  // reference.
  sentence.letters[7] = U'c';
  int& circle = sentence.slots[7];
  circle = figure::find_and_show_circle(sentence.slots[0], sentence.slots[1], 0);
  if (circle == 0) return;
  click_rec click;
  const auto on_circle = [&](const click_rec& c) {
    return c.click_class == figure::click_circle && c.first == circle;
  };
  if (!constrained_click(sentence.letters[2], picked_point(0), on_circle, click)) return;
  const int x = click.point;
  figure::point_at(x).name = letter_name(sentence.letters[2]);
  figure::point_at(x).freedom = figure::freedom_on_curve;
  bind_to_circle(x, circle);
  sentence.slots[2] = x;
  // Slots 8 and 9 keep the point's offset from the centre for the row.
  point_position_on_circle(x, circle, sentence.slots[8], sentence.slots[9]);
  figure::paint_point_letter(x);
}

void point_position_on_circle(int point, int circle, int& u, int& v) {
  u = v = 0;
  if (!figure::valid_circle(circle) || !figure::valid_point(point)) return;
  const auto& c = figure::circle_at(circle);
  if (c.radius == 0) return;
  const figure::place p = figure::place_of(point);
  // Whole-number division truncates toward zero, as the stored places expect.
  u = figure::clamp_to_short(double(1000LL * (p.x - c.cx) / c.radius));
  v = figure::clamp_to_short(double(1000LL * (p.y - c.cy) / c.radius));
}

// Returns 0 when the judgement already knows such a ratio on AB or no point can be appended. 4 : 6
// reduces to 2 : 3 with text "2/3", and 6 : 3 reduces to 2 : 1 with text "2".
int add_point_with_ratio_text(int row, int& a, int& b, int& line, int& numerator, int& denominator) {
  figure::reduce_fraction(numerator, denominator);
  const std::string ratio =
      denominator == 1 ? std::to_string(numerator) : std::to_string(numerator) + "/" + std::to_string(denominator);
  if (facts::segment_ratio_on_line_known(a, b, numerator, denominator) != 0) return 0;
  const int x = figure::append_point();
  if (x == 0) return 0;
  statement::give_point_name(x);
  auto& sentence = sentence_of(row);
  const int points[] = {x, a, b};
  for (int field = 0; field < 3; ++field) {
    if (!is_blank(sentence.letters[field])) continue;
    sentence.letters[field] = statement::point_letter(points[field]);
    sentence.slots[field] = points[field];
  }
  // Ratio text is written only into a row lacking numbers; it fills letters from field 3 up to
  // last_value_slot, and enter_letter closes the value.
  if (sentence.slots[3] == 0 || sentence.slots[4] == 0) {
    sentence.slots[3] = numerator;
    sentence.slots[4] = denominator;
    int field = 3;
    for (char c : ratio) {
      if (field >= statement::last_value_slot) break;
      sentence.letters[field++] = char32_t(c);
    }
    sentence.letters[field] = statement::enter_letter;
  }
  if (line == 0) line = figure::draw_shown_line(a, b);
  int point = x;
  // A copy of x is passed, so the local x stays as appended whatever the call writes.
  figure::add_point_dividing_segment(a, b, numerator, denominator, point, 0);
  return -1;
}

}  // namespace construct
