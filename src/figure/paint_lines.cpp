// Painting line records: a figure line is one segment between its outermost
// shown points; a relation line is runs in the condition colour and, for its
// named segments, in the conclusion colour.
#include <cstdlib>

#include "figure/data/settings.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/paint.h"

namespace figure {

namespace {

// A line's entries carry the point's number with a sign.
place entry_place(int entry, int layer) {
  const auto& p = point_at(std::abs(entry), layer);
  return {p.x, p.y};
}

bool at_far_marker(place p) { return p.x == no_solution && p.y == no_solution; }

std::uint8_t flipped(std::uint8_t kind) { return kind == line_kind_on ? line_kind_off : line_kind_on; }

// The position of the first entry, from `position` towards `last` (both
// inside the list), whose point is drawn and has a place; `position` when
// there is none. A hidden end may lie beyond further hidden points (those a
// construction tried lie beyond the figure's own), and the line stops at
// the last shown point whatever lies beyond it.
int shown_position(const line_layer_rec& line, int position, int last, int layer) {
  const int step = position < last ? 1 : -1;
  for (int at = position;; at += step) {
    const auto& p = point_at(std::abs(line.points_on.at(at)), layer);
    if (p.drawn != 0 && !at_far_marker({p.x, p.y})) return at;
    if (at == last) return position;
  }
}

void paint_figure_line(platform::canvas& target, line_layer_rec& line, int layer) {
  const auto& list = line.points_on;
  if (line.line_kind == line_kind_prover || line.line_kind == line_kind_hidden || list.count < 2)
    return;
  const place e1 = entry_place(line.end1, layer);
  const place e2 = entry_place(line.end2, layer);
  if (at_far_marker(e1) && at_far_marker(e2)) return;
  const int d1 = point_at(std::abs(line.end1), layer).drawn;
  const int d2 = point_at(std::abs(line.end2), layer).drawn;

  const int last = list.count;
  int from = 0;
  int to = 0;
  if (at_far_marker(e1) || (d1 == 0 && d2 != 0)) {
    if (last < 3) return;
    line.line_kind = flipped(line.line_kind);
    from = list.at(shown_position(line, 2, last - 1, layer));
    to = line.end2;
  } else if (at_far_marker(e2) || (d2 == 0 && d1 != 0)) {
    if (last < 3) return;
    line.line_kind = flipped(line.line_kind);
    from = line.end1;
    to = list.at(shown_position(line, last - 1, 2, layer));
  } else {
    line.line_kind = line_kind_on;
    const bool both_drawn = d1 != 0 && d2 != 0;
    int first = 2;
    int final = last - 1;
    if (!both_drawn && last > 3) {
      first = shown_position(line, 2, last - 1, layer);
      final = shown_position(line, last - 1, 2, layer);
      if (first >= final) {
        first = 2;
        final = last - 1;
      }
    }
    from = both_drawn ? line.end1 : list.at(first);
    to = both_drawn ? line.end2 : list.at(final);
  }
  const auto colour = palette(settings.condition_colour);
  paint_line_styled(target, colour, style_plain, entry_place(from, layer), entry_place(to, layer),
                    vector_mark(line));
  paint_line_arrows(target, line, layer, colour);
}

void paint_relation_line(platform::canvas& target, line_layer_rec& line, int layer) {
  const auto& list = line.points_on;
  if (list.count < 2) return;
  const place e1 = entry_place(line.end1, layer);
  const place e2 = entry_place(line.end2, layer);
  if (at_far_marker(e1) && at_far_marker(e2)) return;

  const auto condition = palette(settings.condition_colour);
  const auto conclusion = palette(settings.conclusion_colour);

  // A shown figure line under the relation line is taken off the board.
  int pos1 = 0;
  int pos2 = 0;
  const int figure_line =
      search_line_with_two_points(std::abs(line.end1), std::abs(line.end2), pos1, pos2, 0);
  if (figure_line && line_at(figure_line, layer).line_kind == line_kind_on) {
    paint_line_styled(target, condition, style_plain, e1, e2, vector_mark(line));
    paint_line_arrows(target, line, layer, condition);
    line_at(figure_line).line_kind = line_kind_hidden;
  }

  // Runs change at every change of sign; a run starting at a negative
  // entry is a named segment.
  int g = 1;
  while (g < list.count) {
    const int entry = list.at(g);
    int i = 0;
    for (int k = g + 1; k <= list.count && entry != 0; ++k) {
      if ((entry > 0 && list.at(k) < 0) || (entry < 0 && list.at(k) > 0)) {
        i = k;
        break;
      }
    }
    if (i == 0) {
      ++g;
      continue;
    }
    const auto colour = entry > 0 ? condition : conclusion;
    paint_line_styled(target, colour, style_plain, entry_place(entry, layer),
                      entry_place(list.at(i), layer), vector_mark(line));
    paint_line_arrows(target, line, layer, colour);
    g = i;
  }
}

}  // namespace

void paint_line_record(platform::canvas& target, line_layer_rec& line, int mode, int layer_flag) {
  const int layer = layer_flag == live_layer ? live_layer : before_move_layer;
  if (mode == figure_line_mode) paint_figure_line(target, line, layer);
  if (mode == relation_line_mode) paint_relation_line(target, line, layer);
}

void paint_line_arrows(platform::canvas& target, const line_layer_rec& line, int layer_flag,
                       platform::colour colour) {
  if (vector_mark(line) == 0) return;
  const int layer = layer_flag == live_layer ? live_layer : before_move_layer;
  const auto& list = line.points_on;
  const bool end1_drawn = point_at(std::abs(line.end1)).drawn != 0;
  const bool end2_drawn = point_at(std::abs(line.end2)).drawn != 0;
  const int low = end1_drawn ? 2 : 3;
  const int high = end2_drawn ? list.count - 1 : list.count - 2;
  if (low > high) return;
  const int tail = vector_mark(line) == 1 ? low - 1 : high + 1;
  for (int i = low; i <= high; ++i)
    paint_arrowhead(target, entry_place(list.at(tail), layer), entry_place(list.at(i), layer), colour);
}

}  // namespace figure
