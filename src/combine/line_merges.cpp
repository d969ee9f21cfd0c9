#include "combine/line_merges.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/lines/changed_line_relations.h"
#include "facts/tables/coincidences.h"
#include "facts/lines/merged_line_facts.h"
#include "facts/data/fact_table.h"
#include "facts/lines/line_merges.h"
#include "facts/data/store_protocol.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/collinear_points.h"
#include "figure/change_stamps.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/points.h"
#include "figure/data/table_growth.h"

namespace combine {

namespace {

constexpr int table_growth = 10;

bool before(int p, int q) { return figure::compare_points_on_line(p, q) == 1; }

// Whether line `line` lies within line `merged`: both its ends stand in the
// merged line's list, in the same order.
bool lies_within(int line, int merged) {
  const auto& list = figure::line_at(merged).points_on;
  const int first = list.position_of(figure::line_at(line).end1);
  const int second = list.position_of(figure::line_at(line).end2);
  return first != 0 && second != 0 && first < second;
}

// The lines to merge and the line they become.
struct merge_plan {
  int merged = 0;
  int a = 0;
  int b = 0;
  int reference = 0;  // the point through which the two lines join; 0 none
  int asked_line = 0;  // the line through the outer points, found or added
  int asked_p = 0;    // the two points it was asked for
  int asked_q = 0;
};

int through(int p, int q) {
  int pos_p = 0, pos_q = 0;
  return figure::line_of_two_points(p, q, pos_p, pos_q);
}

merge_plan plan_merge(int a, int b) {
  const int a1 = figure::line_at(a).end1, a2 = figure::line_at(a).end2;
  const int b1 = figure::line_at(b).end1, b2 = figure::line_at(b).end2;
  merge_plan plan{0, a, b, 0, 0, 0, 0};
  const auto ask = [&plan](int p, int q) {
    plan.asked_p = p;
    plan.asked_q = q;
    plan.asked_line = through(p, q);
    return plan.asked_line;
  };
  if (a1 == b1) {
    // One line holds the other: it stays, and the line through the two far
    // ends stands in for the shorter one.
    if (before(a2, b2)) {
      plan.merged = b;
      plan.b = ask(a2, b2);
      plan.reference = a2;
    } else {
      plan.merged = a;
      plan.a = ask(b2, a2);
      plan.reference = b2;
    }
  } else if (a1 == b2) {
    plan.merged = ask(a2, b1);
    plan.reference = a1;
  } else if (a2 == b1) {
    plan.merged = ask(a1, b2);
    plan.reference = a2;
  } else if (a2 == b2) {
    if (before(a1, b1)) {
      plan.merged = a;
      plan.a = ask(a1, b1);
      plan.reference = b1;
    } else {
      plan.merged = b;
      plan.b = ask(b1, a1);
      plan.reference = a1;
    }
  } else {
    const int first = before(a1, b1) ? a1 : b1;
    const int last = before(a2, b2) ? b2 : a2;
    plan.merged = ask(first, last);
  }
  return plan;
}

// The line that stands for `line` now: lines merged away lead on to the
// line they were merged into.
int standing_line(int line) {
  for (int step = 0; step < figure::table_counts.lines_count; ++step) {
    const auto& rec = figure::line_at(line);
    if (rec.merged != figure::merged_line_mark || rec.own_index == line || !figure::valid_line(rec.own_index)) break;
    line = rec.own_index;
  }
  return line;
}

int points_in_all(int a, int b) {
  const auto& first = figure::line_at(a).points_on;
  const auto& second = figure::line_at(b).points_on;
  int n = first.count;
  for (int i = 1; i <= second.count; ++i)
    if (!first.contains(second.at(i))) ++n;
  return n;
}

// A point the merged line lacks that can be registered with no further
// line would be listed on a line it does not know of.
bool every_point_can_join(const merge_plan& plan) {
  const auto& merged = figure::line_at(plan.merged).points_on;
  for (int line : {plan.a, plan.b}) {
    const auto& list = figure::line_at(line).points_on;
    for (int i = 1; i <= list.count; ++i) {
      const int p = list.at(i);
      if (!merged.contains(p) && figure::point_at(p).lines_through.full()) return false;
    }
  }
  return true;
}

void mark_merged(int line, int merged) {
  if (line == merged) return;
  figure::note_figure_reshaped();
  auto& rec = figure::line_at(line);
  rec.merged = figure::merged_line_mark;
  rec.own_index = merged;
}

// Every other line record that holds two points of the merged line is a
// duplicate of it: the old lines, and any line that was drawn through
// points of both.
std::vector<int> duplicate_lines(const merge_plan& plan) {
  std::vector<int> list;
  const auto& merged = figure::line_at(plan.merged).points_on;
  const int ends[4] = {figure::line_at(plan.a).end1, figure::line_at(plan.a).end2, figure::line_at(plan.b).end1,
                       figure::line_at(plan.b).end2};
  // Lines merged before have had their facts rewritten already.
  const auto open = [&plan, &list](int line) {
    if (line == plan.merged || std::find(list.begin(), list.end(), line) != list.end()) return false;
    return figure::line_at(line).merged != figure::merged_line_mark || line == plan.a || line == plan.b;
  };
  for (int k = 1; k <= merged.count; ++k) {
    for (int end : ends) {
      const int p = merged.at(k);
      if (p == end) continue;
      for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
        if (!open(line)) continue;
        const auto& rec = figure::line_at(line);
        if (rec.points_on.contains(p) && rec.points_on.contains(end)) list.push_back(line);
      }
    }
  }
  // A merged line asked for through the outer ends holds no more than them
  // yet: a line through a middle point of the one old line and a point of
  // the other is a duplicate too.
  std::vector<int> points;
  for (const int line : {plan.merged, plan.a, plan.b}) {
    const auto& on = figure::line_at(line).points_on;
    for (int i = 1; i <= on.count; ++i)
      if (std::find(points.begin(), points.end(), on.at(i)) == points.end()) points.push_back(on.at(i));
  }
  for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
    if (!open(line)) continue;
    const auto& on = figure::line_at(line).points_on;
    const auto held = std::count_if(points.begin(), points.end(), [&on](int p) { return on.contains(p); });
    if (held >= 2) list.push_back(line);
  }
  return list;
}

