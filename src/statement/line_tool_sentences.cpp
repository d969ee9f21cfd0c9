/*
 * Writes statement sentences for constructions made on the figure board. Each add_ function checks
 * with board_row_writable that its row is the next free one and fills it through start_row with
 * the sentence kind and its points in slot order. Then, as each sentence needs, it stores extra
 * slots such as lines, circles, ratios and choices, lowers the freedom of the points involved and
 * writes descriptions onto constructed points. complete_board_row then counts the row, records an
 * undo mark and, once the statement has a conclusion, applies the row as a fact. All of them share
 * statement_data.sentences and figure::table_counts.problem_rows_count.
 */
#include "statement/line_tool_sentences.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "resources/string_table.h"
#include "statement/board_sentences.h"
#include "statement/characters.h"
#include "statement/circle_slots.h"
#include "statement/compose.h"
#include "statement/midpoint_steps.h"
#include "statement/point_names.h"
#include "statement/rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentence_steps.h"
#include "statement/sentences.h"

namespace statement {

namespace {

// Sentence kinds whose point slots agree with last_point_slot: for example, kind 1 ends at slot 2,
// the a, b and p that add_point_on_line_sentence writes.
constexpr int point_on_line_kind = 1;
constexpr int two_lines_meet_kind = 9;
constexpr int line_meets_circle_kind = 11;
constexpr int midpoint_kind = 5;
constexpr int diameter_circle_kind = 15;
constexpr int angle_bisector_kind = -50;
constexpr int bisector_meets_line_kind = -51;
constexpr int bisector_meets_circle_kind = -52;
constexpr int point_at_length_on_line_kind = -43;
constexpr int point_on_line_with_condition_kind = -31;
constexpr int tangent_circles_kind = 12;
constexpr int common_tangent_line_kind = 10;

bool writable(int row) { return board_row_writable(row); }

std::string text(int number) { return resources::string_text(number); }
std::string names(std::initializer_list<int> points) {
  std::string out;
  for (int point : points) out += figure::point_name(point);
  return out;
}
// Descriptions go only to valid points; any other number is ignored.
void describe(int point, const std::string& description) {
  if (figure::valid_point(point)) figure::point_at(point).description = description;
}
// The slot range is inclusive at both ends.
void lower_slots(const sentence_rec& sentence, int first, int last) {
  for (int slot = first; slot <= last; ++slot) lower_freedom(sentence.slots[slot]);
}
// Points lists are 1-based; an invalid circle, or one with no points on it, gives 0.
int first_point_of(int circle) {
  if (!figure::valid_circle(circle)) return 0;
  const auto& list = figure::circle_at(circle).points_on;
  return list.count > 0 ? list.at(1) : 0;
}

// The midpoint of AB: a stored midpoint fact, else one that an earlier row
// of the statement gives (rows become facts only once a conclusion is
// entered); 0 when none.
int stated_midpoint(int a, int b) {
  // A stored midpoint fact is preferred over the statement rows.
  if (const int m = midpoint_steps.stored_midpoint(a, b); m != 0) return m;
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) {
    const sentence_rec& s = statement_data.sentences[row];
    // Midpoint and diameter rows both keep the endpoints in slots 0 and 1, in either order, and
    // the midpoint in slot 2.
    if (s.kind != midpoint_kind && s.kind != diameter_circle_kind) continue;
    if ((s.slots[0] == a && s.slots[1] == b) || (s.slots[0] == b && s.slots[1] == a)) return s.slots[2];
  }
  return 0;
}

// Board rows pass apply as true; complete_board_row still applies them only when a conclusion
// exists.
void finish_row(int row) { complete_board_row(row, true); }

// What the recomputation of a line-and-circle row reads: the line, the
// circle, and which meeting P is. P is the other meeting through a point the
// line and circle already share (selector 0, that point in slot 15), or the
// first or second meeting along the line from its first end.
void keep_line_circle_meeting(sentence_rec& sentence, int a, int b, int circle, int p) {
  int pos_a = 0, pos_b = 0;
  const int line = figure::search_line_with_two_points(a, b, pos_a, pos_b, 0);
  sentence.slots[10] = line;
  sentence.slots[12] = circle;
  if (!figure::valid_line(line)) return;
  const auto& on_line = figure::line_at(line).points_on;
  const auto& on_circle = figure::circle_at(circle).points_on;
  for (int i = 1; i <= on_line.count; ++i) {
    const int shared = on_line.at(i);
    // The first point other than P that lies on both the line and the circle goes to slot 15, with
    // selector 0.
    if (shared != p && on_circle.contains(shared)) {
      sentence.slots[7] = 0;
      sentence.slots[15] = shared;
      return;
    }
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const auto& l = figure::line_at(line);
  // Only when the intersection call returns 1 are the two meetings compared; otherwise slot 7
  // keeps what start_row left.
  if (figure::intersect_line_circle_points(figure::place_of(l.end1), figure::place_of(l.end2), figure::circle_at(circle),
                                           x1, y1, x2, y2) != 1)
    return;
  const figure::place at = figure::place_of(p);
  const auto gap = [&](int x, int y) { return double(at.x - x) * (at.x - x) + double(at.y - y) * (at.y - y); };
  // P is matched to the nearer computed meeting by squared distance taken in double; a tie gives
  // 1.
  sentence.slots[7] = gap(x1, y1) <= gap(x2, y2) ? 1 : 2;
}

}  // namespace

// Names the line by two of its points other than x: its ends, except that an end equal to x is
// replaced by its neighbour in the points list. For a line listed X, C, B with ends X and B and x
// = X, u becomes C and v stays B.
void naming_pair(int line, int x, int& u, int& v) {
  u = v = 0;
  if (!figure::valid_line(line)) return;
  const auto& l = figure::line_at(line);
  u = l.end1;
  v = l.end2;
  if (x == l.end1 && l.points_on.count >= 2) u = l.points_on.at(2);
  if (x == l.end2 && l.points_on.count >= 2) v = l.points_on.at(l.points_on.count - 1);
}

bool on_circle(int point, int circle) {
  return figure::valid_circle(circle) && point >= 1 && figure::circle_at(circle).points_on.contains(point);
}

sentence_rec& start_row(int row, int kind, std::initializer_list<int> points) {
  sentence_rec& sentence = statement_data.sentences[row];
  // The row is cleared first, so slots and letters past the given points keep their defaults; the
  // returned reference lets callers set further slots.
  sentence = sentence_rec{};
  sentence.kind = kind;
  int slot = 0;
  for (int point : points) {
    sentence.slots[slot] = point;
    sentence.letters[slot] = point_letter(point);
    ++slot;
  }
  return sentence;
}


bool board_row_writable(int row) {
  const int next = figure::table_counts.problem_rows_count;
  // Only the next free row may be written, and only while next + 1, the count that
  // complete_board_row passes to record_undo_mark, stays below undo_mark_capacity.
  return row == next && is_sentence_row(row) && next + 1 < undo_mark_capacity;
}

void complete_board_row(int row, bool apply) {
  // A shown proof goes first; the row written after it moves up to follow
  // the statement.
  start_statement_again();
  // If the row lies past the count once the statement is restarted, its sentence moves down to the
  // count and the old row is cleared.
  if (const int next = figure::table_counts.problem_rows_count; row > next) {
    statement_data.sentences[next] = statement_data.sentences[row];
    statement_data.sentences[row] = sentence_rec{};
    row = next;
  }
  // The line is added with the row's final index, before the count grows.
  add_sentence_line(row, compose_typing);
  auto& count = figure::table_counts.problem_rows_count;
  const int first_conclusion = statement_data.first_conclusion_row;
  // The row is applied as a fact only when the first conclusion row lies after row 0 and before
  // the new count; without a conclusion it stays a plain statement row.
  if (apply && first_conclusion > 0 && first_conclusion < count) sentence_steps.apply_problem_record(row, 0, -1);
  // The count grows after the row is applied, and the undo mark and applied count are both set
  // from the new count.
  ++count;
  record_undo_mark(count);
  figure::table_counts.applied_sentences_count = count;
}

bool add_point_on_line_sentence(int a, int b, int p, int row) {
  // The row comes from the caller, but it must still be the next free row.
  if (!writable(row)) return false;
  sentence_rec& sentence = start_row(row, point_on_line_kind, {a, b, p});
  int thousandths = 0;
  // Slot 3 holds where P lies between A and B, in the thousandths that ratio_on_segment reports.
  figure::ratio_on_segment(figure::place_of(a), figure::place_of(p), figure::place_of(b), thousandths);
  sentence.slots[3] = thousandths;
  // Only A and B lose freedom; P keeps its own.
  lower_freedom(a);
  lower_freedom(b);
  if (figure::valid_point(p))
    figure::point_at(p).description =
        resources::string_text(148) + figure::point_name(a) + figure::point_name(b) + resources::string_text(195);
  finish_row(row);
  return true;
}

bool add_five_point_sentence(int p0, int p1, int p2, int p3, int p4) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  // The five points fill slots 0 to 4 unchanged, with no freedom or description change.
  start_row(row, two_lines_meet_kind, {p0, p1, p2, p3, p4});
  finish_row(row);
  return true;
}

