/*
 * Turns line and point facts into the keys their tables store and looks them up, without storing
 * anything new. The parallel, perpendicular, collinear, quadruple and bisector judges each put
 * their arguments into one canonical key (merged lines, sorted points, a rotated quadruple, ends
 * in line order). They then answer -1 with the record found, or 0 with the positions after which a
 * later store would file the key in each sorted order. The position argument chooses the work:
 * position_test_only stops after the look-up, and position_store_unindexed returns a found fact's
 * own sort positions. judge_tangent scans its table directly and may extend a stored tangent in
 * place.
 */
#include "facts/judgements/line_judgements.h"

#include <algorithm>

#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/lines/line_merges.h"
#include "facts/tables/line_fact_tables.h"
#include "figure/circles.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace facts {

namespace {

// The common end of judge_parallel and judge_perpendicular: the key looked
// up in order 0 with the position flag, found or filed.
template <typename Table>
int look_up_line_pair(const typename Table::layer& key, int& record, int& position, int& position1) {
  // Order 0 is searched with give_position, so q is a sort position. On a hit, record and position
  // both take q when the caller asked for position_store_unindexed, and order 1's position goes
  // into position1. Otherwise the record number is read from the sort slot of the entry after q.
  int q = 0;
  if (Table::find(key, 0, q, give_position)) {
    if (position == position_store_unindexed) {
      record = position = q;
      Table::find(key, 1, position1, give_position);
    } else {
      record = Table::live(q + 1).head.sort_slots[0];
    }
    return -1;
  }
  // On a miss, record stays 0 and a test stops here. Any other call gets q as the order-0
  // insertion position and position1 as the order-1 one.
  record = 0;
  if (position == position_test_only) return 0;
  position = q;
  Table::find(key, 1, position1, give_position);
  return 0;
}

// Cross product of the two lines' drawn directions, each taken from end1 to end2. Directions (1,0)
// and (0,1) give 1*1 - 0*0 = 1. A result of 0 means the lines are drawn parallel, and the sign is
// the turning sense judge_perpendicular orders its key by. The components are widened to long long
// before multiplying.
long long cross_of_directions(int a, int b) {
  const auto direction = [](int line) {
    const auto& rec = figure::line_at(line);
    const figure::place e1 = figure::place_of(rec.end1), e2 = figure::place_of(rec.end2);
    return std::pair<long long, long long>(e2.x - e1.x, e2.y - e1.y);
  };
  const auto [ax, ay] = direction(a);
  const auto [bx, by] = direction(b);
  return ax * by - bx * ay;
}

}  // namespace

// Both lines are first mapped through line_after_merges, so a merged line is judged as the line it
// became. A line that maps to 0 answers 0, and a line paired with itself answers -1 with record 0.
int judge_parallel(int a, int b, int& record, int& position, int& position1, int& l1, int& l2) {
  record = 0;
  a = line_after_merges(a);
  b = line_after_merges(b);
  if (a == 0 || b == 0) return 0;
  if (a == b) return -1;
  // With no parallel facts stored, a test cannot succeed, so the look-up is skipped. A non-test
  // call still goes on to get insertion positions.
  if (figure::table_counts.parallel_lines_count == 0 && position == position_test_only) return 0;
  parallel_lines_layer_rec key;
  key.lines = {std::min(a, b), std::max(a, b)};
  l1 = key.lines[0];
  l2 = key.lines[1];
  return look_up_line_pair<parallel_lines_table>(key, record, position, position1);
}

int judge_perpendicular(int a, int b, int& record, int& position, int& position1, int& l1, int& l2) {
  // This early test-only exit comes before record is cleared, so record keeps whatever the caller
  // passed in; lines_known_perpendicular clears it first for that reason.
  if (figure::table_counts.perpendicular_lines_count == 0 && position == position_test_only) return 0;
  record = 0;
  a = line_after_merges(a);
  b = line_after_merges(b);
  // Equal or vanished lines are never perpendicular, and both positions are zeroed so no caller
  // files a record from them.
  if (a == b || a == 0 || b == 0) {
    position = position1 = 0;
    return 0;
  }
  const long long cross = cross_of_directions(a, b);
  // Lines drawn parallel cannot be perpendicular. A test answers 0, while any other call answers
  // -1, so the caller takes the fact as held and stores nothing.
  if (cross == 0) return position == position_test_only ? 0 : -1;
  perpendicular_lines_layer_rec key;
  // Example: directions (1,0) for a and (0,1) for b give a cross of 1, which is not below 0, so
  // the key is (b, a). Asking (b, a) gives a cross of -1 and the same key.
  key.lines = cross < 0 ? std::array{a, b} : std::array{b, a};
  l1 = key.lines[0];
  l2 = key.lines[1];
  int in_first = 0, in_second = 0;
  // The foot, the point the two lines share, is part of the stored key, so it must be filled in
  // before the look-up.
  key.foot = figure::common_point_of_lines(key.lines[0], key.lines[1], in_first, in_second);
  return look_up_line_pair<perpendicular_lines_table>(key, record, position, position1);
}

