/*
 * Rewrites every fact naming one of two lines found to be one, after the angle groups have been
 * brought onto the merged line. Most rewrites walk a snapshot of a sorted table's record numbers
 * and take each touched record out of its indexes. The record's points are then judged again for
 * their normal form on the merged line, and the record is deleted, filed anew through settle, or
 * dropped and handed to its store. Open conclusions and the unsorted terms get their lines and
 * positions in place. A store result above the stored level stops the walk and is passed up.
 */
#include "facts/lines/merged_line_facts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/sorted_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/merged_line_angles.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/tables/sorted_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"

namespace facts {

namespace {

// merged is the surviving line; first and second are the old lines, with 0 standing for an old
// line that was the merged line itself.
struct merge_rec {
  int merged = 0;
  int first = 0;
  int second = 0;
  reason_head_rec reason;

  bool old(int line) const { return line != 0 && (line == first || line == second); }
  // any also takes facts already on the merged line, so they are judged again like those on the
  // old lines.
  bool any(int line) const { return old(line) || (line != 0 && line == merged); }
  // Maps an old line to merged and leaves every other number, 0 included, as it is.
  int replaced(int line) const { return old(line) ? merged : line; }

  // The merge reason with the old record as its premise.
  reason_rec moved(int kind, int record) const {
    reason_rec r;
    r.head = reason;
    add_premise(kind, record, 0, 0, r.head);
    return r;
  }
};

// The table's kind number doubles as its index selector.
template <typename Table>
index_selector selector() {
  return static_cast<index_selector>(Table::kind.kind);
}

// The table's indexed records in order 0, taken before any of them moves,
// so that a record moved past the walk is neither skipped nor met twice.
template <typename Table>
std::vector<int> records_to_walk() {
  std::vector<int> list;
  const int n = Table::kind.index.count();
  // Positions up to unindexed() are skipped, so the walk starts behind them in order 0.
  for (int position = Table::kind.index.unindexed() + 1; position <= n; ++position)
    list.push_back(Table::sort_slot(position, 0));
  return list;
}

template <typename Table>
bool deleted(int record) {
  return Table::kind.index.status(record) == status_deleted;
}

// The record leaves the index while it is judged again, so that its own
// old key finds nothing.
template <typename Table>
void take_out(int record) {
  // keep_record::yes keeps the record's data, so it can still be dropped or refiled afterwards.
  delete_fact_from_indexes(selector<Table>(), record, keep_record::yes);
}

// A record already out of the index is deleted for good.
template <typename Table>
void drop(int record) {
  // Only the status changes; the record is already out of every index.
  Table::kind.index.status(record) = status_deleted;
}

template <typename Layer>
void take_key(Layer& record, const Layer& key) {
  // The record's own reason head survives; every other field comes from the judged key.
  const reason_head_rec head = record.head;
  record = key;
  record.head = head;
}

// Record m, out of the index, has the normal form that `write` gives it;
// `found` is another record holding that form (0 none). Of the two the
// deeper is deleted, m on equal depth; a surviving m is filed under its
// normal form in every order.
template <typename Table, typename Write>
void settle(int m, int found, Write write) {
  // Example: found at depth 3 and m at depth 5 drops m and keeps found; found at depth 6 leaves
  // the indexes and m is rewritten and filed.
  if (found > 0 && found != m) {
    if (Table::live(found).head.depth <= Table::live(m).head.depth) {
      drop<Table>(m);
      return;
    }
    delete_fact_from_indexes(selector<Table>(), found, keep_record::no);
  }
  // write fills m's key before insertion, so every order files it under its new key.
  write(Table::live(m));
  insert_fact_into_indexes(selector<Table>(), m);
}

bool any_of(const merge_rec& g, std::initializer_list<int> lines) {
  for (int line : lines)
    if (g.any(line)) return true;
  return false;
}

// The segment p-q on the line that holds both now, with its positions.
void resolve_segment(int p, int q, int& line, int& pos_p, int& pos_q) {
  // A segment lacking an end keeps its line and positions as they were; the same holds when no
  // line holds both points.
  if (p <= 0 || q <= 0) return;
  int a = 0, b = 0;
  const int found = figure::line_of_two_points(p, q, a, b);
  if (found == 0) return;
  line = found;
  pos_p = a;
  pos_q = b;
}

void rewrite_perpendicular_bisectors(const merge_rec& g) {
  using table = perpendicular_bisectors_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!g.any(rec.line)) continue;
    take_out<table>(m);
    perpendicular_bisector_layer_rec key;
    int record = 0, position = 0, position1 = 0;
    // record comes back above 0 when another stored fact has the same normal form.
    judge_perpendicular_bisector(rec.end1, rec.foot, rec.end2, rec.point, record, position, position1, key);
    // The same fact stored twice: the one walked goes, whatever its depth.
    if (record > 0) {
      drop<table>(m);
      continue;
    }
    settle<table>(m, 0, [&key](auto& r) { take_key(r, key); });
  }
}