bool add_line_circle_sentence(int a, int b, int circle, int p) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row) || !figure::valid_circle(circle)) return false;
  const auto& c = figure::circle_at(circle);
  // The circle is named by its centre and its first listed point, 0 when it has none.
  const int first_on_circle = c.points_on.count > 0 ? c.points_on.at(1) : 0;
  sentence_rec& sentence = start_row(row, line_meets_circle_kind, {p, a, b, c.centre, first_on_circle});
  keep_line_circle_meeting(sentence, a, b, circle, p);
  finish_row(row);
  return true;
}

// Returns the midpoint's number, or 0 when nothing was added: the pair already has a stated
// midpoint for a midpoint row, the board is full, or no new point could be made.
int add_midpoint_sentence(int a, int b, int circle, int kind) {
  const int row = figure::table_counts.problem_rows_count;
  int m = stated_midpoint(a, b);
  // A diameter row may reuse a stated midpoint; only a second plain midpoint row is refused.
  if (m != 0 && kind == midpoint_kind) return 0;
  if (!writable(row)) return 0;
  sentence_rec& sentence = start_row(row, kind, {a, b});
  lower_freedom(a);
  lower_freedom(b);
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  if (m == 0) {
    // lround rounds halves away from zero: A(10,20) and B(15,27) give (13,24).
    figure::place at{int(std::lround((pa.x + pb.x) / 2.0)), int(std::lround((pa.y + pb.y) / 2.0))};
    // For a diameter row the new point goes at the circle's centre coordinates instead.
    if (kind == diameter_circle_kind && figure::valid_circle(circle))
      at = {figure::circle_at(circle).cx, figure::circle_at(circle).cy};
    m = figure::new_point_at(at, figure::freedom_constructed);
    if (m == 0) return 0;
    give_point_name(m);
  }
  sentence.slots[2] = m;
  sentence.letters[2] = point_letter(m);
  if (kind == midpoint_kind) describe(m, text(148) + names({a, b}) + text(786));
  if (kind == diameter_circle_kind && figure::valid_circle(circle)) {
    // The circle takes the midpoint as its centre, and the row keeps the circle in slot 10.
    figure::circle_at(circle).centre = m;
    sentence.slots[10] = circle;
  }
  int pos_a = 0, pos_b = 0;
  const int line = figure::search_line_with_two_points(a, b, pos_a, pos_b, 0);
  auto& point = figure::point_at(m);
  point.freedom = figure::freedom_constructed;
  // Line AB, when found, becomes the midpoint's defining line and receives it as a point on it; a
  // line whose kind is below line_kind_on is set to line_kind_off and repainted.
  point.defining_lines[0] = line;
  if (point.drawn == 1) figure::paint_point(figure::board(), point);
  if (figure::valid_line(line)) {
    auto& l = figure::line_at(line);
    if (l.line_kind < figure::line_kind_on) {
      l.line_kind = figure::line_kind_off;
      figure::paint_line_record(figure::board(), l, 1, 0);
    }
    int position = 0;
    figure::insert_point_on_line(m, line, position, -1);
  }
  finish_row(row);
  return m;
}