int lines_known_parallel(int a, int b, int& record) {
  int position = position_test_only, position1 = 0, l1 = 0, l2 = 0;
  return judge_parallel(a, b, record, position, position1, l1, l2);
}

int lines_known_perpendicular(int a, int b, int& record) {
  int position = position_test_only, position1 = 0, l1 = 0, l2 = 0;
  record = 0;
  return judge_perpendicular(a, b, record, position, position1, l1, l2);
}

int judge_collinear_points(int a, int b, int c, int& record, int& position, std::array<int, 2>& positions, int& line,
                           reason_head_rec& reason, int& p1, int& p2, int& p3) {
  // Eight premises make a full reason; only a given fact's count is above.
  if (reason.premise_count > premise_capacity) reason.premise_count = 0;
  record = 0;
  // Two equal points make the three trivially collinear: the answer is -1 with record 0 and no
  // look-up.
  if (a == b || b == c || a == c) return -1;
  // A point whose exclusion is 2 or more never enters a collinear fact, not even in a test.
  for (int p : {a, b, c})
    if (figure::point_at(p).exclusion >= 2) return 0;
  // Sorting gives the key p1 < p2 < p3, so points 9, 2, 5 become (2, 5, 9) in whatever order they
  // were named.
  std::array<int, 3> sorted{a, b, c};
  std::sort(sorted.begin(), sorted.end());
  p1 = sorted[0];
  p2 = sorted[1];
  p3 = sorted[2];
  collinear_points_layer_rec key;
  key.fact_points = sorted;
  int q = 0;
  // Order 0 is searched with give_record, so a hit leaves the record itself in q, and its line is
  // read from the live layer. A miss leaves the order-0 insertion position in q, and orders 1 and
  // 2 are then searched for theirs.
  if (collinear_points_table::find(key, 0, q, give_record)) {
    record = q;
    line = collinear_points_table::live(q).line;
    return -1;
  }
  if (position == position_test_only) return 0;
  position = q;
  collinear_points_table::find(key, 1, positions[0], give_position);
  collinear_points_table::find(key, 2, positions[1], give_position);
  return 0;
}

int judge_point_quadruple(const std::array<int, 4>& numbers, int& record, std::array<int, 4>& key,
                          std::array<int, 4>& sort_slots) {
  // The four numbers form a closed cycle. Rotating to the smallest, then swapping the second and
  // fourth if needed (reading the cycle backwards), gives one key for all eight namings. Example:
  // (5, 2, 8, 3) rotates to (2, 8, 3, 5) and, since 5 < 8, becomes (2, 5, 3, 8).
  const int first = static_cast<int>(std::min_element(numbers.begin(), numbers.end()) - numbers.begin());
  for (int i = 0; i < 4; ++i) key[i] = numbers[(first + i) % 4];
  if (key[3] < key[1]) std::swap(key[1], key[3]);
  point_quadruple_layer_rec entry;
  entry.numbers = key;
  int q = 0;
  if (find_in_point_quadruples(entry, 0, q, give_record)) {
    record = q;
    return -1;
  }
  // There is no test-only mode here: a miss always fills the insertion positions of all four
  // orders.
  sort_slots[0] = q;
  for (int order = 1; order < 4; ++order) find_in_point_quadruples(entry, order, sort_slots[order], give_position);
  return 0;
}

namespace {

// Positions of t1 and t2 on `line`: of the pair when they differ, else of
// the one point, twice.
std::array<int, 2> touch_positions(int line, int t1, int t2) {
  std::array<int, 2> positions{};
  if (t1 != t2) {
    figure::line_of_two_points(t1, t2, positions[0], positions[1]);
  } else {
    figure::point_position_on_line(t1, figure::line_at(line), positions[0]);
    positions[1] = positions[0];
  }
  return positions;
}

}  // namespace

