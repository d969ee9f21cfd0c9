/*
 * Brings a proportion of four segments to one normal form in two passes. First the three exchanges
 * that keep a / b = c / d true reorder the segments so that a pair sharing a line stands in one
 * ratio. Then each ratio whose segments lie on one line is rewritten by how they lie, and its
 * whole segment is stored as a spare. Swaps move end points and positions together, and move lines
 * only on request. When all four segments share one line, both pairings of the ratios are
 * simplified and the preferred result is kept.
 */
#include "facts/tables/proportion_records.h"

#include <tuple>
#include <utility>

#include "facts/data/bisection.h"
#include "facts/judgements/segment_judgements.h"

namespace facts {

namespace {

constexpr int first_meeting_code = 3;  // codes 3 to 8: the segments meet

// Segment k is 0-based here: 0..3 the proportion's, 4 and 5 the spares.
void swap_segments(proportion_rec& r, int j, int k, bool with_lines) {
  std::swap(r.end_points[2 * j], r.end_points[2 * k]);
  std::swap(r.end_points[2 * j + 1], r.end_points[2 * k + 1]);
  std::swap(r.end_positions[2 * j], r.end_positions[2 * k]);
  std::swap(r.end_positions[2 * j + 1], r.end_positions[2 * k + 1]);
  if (with_lines) std::swap(r.segment_lines[j], r.segment_lines[k]);
}

// The three exchanges that keep a / b = c / d true.
void exchange_extremes(proportion_rec& r) { swap_segments(r, 0, 3, true); }  // d / b = c / a
void exchange_means(proportion_rec& r) { swap_segments(r, 1, 2, true); }     // a / c = b / d
void turn_over(proportion_rec& r) {                                        // b / a = d / c
  swap_segments(r, 0, 1, true);
  swap_segments(r, 2, 3, true);
}

// Segments compare by line number first and then by their end positions, so segments on different
// lines are ordered by line alone.
auto line_key(const proportion_rec& r, int k) {
  return std::tuple(r.segment_lines[k], r.end_positions[2 * k], r.end_positions[2 * k + 1]);
}
// Compares by place only, for segments known to share one line.
auto place_key(const proportion_rec& r, int k) { return std::pair(r.end_positions[2 * k], r.end_positions[2 * k + 1]); }

bool same_ends(const proportion_rec& r, int j, int k) {
  return r.end_points[2 * j] == r.end_points[2 * k] && r.end_points[2 * j + 1] == r.end_points[2 * k + 1];
}

void sort_relation_points(proportion_rec& r) {
  const auto& l = r.segment_lines;
  // Four segments on one line are left as given; the simplification later tries both pairings of
  // the ratios instead.
  if (l[0] == l[1] && l[1] == l[2] && l[2] == l[3]) return;
  // After the extremes are exchanged, old segment 3 leads. When it shared segment 1's line, the
  // first ratio now lies on one line.
  if (line_key(r, 3) < line_key(r, 0) || (l[3] == l[1] && l[0] != l[2])) exchange_extremes(r);
  // Applies only while the first ratio spans two lines. It puts the smaller mean first, or brings
  // a third segment on the first's line into the first ratio.
  if (l[0] != l[1] && (line_key(r, 2) < line_key(r, 1) || (l[0] == l[2] && l[1] != l[3]))) exchange_means(r);
  // Any pair still sharing a line is moved into the first ratio. For example, lines (1, 2, 3, 3)
  // pass the two tests above unchanged, then means and extremes make them (3, 3, 2, 1).
  if (l[0] != l[1]) {
    if (l[1] == l[3]) {
      exchange_extremes(r);
    } else if (l[0] == l[2]) {
      exchange_means(r);
    } else if (l[2] == l[3]) {
      exchange_means(r);
      exchange_extremes(r);
    }
  }
  // The ratios are turned over when the first ratio's second segment sorts first, or when the
  // first ratio's segments coincide and the second ratio's second segment sorts first. They are
  // also turned over when only the second ratio lies on one line.
  if (line_key(r, 1) < line_key(r, 0) || (same_ends(r, 0, 1) && line_key(r, 3) < line_key(r, 2)) ||
      (l[0] != l[1] && l[2] == l[3]))
    turn_over(r);
}

// Rewrites the ratio of segments `first` and `first + 1` as its two
// segments on their line say; gives whether they lie on one line.
bool relate_ratio(proportion_rec& r, int first) {
  // The ratio's two segments occupy end indices a to a + 3, so first = 2 covers end points 4 to 7.
  const int a = 2 * first;
  segment_pair_rec pair;
  int code = 0;
  placed_segments_relation(r.end_points[a], r.end_points[a + 1], r.end_points[a + 2], r.end_points[a + 3],
                           r.end_positions[a], r.end_positions[a + 1], r.end_positions[a + 2], r.end_positions[a + 3],
                           r.segment_lines[first], r.segment_lines[first + 1], pair, code);
  // The code is stored even when the segments are not on one line. first 0 fills merge_codes[0]
  // and first 2 fills merge_codes[1].
  r.merge_codes[first / 2] = code;
  // A line of 0 means no line was found, so two zero lines do not count as one line.
  const bool one_line = pair.lines[0] != 0 && pair.lines[0] == pair.lines[1];
  if (!one_line) return false;
  for (int i = 0; i < 4; ++i) {
    r.end_points[a + i] = pair.points[i];
    r.end_positions[a + i] = pair.positions[i];
  }
  r.segment_lines[first] = pair.lines[0];
  r.segment_lines[first + 1] = pair.lines[1];
  return true;
}

// Spare segment `spare` (4 or 5) from two end points, smaller position first.
void set_spare(proportion_rec& r, int spare, int p, int q, int line) {
  int pos_p = r.end_positions[p], pos_q = r.end_positions[q];
  int point_p = r.end_points[p], point_q = r.end_points[q];
  // p and q index end points, not segments. Swapping both arrays keeps each point with its own
  // position.
  if (pos_q < pos_p) {
    std::swap(pos_p, pos_q);
    std::swap(point_p, point_q);
  }
  r.end_points[2 * spare] = point_p;
  r.end_points[2 * spare + 1] = point_q;
  r.end_positions[2 * spare] = pos_p;
  r.end_positions[2 * spare + 1] = pos_q;
  r.segment_lines[spare] = line;
}

bool inverse_codes(int c1, int c2) {
  // Only these ordered pairs match, each listed both ways. For example, (4, 8) and (8, 4) match,
  // but (3, 3) does not.
  const std::array<std::pair<int, int>, 6> pairs{{{3, 5}, {5, 3}, {4, 8}, {8, 4}, {6, 7}, {7, 6}}};
  for (const auto& p : pairs)
    if (p.first == c1 && p.second == c2) return true;
  return false;
}

// 1 when `a` is to be preferred to `b` (sorts first by its segments), 0
// equal, -1 otherwise.
int compare_proportional_segments(const proportion_rec& a, const proportion_rec& b) {
  // Only the end points of the four proportion segments count; spares, positions and lines are
  // ignored.
  const auto key = [](const proportion_rec& r) {
    return std::tuple(r.end_points[0], r.end_points[1], r.end_points[2], r.end_points[3], r.end_points[4],
                      r.end_points[5], r.end_points[6], r.end_points[7]);
  };
  return compare_keys(key(a), key(b));
}

// All four segments on one line: ordered by their places.
void order_proportion_segments(proportion_rec& r) {
  // Repeats until no rule applies. It turns the ratios over so that segment 0 leads segment 1,
  // exchanges extremes while merge_codes[0] is 0, and exchanges means. If segment 2 sorts before
  // segment 0, the loop stops and the ratios are exchanged.
  for (;;) {
    if (place_key(r, 1) < place_key(r, 0)) {
      swap_segments(r, 0, 1, false);
      swap_segments(r, 2, 3, false);
      continue;
    }
    if (r.merge_codes[0] == 0 && place_key(r, 3) < place_key(r, 0)) {
      swap_segments(r, 0, 3, false);
      continue;
    }
    if (place_key(r, 2) < place_key(r, 0)) break;
    if (r.merge_codes[0] != 0 || !(place_key(r, 2) < place_key(r, 1))) return;
    swap_segments(r, 1, 2, false);
  }
  // Exchanging the ratios also exchanges their codes and spare segments, so each code and spare
  // stays with its ratio.
  swap_segments(r, 0, 2, false);
  swap_segments(r, 1, 3, false);
  std::swap(r.merge_codes[0], r.merge_codes[1]);
  swap_segments(r, 4, 5, false);
}

proportion_rec simplify_relation_record(const proportion_rec& source, bool nested) {
  // kept holds the input for reverting. w2 is the other pairing, a / c = b / d.
  const proportion_rec kept = source;
  proportion_rec w = source;
  proportion_rec w2 = source;
  exchange_means(w2);
  bool alternate_tried = false;
  // The two ratios are related in separate statements, so both codes are set even when the first
  // ratio is not on one line.
  const bool first_on_line = relate_ratio(w, 0);
  const bool second_on_line = relate_ratio(w, 2);
  if (!first_on_line || !second_on_line) {
    alternate_tried = true;
    // The alternative replaces w only when both of its ratios lie on one line. The && skips the
    // second relation when the first fails.
    if (relate_ratio(w2, 0) && relate_ratio(w2, 2)) w = w2;
  }
  const int c1 = w.merge_codes[0], c2 = w.merge_codes[1];
  bool reverted = false;
  // When both ratios lie the same way with a code of 3 or more, each whole segment runs from its
  // ratio's first end to its last: spare 4 spans end points 0 to 3 and spare 5 spans 4 to 7.
  if (c1 == c2 && c1 >= first_meeting_code) {
    w.merge_codes = {3, 3};
    set_spare(w, 4, 0, 3, w.segment_lines[0]);
    set_spare(w, 5, 4, 7, w.segment_lines[2]);
  } else if (inverse_codes(c1, c2)) {
    swap_segments(w, 2, 3, false);
    w.merge_codes = {3, 5};
    set_spare(w, 4, 0, 3, w.segment_lines[0]);
    set_spare(w, 5, 5, 6, w.segment_lines[2]);
  } else {
    // With no usable relation, the input comes back unchanged except for the codes just found.
    const auto codes = w.merge_codes;
    w = kept;
    w.merge_codes = codes;
    reverted = true;
  }
  const auto& l = w.segment_lines;
  // At the top level, with all four segments on one line and no alternative tried yet, the
  // means-exchanged pairing is simplified once as well. nested stops any deeper recursion.
  if (l[0] == l[1] && l[1] == l[2] && l[2] == l[3] && !nested && !alternate_tried) {
    w2 = w;
    w = kept;
    if (reverted) w.merge_codes = w2.merge_codes;
    swap_segments(w, 1, 2, false);
    w = simplify_relation_record(w, true);
    // If either result's first ratio has a code below 3, w2 is kept when its own code is 3 or
    // more, and the nested result otherwise. If both are 3 or more, the one
    // compare_proportional_segments prefers is kept, with w2 winning a tie.
    if (w2.merge_codes[0] < first_meeting_code || w.merge_codes[0] < first_meeting_code) {
      if (w2.merge_codes[0] >= first_meeting_code) w = w2;
      order_proportion_segments(w);
    } else {
      order_proportion_segments(w2);
      order_proportion_segments(w);
      if (compare_proportional_segments(w2, w) >= 0) w = w2;
    }
  }
  return w;
}

}  // namespace

proportion_rec normalize_relation_record(const proportion_rec& source) {
  proportion_rec copy = source;
  // Sorting comes first so that the simplification finds segments sharing a line already paired in
  // one ratio.
  sort_relation_points(copy);
  return simplify_relation_record(copy, false);
}

}  // namespace facts
