/*
 * Finds and creates the lines that pass through two points, in two tables: figure lines and
 * relation lines. find_figure_line scans the figure lines, or hands the search to the line index
 * while it is active. search_line_with_two_points and line_of_two_points fall back on add_line
 * when no line is found, and line_of_two_points tries the point-pair caches first. add_line_record
 * chooses between figure lines (mode 1) and relation lines (mode 2), and draw_line_between_points
 * paints what it returns. A relation line is a copy of a figure line whose named stretch has
 * negated entries, so relation lookups compare absolute values, and all positions are 1-based.
 */
#include "figure/lines.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "facts/data/bisection.h"
#include "figure/change_stamps.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/kept_pair_lines.h"
#include "figure/line_index.h"
#include "figure/line_key_index.h"
#include "figure/line_order.h"
#include "figure/line_question.h"
#include "figure/paint.h"
#include "figure/point_pair_lines.h"
#include "figure/relation_lines.h"

namespace figure {

namespace {

// Negates the entries from the lower to the higher position, the higher
// excluded: that stretch becomes the named segment of a relation line.
void negate_stretch(line_layer_rec& rec, int pos_a, int pos_b) {
  // Uses -abs so that entries already negated stay negative. For example, positions 4 and 2 negate
  // entries 2 and 3 and leave entry 4 as it is.
  const int low = std::min(pos_a, pos_b);
  const int high = std::max(pos_a, pos_b);
  for (int k = low; k < high; ++k) rec.points_on.set(k, -std::abs(rec.points_on.at(k)));
}

// A relation line that copies figure line f, with the stretch between the
// positions named; the last entry is negated too when the stretch ends
// before it, so that the run before it has an end.
int append_relation_copy(int f, int pos_a, int pos_b) {
  const line_layer_rec figure_line = line_at(f);
  const int r = append_relation_line();
  auto& rec = relation_line_at(r);
  rec = figure_line;
  negate_stretch(rec, pos_a, pos_b);
  // With 5 entries and positions 2 and 4, entries 2, 3 and 5 end up negative; when the stretch
  // reaches the last position, the last entry keeps its sign.
  if (std::max(pos_a, pos_b) != rec.points_on.count)
    rec.points_on.set(rec.points_on.count, -std::abs(rec.points_on.last()));
  // Only the live layer holds the copy; the before-move layer of the new relation line starts out
  // blank.
  relation_line_at(r, before_move_layer) = blank_line_layer;
  return r;
}

}  // namespace

int find_figure_line(int a, int b, int& pos_a, int& pos_b) {
  // While the index is active its answer is final, and the scan below never runs.
  if (line_index_active()) return indexed_figure_line(a, b, pos_a, pos_b);
  for (int line = 1; line <= table_counts.lines_count; ++line) {
    // A line merged into another keeps its points, but the facts are on
    // the line that replaced it.
    if (line_at(line).merged == merged_line_mark) continue;
    const auto& list = line_at(line).points_on;
    const int pa = list.position_of(a);
    // Positions are 1-based and 0 means absent, so b is looked up only after a is found.
    const int pb = pa ? list.position_of(b) : 0;
    if (pa && pb) {
      pos_a = pa;
      pos_b = pb;
      return line;
    }
  }
  return 0;
}

int search_line_with_two_points(int a, int b, int& pos_a, int& pos_b, int arrow) {
  // Refusing here means that no line is ever created for a bad or repeated point.
  if (!valid_point(a) || !valid_point(b) || a == b) return 0;
  const int line = find_figure_line(a, b, pos_a, pos_b);
  // Mode 0 leaves the key index alone. add_line may negate `arrow`, which is this function's own
  // copy.
  if (line == 0) return add_line(a, b, pos_a, pos_b, 0, arrow);
  if (arrow != 0) {
    paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
    // The arrow's sign follows the stored order: asking for 1 with a at position 3 and b at
    // position 1 stores -1. The record is painted once with the old arrow and once with the new
    // one.
    line_at(line).arrow = pos_a < pos_b ? arrow : -arrow;
    paint_line_record(board(), line_at(line), figure_line_mode, live_layer);
  }
  return line;
}

int lines_holding_two_points(int a, int b, int& pos_a, int& pos_b, int& relation_line,
                             int& rel_pos_a, int& rel_pos_b, int arrow) {
  const int line = search_line_with_two_points(a, b, pos_a, pos_b, arrow);
  // The first matching relation line wins. The outputs are left untouched when none matches, so
  // callers must set them first.
  for (int r = 1; r <= table_counts.relation_lines_count; ++r) {
    const auto& list = relation_line_at(r).points_on;
    const int pa = list.position_of_abs(a);
    const int pb = pa ? list.position_of_abs(b) : 0;
    if (pa && pb) {
      relation_line = r;
      rel_pos_a = pa;
      rel_pos_b = pb;
      break;
    }
  }
  return line;
}

int line_of_two_points(int a, int b, int& pos_a, int& pos_b) {
  if (!valid_point(a) || !valid_point(b) || a == b) return 0;
  if (looked_up_in_point_pair_index(a) && looked_up_in_point_pair_index(b)) {
    // The kept-pair cache is tried before the index record.
    if (const int line = kept_pair_line(a, b, pos_a, pos_b)) return line;
    if (const int q = indexed_point_pair_record(a, b)) {
      const int line = fact_index.point_pair_lines[q].layers[0].line;
      // An index entry may name a line that has since been merged or is no longer valid, so both
      // points are checked again on its present list before it is trusted.
      if (valid_line(line) && line_at(line).merged != merged_line_mark) {
        const auto& list = line_at(line).points_on;
        const int pa = list.position_of(a);
        const int pb = list.position_of(b);
        if (pa && pb) {
          pos_a = pa;
          pos_b = pb;
          // The pair is cached with its positions for the next lookup.
          keep_pair_line(a, b, line, pa, pb);
          return line;
        }
      }
    }
  }
  if (const int line = find_figure_line(a, b, pos_a, pos_b)) {
    // A line found only by the scan is added to the key index so that later lookups can find it
    // there.
    update_line_key_index(a, b, pos_a, pos_b, line);
    return line;
  }
  // add_line takes `arrow` by reference, so it needs a variable.
  int no_arrow = 0;
  // Mode 1 indexes the new pair at positions 1 and 2.
  return add_line(a, b, pos_a, pos_b, 1, no_arrow);
}

int vector_mark(const line_layer_rec& line) {
  if (line.arrow != 0) return line.arrow;
  // Under the vector method a line without an arrow counts as pointing towards its second end.
  return settings.proof_method == proof_method_vector ? 1 : 0;
}

int vector_mark(int line) { return valid_line(line) ? vector_mark(line_at(line)) : 0; }

bool every_point_on(int line, int other) {
  const auto& source = line_at(line).points_on;
  const auto& target = line_at(other).points_on;
  // Only membership counts, not order: a source line with no points gives true.
  for (int i = 1; i <= source.count; ++i)
    if (!target.contains(source.at(i))) return false;
  return true;
}

int line_through(int a, int b) {
  int pos_a = 0, pos_b = 0;
  return line_of_two_points(a, b, pos_a, pos_b);
}

int add_line(int a, int b, int& pos_a, int& pos_b, int mode, int& arrow) {
  // Points are range-checked by hand here rather than through valid_point.
  if (a == b || a < 1 || b < 1 || a > max_points || b > max_points) return 0;
  if (point_at(a).exclusion >= exclusion_auxiliary_centre ||
      point_at(b).exclusion >= exclusion_auxiliary_centre)
    return 0;
  // compare_points_on_line gives 1 to keep the order, -1 to swap the points and 0 to refuse.
  const int order = compare_points_on_line(a, b);
  if (order == 0) return 0;
  // Every refusal comes before append_line_record, so a refused call leaves no record behind.
  if (point_at(a).lines_through.full() || point_at(b).lines_through.full()) return 0;
  const bool swapped = order == -1;
  const int first = swapped ? b : a;
  const int second = swapped ? a : b;
  // With a=5 and b=3 swapped, the list is 3, 5, pos_a is 2, pos_b is 1, and the arrow flips, so it
  // still points the same way.
  if (swapped) arrow = -arrow;

  const int line = append_line_record();
  auto& rec = line_at(line);
  rec.points_on.append(first);
  rec.points_on.append(second);
  rec.end1 = first;
  rec.end2 = second;
  rec.defining_points = {first, second};
  rec.arrow = arrow;
  rec.own_index = line;
  pos_a = swapped ? 2 : 1;
  pos_b = swapped ? 1 : 2;

  point_at(first).lines_through.append(line);
  point_at(second).lines_through.append(line);
  if (mode == 1) update_line_key_index(first, second, 1, 2, line);
  // The question about points on the new line is asked only after both points list the line.
  ask_about_point_on_new_line(first, second, line);
  return line;
}

int add_line_record(int a, int b, int& pos_a, int& pos_b, int mode, int show, int arrow) {
  if (a == b || !valid_point(a) || !valid_point(b)) return 0;
  int relation = 0;
  int rel_a = 0;
  int rel_b = 0;
  // Only the relation-line mode uses a relation line found; the prover asks
  // for figure lines very often and is spared their search.
  const int figure_line = mode == 2 ? lines_holding_two_points(a, b, pos_a, pos_b, relation, rel_a, rel_b, arrow)
                                    : search_line_with_two_points(a, b, pos_a, pos_b, arrow);

  if (mode == 1 && figure_line) return figure_line;
  if (mode == 2 && relation) {
    mark_relation_on_lines(a, b, relation);
    paint_line_record(board(), relation_line_at(relation), relation_line_mode, live_layer);
    // The positions returned are those on the relation line, looked up by absolute value, and they
    // replace the figure line's positions.
    pos_a = relation_line_at(relation).points_on.position_of_abs(a);
    pos_b = relation_line_at(relation).points_on.position_of_abs(b);
    return relation;
  }
  if (mode == 2 && figure_line) {
    // The new relation line's named stretch runs between the points' positions on the figure line.
    const int r = append_relation_copy(figure_line, pos_a, pos_b);
    if (line_at(figure_line).line_kind == line_kind_on) {
      // A figure line that is on the board is painted from a copy in relation mode, then marked
      // hidden.
      line_layer_rec shown = line_at(figure_line);
      paint_line_record(board(), shown, relation_line_mode, live_layer);
      line_at(figure_line).line_kind = line_kind_hidden;
    }
    return r;
  }

  // No line to find: a new two-point record, in its order along the board.
  const int order = compare_points_on_line(a, b);
  if (order == 0) return 0;
  const int end1 = order == 1 ? a : b;
  const int end2 = order == 1 ? b : a;
  pos_a = order == 1 ? 1 : 2;
  pos_b = order == 1 ? 2 : 1;
  line_layer_rec rec;
  rec.end1 = end1;
  rec.end2 = end2;
  rec.points_on.append(end1);
  rec.points_on.append(end2);
  // A line asked for on the board starts as line_kind_off, and draw_line_between_points turns it
  // on; otherwise it belongs to the prover.
  rec.line_kind = show == show_on_board ? line_kind_off : line_kind_prover;
  if (mode == 1) {
    // The capacity of both points is checked before any record is appended.
    if (point_at(a).lines_through.full() || point_at(b).lines_through.full()) return 0;
    const int line = append_line_record();
    rec.colour = settings.condition_colour;
    rec.own_index = line;
    line_at(line) = rec;
    register_line_on_point(line, a);
    register_line_on_point(line, b);
    return line;
  }
  // Any other mode gives 0 and appends nothing.
  if (mode != 2) return 0;
  // Negating the first of two entries names the whole segment, as negate_stretch(1, 2) would.
  rec.points_on.set(1, -end1);
  const int r = append_relation_line();
  relation_line_at(r) = rec;
  return r;
}

int draw_line_between_points(int a, int b, int& pos_a, int& pos_b, int mode, int show, int arrow) {
  const int r = add_line_record(a, b, pos_a, pos_b, mode, show, arrow);
  // With show 0 the record is made but nothing is painted.
  if (r == 0 || show == 0) return r;
  if (mode == 1) {
    // Only show -1 paints a figure line, and a line already on the board is left as it is.
    if (show != -1) return r;
    auto& line = line_at(r);
    if (line.line_kind == line_kind_on) return r;
    line.line_kind = line_kind_off;
    for (const int p : {a, b}) {
      // Both end points become ordinary points, and each changed point is noted.
      if (point_at(p).exclusion == exclusion_ordinary) continue;
      point_at(p).exclusion = exclusion_ordinary;
      note_point_changed(p);
    }
    paint_line_record(board(), line, figure_line_mode, live_layer);
    return r;
  }
  if (mode == 2) {
    auto& rec = relation_line_at(r);
    // The named stretch is set even on a relation line that was found, so a further segment
    // becomes named on it.
    const int pa = rec.points_on.position_of_abs(a);
    const int pb = rec.points_on.position_of_abs(b);
    negate_stretch(rec, pa, pb);
    paint_line_record(board(), rec, relation_line_mode, live_layer);
  }
  return r;
}

int draw_shown_line(int a, int b) {
  int pos_a = 0, pos_b = 0;
  // Local positions take the outputs that this caller does not need.
  return draw_line_between_points(a, b, pos_a, pos_b, figure_line_mode, show_on_board, arrow_none);
}

}  // namespace figure