int judge_tangent(int line, int t1, int c1, int t2, int c2, tangent_layer_rec& key, int& record,
                  const reason_head_rec& reason) {
  auto& tangents = segment_facts.tangents;
  // Tangent records are scanned one by one in the live layer rather than looked up by key, and
  // only records on the same line count.
  for (int i = 1; i <= figure::table_counts.tangents_count; ++i) {
    auto& stored = tangents[i].layers[figure::live_layer];
    if (stored.line != line) continue;
    // When only one circle is named (the other is below 1), any record on this line that touches
    // that circle already states the fact.
    if (c1 < 1 || c2 < 1) {
      const int circle = c1 >= 1 ? c1 : c2;
      if (stored.circles[0] != circle && stored.circles[1] != circle) continue;
      record = i;
      return tangent_known;
    }
    if (figure::same_pair(stored.circles[0], stored.circles[1], c1, c2)) {
      record = i;
      return tangent_known;
    }
    // Only a tangent to one circle grows into a common tangent; a record
    // that already names two circles keeps its tangency.
    if (stored.circles[1] != 0 || (stored.circles[0] != c1 && stored.circles[0] != c2)) continue;
    // The matching one-circle record is overwritten in place with both touch points, their
    // positions and both circles, and the new reason's premises are merged into its reason.
    stored.touch_points = {t1, t2};
    stored.touch_positions = touch_positions(line, t1, t2);
    stored.circles = {c1, c2};
    merge_premises(reason, stored.head);
    record = i;
    return tangent_extended;
  }
  // Nothing on this line states the fact, so key describes a new record. Two touch points are put
  // in order along the line, each keeping its circle; for example, positions (8, 3) are swapped to
  // (3, 8). A single touch point fills slot 0, and with none only the line is set.
  key = {};
  key.line = line;
  if (t1 > 0 && t2 > 0) {
    key.touch_points = {t1, t2};
    key.touch_positions = touch_positions(line, t1, t2);
    key.circles = {c1, c2};
    if (key.touch_positions[0] > key.touch_positions[1]) {
      std::swap(key.touch_points[0], key.touch_points[1]);
      std::swap(key.touch_positions[0], key.touch_positions[1]);
      std::swap(key.circles[0], key.circles[1]);
    }
  } else if (t1 > 0 || t2 > 0) {
    const int point = t1 > 0 ? t1 : t2;
    key.touch_points[0] = point;
    figure::point_position_on_line(point, figure::line_at(line), key.touch_positions[0]);
    key.circles[0] = t1 > 0 ? c1 : c2;
  }
  return tangent_not_known;
}

int judge_perpendicular_bisector(int a, int b, int c, int d, int& record, int& position, int& position1,
                                 perpendicular_bisector_layer_rec& key) {
  record = 0;
  key = {};
  key.point = d;
  int pos_a = 0, pos_c = 0;
  // AC's line also gives the positions of A and C on it. B's position is read only when that line
  // is valid. The ends are ordered along the line, so pos_a 7 and pos_c 2 make C end1.
  key.line = figure::line_of_two_points(a, c, pos_a, pos_c);
  key.foot = b;
  if (figure::valid_line(key.line)) figure::point_position_on_line(b, figure::line_at(key.line), key.positions[1]);
  if (pos_a < pos_c) {
    key.end1 = a;
    key.end2 = c;
    key.positions[0] = pos_a;
    key.positions[2] = pos_c;
  } else {
    key.end1 = c;
    key.end2 = a;
    key.positions[0] = pos_c;
    key.positions[2] = pos_a;
  }
  int q = 0;
  // Found gives -1 with the record. Otherwise position and position1 take the insertion positions
  // of orders 0 and 1; there is no test-only exit.
  if (perpendicular_bisectors_table::find(key, 0, q, give_record)) {
    record = q;
    return -1;
  }
  position = q;
  perpendicular_bisectors_table::find(key, 1, position1, give_position);
  return 0;
}

int circle_with_diameter(int a, int b, int c) {
  int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  reason_head_rec given;
  // judge_collinear_points answers -1 when the three points are collinear (or two of them
  // coincide). Only then is a circle about B through A looked for, and it counts only if C also
  // lies on it.
  if (!judge_collinear_points(a, b, c, record, position, positions, line, given, p1, p2, p3)) return 0;
  const int circle = figure::find_circle_of_centre_and_point(b, a);
  return circle > 0 && figure::point_on_circle(c, circle) ? circle : 0;
}

}  // namespace facts
