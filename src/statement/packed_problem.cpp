#include "statement/packed_problem.h"

#include <algorithm>

#include "statement/characters.h"
#include "statement/sentences.h"
#include "statement/slot_references.h"

namespace statement {

namespace {

point_head_rec point_head(const figure::point_layer_rec& layer) {
  return {layer.name, layer.x, layer.y, layer.changed, layer.drawn};
}

line_head_rec line_head(const figure::line_layer_rec& layer) {
  return {layer.end1, layer.end2, layer.points_on, layer.arrow, layer.colour, layer.line_kind, layer.spare_byte};
}

// Lines drawn by hand or holding more than their two defining points; the
// others are made again by the sentences when the problem is replayed.
bool worth_keeping(const figure::line_layer_rec& layer) {
  return layer.line_kind > figure::line_kind_off || layer.points_on.count > 2;
}

}  // namespace

problem_rec pack_example_record() {
  problem_rec packed;

  const int rows = statement_data.proof_display_mode == 5 ? figure::table_counts.statement_rows_count : figure::table_counts.problem_rows_count;
  packed.sentences_count = std::clamp(rows, 0, packed_sentences_capacity);
  for (int row = 0; row < packed.sentences_count; ++row) {
    if (statement_data.sentences[row].kind == equal_segments_kind) set_sentence_letter(row, 4, blank_letter);
    packed.sentences[row] = statement_data.sentences[row];
  }

  const auto& counts = figure::table_counts;
  packed.points_count = std::clamp(counts.points_count, 0, packed_points_capacity);
  for (int point = 1; point <= packed.points_count; ++point)
    packed.points[point] = point_head(figure::point_at(point));

  for (int line = 1; line <= counts.lines_count && packed.lines_count < packed_lines_capacity; ++line) {
    const auto& layer = figure::line_at(line);
    if (worth_keeping(layer)) packed.lines[++packed.lines_count] = line_head(layer);
  }

  packed.circles_count = std::clamp(counts.circles_count, 0, packed_circles_capacity);
  for (int circle = 1; circle <= packed.circles_count; ++circle) packed.circles[circle] = figure::circle_at(circle);

  packed.relation_lines_count = std::clamp(counts.relation_lines_count, 0, packed_relation_lines_capacity);
  for (int line = 1; line <= packed.relation_lines_count; ++line)
    packed.relation_lines[line] = line_head(figure::relation_line_at(line));

  // A reference to a point, line or circle the record does not hold would
  // name another one, or none, when the record is unpacked.
  const figure_counts held{packed.points_count, packed.lines_count, packed.circles_count};
  for (int row = 0; row < packed.sentences_count; ++row)
    packed.sentences[row] = with_fitting_references(packed.sentences[row], held);
  packed.flag = 0;
  return packed;
}

}  // namespace statement
