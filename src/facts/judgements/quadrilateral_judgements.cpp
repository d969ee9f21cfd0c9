/*
 * Finds quadrilaterals by a canonical order of their four points and judges their classes by
 * looking the quadrilateral's number up in the square, rectangle, rhombus, parallelogram and
 * trapezoid tables. Four points first become a quadrilateral number, through
 * find_or_add_quadrilateral or a bisection over the quadrilaterals' sort column. The class
 * judgements then try the more special tables first, so a square answers a rectangle question and
 * a rectangle or rhombus answers a parallelogram question. `position` carries position_test_only
 * in a test; otherwise the parallelogram judgements leave the insertion position there for a
 * store.
 */
#include "facts/judgements/quadrilateral_judgements.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <tuple>

#include "facts/data/bisection.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

// The text angle_number writes is thrown away; only the signed number is kept, and its sign gives
// the turn at b used to orient keys and compare turns.
int angle(int a, int b, int c) {
  std::string text;
  return figure::angle_number(a, b, c, text, 0);
}

int sign(int v) { return (v > 0) - (v < 0); }

auto vertex_key(const quadrilateral_layer_rec& r) {
  return std::tuple(r.vertices[0], r.vertices[1], r.vertices[2], r.vertices[3]);
}

// Bisects the sort column, comparing the four vertices in order; with give_record, q becomes the
// record on a hit and otherwise the place the key would go, which find_quadrilateral_by_points
// hands back as the insertion position.
int find_in_quadrilaterals(const quadrilateral_layer_rec& key, int& q) {
  const auto record_at = [](int position) { return quadrilateral_at(position).sort_slot; };
  const auto compare = [&key](int record) {
    return compare_keys(vertex_key(key), vertex_key(quadrilateral_at(record)));
  };
  return bisect_sort_column(figure::table_counts.quadrilaterals_count, 1, true, record_at, compare, q, give_record);
}

// No quadrilateral: not known in a test, nothing to store otherwise.
int no_quadrilateral(int position) { return position == position_test_only ? 0 : -1; }

// Class 200 or `own` answers at once with the quadrilateral's class record.
bool answered_by_class(int quadrilateral, int own, int& record, int& class_code) {
  const auto& q = quadrilateral_at(quadrilateral);
  if (q.class_code != class_square && q.class_code != own) return false;
  class_code = q.class_code;
  record = q.class_number;
  return true;
}

}  // namespace

int find_quadrilateral_by_points(int a, int b, int c, int d, quadrilateral_layer_rec& key, int& record, int& position) {
  const std::array<int, 4> v{a, b, c, d};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (v[i] == v[j]) return 0;
  // Example: points 5, 2, 7, 3 start from 2 as 2, 7, 3, 5; if the turn 2, 7, 3 is negative the
  // walk is reversed to 2, 5, 3, 7, so both directions round one quadrilateral share a key.
  const int i = static_cast<int>(std::min_element(v.begin(), v.end()) - v.begin());
  const int largest = *std::max_element(v.begin(), v.end());
  const auto at = [&v, i](int k) { return v[(i + k) % 4]; };
  const bool backwards = angle(at(0), at(1), at(2)) < 0;
  key.vertices = {at(0), backwards ? at(3) : at(1), at(2), backwards ? at(1) : at(3)};
  key.largest_vertex = largest;
  int q = 0;
  if (find_in_quadrilaterals(key, q)) {
    record = q;
    return -1;
  }
  // Vertex angles are filled only for a new quadrilateral, each the absolute angle number at a
  // vertex between its two neighbours in key order, ready for a store.
  for (int k = 0; k < 4; ++k)
    key.vertex_angles[k] = std::abs(angle(key.vertices[(k + 3) % 4], key.vertices[k], key.vertices[(k + 1) % 4]));
  position = q;
  return 0;
}

// The turns at b and at d are compared, and when they differ a and b are exchanged before the
// canonical lookup.
int find_quadrilateral_reordered(int a, int b, int c, int d, quadrilateral_layer_rec& key, int& record, int& position) {
  // Only the signs are compared: the product of two angle numbers may not
  // fit a 16-bit number.
  if (sign(angle(a, b, c)) != sign(angle(c, d, a))) std::swap(a, b);
  return find_quadrilateral_by_points(a, b, c, d, key, record, position);
}

int quadrilateral_is_rectangle(int quadrilateral, int& record, int position, int& class_code) {
  // Quadrilateral 0 clears the record here, while quadrilateral_is_rhombus leaves it as it was.
  if (quadrilateral == 0) {
    record = 0;
    return no_quadrilateral(position);
  }
  const auto& t = quadrilateral_facts;
  // Squares are searched before rectangles, so a square answers as a rectangle with class_square;
  // on a miss record and class_code keep whatever they held.
  if (const int r = class_record_of(t.squares, figure::table_counts.squares_count, quadrilateral)) {
    record = r;
    class_code = class_square;
    return -1;
  }
  if (const int r = class_record_of(t.rectangles, figure::table_counts.rectangles_count, quadrilateral)) {
    record = r;
    class_code = class_rectangle;
    return -1;
  }
  return 0;
}

