// A point the user puts on a new line is a condition of the problem, which
// the statement records as a sentence; the statement sits above the figure
// and fills this table when the program starts.
#pragma once

namespace figure {

struct line_question_steps_rec {
  // statement::add_point_on_line_sentence: P taken on line AB, in `row`.
  bool (*add_point_on_line_sentence)(int a, int b, int p, int row) = nullptr;
  // statement::add_five_point_sentence: lines P0P1 and P2P3 meet at P4.
  bool (*add_five_point_sentence)(int p0, int p1, int p2, int p3, int p4) = nullptr;
  // statement::add_line_circle_sentence: P where line AB meets the circle.
  bool (*add_line_circle_sentence)(int a, int b, int circle, int p) = nullptr;
};

inline constinit line_question_steps_rec line_question_steps{};

}  // namespace figure
