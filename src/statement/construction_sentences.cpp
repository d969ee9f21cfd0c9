/*
 * Writes the condition sentences of the board's construction tools into sentence rows. Each writer
 * checks first that the row may be written, then fills the lettered points through start_row or
 * restart_row and keeps its construction parameters in the later slots (7 to 16). Most writers
 * then lower the freedom of the lettered points, mark the new line parallel or perpendicular to
 * the given one and set the constructed point's hover text; each ends through finish_row. Starting
 * a row empties its slots, so a writer that needs the earlier slot 7 reads it beforehand and
 * writes it back. place_along_tangent and meeting_choice compute the slot 7 values.
 */
#include "statement/construction_sentences.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "figure/circle_name.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/string_table.h"
#include "statement/board_sentences.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace statement {

namespace {

// Template codes written as the row's kind; each matches the kind named for its writer in the
// header.
constexpr int tangent_kind = -33;
constexpr int tangent_meets_line_kind = -32;
constexpr int tangent_meets_circle_kind = -3;
constexpr int common_tangent_kind = -2;
constexpr int parallel_kind = 2;
constexpr int perpendicular_kind = 3;
constexpr int parallel_meets_line_kind = -22;
constexpr int foot_kind = 14;
constexpr int on_bisector_kind = -44;
constexpr int bisector_meets_line_kind = -54;
constexpr int bisector_meets_circle_kind = -53;
// The common-tangent code that asks for the tangent at the point shared by two touching circles.
constexpr int touch_point_tangent = 6;
// Offsets under this many pixels count as none: used for the near-level radius and the near-equal
// centre and touch point in place_along_tangent.
constexpr int near_pixels = 6;

// Looks up a resource string by its number; the descriptions are built from such pieces and point
// names.
std::string text(int number) { return resources::string_text(number); }
// Joins the point names in order, so names({l, n}) gives the two-letter name of the segment LN.
std::string names(std::initializer_list<int> points) {
  std::string out;
  for (int point : points) out += figure::point_name(point);
  return out;
}
// Only a valid point gets the text, so a 0 centre or a missing point is passed over with no
// effect.
void describe(int point, const std::string& description) {
  if (figure::valid_point(point)) figure::point_at(point).description = description;
}
void lower_slots(const sentence_rec& sentence, std::initializer_list<int> slots) {
  for (int slot : slots) lower_freedom(sentence.slots[slot]);
}
// Both ends are included: lower_range(sentence, 0, 5) lowers slots 0, 1, 2, 3, 4 and 5.
void lower_range(const sentence_rec& sentence, int first, int last) {
  for (int slot = first; slot <= last; ++slot) lower_freedom(sentence.slots[slot]);
}

// A row whose kind the caller stored before: only the letters and slots
// are emptied.
sentence_rec& restart_row(int row, std::initializer_list<int> points) {
  // The kind is read first and passed back to start_row, so the row keeps the kind its caller
  // stored before.
  const int kind = statement_data.sentences[row].kind;
  return start_row(row, kind, points);
}

void finish_row(int row) { complete_board_row(row, true); }

// The two positions the search reports are dropped; callers test the result with valid_line before
// using it.
int line_of(int a, int b) {
  int pos_a = 0, pos_b = 0;
  return figure::search_line_with_two_points(a, b, pos_a, pos_b, 0);
}

// Which meeting of a line with the circle the click placed the point at:
// 3 when the line's first point lies on the circle, 1 and 2 the first and
// second meeting; `kept` otherwise.
int meeting_choice(int first_point, int circle, int code, int kept) {
  // Being on the circle is tested before the code, so a first point on the circle gives 3 even for
  // code 14 or 18; for example code 18 with the point off the circle gives 2, and code 5 gives
  // `kept`.
  if (on_circle(first_point, circle)) return 3;
  if (code == 14) return 1;
  if (code == 18) return 2;
  return kept;
}

// Where g lies along the tangent at f of the circle about b: f + t (yf - yb,
// xb - xf), t in thousandths. False when the radius gives no direction to
// divide by.
bool place_along_tangent(int b, int f, int g, int& thousandths) {
  // Without a valid G the result stays 0 and the call still succeeds, which is why slot 7 holds 0
  // when there is no G.
  thousandths = 0;
  if (!figure::valid_point(g)) return true;
  const figure::place pb = figure::place_of(b), pf = figure::place_of(f), pg = figure::place_of(g);
  // The radius from b to f counts as level when their y values differ by less than 6 pixels.
  const bool level = std::abs(pb.y - pf.y) < near_pixels;
  // With the centre and F both within 6 pixels in x and y there is no usable direction, so G is
  // put halfway at 500.
  if (level && std::abs(pb.x - pf.x) < near_pixels) {
    thousandths = 500;
    return true;
  }
  if (!level) {
    // Divides G's x offset from F by yf - yb, the x part of the turned radius; e.g. b (100,100), f
    // (100,160), g (130,160) gives 30 / 60, that is 500.
    thousandths = figure::thousandths_floor(double(pg.x - pf.x), double(pf.y - pb.y));
    return true;
  }
  if (pb.x == pf.x) return false;
  // A level radius has no usable x part, so G's y offset from F is divided by xb - xf, the y part
  // of the turned radius.
  thousandths = figure::thousandths_floor(double(pg.y - pf.y), double(pb.x - pf.x));
  return true;
}

// Two circles that share a point lying on their line of centres touch there.
bool circles_touch(int g, int h) {
  const auto& cg = figure::circle_at(g);
  const auto& ch = figure::circle_at(h);
  // Each point on circle g that h also lists is tested; a shared point within 1 pixel of the line
  // through both centres counts as the touch point.
  for (int i = 1; i <= cg.points_on.count; ++i) {
    const int shared = cg.points_on.at(i);
    if (!ch.points_on.contains(shared)) continue;
    int distance = 0;
    if (figure::signed_distance_point_line(figure::place_of(shared), {cg.cx, cg.cy}, {ch.cx, ch.cy}, distance) &&
        std::abs(distance) <= 1)
      return true;
  }
  return false;
}

}  // namespace