int rewrite_equal_segments(const merge_rec& g) {
  using table = equal_segments_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!any_of(g, {rec.lines[0], rec.lines[1]})) continue;
    take_out<table>(m);
    const auto& p = rec.points;
    int record = 0, position = position_normal_form_only, length1 = 0, length2 = 0, kind = 0;
    std::array<int, 3> positions{};
    equal_segments_layer_rec key;
    reason_head_rec scratch;
    judge_equal_segments(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2,
                         kind, scratch);
    if (kind == kind_midpoints) {
      // Two equal segments that meet on one line halve the whole.
      reason_rec own;
      // The midpoint is stored with the old record's own reason, not the merge reason.
      own.head = rec.head;
      drop<table>(m);
      const auto& k = key;
      const int result = add_midpoint({k.points[0], k.points[1], k.points[3], k.positions[0], k.positions[1],
                                       k.positions[3], k.lines[0]},
                                      own, budget_store_only)
                             .result;
      if (result > result_stored) return result;
      continue;
    }
    // A pair that judges to a segment length is dropped with nothing stored in its place.
    if (kind == kind_segment_lengths) {
      drop<table>(m);
      continue;
    }
    // A key lacking a line for either segment puts the record back unchanged.
    if (key.lines[0] == 0 || key.lines[1] == 0) {
      insert_fact_into_indexes(selector<table>(), m);
      continue;
    }
    // Besides the key, the shared end is filled in on the record that survives.
    settle<table>(m, record, [&key](auto& r) {
      take_key(r, key);
      fill_shared_end(r);
    });
  }
  return 0;
}

void rewrite_segment_lengths(const merge_rec& g) {
  using table = segment_lengths_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!g.any(rec.line)) continue;
    take_out<table>(m);
    std::string value = rec.value;
    int record = 0, position = position_normal_form_only;
    std::array<int, 3> positions{};
    segment_length_layer_rec key;
    judge_segment_length(rec.points[0], rec.points[1], 0, 0, 0, value, record, position, positions, key);
    int found = 0;
    // find's record number is used only when find reports a match.
    if (!table::find(key, 0, found, give_record)) found = 0;
    settle<table>(m, found, [&key](auto& r) {
      r.points = key.points;
      r.positions = key.positions;
      r.line = key.line;
    });
  }
}

int rewrite_segment_sums(const merge_rec& g) {
  using table = segment_sums_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!any_of(g, {rec.lines[0], rec.lines[1]})) continue;
    take_out<table>(m);
    const auto& p = rec.points;
    segment_sum_judgement_rec out;
    reason_head_rec scratch;
    const int known = judge_segment_sum(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, rec.coefficients[0],
                                        rec.coefficients[1], rec.value, out, scratch);
    // A known sum without a record number is dropped; a known one with a number settles against
    // it, and an unknown one is refiled under its new key.
    if (out.kind == kind_segment_sums) {
      if (known && out.record == 0) {
        drop<table>(m);
        continue;
      }
      settle<table>(m, known ? out.record : 0, [&out](auto& r) { take_key(r, out.key); });
      continue;
    }
    // Any other kind drops the record; when it is not known already, the store receives it with
    // the merge reason and the old record as premise.
    drop<table>(m);
    if (known) continue;
    // On one line the sum says something else now: its store files it
    // where it belongs.
    const int result = add_segment_sum({p[0], p[1], p[2], p[3], rec.coefficients[0], rec.coefficients[1], rec.value},
                                       g.moved(kind_segment_sums, m), budget_store_only)
                           .result;
    if (result > result_stored) return result;
  }
  return 0;
}