bool add_angle_bisector_sentence(int a, int b, int c, int d, double ratio) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  // Slots hold b, d, a, c in that order; slot 7 keeps the ratio in thousandths, so 0.5 gives 500.
  sentence_rec& sentence = start_row(row, angle_bisector_kind, {b, d, a, c});
  sentence.slots[7] = int(std::lround(ratio * 1000));
  finish_row(row);
  return true;
}

bool add_bisector_meets_line_sentence(int a, int b, int c, int d, int line) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  int u = 0, v = 0;
  // The line is named by two of its points other than the meeting point d.
  naming_pair(line, d, u, v);
  start_row(row, bisector_meets_line_kind, {a, b, c, u, v, d});
  describe(d, text(137) + names({a, b, c}) + text(1235) + names({u, v}) + text(197));
  finish_row(row);
  return true;
}

bool add_bisector_meets_circle_sentence(int a, int b, int c, int d, int e, int f, int circle, bool second) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  sentence_rec& sentence = start_row(row, bisector_meets_circle_kind, {a, b, c, e, f, d});
  // Slot 9 keeps the circle and slot 10 records whether D is the second meeting.
  sentence.slots[9] = circle;
  sentence.slots[10] = second ? 1 : 0;
  std::string circle_text = text(151);
  // The circle is named by its centre when it has one, otherwise by up to its first three points.
  if (figure::valid_circle(circle) && figure::circle_at(circle).centre >= 1) {
    circle_text += figure::point_name(figure::circle_at(circle).centre);
  } else if (figure::valid_circle(circle)) {
    const auto& list = figure::circle_at(circle).points_on;
    for (int i = 1; i <= list.count && i <= 3; ++i) circle_text += figure::point_name(list.at(i));
  }
  describe(d, text(137) + names({a, b, c}) + text(1052) + circle_text + text(931));
  finish_row(row);
  return true;
}