bool add_point_on_tangent_sentence(int a, int b, int c, int d, int circle, int tangent, int f, int g, int row) {
  if (!board_row_writable(row)) return false;
  int thousandths = 0;
  // The place is computed before the row is started, so a failure leaves the row and the count as
  // they were.
  if (!place_along_tangent(b, f, g, thousandths)) return false;
  // Points a to d stand in slots 0 to 3; the circle, tangent choice, F, G and the thousandths
  // follow in slots 8, 10, 11, 12 and 7.
  sentence_rec& sentence = start_row(row, tangent_kind, {a, b, c, d});
  sentence.slots[8] = circle;
  sentence.slots[10] = tangent;
  sentence.slots[11] = f;
  sentence.slots[12] = g;
  sentence.slots[7] = thousandths;
  lower_range(sentence, 0, 3);
  describe(d, text(192) + figure::point_name(b) + text(1233));
  finish_row(row);
  return true;
}

bool add_circumcentre_sentence(int p, int l, int n, int circle, int kind) {
  // Writers without a row argument always write the next row, the one at the current count of
  // problem rows.
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // Without a valid circle the centre is 0: slot 3 names no point and no hover text is set.
  const int centre = figure::valid_circle(circle) ? figure::circle_at(circle).centre : 0;
  sentence_rec& sentence = start_row(row, kind, {p, l, n, centre});
  sentence.slots[12] = circle;
  lower_range(sentence, 0, 2);
  if (centre >= 1) describe(centre, text(779) + figure::point_name(p) + text(828) + figure::point_name(l) + text(828) +
                                        figure::point_name(n) + text(1202));
  finish_row(row);
  return true;
}

bool add_tangent_meets_line_sentence(const int (&points)[6], int circle, int row) {
  if (!board_row_writable(row)) return false;
  sentence_rec& sentence =
      start_row(row, tangent_meets_line_kind, {points[0], points[1], points[2], points[3], points[4], points[5]});
  sentence.slots[12] = circle;
  lower_range(sentence, 0, 5);
  // An invalid circle leaves the circle's name out of the description instead of reading
  // circle_at.
  const std::string circle_text = figure::valid_circle(circle) ? figure::circle_name(figure::circle_at(circle)) : "";
  describe(points[5], circle_text + text(1196) + names({points[3], points[4]}) + text(197));
  finish_row(row);
  return true;
}

bool add_tangent_meets_circle_sentence(const int (&points)[6], int circle, int row) {
  if (!board_row_writable(row)) return false;
  // Slot 7 is read before start_row empties it and is written back below, so the caller's meeting
  // choice survives.
  const int choice = statement_data.sentences[row].slots[7];
  sentence_rec& sentence =
      start_row(row, tangent_meets_circle_kind, {points[0], points[1], points[2], points[3], points[4], points[5]});
  sentence.slots[9] = circle;
  sentence.slots[7] = choice;
  // Slot 3 is left out, so only points 0, 1, 2, 4 and 5 have their freedom lowered.
  lower_slots(sentence, {0, 1, 2, 4, 5});
  describe(points[5], text(192) + figure::point_name(points[0]) + text(1197) + figure::point_name(points[3]) + text(197));
  finish_row(row);
  return true;
}

