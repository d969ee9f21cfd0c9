/*
 * Keeps five sorted registries of constructions already tried on the figure, so a caller can learn
 * whether a candidate was tried before trying it. Each registry appends entries from index 1 and
 * keeps a separate list of entry numbers in key order, which is searched by bisection on a tuple
 * key; register_key does find-or-insert over that list. The public register functions first put
 * their key into one form (an ordered point pair, a triple in line order, a line pair with the
 * smaller number first). They also refuse, with false, candidates that the stored facts already
 * settle. The registries have no layers: only the midpoint-candidate mark is saved and restored
 * per level, and any deletion clears all five registries together with their counts.
 */
#include "facts/tables/tried_constructions.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "facts/data/bisection.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "figure/data/registry.h"
#include "figure/data/table_growth.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"

namespace facts {

tried_constructions_tables tried_constructions;

namespace {

// All five registries are emptied and their counts zeroed together, because each find reads its
// count from figure::table_counts; a count left standing would bisect over entries that are gone.
void forget_tried_constructions() {
  tried_constructions = tried_constructions_tables{};
  for (const auto count : {&figure::table_counts_rec::tried_constructions1_count,
                           &figure::table_counts_rec::tried_constructions2_count,
                           &figure::table_counts_rec::tried_constructions3_count,
                           &figure::table_counts_rec::tried_constructions4_count,
                           &figure::table_counts_rec::tried_constructions5_count})
    figure::table_counts.*count = 0;
}

// The registries have no layers: a level neither saves nor restores them;
// only the mark of a recorded midpoint candidate comes back with a level.
// What was tried was tried on the figure as it was: a deletion forgets it.
const bool registered = figure::register_table(
    {"tried_constructions",
     [](int layer) {
       tried_constructions.saved_midpoint_candidate_recorded[layer] = tried_constructions.midpoint_candidate_recorded;
     },
     [](int layer, const figure::table_counts_rec&) {
       tried_constructions.midpoint_candidate_recorded = tried_constructions.saved_midpoint_candidate_recorded[layer];
     },
     forget_tried_constructions, [](const figure::deleted_element&) { forget_tried_constructions(); }});
}  // namespace

namespace {

template <typename Entry, typename Key>
int find_in_registry(const tried_registry<Entry>& registry, int count, const Entry& key, Key sort_key, int& q) {
  // The bisection walks positions of the sorted list and compares the searched key with the entry
  // named at each position; entries never move, only the list of their numbers is kept in key
  // order.
  const auto record_at = [&registry](int position) { return registry.sorted[position]; };
  const auto compare = [&](int entry) { return compare_keys(sort_key(key), sort_key(registry.entries[entry])); };
  // A nonzero answer means the key is present; on a miss, register_key reads q as the position
  // after which the new entry number is inserted.
  return bisect_sort_column(count, 1, false, record_at, compare, q, 0);
}

}  // namespace

int find_in_tried_constructions1(const tried_construction1_rec& key, int& q) {
  // Tuples compare field by field, so entries sort by line1, then line2, then point, then kind,
  // and keys equal in all four are one construction.
  const auto sort_key = [](const tried_construction1_rec& e) { return std::tuple(e.line1, e.line2, e.point, e.kind); };
  return find_in_registry(tried_constructions.tried_constructions1, figure::table_counts.tried_constructions1_count, key,
                          sort_key, q);
}

int find_in_tried_constructions2(const tried_construction2_rec& key, int& q) {
  const auto sort_key = [](const tried_construction2_rec& e) { return std::tuple(e.a, e.b); };
  return find_in_registry(tried_constructions.tried_constructions2, figure::table_counts.tried_constructions2_count, key,
                          sort_key, q);
}

int find_in_tried_constructions3(const tried_construction3_rec& key, int& q) {
  // Without a point the flag means nothing.
  const auto sort_key = [](const tried_construction3_rec& e) {
    // Example: two keys with equal n2 and n3, n1 of 0, and flags 1 and 0 give one sort key; with a
    // nonzero n1 the flags keep them apart.
    return std::tuple(e.n2, e.n3, e.n1, e.n1 == 0 ? 0 : e.flag);
  };
  return find_in_registry(tried_constructions.tried_constructions3, figure::table_counts.tried_constructions3_count, key,
                          sort_key, q);
}

int find_in_tried_constructions4(const tried_construction4_rec& key, int& q) {
  const auto sort_key = [](const tried_construction4_rec& e) { return std::tuple(e.p1, e.p2, e.p3); };
  return find_in_registry(tried_constructions.tried_constructions4, figure::table_counts.tried_constructions4_count, key,
                          sort_key, q);
}

int find_in_tried_constructions5(const tried_construction5_rec& key, int& q) {
  const auto sort_key = [](const tried_construction5_rec& e) { return std::tuple(e.a, e.b, e.n1, e.n2, e.f); };
  return find_in_registry(tried_constructions.tried_constructions5, figure::table_counts.tried_constructions5_count, key,
                          sort_key, q);
}

namespace {

// The find-or-insert shared by the registries: a key found answers false
// (true while a midpoint candidate is recorded); a new key is appended and
// filed at its sorted position.
template <typename Entry, typename Find>
bool register_key(tried_registry<Entry>& registry, int& count, const Entry& key, Find find, int& entry) {
  int q = 0;
  // A key that is found is not appended again; the answer lets the caller go on only while a
  // midpoint candidate is recorded.
  if (find(key, q) != 0) {
    entry = q;
    return tried_constructions.midpoint_candidate_recorded > 0;
  }
  // Entries are numbered from 1, so after count rises the store needs count + 1 slots, and slot 0
  // stays unused.
  ++count;
  figure::make_room(registry.entries, count + 1, count + 1);
  registry.entries[count] = key;
  // Inserting after q keeps the list in key order without sorting it again; a list of n numbers
  // becomes n + 1.
  registry.sorted.insert(registry.sorted.begin() + q + 1, count);
  entry = count;
  return true;
}

bool found(int answer) { return answer != 0; }

}  // namespace

bool register_tried_construction5(const tried_construction5_rec& key, int& entry) {
  return register_key(tried_constructions.tried_constructions5, figure::table_counts.tried_constructions5_count, key,
                      find_in_tried_constructions5, entry);
}

// Ordering the pair makes (7, 3) and (3, 7) the single key {3, 7}.
bool register_point_pair(int x, int y, int& entry) {
  return register_key(tried_constructions.tried_constructions2, figure::table_counts.tried_constructions2_count,
                      tried_construction2_rec{std::min(x, y), std::max(x, y)}, find_in_tried_constructions2, entry);
}

bool register_point_quadruple(int a, int b, int flag, int d, int& entry) {
  return register_key(tried_constructions.tried_constructions3, figure::table_counts.tried_constructions3_count,
                      tried_construction3_rec{a, flag, b, d}, find_in_tried_constructions3, entry);
}

namespace {

// The triple in the order of its line, and that line (0 for three numbers).
tried_construction4_rec triple_in_line_order(int a, int b, int c) {
  int pa = 0, pb = 0, line = 0;
  // With one place zero, the two given points fix the line and their positions on it, and a and c
  // may trade places. Example: with c before b on their line, (0, b, c) becomes (c, b, 0), and (c,
  // b, 0) stays as it is, so both calls give one key.
  if (a == 0) {
    line = figure::line_of_two_points(b, c, pb, pa);
    if (pa < pb) std::swap(a, c);
  } else if (b != 0 && c == 0) {
    line = figure::line_of_two_points(a, b, pa, pb);
    if (pb < pa) std::swap(a, c);
  } else if (b == 0) {
    int pc = 0;
    line = figure::line_of_two_points(a, c, pa, pc);
    if (pc < pa) std::swap(a, c);
  }
  return {line, a, b, c};
}

// A stored midpoint fact already gives the triple's missing point, and that
// point is not the newest of the figure.
bool midpoint_covers(const tried_construction4_rec& t) {
  const int newest = figure::table_counts.points_count;
  for (int r = 1; r <= figure::table_counts.midpoints_count; ++r) {
    // Each test matches two places of the triple against the fact's end, middle and end; the
    // remaining place is the point that the fact supplies.
    const auto& [end1, middle, end2] = midpoints_table::live(r).ends;
    if (end1 == t.p1 && middle == t.p2 && end2 < newest) return true;
    if (end1 == t.p1 && end2 == t.p3 && middle < newest) return true;
    if (middle == t.p2 && end2 == t.p3 && end1 < newest) return true;
  }
  return false;
}

}  // namespace

bool register_point_triple(int a, int b, int c) {
  const tried_construction4_rec key = triple_in_line_order(a, b, c);
  int q = 0;
  // Only a new triple is screened. A triple already registered goes on to register_key and gets
  // its found answer, while a new triple that a midpoint fact settles is refused without being
  // stored.
  if (!found(find_in_tried_constructions4(key, q)) && midpoint_covers(key)) return false;
  int entry = 0;
  return register_key(tried_constructions.tried_constructions4, figure::table_counts.tried_constructions4_count, key,
                      find_in_tried_constructions4, entry);
}

namespace {

bool line_exists(int line) { return line >= 1 && line <= figure::table_counts.lines_count; }

bool construction_known(const tried_construction1_rec& key) {
  int q = 0;
  return found(find_in_tried_constructions1(key, q));
}

bool on_line(int point, int line) {
  int position = 0;
  return figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// Any kind other than tried_parallel is tested as perpendicular.
bool lines_stand_as(int kind, int line, int other) {
  int record = 0;
  return kind == tried_parallel ? lines_known_parallel(line, other, record) != 0
                                : lines_known_perpendicular(line, other, record) != 0;
}

// The same line through the point was tried as a parallel or perpendicular
// to a line known parallel or perpendicular to `line`.
bool tried_through_partner(int point, int line, int kind, int other) {
  bool known = false;
  const auto partners = [line, &known](const auto& live, int unindexed, int count, auto key_of) {
    // Positions after the unindexed front of order 0 name indexed records; a position naming no
    // record is skipped, and the scan stops at the first partner whose construction is already
    // known.
    for (int p = unindexed + 1; p <= count && !known; ++p) {
      const int r = live(p).head.sort_slots[0];
      if (r <= 0) continue;
      const auto& lines = live(r).lines;
      if (lines[0] != line && lines[1] != line) continue;
      // For a fact holding `line`, its other line is the partner. A parallel partner is looked up
      // under the same kind, and a perpendicular partner under 1 - kind.
      known = construction_known(key_of(lines[0] == line ? lines[1] : lines[0]));
    }
  };
  partners(parallel_lines_table::live, figure::unindexed_counts.parallel_lines_count,
           figure::table_counts.parallel_lines_count,
           [&](int m) { return tried_construction1_rec{point, kind, m, other}; });
  partners(perpendicular_lines_table::live, figure::unindexed_counts.perpendicular_lines_count,
           figure::table_counts.perpendicular_lines_count,
           [&](int m) { return tried_construction1_rec{point, 1 - kind, m, other}; });
  return known;
}

}  // namespace

bool register_line_relation_candidate(int point, int line, int kind, int other, int& entry) {
  // Without a point, the two lines are unordered, so the smaller number goes first: (0, 9, k, 4)
  // is filed as (0, 4, k, 9).
  if (point <= 0 && line >= other) std::swap(line, other);
  if (!line_exists(line) || !line_exists(other)) return false;
  if (point > 0) {
    // A point on `other`, or lines that already stand in the asked relation, leave nothing to try.
    if (on_line(point, other) || lines_stand_as(kind, line, other)) return false;
    // The parallel through a point of the line is the line itself.
    if (kind == tried_parallel && on_line(point, line))
      return register_line_relation_candidate(0, line, tried_perpendicular, other, entry);
    if (tried_through_partner(point, line, kind, other)) return false;
  } else if (figure::common_point_of_lines(line, other) != 0 || lines_stand_as(tried_parallel, line, other)) {
    return false;
  }
  // A nonpositive point is stored as 0, so every candidate without a point has one form of key.
  return register_key(tried_constructions.tried_constructions1, figure::table_counts.tried_constructions1_count,
                      tried_construction1_rec{std::max(point, 0), kind, line, other}, find_in_tried_constructions1,
                      entry);
}

}  // namespace facts