bool add_segment_length_sentence(int a, int b, const std::string& length, int element) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  sentence_rec& sentence = statement_data.sentences[row];
  // Unlike start_row, this keeps the kind already in the row and clears everything else.
  const int kind = sentence.kind;
  sentence = sentence_rec{};
  sentence.kind = kind;
  sentence.slots[0] = a;
  sentence.slots[1] = b;
  sentence.letters[0] = point_letter(a);
  sentence.letters[1] = point_letter(b);
  std::size_t at = 2;
  // Each byte of the length text becomes one letter from slot 2 on, stopping one short of the end
  // so that the '\r' terminator fits.
  for (char ch : length) {
    if (at + 1 >= sentence.letters.size()) break;
    sentence.letters[at++] = char32_t(static_cast<unsigned char>(ch));
  }
  sentence.letters[at] = U'\r';
  sentence.slots[8] = element;
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  // Slots 17 and 18 hold B minus A, the segment's vector when the row is written.
  sentence.slots[17] = pb.x - pa.x;
  sentence.slots[18] = pb.y - pa.y;
  lower_freedom(a);
  lower_freedom(b);
  describe(b, text(148) + names({a, b}) + text(112) + length);
  finish_row(row);
  return true;
}

bool add_point_at_length_sentence(int p, int q, double length, int kind, int element, int element2, int code) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  int u = 0, v = 0;
  // On a line, the pair names the line without P; on a circle, it is the centre and the first
  // listed point.
  if (kind == point_at_length_on_line_kind) {
    naming_pair(element, p, u, v);
  } else if (figure::valid_circle(element)) {
    u = figure::circle_at(element).centre;
    v = first_point_of(element);
  }
  sentence_rec& sentence = start_row(row, kind, {u, v, p, q});
  char number[32];
  // The %g text fills letters 4 to 7, so at most four characters are kept: 2.5 gives "2.5" and
  // 12.345 gives "12.3"; letter 8 ends the text.
  std::snprintf(number, sizeof number, "%g", length);
  int at = 4;
  for (const char* ch = number; *ch && at <= 7; ++ch) sentence.letters[at++] = char32_t(*ch);
  sentence.letters[8] = U'\r';
  sentence.slots[8] = element;
  sentence.slots[9] = element2;
  // Slot 11 keeps the length in hundredths: 2.5 gives 250.
  sentence.slots[11] = int(std::lround(length * 100));
  int choice = 0;
  // On a line, choice 3 (U on element2's circle) takes priority over codes 14 and 18; on a circle,
  // codes 26 and 30 give 1 and 2.
  if (kind == point_at_length_on_line_kind) {
    if (on_circle(u, element2)) choice = 3;
    else if (code == 14) choice = 1;
    else if (code == 18) choice = 2;
  } else {
    if (code == 26) choice = 1;
    else if (code == 30) choice = 2;
  }
  sentence.slots[10] = choice;
  // On a circle, slot 0 holds the centre and keeps its freedom; on a line, slots 0 to 3 are all
  // lowered.
  lower_slots(sentence, kind == point_at_length_on_line_kind ? 0 : 1, 3);
  finish_row(row);
  return true;
}