bool add_common_tangent_sentence(const int (&points)[6], int g, int h, int line, int code, int row) {
  // Both circles are checked here because circle_at is read for them below.
  if (!board_row_writable(row) || !figure::valid_circle(g) || !figure::valid_circle(h)) return false;
  int b = points[1], d = points[3];
  const int e = points[4], f = points[5];
  const bool at_touch_point = code == touch_point_tangent && circles_touch(g, h);
  // Apart from the touch-point case, E and F are put on their circles, and b and d become the
  // first point each circle lists.
  if (!at_touch_point) {
    figure::add_point_to_circle(e, g);
    figure::add_point_to_circle(f, h);
    b = figure::circle_at(g).points_on.first();
    d = figure::circle_at(h).points_on.first();
  }
  sentence_rec& sentence = start_row(row, common_tangent_kind, {points[0], b, points[2], d, e, f});
  sentence.slots[12] = g;
  sentence.slots[13] = h;
  sentence.slots[10] = line;
  sentence.slots[11] = code;
  lower_range(sentence, 0, 5);
  int pos_e = 0, pos_f = 0;
  // The tangent EF is drawn between E and F; the line it returns is where the two extra points go.
  const int tangent = figure::draw_line_between_points(e, f, pos_e, pos_f, 1, -1, 0);
  if (!at_touch_point) {
    const figure::place pe = figure::place_of(e), pf = figure::place_of(f);
    // Each extra point mirrors the other end: 2E - F lies beyond E. E at (10,0) and F at (30,0)
    // give (-10,0) and (50,0).
    const int beyond_e = figure::new_point_at({2 * pe.x - pf.x, 2 * pe.y - pf.y}, figure::freedom_constructed);
    const int beyond_f = figure::new_point_at({2 * pf.x - pe.x, 2 * pf.y - pe.y}, figure::freedom_constructed);
    for (int point : {beyond_e, beyond_f}) {
      give_point_name(point);
      int position = 0;
      // The points are named and kept in slots 15 and 16 even when the tangent is not a valid
      // line; only the insertion is skipped.
      if (figure::valid_line(tangent)) figure::insert_point_on_line(point, tangent, position, 0);
    }
    sentence.slots[15] = beyond_e;
    sentence.slots[16] = beyond_f;
  }
  finish_row(row);
  return true;
}

bool add_line_through_point_sentence(int p, int l, int n, int q) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // The kind stored by the caller chooses the formula below; restart_row keeps it.
  const int kind = statement_data.sentences[row].kind;
  const figure::place pp = figure::place_of(p), pq = figure::place_of(q), pl = figure::place_of(l),
                      pn = figure::place_of(n);
  // LN counts as steep when its ends differ by less than 5 pixels in x; the y offsets are then
  // divided instead.
  const bool steep = std::abs(pn.x - pl.x) < 5;
  double numerator = 0, denominator = 0;
  if (kind == perpendicular_kind) {
    numerator = steep ? pq.x - pp.x : pp.y - pq.y;
    denominator = steep ? pn.y - pl.y : pn.x - pl.x;
  } else if (kind == parallel_kind) {
    // Parallel, not steep: L (0,0), N (100,0), P (0,50), Q (50,50) give 50 / 100, and slot 7 holds
    // 500.
    numerator = steep ? pq.y - pp.y : pq.x - pp.x;
    denominator = steep ? pn.y - pl.y : pn.x - pl.x;
  }
  // A zero divisor stops kinds 2 and 3 before anything is written; any other kind goes on with
  // slot 7 at 0.
  if ((kind == parallel_kind || kind == perpendicular_kind) && denominator == 0) return false;
  sentence_rec& sentence = restart_row(row, {p, q, l, n});
  sentence.slots[10] = 2;
  sentence.slots[11] = l;
  sentence.slots[12] = n;
  sentence.slots[13] = p;
  sentence.slots[14] = q;
  sentence.slots[7] = denominator == 0 ? 0 : figure::thousandths_floor(numerator, denominator);
  lower_range(sentence, 0, 3);
  const int new_line = line_of(p, q), given = line_of(l, n);
  // The relation is marked only when both PQ and LN are found as lines.
  if (kind == parallel_kind && figure::valid_line(new_line) && figure::valid_line(given))
    figure::mark_lines_parallel(new_line, given, -1);
  if (kind == perpendicular_kind && figure::valid_line(new_line) && figure::valid_line(given))
    figure::mark_lines_perpendicular(new_line, given, 1);
  if (kind == parallel_kind || kind == perpendicular_kind)
    describe(q, text(779) + figure::point_name(p) + text(kind == perpendicular_kind ? 780 : 124) + names({l, n}) +
                    text(1234));
  finish_row(row);
  return true;
}