int rewrite_segment_relations(const merge_rec& g) {
  using table = segment_relations_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!any_of(g, {rec.lines[0], rec.lines[1], rec.lines[2]})) continue;
    take_out<table>(m);
    segment_relation_judgement_rec out;
    reason_head_rec scratch;
    const int known = normalize_segment_relation(rec.points, {}, {}, rec.coefficients, rec.value, out, scratch);
    // Handled like the sums: same kind settles or drops, another kind goes to the store unless
    // already known.
    if (out.kind == kind_segment_relations) {
      if (known && out.record == 0) {
        drop<table>(m);
        continue;
      }
      settle<table>(m, known ? out.record : 0, [&out](auto& r) { take_key(r, out.key); });
      continue;
    }
    drop<table>(m);
    if (known) continue;
    const int result = add_segment_relation({rec.points, rec.coefficients, rec.value},
                                            g.moved(kind_segment_relations, m), budget_store_only)
                           .result;
    if (result > result_stored) return result;
  }
  return 0;
}

void rewrite_parallel_lines(const merge_rec& g) {
  using table = parallel_lines_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    // Only old lines count here, so a pair already naming the merged line keeps its record
    // untouched.
    if (!g.old(rec.lines[0]) && !g.old(rec.lines[1])) continue;
    take_out<table>(m);
    const int a = g.replaced(rec.lines[0]), b = g.replaced(rec.lines[1]);
    int p1 = 0, p2 = 0;
    // A line parallel to itself, or two lines through one point, are no
    // parallel pair.
    if (a == b || figure::common_point_of_lines(a, b, p1, p2) != 0) {
      drop<table>(m);
      continue;
    }
    parallel_lines_layer_rec key = rec;
    // Keys keep the smaller line first, so find meets the same order that stored pairs use.
    key.lines = {std::min(a, b), std::max(a, b)};
    int found = 0;
    if (!table::find(key, 0, found, give_record)) found = 0;
    settle<table>(m, found, [&key](auto& r) { r.lines = key.lines; });
  }
}

// A tangent on an old line is a tangent of the merged line: the old record
// leaves and the tangent is stored anew, where the store finds a tangent on
// the merged line already or files the new one with its positions.
int rewrite_tangents(const merge_rec& g) {
  using table = tangents_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!g.old(rec.line)) continue;
    // Deleted for good rather than taken out, since the store makes the replacing record.
    delete_fact_from_indexes(index_selector::tangents, m, keep_record::no);
    const int result = add_tangent({g.merged, rec.touch_points[0], rec.circles[0], rec.touch_points[1], rec.circles[1]},
                                   g.moved(kind_tangents, m), budget_store_only)
                           .result;
    if (result > result_stored) return result;
  }
  return 0;
}

int rewrite_perpendicular_lines(const merge_rec& g) {
  using table = perpendicular_lines_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!g.old(rec.lines[0]) && !g.old(rec.lines[1])) continue;
    take_out<table>(m);
    const int a = g.replaced(rec.lines[0]), b = g.replaced(rec.lines[1]);
    int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
    // When both lines become the merged line, known is -1 without judging, so the record is
    // dropped and nothing is stored.
    const int known = a == b ? -1 : judge_perpendicular(a, b, record, position, position1, l1, l2);
    // A known pair with a record number settles against it, taking the judged line order and the
    // lines' common point as its foot.
    if (known && record > 0) {
      int p1 = 0, p2 = 0;
      const int foot = figure::common_point_of_lines(l1, l2, p1, p2);
      settle<table>(m, record, [&](auto& r) {
        r.lines = {l1, l2};
        r.foot = foot;
      });
      continue;
    }
    drop<table>(m);
    if (known) continue;
    // The pair on the merged line is a fact of its own, with its foot and
    // the lines' lists of perpendiculars: its store makes it.
    const int result =
        add_perpendicular_lines({a, b}, g.moved(kind_perpendicular_lines, m), budget_store_only).result;
    if (result > result_stored) return result;
  }
  return 0;
}

