#include "statement/line_tool_sentences.h"

#include <initializer_list>

#include "construct/counts.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/tables.h"
#include "resources/string_table.h"
#include "statement/board_sentences.h"
#include "statement/characters.h"
#include "statement/circle_slots.h"
#include "statement/compose.h"
#include "statement/sentences.h"

namespace statement {

namespace {

constexpr int point_on_line_kind = 1;
constexpr int two_lines_meet_kind = 9;
constexpr int line_meets_circle_kind = 11;

// The row a board sentence may fill: the next one, while the statement and
// its undo marks have room.
bool writable(int row) {
  const int next = statement_data.problem_rows_count;
  return row == next && is_sentence_row(row) && next + 1 < undo_mark_capacity;
}

// Starts `row` as a sentence of `kind` naming `points` in slots 0 on.
sentence_rec& start_row(int row, int kind, std::initializer_list<int> points) {
  sentence_rec& sentence = statement_data.sentences[row];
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

// What every board sentence ends with: its text and row kind, then the
// statement counts one more row, and undo remembers how many points stood
// before it.
void finish_row(int row) {
  compose_sentence_text(row, compose_typing);
  display_row(row).row_kind = statement_data.sentences[row].kind >= first_conclusion_code ? row_to_prove : row_condition;
  auto& count = statement_data.problem_rows_count;
  ++count;
  statement_data.undo_marks[count].points_count = figure::table_counts.points_count;
  construct::construct_data.applied_sentences_count = count;
}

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
    if (shared != p && on_circle.contains(shared)) {
      sentence.slots[7] = 0;
      sentence.slots[15] = shared;
      return;
    }
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const auto& l = figure::line_at(line);
  if (figure::intersect_line_circle_points(figure::place_of(l.end1), figure::place_of(l.end2), figure::circle_at(circle),
                                           x1, y1, x2, y2) != 1)
    return;
  const figure::place at = figure::place_of(p);
  const auto gap = [&](int x, int y) { return double(at.x - x) * (at.x - x) + double(at.y - y) * (at.y - y); };
  sentence.slots[7] = gap(x1, y1) <= gap(x2, y2) ? 1 : 2;
}

}  // namespace

bool add_point_on_line_sentence(int a, int b, int p, int row) {
  if (!writable(row)) return false;
  sentence_rec& sentence = start_row(row, point_on_line_kind, {a, b, p});
  int thousandths = 0;
  figure::ratio_on_segment(figure::place_of(a), figure::place_of(p), figure::place_of(b), thousandths);
  sentence.slots[3] = thousandths;
  lower_freedom(a);
  lower_freedom(b);
  if (figure::valid_point(p))
    figure::point_at(p).description =
        resources::string_text(148) + figure::point_name(a) + figure::point_name(b) + resources::string_text(195);
  finish_row(row);
  return true;
}

bool add_five_point_sentence(int p0, int p1, int p2, int p3, int p4) {
  const int row = statement_data.problem_rows_count;
  if (!writable(row)) return false;
  start_row(row, two_lines_meet_kind, {p0, p1, p2, p3, p4});
  finish_row(row);
  return true;
}

bool add_line_circle_sentence(int a, int b, int circle, int p) {
  const int row = statement_data.problem_rows_count;
  if (!writable(row) || !figure::valid_circle(circle)) return false;
  const auto& c = figure::circle_at(circle);
  const int first_on_circle = c.points_on.count > 0 ? c.points_on.at(1) : 0;
  sentence_rec& sentence = start_row(row, line_meets_circle_kind, {p, a, b, c.centre, first_on_circle});
  keep_line_circle_meeting(sentence, a, b, circle, p);
  finish_row(row);
  return true;
}

}  // namespace statement