// Relation lines over an old line's two ends show the merged line now; the
// named stretch (negative entries) stays named.
void copy_onto_relation_lines(int old_line, int merged) {
  const auto& old_rec = figure::line_at(old_line);
  const auto& m = figure::line_at(merged);
  for (int r = 1; r <= figure::table_counts.relation_lines_count; ++r) {
    auto& rel = figure::relation_line_at(r);
    if (!figure::same_pair(std::abs(rel.end1), std::abs(rel.end2), old_rec.end1, old_rec.end2)) continue;
    const auto named = rel.points_on;
    rel.end1 = m.end1;
    rel.end2 = m.end2;
    rel.points_on = m.points_on;
    rel.colour = m.colour;
    rel.line_kind = m.line_kind;
    for (int i = 1; i <= rel.points_on.count; ++i) {
      const int p = rel.points_on.at(i);
      if (named.contains(-p)) rel.points_on.set(i, -p);
    }
  }
}

// Every pair of the merged line's points is found on it, whichever line
// the index named before: a search that met an old line first would keep
// facts on it.
void index_pair(int p, int q, int pos_p, int pos_q, int merged) {
  if (!figure::enters_point_pair_index(p) || !figure::enters_point_pair_index(q)) return;
  if (p > q) {
    std::swap(p, q);
    std::swap(pos_p, pos_q);
  }
  int found = 0;
  if (figure::find_in_point_pair_lines(p, q, found, facts::give_record)) {
    auto& entry = figure::fact_index.point_pair_lines[found].layers[figure::live_layer];
    if (entry.line != merged) figure::note_pair_changed(p, q);
    entry.line = merged;
    entry.position1 = pos_p;
    entry.position2 = pos_q;
    return;
  }
  figure::point_pair_line_layer_rec entry;
  entry.point1 = p;
  entry.point2 = q;
  entry.position1 = pos_p;
  entry.position2 = pos_q;
  entry.line = merged;
  figure::insert_point_pair_line(entry, found);
}

}  // namespace

