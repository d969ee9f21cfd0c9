/*
 * Files the fact that two figure lines are parallel, and lists each line among the other's
 * parallels. add_parallel_lines first replaces each line by the line it was merged into. It then
 * hands run_store a call whose refuse, judge, before_insert and write steps share the key lines
 * that the judgement picks. A pair whose lines meet becomes a merge instead of a record. The store
 * description is built once: it runs find_distance before the report and tells which pairs use
 * only lines counted at an aid level. add_parallel_lines_checked first finds or forms the lines
 * through two point pairs.
 */
#include "facts/stores/parallel_lines_store.h"

#include <array>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/line_merges.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/arc_stores.h"
#include "facts/follow_ups/parallel_line_angles.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/angle_relation_consequences.h"
#include "facts/follow_ups/angles_of_parallel_sides.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/parallel_intercepts.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

parallel_lines_layer_rec& pair(int record) { return parallel_lines_table::live(record); }

// A number that is not a valid line names as the empty string, so parallel_text still yields text
// instead of reading a missing line.
std::string line_name(int line) {
  if (!figure::valid_line(line)) return "";
  const auto& l = figure::line_at(line);
  return figure::point_name(l.end1) + figure::point_name(l.end2);
}

// A merged line stands for the line it was merged into.
int own_line(int line) {
  const int own = figure::line_at(line).own_index;
  return own > 0 ? own : line;
}

// `other` joins the ascending list of `line` once, while there is room.
void list_parallel(int line, int other) {
  // Positions are 1-based and the scan stops at the first entry not below `other`, so the list
  // stays ascending. With {2, 5, 9} and 7, position passes 2 and 5, and 7 goes in third, giving
  // {2, 5, 7, 9}. A full list leaves the pair unlisted there without failing the store.
  auto& list = figure::line_at(line).parallels;
  if (list.contains(other) || list.full()) return;
  int position = 1;
  while (position <= list.count && list.at(position) < other) ++position;
  list.insert_at(position, other);
}

// The lines' distance, when a known length joins a point of each along a
// line perpendicular to both; a later such segment overwrites an earlier.
void find_distance(int record) {
  const auto lines = pair(record).lines;
  const auto first = figure::line_at(lines[0]).points_on;
  const auto second = figure::line_at(lines[1]).points_on;
  // Every point of one line is paired with every point of the other. A pair counts only when its
  // segment has a known length, a line joins the two points, and both parallels are known
  // perpendicular to that line; f1 and f2 are the perpendicular facts to cite.
  for (int i = 1; i <= first.count; ++i) {
    for (int k = 1; k <= second.count; ++k) {
      const int p = first.at(i), q = second.at(k);
      std::string value;
      int length = 0, position = position_test_only;
      std::array<int, 3> positions{};
      segment_length_layer_rec key;
      if (judge_segment_length(p, q, 0, 0, 0, value, length, position, positions, key) != 1 || length == 0) continue;
      int pos_p = 0, pos_q = 0;
      const int across = figure::line_of_two_points(p, q, pos_p, pos_q);
      if (across == 0) continue;
      int f1 = 0, f2 = 0;
      if (lines_known_perpendicular(lines[0], across, f1) != -1 || f1 == 0) continue;
      if (lines_known_perpendicular(lines[1], across, f2) != -1 || f2 == 0) continue;
      // The `length` the judgement gave serves both as the distance text and as the segment-length
      // premise, beside the two perpendicular facts.
      pair(record).distance_reference = std::to_string(length);
      pair(record).distance_premises = {premise_rec{kind_segment_lengths, length},
                                        premise_rec{kind_perpendicular_lines, f1},
                                        premise_rec{kind_perpendicular_lines, f2}};
    }
  }
}

bool uses_older_lines(int record, const aid_snapshot_rec& level) {
  const auto& lines = pair(record).lines;
  return lines[0] <= level.lines_count && lines[1] <= level.lines_count;
}

}  // namespace

store_rec& parallel_lines_store() {
  // Built on the first call; every later call returns the same description.
  static store_rec store = [] {
    store_rec s;
    s.table = &parallel_lines_table::kind;
    s.consequences = consequence_style::single_pass;
    s.known.rerun = rerun_after_shorter::rules_again;
    s.known.record_at_store_only = true;
    s.text = parallel_text;
    s.uses_older_objects = uses_older_lines;
    // After the record is filed: the look-ups may add lines, and through
    // them facts.
    s.before_report = find_distance;
    return s;
  }();
  return store;
}

std::string parallel_text(int record) {
  const auto& p = pair(record);
  return line_name(p.lines[0]) + "∥" + line_name(p.lines[1]) + ".";
}

store_result add_parallel_lines(const parallel_lines_operands& lines, const reason_rec& reason, int budget) {
  if (!figure::valid_line(lines.first) || !figure::valid_line(lines.second)) return {};
  // Two names of one line become the same number here, so refuse rejects them as a == b.
  const int a = own_line(lines.first), b = own_line(lines.second);
  parallel_lines_layer_rec key;
  store_call call;
  call.refuse = [a, b]() -> store_result { return {a == b ? result_nothing : go_on}; };
  call.judge = [a, b, &key](reason_rec&) {
    judgement_rec judgement;
    int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
    if (judge_parallel(a, b, record, position, position1, l1, l2) == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = parallel_lines_traits::kind;
      return judgement;
    }
    // l1 and l2 are the lines the judgement settles on for the record. before_insert and write
    // read them from `key` rather than using a and b.
    key.lines = {l1, l2};
    judgement.after = {position, position1, 0};
    return judgement;
  };
  // Parallel lines with a common point are one line, not a parallel pair.
  call.before_insert = [&key, &reason]() -> store_result {
    int p1 = 0, p2 = 0;
    if (figure::common_point_of_lines(key.lines[0], key.lines[1], p1, p2) == 0) return {go_on};
    // The pair becomes one line. The merge runs at store-only budget, and only a result above
    // result_stored passes on; otherwise the store ends with nothing filed as parallel.
    const int merged = line_merging.merge_lines(key.lines[0], key.lines[1], 0, reason, 0, budget_store_only);
    return {merged > result_stored ? merged : result_nothing};
  };
  call.write = [&key](int record) {
    pair(record) = parallel_lines_layer_rec{};
    pair(record).lines = key.lines;
    list_parallel(key.lines[0], key.lines[1]);
    list_parallel(key.lines[1], key.lines[0]);
  };
  return run_store(parallel_lines_store(), call, reason, budget);
}

int add_parallel_lines_checked(int a, int b, int c, int d, const reason_rec& reason, int budget) {
  int pa = 0, pb = 0;
  const int first = figure::line_of_two_points(a, b, pa, pb);
  const int second = figure::line_of_two_points(c, d, pa, pb);
  // Either point pair may give no line (0). Both lines must exist and differ before the store is
  // called, and only its result code is returned.
  if (first == 0 || second == 0 || first == second) return result_nothing;
  return add_parallel_lines({first, second}, reason, budget).result;
}

}  // namespace facts
