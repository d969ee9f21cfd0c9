/*
 * Stores facts that three points are collinear through run_store. The judge normalizes the three
 * points into the key and finds or adds the line through the first two, and the write step copies
 * the key, the line and the caller's mark. Once a new fact is reported, one pair of distinct
 * figure lines through pairs of its points is merged, since they are the same line. The text names
 * the three points with a list separator and the collinear ending.
 */
#include "facts/stores/collinear_points.h"

#include <algorithm>
#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/string_table.h"
#include "resources/theorem_list.h"

namespace facts {

namespace {

constexpr int list_separator = 828;     // "、"
constexpr int collinear_ending = 1206;  // "三点共线。"

// Three collinear points lie on one line: two line records that each hold
// two of them are that one line, and are merged as soon as it is known.
int merge_lines_through(int record, int) {
  const std::array<int, 3> p = collinear_points_table::live(record).fact_points;
  int lines[3]{}, pa = 0, pb = 0;
  // Looks up the figure line through each pair of points: (p0,p1), (p1,p2) and (p2,p0).
  for (int i = 0; i < 3; ++i) lines[i] = figure::find_figure_line(p[i], p[(i + 1) % 3], pa, pb);
  for (int i = 0; i < 3; ++i) {
    const int a = lines[i], b = lines[(i + 1) % 3];
    if (a == 0 || b == 0 || a == b) continue;
    reason_rec reason;
    add_premise(kind_collinear_points, record, 0, 0, reason.head);
    const int merged = line_merging.merge_lines(a, b, 0, reason, 0, budget_store_only);
    if (merged > result_stored) return merged;
    // At most one merge runs per record; the loop stops after the first.
    break;
  }
  return result_stored;
}

bool uses_older_points(int record, const aid_snapshot_rec& level) {
  const auto& points = collinear_points_table::live(record).fact_points;
  return std::all_of(points.begin(), points.end(), [&level](int p) { return p <= level.points_count; });
}

constinit store_rec collinear_store = [] {
  store_rec store;
  store.table = &collinear_points_table::kind;
  store.known.rerun = rerun_after_shorter::from_status_test;
  store.text = collinear_points_text;
  store.uses_older_objects = uses_older_points;
  store.after_report = merge_lines_through;
  return store;
}();

}  // namespace

store_rec& collinear_points_store() { return collinear_store; }

store_result add_collinear_points(const collinear_operands& points, const reason_rec& reason, int budget) {
  const int a = points.a, b = points.b, c = points.c, marked = points.marked;
  collinear_points_layer_rec key;
  store_call call;
  // Refused when any point is invalid or has an exclusion at or above the auxiliary-centre level.
  call.refuse = [a, b, c]() -> store_result {
    for (int p : {a, b, c})
      if (!figure::valid_point(p) || figure::point_at(p).exclusion >= figure::exclusion_auxiliary_centre)
        return {result_nothing};
    return {go_on};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    // The first judge call only tests whether the fact is known (position_test_only); it also
    // fills the key's normalized points.
    int record = 0, position = position_test_only, line = 0;
    std::array<int, 2> positions{};
    auto& p = key.fact_points;
    const auto known = [&]() {
      return judge_collinear_points(a, b, c, record, position, positions, line, local.head, p[0], p[1], p[2]) != 0;
    };
    if (!known()) {
      // The line of a new fact is found, or added, before its place in the
      // orders is looked up: adding a line can merge lines, which stores
      // facts of this kind.
      int pa = 0, pb = 0;
      // The line is taken from the normalized first two points of the key.
      key.line = figure::line_of_two_points(p[0], p[1], pa, pb);
      // Position 0 makes the second call also give the sort positions for all three orders.
      position = 0;
      // Adding the line may merge lines and store this very fact, so the second call can find it
      // known.
      if (!known()) {
        judgement.after = {position, positions[0], positions[1]};
        return judgement;
      }
    }
    judgement.verdict = judged::known;
    judgement.found_record = record;
    judgement.found_kind = kind_collinear_points;
    return judgement;
  };
  call.write = [&key, marked](int record) {
    auto& stored = collinear_points_table::live(record);
    stored.fact_points = key.fact_points;
    stored.line = key.line;
    // The caller's mark is stored with the fact as derived_flag.
    stored.derived_flag = marked;
  };
  return run_store(collinear_store, call, reason, budget);
}

std::string collinear_points_text(int record) {
  const auto& points = collinear_points_table::live(record).fact_points;
  const std::string& separator = resources::string_text(list_separator);
  return figure::point_name(points[0]) + separator + figure::point_name(points[1]) + separator +
         figure::point_name(points[2]) + resources::string_text(collinear_ending);
}

}  // namespace facts