// Thousands of proportions may stand on the merged lines; their columns are
// worked on apart from the records meanwhile. Judging a proportion only
// looks it up, and nothing here adds a record.
void rewrite_proportions(const merge_rec& g) {
  using table = proportional_segments_table;
  // Record numbers are taken before the columns come apart, and the columns go back only after the
  // whole walk.
  const std::vector<int> walk = records_to_walk<table>();
  table::take_columns_apart();
  for (int m : walk) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!any_of(g, {rec.lines[0], rec.lines[1], rec.lines[2], rec.lines[3]})) continue;
    take_out<table>(m);
    std::array<int, 8> points{};
    std::copy_n(rec.ends.begin(), 8, points.begin());
    proportion_judgement_rec out;
    reason_head_rec scratch;
    const bool known = judge_proportional_segments(points, {}, {}, out, scratch);
    // A known proportion is dropped unless the judgement reports it stored with a fact number.
    if (known && (out.case_code != proportion_stored || out.fact_number == 0)) {
      drop<table>(m);
      continue;
    }
    // A known proportion takes the key that proportion_key builds from its points; an unknown one
    // takes the judgement's key.
    const proportion_layer_rec key = known ? proportion_key(points, {}, {}, true) : out.key;
    settle<table>(m, known ? out.fact_number : 0, [&key, &rec](auto& r) {
      take_key(r, key);
      // The similar-pair field comes from the old record, not from the key.
      r.similar_pair = rec.similar_pair;
    });
  }
  table::put_columns_back();
}

int rewrite_segment_ratios(const merge_rec& g) {
  using table = segment_ratios_table;
  for (int m : records_to_walk<table>()) {
    if (deleted<table>(m)) continue;
    const auto rec = table::live(m);
    if (!any_of(g, {rec.lines[0], rec.lines[1]})) continue;
    take_out<table>(m);
    const auto& p = rec.points;
    std::string value = rec.value;
    ratio_judgement_rec out;
    reason_head_rec scratch;
    const bool known = judge_segment_ratio(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, value, out, scratch);
    if (out.kind == kind_segment_ratios) {
      // As with the sums: a known ratio with no fact number is dropped, otherwise it settles
      // against that number.
      if (known && out.fact_number == 0) {
        drop<table>(m);
        continue;
      }
      settle<table>(m, known ? out.fact_number : 0, [&out](auto& r) {
        take_key(r, out.key);
        // The whole segment is filled in on the surviving record after its key is taken.
        fill_whole_segment(r);
      });
      continue;
    }
    drop<table>(m);
    if (known) continue;
    // A ratio that became one of equal segments, a midpoint or a length:
    // its store hands it on.
    const int result = add_segment_ratio({p[0], p[1], p[2], p[3], rec.value}, g.moved(kind_segment_ratios, m),
                                         budget_store_only)
                           .result;
    if (result > result_stored) return result;
  }
  return 0;
}

// Terms are not sorted: their segments take the merged line and its
// positions.
void rewrite_terms(const merge_rec& g) {
  // The loop also stops at the end of the terms vector should the count run past it.
  for (int t = 1; t <= figure::table_counts.terms_count && t < static_cast<int>(terms.size()); ++t) {
    // Worked on a copy: finding a segment's line may add lines and terms.
    auto term = term_at(t);
    const std::array<std::array<int, 2>, 3> segments{term.factor1, term.factor2, term.third};
    for (int i = 0; i < 3; ++i) {
      const auto& ends = segments[i];
      // A segment without a second end, or on a line the merge leaves alone, keeps its line and
      // positions.
      if (ends[1] <= 0 || !g.any(term.lines[i])) continue;
      resolve_segment(ends[0], ends[1], term.lines[i], term.positions[2 * i], term.positions[2 * i + 1]);
    }
    // Only lines and positions are written back, through term_at again rather than a reference
    // held across the resolving.
    term_at(t).lines = term.lines;
    term_at(t).positions = term.positions;
  }
}

// Segments of an open conclusion take the line that holds them now.
template <std::size_t N, std::size_t L>
void resolve_segments(std::array<int, N>& points, std::array<int, N>& positions, std::array<int, L>& lines,
                      const merge_rec& g) {
  // k counts segments and stops at L lines or where the pair 2k, 2k+1 would run past the points.
  for (std::size_t k = 0; k < L && 2 * k + 1 < N; ++k)
    if (g.any(lines[k])) resolve_segment(points[2 * k], points[2 * k + 1], lines[k], positions[2 * k], positions[2 * k + 1]);
}