bool add_parallel_or_perpendicular_sentence(int a, int b, int c, int line, int e, int row, int kind) {
  if (!board_row_writable(row)) return false;
  const int given = line_of(b, c);
  // A parallel through a point already on BC is refused before anything is written.
  if (kind == parallel_meets_line_kind && figure::valid_line(given) &&
      figure::line_at(given).points_on.contains(a))
    return false;
  int u = 0, v = 0;
  // naming_pair chooses the two points u and v that name the met line in the sentence.
  naming_pair(line, e, u, v);
  sentence_rec& sentence = start_row(row, kind, {a, b, c, u, v, e});
  lower_range(sentence, 0, 5);
  const int through = line_of(a, e);
  if (figure::valid_line(through) && figure::valid_line(given)) {
    // Only kind -22 marks the lines parallel; every other kind passed in marks them perpendicular.
    if (kind == parallel_meets_line_kind) figure::mark_lines_parallel(through, given, -1);
    else figure::mark_lines_perpendicular(through, given, 1);
  }
  describe(e, text(779) + figure::point_name(a) + text(kind == parallel_meets_line_kind ? 124 : 780) + names({b, c}) +
                  text(1201) + names({u, v}) + text(197));
  finish_row(row);
  return true;
}

bool add_foot_of_perpendicular_sentence(int p, int a, int b, int f) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  sentence_rec& sentence = start_row(row, foot_kind, {p, a, b, f});
  lower_range(sentence, 0, 3);
  const int perpendicular = line_of(p, f), given = line_of(a, b);
  if (figure::valid_line(perpendicular) && figure::valid_line(given))
    figure::mark_lines_perpendicular(perpendicular, given, 1);
  describe(f, text(186) + figure::point_name(p) + text(1204) + names({a, b}) + text(1205));
  finish_row(row);
  return true;
}

bool add_construction_sentence(const int (&points)[6], int circle, int code) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // The earlier slot 7 is kept in case meeting_choice returns it unchanged.
  const int kept = statement_data.sentences[row].slots[7];
  sentence_rec& sentence = restart_row(row, {points[0], points[1], points[2], points[3], points[4], points[5]});
  sentence.slots[10] = circle;
  sentence.slots[7] = meeting_choice(points[0], circle, code, kept);
  // As for the tangent meeting a circle, slot 3 keeps its freedom.
  lower_slots(sentence, {0, 1, 2, 4, 5});
  finish_row(row);
  return true;
}

bool add_point_on_perpendicular_bisector_sentence(int a, int b, int c, int d, int line) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // Only A, B and C are lettered; this writer lowers no freedom and sets no hover text.
  sentence_rec& sentence = start_row(row, on_bisector_kind, {a, b, c});
  sentence.slots[8] = d;
  sentence.slots[10] = line;
  finish_row(row);
  return true;
}

bool add_perpendicular_bisector_meets_line_sentence(const int (&points)[5], int midpoint, int line) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // No freedom is lowered and no hover text is set for these five points.
  sentence_rec& sentence =
      start_row(row, bisector_meets_line_kind, {points[0], points[1], points[2], points[3], points[4]});
  sentence.slots[8] = midpoint;
  sentence.slots[10] = line;
  finish_row(row);
  return true;
}

bool add_perpendicular_bisector_meets_circle_sentence(const int (&points)[5], int midpoint, int circle, int code) {
  const int row = figure::table_counts.problem_rows_count;
  if (!board_row_writable(row)) return false;
  // The earlier slot 7 is read before start_row, as meeting_choice may return it unchanged.
  const int kept = statement_data.sentences[row].slots[7];
  sentence_rec& sentence =
      start_row(row, bisector_meets_circle_kind, {points[0], points[1], points[2], points[3], points[4]});
  sentence.slots[8] = midpoint;
  sentence.slots[9] = circle;
  sentence.slots[7] = meeting_choice(points[0], circle, code, kept);
  finish_row(row);
  return true;
}

}  // namespace statement
