#include "rules/perimeters_from_sides.h"

#include <array>
#include <string>

#include "arith/add.h"
#include "arith/flags.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "rules/triangle_pairs.h"

namespace rules {

using facts::find_or_add_triangle;
using facts::judge_segment_length;
using facts::position_test_only;
using facts::result_stored;
using facts::segment_length_layer_rec;
using facts::segment_relations_table;
using facts::segment_sums_table;
using facts::triangles_table;

namespace {

// The three vertices when the three segments are the sides of a triangle:
// the first segment's ends, then the end of the second it does not share.
bool three_sides(const std::array<int, 6>& p, std::array<int, 3>& vertices) {
  const auto joins = [](int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); };
  if (p[1] == p[2] && joins(p[4], p[5], p[0], p[3])) vertices = {p[0], p[1], p[3]};
  else if (p[0] == p[2] && joins(p[4], p[5], p[1], p[3])) vertices = {p[0], p[1], p[3]};
  else if (p[1] == p[3] && joins(p[4], p[5], p[0], p[2])) vertices = {p[0], p[1], p[2]};
  else if (p[0] == p[3] && joins(p[4], p[5], p[1], p[2])) vertices = {p[0], p[1], p[2]};
  else return false;
  return true;
}

}  // namespace

// AB + BC = v with AC known gives the perimeter of triangle ABC, resting
// on the length, the sum itself and what the sum rests on.
int perimeter_of_two_sides(int record, int) {
  const auto r = segment_sums_table::live(record);
  if (r.coefficients[0] != "1" || r.coefficients[1] != "1") return result_stored;
  const auto& p = r.points;
  int shared = 0, outer1 = 0, outer2 = 0;
  for (int i : {0, 1})
    for (int j : {2, 3})
      if (p[i] == p[j] && p[i] != 0) {
        shared = p[i];
        outer1 = p[1 - i];
        outer2 = p[5 - j];
      }
  if (shared == 0 || outer1 == outer2) return result_stored;
  int code = 0;
  const int t = find_or_add_triangle(outer1, shared, outer2, code);
  if (t == 0 || !triangles_table::live(t).perimeter.empty()) return result_stored;
  std::string length;
  int length_record = 0, mode = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  judge_segment_length(outer1, outer2, 0, 0, 0, length, length_record, mode, positions, key);
  if (length_record == 0) return result_stored;
  auto& triangle = triangles_table::live(t);
  int approximate = 0;
  triangle.perimeter = arith::add_value(length, r.value, arith::simplified, approximate);
  facts::add_premise(facts::kind_segment_lengths, length_record, 0, 0, triangle.perimeter_premises);
  facts::add_premise(facts::kind_segment_sums, record, 0, 0, triangle.perimeter_premises);
  facts::merge_premises(r.head, triangle.perimeter_premises);
  const int carried = rules::apply_corresponding_parts_rules(t);
  return carried > result_stored ? carried : result_stored;
}

// A relation of the three sides of a triangle, all of coefficient 1, gives
// its perimeter.
int perimeter_of_sides(int record, int) {
  const auto r = segment_relations_table::live(record);
  std::array<int, 3> v{};
  if (r.coefficients != std::array<std::string, 3>{"1", "1", "1"} || !three_sides(r.points, v)) return result_stored;
  int code = 0;
  const int t = find_or_add_triangle(v[0], v[1], v[2], code);
  if (t == 0) return result_stored;
  auto& triangle = triangles_table::live(t);
  if (!triangle.perimeter.empty()) return result_stored;
  triangle.perimeter = r.value;
  facts::add_premise(facts::kind_segment_relations, record, 0, 0, triangle.perimeter_premises);
  const int carried = rules::apply_corresponding_parts_rules(t);
  return carried > result_stored ? carried : result_stored;
}

}  // namespace rules