bool add_point_with_condition_sentence(const int (&points)[6], int kind, int h, int code) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row)) return false;
  const bool on_line = kind == point_on_line_with_condition_kind;
  sentence_rec& sentence = start_row(row, kind, {points[0], points[1], points[2], points[3], points[4], points[5]});
  int choice = 0;
  if (on_line) {
    if (on_circle(points[1], h)) choice = 3;
    else if (code == 14) choice = 1;
    else if (code == 18) choice = 2;
  } else {
    if (code == 30) choice = 1;
    else if (code == 26) choice = 2;
  }
  sentence.slots[10] = choice;
  lower_slots(sentence, on_line ? 0 : 1, 5);
  // The description states that segment points[2]points[3] equals segment points[4]points[5].
  const std::string equation =
      names({points[2], points[3]}) + "=" + names({points[4], points[5]}) + text(1199);
  if (on_line)
    describe(points[2], names({points[0], points[1]}) + text(1198) + equation);
  else
    describe(points[2], text(192) + figure::point_name(points[0]) + text(1200) + equation);
  finish_row(row);
  return true;
}

bool add_tangent_circles_sentence(int a, int b, int t, int d) {
  const int row = figure::table_counts.problem_rows_count;
  if (!writable(row) || !figure::valid_circle(a) || !figure::valid_circle(b) || !figure::valid_point(t)) return false;
  // auto deduces a non-reference type, so ca and cb are copies, taken before any new point is
  // made.
  const auto ca = figure::circle_at(a);
  const auto cb = figure::circle_at(b);
  int pos1 = 0, pos2 = 0, position = 0;
  int centres_line = 0;
  // When both circles have centres, T is put on the line through them.
  if (ca.centre >= 1 && cb.centre >= 1) {
    centres_line = figure::search_line_with_two_points(ca.centre, cb.centre, pos1, pos2, 0);
    if (figure::valid_line(centres_line)) figure::insert_point_on_line(t, centres_line, position, 0);
  }
  const figure::place at = figure::place_of(t);
  // (dx, dy) is the centre-to-centre vector turned a quarter turn, so n1 and n2, at T plus and
  // minus it, fix the tangent at T: centres (0,0) and (10,0) give (0,-10), a vertical line.
  const int dx = cb.cy - ca.cy, dy = ca.cx - cb.cx;
  const int n1 = figure::new_point_at({at.x + dx, at.y + dy}, figure::freedom_constructed);
  const int n2 = figure::new_point_at({at.x - dx, at.y - dy}, figure::freedom_constructed);
  const int tangent = figure::search_line_with_two_points(n1, n2, pos1, pos2, 0);
  if (figure::valid_line(tangent)) {
    figure::insert_point_on_line(t, tangent, position, 0);
    figure::line_at(tangent).line_kind = common_tangent_line_kind;
  }
  give_point_name(n1);
  give_point_name(n2);
  // Perpendicularity is recorded only when both lines were found.
  if (figure::valid_line(tangent) && figure::valid_line(centres_line))
    figure::mark_lines_perpendicular(tangent, centres_line, 1);
  // Slots 0 to 4 name each circle by its centre and first point, then T; 12 and 13 keep the
  // circles, 9 keeps d, 10 the tangent line, and 15 and 16 its two construction points.
  sentence_rec& sentence = start_row(row, tangent_circles_kind,
                                     {ca.centre, first_point_of(a), cb.centre, first_point_of(b), t});
  sentence.slots[12] = a;
  sentence.slots[13] = b;
  sentence.slots[9] = d;
  sentence.slots[10] = tangent;
  sentence.slots[15] = n1;
  sentence.slots[16] = n2;
  lower_slots(sentence, 0, 4);
  finish_row(row);
  return true;
}

}  // namespace statement
