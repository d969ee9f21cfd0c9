// What the goal tests share: reading a value that may still be unknown,
// recording a goal's proving fact, and filing the fact a goal was proved
// by when only facts of other kinds showed it. The tests themselves are
// split by topic over the goal_check*.cpp files.
#pragma once

#include <array>
#include <string>

#include "facts/data/fact_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/reason_records.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/store_skeleton.h"

namespace prover::goal_tests {

using facts::goal_normal_layer;
using facts::goal_registry;

constexpr int conclusion_mark_proved = 3;

// A value still holding the unknown is not known yet and proves nothing.
bool unknown_value(const std::string& value);

// The unknown of a goal that asks for a value, and whether a value found for
// it answers the question: one that still holds an unknown, the question's
// own or one not yet known, answers nothing.
bool asks_value(const std::string& value);
bool answers_value(const std::string& value);

// Two value texts of one number, however written.
bool same_value(const std::string& a, const std::string& b);

// The value the facts give against the value a goal states (none stated
// reads as the same): 1, with the diagnosis that the conclusion may be
// wrong, when it is surely another; 0 when the arithmetic cannot tell the
// two apart, which decides nothing yet; -1 when it is the same.
int judge_stated(const std::string& stated, const std::string& value);

int& proving_fact(int goal);

// The goal's proving fact is `record`; the fact's head, when given, is
// marked as proving a conclusion. Gives 1.
int record_proof(int goal, int record, facts::reason_head_rec* head);

// The matched fact of kind `kind` proves the goal and is marked.
int record_fact_proof(int goal, int kind, int record);

// A goal's relation known only through facts of other kinds is filed as a
// fact of its own kind, in every sort order, resting on those facts; it is
// neither reported nor expanded. Gives the new record, 0 when the table is
// full.
template <typename Table>
int file_goal_fact(const typename Table::layer& key, facts::reason_rec premises) {
  facts::reason_depth(premises.head);
  premises.head.conclusion_mark = conclusion_mark_proved;
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < Table::kind.index.order_count; ++order)
    Table::find(key, order, after[order], facts::give_position);
  return facts::append_fact(Table::kind, premises, facts::status_new, after, [&key](int r) {
    auto& fact = Table::live(r);
    const facts::reason_head_rec head = fact.head;
    fact = key;
    fact.head = head;
  });
}

// A segment's line and the positions of its ends on it.
struct segment_place {
  int line = 0;
  int pos_a = 0;
  int pos_b = 0;
};

segment_place place_of(int a, int b);

// The known length of AB (no unknown in it) in `value`: its record, else
// 0.
int known_length(int a, int b, std::string& value);

// AB = CD known (test only): the facts it rests on join `premises` (an
// equal-segments or midpoint fact, or the two lengths). False when it is
// not known or rests on a length still unknown.
bool equal_segments_premises(int a, int b, int c, int d, facts::reason_head_rec& premises);

// The test of a goal of each kind, as the kinds' rows name them: 1 when
// goal `goal` is reached by the new fact (kind, record), or in the sweep
// (kind 0) by the tables, its proving fact recorded, or when the test set a
// diagnosis; else 0. Trapezoid and area-relation goals are tested on every
// new fact and in the sweep.
int test_collinear_points(int goal, int kind, int record);
int test_concyclic_points(int goal, int kind, int record);
int test_parallel_lines(int goal, int kind, int record);
int test_perpendicular_lines(int goal, int kind, int record);
int test_congruent_triangles(int goal, int kind, int record);
int test_similar_triangles(int goal, int kind, int record);
int test_segment_length(int goal, int kind, int record);
int test_midpoint(int goal, int kind, int record);
int test_proportion(int goal, int kind, int record);
int test_equal_segments(int goal, int kind, int record);
int test_segment_ratio(int goal, int kind, int record);
int test_segment_relation(int goal, int kind, int record);
int test_angle_relation(int goal, int kind, int record);
int test_equation(int goal, int kind, int record);
// A rhombus or rectangle goal, by the class the goal names.
int test_quadrilateral_class(int goal, int kind, int record);
int test_tangent(int goal, int kind, int record);
int test_regular_polygon(int goal, int kind, int record);
int test_parallelogram(int goal, int kind, int record);
int test_isosceles_triangle(int goal, int kind, int record);
int test_isosceles_right_triangle(int goal, int kind, int record);
int test_trapezoid(int goal, int kind, int record);
int test_isosceles_trapezoid(int goal, int kind, int record);
int test_square(int goal, int kind, int record);
int test_area_relation(int goal, int kind, int record);
int test_segment_sum(int goal, int kind, int record);
int test_area(int goal, int kind, int record);
int test_triangle_perimeter(int goal, int kind, int record);
int test_circle_area(int goal, int kind, int record);
int test_sector_area(int goal, int kind, int record);
int test_circle_circumference(int goal, int kind, int record);
int test_perpendicular_bisector(int goal, int kind, int record);
// An equation with two given roots: answered once both are numbers.
int test_quadratic_equation(int goal, int kind, int record);
// A vector whose value is asked: answered by the value of its line vector.
int test_vector_value(int goal, int kind, int record);

}  // namespace prover::goal_tests
