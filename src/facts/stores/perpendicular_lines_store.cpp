/*
 * Stores pairs of perpendicular lines through the shared store skeleton. add_perpendicular_lines
 * maps each line to the line it was merged into, refuses equal or invalid lines, and asks
 * judge_perpendicular whether the pair is already known. For a new record, the write step stores
 * the lines, stores their common point as the foot, enters each line in the other's list of
 * perpendiculars, and fills in distances for parallel pairs. find_foot_of_perpendicular reads the
 * stored pairs back in sort order, and perpendicular_text names a pair by its lines' end points.
 */
#include "facts/stores/perpendicular_lines_store.h"

#include "facts/data/line_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace facts {

namespace {

// A mutable reference into the live table, looked up by record number; later calls that grow the
// table can leave an older reference stale.
perpendicular_lines_layer_rec& pair(int record) { return perpendicular_lines_table::live(record); }

// An invalid line gives an empty name; otherwise the names of its two end points are joined, so
// ends A and B give "AB".
std::string line_name(int line) {
  if (!figure::valid_line(line)) return "";
  const auto& l = figure::line_at(line);
  return figure::point_name(l.end1) + figure::point_name(l.end2);
}

// Each line lists the other once; a full list is left as it is.
void list_each_other(int first, int second) {
  auto& of_first = figure::line_at(first).perpendiculars;
  auto& of_second = figure::line_at(second).perpendiculars;
  if (!of_second.contains(first) && !of_second.full()) of_second.append(first);
  if (!of_first.contains(second) && !of_first.full()) of_first.append(second);
}

// A parallel pair one of whose lines this pair holds, with the other
// perpendicular to the pair's other line at a foot of known distance from
// this one, takes that distance.
void complete_distances(int record) {
  // Taken as a copy so that it stays usable while the segment-length judgement below runs.
  const perpendicular_lines_layer_rec fact = pair(record);
  // Without a foot there is no point from which to measure a distance.
  if (fact.foot == 0) return;
  for (int e = 1; e <= figure::table_counts.parallel_lines_count; ++e) {
    const auto parallel = parallel_lines_table::live(e);
    int y = 0, z = 0;
    // Finds which line of the parallel pair this pair also holds. For example, parallel lines
    // {3,7} and this pair {7,9} give y = 3 and z = 9, and the search below looks for the pair 3⊥9.
    for (int side : {0, 1}) {
      for (int end : {0, 1}) {
        if (y != 0 || parallel.lines[side] != fact.lines[end]) continue;
        y = parallel.lines[1 - side];
        z = fact.lines[1 - end];
      }
    }
    if (y == 0) continue;
    int f = 0;
    // Only a known pair (result -1) with a record f whose own foot is set goes on.
    if (lines_known_perpendicular(y, z, f) != -1 || f == 0 || pair(f).foot == 0) continue;
    std::string value;
    int length = 0, position = position_test_only;
    std::array<int, 3> positions{};
    segment_length_layer_rec key;
    // A verdict of 1 with a nonzero length gives the segment-length record between the two feet;
    // that record becomes both the distance reference and the first premise.
    if (judge_segment_length(fact.foot, pair(f).foot, 0, 0, 0, value, length, position, positions, key) != 1 ||
        length == 0)
      continue;
    // Written by number: the judgement may have grown the table.
    parallel_lines_table::live(e).distance_reference = std::to_string(length);
    parallel_lines_table::live(e).distance_premises = {premise_rec{kind_segment_lengths, length},
                                                       premise_rec{kind_perpendicular_lines, f},
                                                       premise_rec{kind_perpendicular_lines, record}};
  }
}

// A merged line stands for the line it was merged into.
int own_line(int line) {
  if (!figure::valid_line(line)) return line;
  const int own = figure::line_at(line).own_index;
  return own > 0 ? own : line;
}

// The store's description: the perpendicular table, consequences in a single pass, and the pair's
// text.
constinit store_rec perpendicular_store = [] {
  store_rec store;
  store.table = &perpendicular_lines_table::kind;
  store.consequences = consequence_style::single_pass;
  store.text = perpendicular_text;
  // A pair of lines that stood before the trial shows the trial helped.
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& lines = pair(record).lines;
    // The pair counts as older only if both line numbers are no greater than the snapshot's line
    // count.
    return lines[0] <= level.lines_count && lines[1] <= level.lines_count;
  };
  return store;
}();

}  // namespace

store_rec& perpendicular_lines_store() { return perpendicular_store; }

std::string perpendicular_text(int record) {
  const auto& p = pair(record);
  return line_name(p.lines[0]) + "⊥" + line_name(p.lines[1]) + ".";
}

bool find_foot_of_perpendicular(int point, int line, int& foot, int& position, int& fact) {
  fact = 0;
  const int count = figure::table_counts.perpendicular_lines_count;
  // Only the indexed part of the table is walked: ranks after the unindexed count, up to the table
  // count.
  for (int at = figure::unindexed_counts.perpendicular_lines_count + 1; at <= count; ++at) {
    // Sort slot 0 maps a rank to a record, so the walk follows sort order rather than record
    // order.
    const int record = pair(at).head.sort_slots[0];
    const auto& lines = pair(record).lines;
    for (int side : {0, 1}) {
      if (lines[side] != line) continue;
      const int other = lines[1 - side];
      int on_other = 0;
      // The other line must be valid and hold the point; a position of 0 means it does not.
      if (!figure::valid_line(other) || figure::point_position_on_line(point, figure::line_at(other), on_other) == 0)
        continue;
      int on_line = 0, unused = 0;
      const int found = figure::common_point_of_lines(line, other, on_line, unused);
      // A non-positive answer means the two lines have no known common point, so this side gives
      // no foot.
      if (found <= 0) continue;
      foot = found;
      position = on_line;
      fact = record;
      return true;
    }
  }
  return false;
}

store_result add_perpendicular_lines(const perpendicular_lines_operands& lines, const reason_rec& reason,
                                     int budget) {
  // Merged lines are resolved first, so two lines merged into one compare equal and are refused.
  const int a = own_line(lines.first), b = own_line(lines.second);
  perpendicular_lines_layer_rec key;
  store_call call;
  call.refuse = [a, b]() -> store_result {
    return {a == b || !figure::valid_line(a) || !figure::valid_line(b) ? result_nothing : go_on};
  };
  call.judge = [a, b, &key](reason_rec&) {
    judgement_rec judgement;
    int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
    // A result of -1 means the pair is known, with its record. Otherwise l1 and l2 are the lines
    // as stored, and position and position1 are the insertion places in sort orders 0 and 1.
    const int holds = judge_perpendicular(a, b, record, position, position1, l1, l2);
    if (holds == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = perpendicular_lines_traits::kind;
      return judgement;
    }
    // One line after the merges: there is no pair to store.
    if (l1 == 0 || l2 == 0) return pass_up({result_nothing});
    // key is captured by reference; write reads it later, so the judge must have run first.
    key.lines = {l1, l2};
    judgement.after[0] = position;
    judgement.after[1] = position1;
    judgement.after[2] = 0;
    return judgement;
  };
  call.write = [&key](int record) {
    int in_first = 0, in_second = 0;
    pair(record).lines = key.lines;
    // The foot stays 0 when the lines share no known point, and complete_distances then returns at
    // once.
    pair(record).foot = figure::common_point_of_lines(key.lines[0], key.lines[1], in_first, in_second);
    list_each_other(key.lines[0], key.lines[1]);
    complete_distances(record);
  };
  return run_store(perpendicular_store, call, reason, budget);
}

}  // namespace facts