int quadrilateral_is_rhombus(int quadrilateral, int& record, int position, int& class_code) {
  if (quadrilateral == 0) return no_quadrilateral(position);
  if (const int r = class_record_of(quadrilateral_facts.rhombi, figure::table_counts.rhombi_count, quadrilateral)) {
    record = r;
    class_code = class_rhombus;
    return -1;
  }
  // Unlike the rectangle test, a miss clears both outputs.
  record = class_code = 0;
  return 0;
}

int quadrilateral_is_parallelogram(int quadrilateral, int& record, int& position, int& class_code) {
  const bool test_only = position == position_test_only;
  // With no parallelograms stored a test can answer at once; outside a test the lookup still runs
  // so that the insertion position is found.
  if (figure::table_counts.parallelograms_count == 0 && test_only) {
    record = 0;
    return 0;
  }
  quadrilateral_class_layer_rec key;
  key.quadrilateral = quadrilateral;
  if (parallelograms_table::find(key, 0, record, give_record)) {
    class_code = class_parallelogram;
    return -1;
  }
  // The miss's result becomes the position only outside a test, so position_test_only survives for
  // the caller.
  if (!test_only) position = record;
  return 0;
}

int judge_parallelogram(int a, int b, int c, int d, int& record, int& position, int& quadrilateral, int& class_code) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  const bool test_only = position == position_test_only;
  if (quadrilateral == 0) return no_quadrilateral(position);
  if (figure::table_counts.parallelograms_count == 0 && test_only) return 0;
  // Rectangle (with square) and then rhombus: either answers the parallelogram question with its
  // own record and class.
  if (quadrilateral_is_rectangle(quadrilateral, record, position, class_code)) return -1;
  if (quadrilateral_is_rhombus(quadrilateral, record, position, class_code)) return -1;
  // The class is written by the parallelogram store alone, so that a
  // proved (isosceles) trapezoid is never overwritten by a question.
  class_code = class_parallelogram;
  quadrilateral_class_layer_rec key;
  key.quadrilateral = quadrilateral;
  int q = 0;
  if (parallelograms_table::find(key, 0, q, give_record)) {
    record = q;
    return -1;
  }
  record = 0;
  if (!test_only) position = q;
  return 0;
}

int judge_rectangle(int a, int b, int c, int d, int& record, int& quadrilateral, int position, int& class_code) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  record = 0;
  if (quadrilateral == 0) return no_quadrilateral(position);
  // The quadrilateral record's own class answers first; only when it is neither square nor the
  // asked class are the class tables searched.
  if (answered_by_class(quadrilateral, class_rectangle, record, class_code)) return -1;
  return quadrilateral_is_rectangle(quadrilateral, record, position, class_code);
}

int judge_rhombus(int a, int b, int c, int d, int& record, int& quadrilateral, int position, int& class_code) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  record = 0;
  if (quadrilateral == 0) return no_quadrilateral(position);
  if (answered_by_class(quadrilateral, class_rhombus, record, class_code)) return -1;
  return quadrilateral_is_rhombus(quadrilateral, record, position, class_code);
}

int quadrilateral_is_square(int quadrilateral, int& position) {
  if (quadrilateral == 0) {
    const bool test_only = position == position_test_only;
    position = 0;
    return test_only ? 0 : -1;
  }
  return class_record_of(quadrilateral_facts.squares, figure::table_counts.squares_count, quadrilateral) ? -1 : 0;
}

bool judge_square(int a, int b, int c, int d, int& record, int position, int& quadrilateral) {
  quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  if (quadrilateral == 0) return no_quadrilateral(position) != 0;
  const auto& q = quadrilateral_at(quadrilateral);
  // A square class on the quadrilateral gives its record; the table check below answers without
  // setting it.
  if (q.class_code == class_square) {
    record = q.class_number;
    return true;
  }
  return quadrilateral_is_square(quadrilateral, position) != 0;
}

int isosceles_trapezoid_of_quadrilateral(int quadrilateral, int& record, std::array<int, 4>& vertices) {
  record = 0;
  if (quadrilateral == 0) return -1;
  const auto& q = quadrilateral_at(quadrilateral);
  // A shifted quadrilateral starts its vertices from the second stored one, so `vertices` begins
  // at the first parallel side; they are written whatever the class.
  const int shift = q.shifted ? 1 : 0;
  for (int k = 0; k < 4; ++k) vertices[k] = q.vertices[(k + shift) % 4];
  // Only the stored class isosceles trapezoid is looked up in the trapezoid table; any other class
  // answers 0 with record 0.
  if (q.class_code != class_isosceles_trapezoid) return 0;
  record = class_record_of(quadrilateral_facts.trapezoids, figure::table_counts.trapezoids_count, quadrilateral);
  return record ? -1 : 0;
}

}  // namespace facts
