// The sentence a reader sees for one stored fact, and the proof row made of
// it: the sentence, "{" unless the row is plain, and the citation of the
// rows its premises were written in.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace prover {

// Where an emitted row goes and how it is written.
struct fact_text_target {
  bool to_problem_window = true;  // false: the information window's rows
  bool write_row = false;         // false: give the sentence, write nothing
  int repeat_of = 0;              // the proof step whose derivation this row repeats
  bool plain = true;              // false: proof of the problem window (marks, "{")
};

// The sentence of fact (kind, number); for an emitted row the row is
// written, the fact numbered and "" returned. `conclusion` (1 to 4, or 0)
// is written into the row.
std::string fact_text(int kind, int number, int conclusion, const fact_text_target& target);

// The citation of a derived fact's premises as the rows that show them:
// "(3 、5)", "（已知）", "（辅助量、点、线）".
std::string citation_text(const facts::reason_head_rec& head);

// "△" and the names of triangle `triangle`'s vertices in the order a
// caller who named it with case `code` gives them (1: as filed).
std::string triangle_name_text(int triangle, int code);

// The sentences of the kinds worded here, as the kinds' rows name them.
namespace sentences {
std::string collinear_points(int record);
std::string concyclic_points(int record);
std::string common_angle(int record);
std::string common_side(int record);
std::string parallel_lines(int record);
std::string perpendicular_bisector(int record);
std::string vector_value(int record);
std::string auxiliary_element(int record);
std::string equal_arcs(int record);
std::string tangent(int record);
std::string double_segment_sum(int record);
std::string area_relation(int record);
std::string regular_polygon(int record);
std::string parallelogram(int record);
std::string square(int record);
std::string isosceles_triangle(int record);
std::string isosceles_right_triangle(int record);
// The value is closed as a formula only in a written row.
std::string triangle_perimeter(int record, bool row);
}  // namespace sentences

}  // namespace prover