void rewrite_conclusions(const merge_rec& g) {
  auto& goals = goal_registry;
  // Conclusions are numbered from 0 and never read beyond goal_capacity.
  for (int i = 0; i < figure::table_counts.conclusions_count && i < goal_capacity; ++i) {
    if (open_goal(i, kind_equal_segments)) {
      auto& goal = goals.conclusion_equal_segments[i][goal_normal_layer];
      if (!any_of(g, {goal.lines[0], goal.lines[1]})) continue;
      const auto& p = goal.points;
      int record = 0, position = position_normal_form_only, length1 = 0, length2 = 0, kind = 0;
      std::array<int, 3> positions{};
      equal_segments_layer_rec key;
      reason_head_rec scratch;
      judge_equal_segments(p[0], p[1], p[2], p[3], 0, 0, 0, 0, 0, 0, record, position, positions, key, length1,
                           length2, kind, scratch);
      // An equal-segments conclusion takes the judged key only when both segments found a line;
      // otherwise it stays as it was.
      if (key.lines[0] != 0 && key.lines[1] != 0) take_key(goal, key);
    }
    if (open_goal(i, kind_segment_lengths)) {
      auto& goal = goals.conclusion_segment_lengths[i][goal_normal_layer];
      if (g.any(goal.line))
        resolve_segment(goal.points[0], goal.points[1], goal.line, goal.positions[0], goal.positions[1]);
    }
    if (open_goal(i, kind_segment_relations)) {
      auto& goal = goals.conclusion_segment_relations[i][goal_normal_layer];
      resolve_segments(goal.points, goal.positions, goal.lines, g);
    }
    if (open_goal(i, kind_segment_ratios)) {
      auto& goal = goals.conclusion_segment_ratios[i][goal_normal_layer];
      resolve_segments(goal.points, goal.positions, goal.lines, g);
    }
    if (open_goal(i, kind_proportional_segments)) {
      auto& goal = goals.conclusion_proportional_segments[i][goal_normal_layer];
      resolve_segments(goal.ends, goal.positions, goal.lines, g);
    }
    if (open_goal(i, kind_tangents)) {
      auto& goal = goals.conclusion_tangents[i][goal_normal_layer];
      // A tangent conclusion only has its line renamed; it keeps no positions to recompute.
      if (g.old(goal.line)) goal.line = g.merged;
    }
    for (int kind : {kind_parallel_lines, kind_perpendicular_lines}) {
      if (!open_goal(i, kind)) continue;
      auto& lines = kind == kind_parallel_lines
                        ? goals.conclusion_parallel_lines[i][goal_normal_layer].lines
                        : goals.conclusion_perpendicular_lines[i][goal_normal_layer].lines;
      if (g.old(lines[0]))
        lines[0] = g.merged;
      else if (g.old(lines[1]))
        lines[1] = g.merged;
      // The pair is kept smaller line first, as the stored parallel keys are.
      if (lines[0] > lines[1]) std::swap(lines[0], lines[1]);
    }
  }
}

}  // namespace

// merged, first and second are references, so an old line equal to merged is cleared to 0 in the
// caller's variable as well.
int rewrite_facts_for_merged_line(int& merged, int& first, int& second, int point,
                                  const reason_head_rec& reason) {
  if (first == merged)
    first = 0;
  else if (second == merged)
    second = 0;
  const merge_rec g{merged, first, second, reason};

  // Angles are brought over first; a result above result_stored ends the rewrite before any fact
  // is touched.
  const int result = bring_angles_onto_merged_line(merged, first, second, point, reason);
  if (result > result_stored) return result;

  // Conclusions and bisectors come first, then the segment tables, lines, tangents, proportions
  // and ratios in a fixed order; any store result above 1 stops the rest.
  rewrite_conclusions(g);
  rewrite_perpendicular_bisectors(g);
  int stored = rewrite_equal_segments(g);
  if (stored > 1) return stored;
  rewrite_segment_lengths(g);
  stored = rewrite_segment_sums(g);
  if (stored > 1) return stored;
  stored = rewrite_segment_relations(g);
  if (stored > 1) return stored;
  rewrite_parallel_lines(g);
  stored = rewrite_tangents(g);
  if (stored > 1) return stored;
  stored = rewrite_perpendicular_lines(g);
  if (stored > 1) return stored;
  rewrite_proportions(g);
  stored = rewrite_segment_ratios(g);
  if (stored > 1) return stored;
  rewrite_terms(g);
  // Returns the angle step's result; results of 0 or 1 from the fact stores are not passed on.
  return result;
}

}  // namespace facts