int merge_lines(int a, int b, int /*point*/, const facts::reason_rec& reason, int /*unused*/, int budget) {
  facts::reason_rec r = reason;
  facts::reason_depth(r.head);
  if (a == b || !figure::valid_line(a) || !figure::valid_line(b)) return 0;

  int& count = figure::table_counts.line_merges_count;
  for (int w = 1; w <= count; ++w) {
    const int merged = facts::line_merges[w].layers[figure::live_layer].merged_line;
    const bool a_in = lies_within(a, merged);
    const bool b_in = lies_within(b, merged);
    if (a_in && b_in) return 0;
    if (!a_in && !b_in) continue;
    // One of the two lies within a line merged before: the other one is
    // merged with what that line has become. Rewriting its facts alone
    // would leave it a line of its own, with points the merged line lacks,
    // and the next fact about it would ask for the same merge again.
    const int outside = standing_line(a_in ? b : a);
    a = standing_line(merged);
    b = outside;
    if (a == b) return 0;
    if (!figure::every_point_on(b, a)) break;
    // A second record of the merged line: it is marked as merged there,
    // and its facts move onto it.
    mark_merged(b, a);
    int none = 0;
    const int rewritten = facts::rewrite_facts_for_merged_line(a, b, none, 0, r.head);
    if (rewritten > 1) return rewritten;
    return facts::rewrite_angles_for_merged_line(a, 0, r);
  }
  // The merged line holds at most nine points.
  if (points_in_all(a, b) > figure::line_points_capacity) return 0;

  figure::make_room(facts::line_merges, count + 2, count + 1 + table_growth);
  const int entry = ++count;
  facts::line_merges[entry] = facts::line_merge_rec{};
  facts::line_merges[entry].layers[figure::live_layer].reason = r.head;

  merge_plan plan = plan_merge(a, b);
  // The line through the outer points may be one of the two lines itself:
  // the other lay within it already, and it becomes the merged line. Any
  // other such line with more points means two of the points coincide.
  const bool nested = plan.asked_line != 0 && (plan.asked_line == a || plan.asked_line == b);
  if (nested) plan.merged = plan.asked_line;
  if (plan.asked_line == 0 || !every_point_can_join(plan)) {
    --count;
    return 0;
  }
  if (!nested && figure::line_at(plan.asked_line).points_on.count >= 3) {
    --count;
    // Two points on two lines are one point only where the drawing puts
    // them together; apart there, the third line is the same line as the
    // two merged, kept on a record of its own, and the merge is left.
    if (!figure::drawn_together(plan.asked_p, plan.asked_q)) return 0;
    int record = 0;
    return facts::find_or_add_coincidence(plan.asked_p, plan.asked_q, record, r);
  }
  const int m = plan.merged;
  auto& log = facts::line_merges[entry].layers[figure::live_layer];
  log.line_low = std::min(plan.a, plan.b);
  log.line_high = std::max(plan.a, plan.b);
  log.merged_line = m;

  mark_merged(plan.a, m);
  mark_merged(plan.b, m);
  for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
    auto& rec = figure::line_at(line);
    if (rec.merged == figure::merged_line_mark && (rec.own_index == a || rec.own_index == b)) rec.own_index = m;
  }
  figure::note_figure_reshaped();
  const std::vector<int> duplicates = duplicate_lines(plan);
  for (int line : duplicates) mark_merged(line, m);

  for (int line : {plan.a, plan.b}) {
    const auto list = figure::line_at(line).points_on;
    for (int i = 1; i <= list.count; ++i) {
      int position = 0;
      figure::insert_point_on_line(list.at(i), m, position, 0);
    }
  }
  copy_onto_relation_lines(plan.a, m);
  copy_onto_relation_lines(plan.b, m);

  int result = 0;
  const auto points = figure::line_at(m).points_on;
  for (int e = 2; e <= points.count; ++e) {
    for (int idx = 1; idx < e; ++idx) {
      index_pair(points.at(e), points.at(idx), e, idx, m);
      for (int d = 1; d < idx; ++d) {
        result = std::max(
            result, facts::add_collinear_points({points.at(e), points.at(idx), points.at(d), 1}, r, budget).result);
        if (result > facts::result_stored) return result;
      }
    }
  }

  for (std::size_t i = 0; i < duplicates.size(); i += 2) {
    int merged = m;
    int first = duplicates[i];
    int second = i + 1 < duplicates.size() ? duplicates[i + 1] : 0;
    const int rewritten = facts::rewrite_facts_for_merged_line(merged, first, second, plan.reference, r.head);
    if (rewritten > 1) return rewritten;
  }
  return facts::rewrite_angles_for_merged_line(m, plan.reference, r);
}

}  // namespace combine
