/*
 * Runs the regular polygon tool as a three-step press sequence on tool_state.operation_step.
 * Presses at steps 0 and 1 place and report the first side's two corners, and the press at step 2
 * chooses which side of that segment the polygon lies on from the sign of a triangle area.
 * press_side then appends a polygon record, draws the polygon through construct, and writes its
 * statement row with state_polygon. Sub-modes 1 to 4 index polygon_kinds for the vertex count and
 * the sentence kind.
 */
#include "board/polygon_tool.h"

#include "board/placement.h"
#include "construct/polygon_drawing.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/geometry.h"
#include "figure/points.h"
#include "figure/polygons.h"
#include "figure/selection.h"
#include "statement/board_sentences.h"
#include "statement/line_tool_sentences.h"
#include "statement/sentences.h"

namespace board {

namespace {

struct polygon_kind_rec {
  int vertices;
  int sentence_kind;
};

// By sub-mode 1 to 4.
constexpr polygon_kind_rec polygon_kinds[] = {{3, -16}, {4, -12}, {5, -9}, {6, -8}};
// Sentence slot holding the polygon's record number; the vertex slots run from 0 up to the vertex
// count minus 1.
constexpr int polygon_slot = 10;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }

void state_polygon(const polygon_kind_rec& shape, int polygon, bool right_side) {
  auto& st = statement::statement_data;
  const int row = figure::table_counts.problem_rows_count;
  auto& sentence = st.sentences[row];
  sentence = statement::sentence_rec{};
  sentence.kind = shape.sentence_kind;
  auto& record = figure::polygon_table.polygons[polygon];
  for (int i = 0; i < shape.vertices; ++i) {
    const int vertex = record.vertices[i];
    sentence.letters[i] = statement::point_letter(vertex);
    sentence.slots[i] = vertex;
    statement::lower_freedom(vertex);
  }
  sentence.slots[polygon_slot] = polygon;
  // The orientation matches the flag handed to the drawing call: -1 for the right side, else 0.
  record.orientation = right_side ? -1 : 0;
  statement::complete_board_row(row, false);
}

void press_side(int x, int y) {
  const polygon_kind_rec& shape = polygon_kinds[figure::tool_state.operation_submode - 1];
  figure::unselect_point(pick(0));
  figure::unselect_point(pick(1));
  const int d = figure::signed_triangle_area(figure::place_of(pick(0)), figure::place_of(pick(1)), {x, y});
  // An area of 0, a press on the side's own line, counts as the other side.
  const bool right_side = d >= 1;
  const int polygon = figure::append_polygon_record();
  const int rows = figure::table_counts.problem_rows_count;
  // Only a square passes a row number, one past the current row count, to the drawing call; other
  // polygons pass 0.
  const int square_row = shape.vertices == 4 ? rows + 1 : 0;
  construct::draw_regular_polygon_interactive(pick(0), pick(1), shape.vertices, figure::polygon_table.polygons[polygon],
                                           right_side ? -1 : 0, -1, square_row);
  state_polygon(shape, polygon, right_side);
  figure::clear_selection();
}

}  // namespace

void polygon_press(int x, int y) {
  const int submode = figure::tool_state.operation_submode;
  if (submode < 1 || submode > 4) return;
  if (step() == 2) return press_side(x, y);
  const int p = place_pick(step(), x, y, true);
  // A press that places nothing leaves the step unchanged and reports nothing.
  if (p == 0) return;
  report_pick(p);
  // The second corner on the first gives no side.
  if (step() == 1 && p == pick(0)) return;
  ++step();
}

}  // namespace board
