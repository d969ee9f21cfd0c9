#include "combine/segment_pair_procedures.h"

#include <array>
#include <string>
#include <vector>

#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_core.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_sum_store.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;
using facts::kind_segment_ratios;
using facts::result_nothing;
using facts::result_stored;

int segment_count(int kind) { return kind == kind_equal_segments ? 2 : 3; }

bool starts_nothing_for(int kind, int record) { return starts_nothing(status_of(kind, record)); }

// The stored length of segment `index` of fact (kind, record), unless it
// was deleted; 0 when none.
int length_of_fact_segment(int kind, int record, int index) {
  const segment_rec s = fact_segment(kind, record, index);
  if (s.p == 0) return 0;
  const int length = stored_length_of(s);
  if (length == 0 || status_of(kind_segment_lengths, length) == facts::status_deleted) return 0;
  return length;
}

// For each segment of the new fact with a stored length: the pair to the
// core.
int combine_with_lengths_of_segments(int kind, int record) {
  int result = result_nothing;
  for (int i = 0; i < segment_count(kind); ++i) {
    const int length = length_of_fact_segment(kind, record, i);
    if (length == 0) continue;
    result = combine_segment_relations(kind, record, kind_segment_lengths, length, i, 0);
    if (result > result_stored) return result;
  }
  return result;
}

// M the midpoint of AB and an equality whose segment `index` is AM or MB:
// when its other segment runs from M to a point X other than A and B, X
// lies on the circle with diameter AB, so AX stands perpendicular on BX.
int right_angle_in_semicircle(int midpoint, int equality, int index) {
  const facts::midpoint_layer_rec m = facts::midpoints_table::live(midpoint);
  const segment_rec other = fact_segment(kind_equal_segments, equality, 1 - index);
  const auto [a, middle, b] = m.ends;
  int x = 0;
  if (other.p == middle) x = other.q;
  if (other.q == middle) x = other.p;
  if (x == 0 || x == a || x == b) return result_nothing;
  const int ax = figure::line_through(a, x);
  const int bx = figure::line_through(b, x);
  if (ax == 0 || bx == 0) return result_nothing;
  const facts::reason_rec reason =
      pair_reason(kind_equal_segments, equality, kind_midpoints, midpoint, resources::rule_none);
  return facts::add_perpendicular_lines({ax, bx}, reason, facts::budget_store_only).result;
}

using look_up = std::vector<int> (*)(int p, int q, int column);

// For each segment i of new fact (kind, record) and each column j of the
// partner table: the usable partners whose segment j is segment i, each
// pair to the core; between a midpoint and an equality sharing a half of
// the midpoint's segment, first the right angle in a semicircle. Stops at a
// result above 1, or at any result other than 0 when `first_store_ends`.
// A `guarded` operation starts nothing for a new fact consumed after its
// rules.
int combine_by_shared_segment(int kind, int record, int partner_kind, look_up partners, bool first_store_ends,
                              bool guarded = true) {
  if (guarded && starts_nothing_for(kind, record)) return result_nothing;
  const bool semicircle = (kind == kind_midpoints && partner_kind == kind_equal_segments) ||
                          (kind == kind_equal_segments && partner_kind == kind_midpoints);
  int result = result_nothing;
  for (int i = 0; i < segment_count(kind); ++i) {
    const segment_rec s = fact_segment(kind, record, i);
    if (s.p == 0) continue;
    for (int j = 0; j < segment_count(partner_kind); ++j) {
      for (int partner : usable_partners(partners(s.p, s.q, j), partner_kind, 0)) {
        const bool new_midpoint = kind == kind_midpoints;
        if (semicircle && (new_midpoint ? i : j) < 2) {
          result = new_midpoint ? right_angle_in_semicircle(record, partner, j)
                                : right_angle_in_semicircle(partner, record, i);
          if (result > result_stored) return result;
        }
        result = combine_segment_relations(kind, record, partner_kind, partner, i, j);
        if (result > result_stored || (first_store_ends && result != result_nothing)) return result;
      }
    }
  }
  return result;
}

}  // namespace

int combine_ratio_with_segment_length(int ratio, int) {
  return combine_with_lengths_of_segments(kind_segment_ratios, ratio);
}

int combine_ratio_with_equal_segments(int ratio, int) {
  return combine_by_shared_segment(kind_segment_ratios, ratio, kind_equal_segments, equal_segments_leading_with, true);
}

int combine_ratio_with_midpoint(int ratio, int) {
  return combine_by_shared_segment(kind_segment_ratios, ratio, kind_midpoints, midpoints_leading_with, false, false);
}

int combine_midpoint_with_ratio(int midpoint, int) {
  return combine_by_shared_segment(kind_midpoints, midpoint, kind_segment_ratios, ratios_leading_with, false);
}

int combine_midpoint_with_segment_length(int midpoint, int) {
  if (starts_nothing_for(kind_midpoints, midpoint)) return result_nothing;
  return combine_with_lengths_of_segments(kind_midpoints, midpoint);
}

int combine_equal_segments_with_segment_length(int equality, int) {
  if (starts_nothing_for(kind_equal_segments, equality)) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 2; ++i) {
    const int length = length_of_fact_segment(kind_equal_segments, equality, i);
    if (length != 0) {
      result = combine_segment_relations(kind_equal_segments, equality, kind_segment_lengths, length, i, 0);
      if (result > result_stored) return result;
    }
    const int line = fact_segment(kind_equal_segments, equality, i).line;
    for (int l = 1; l <= facts::segment_lengths_table::kind.index.count(); ++l) {
      if (status_of(kind_segment_lengths, l) == facts::status_deleted) continue;
      const auto ends = facts::segment_lengths_table::live(l).points;
      if (segment_between(ends[0], ends[1]).line != line) continue;
      result = combine_equal_segment_with_length_on_line(equality, l, i);
      if (result > result_stored) return result;
    }
  }
  return result;
}

int combine_equal_segments_with_midpoint(int equality, int) {
  return combine_by_shared_segment(kind_equal_segments, equality, kind_midpoints, midpoints_leading_with, false);
}

int combine_segment_length_with_ratio(int length, int) {
  const facts::segment_length_layer_rec l = facts::segment_lengths_table::live(length);
  int result = result_nothing;
  for (int column = 0; column < 3; ++column) {
    for (int ratio : usable_partners(ratios_leading_with(l.points[0], l.points[1], column), kind_segment_ratios, 0)) {
      result = combine_segment_relations(kind_segment_ratios, ratio, kind_segment_lengths, length, column, 0);
      if (result > result_stored) return result;
    }
  }
  return result;
}

int combine_equal_segments_with_ratio(int equality, int) {
  return combine_by_shared_segment(kind_equal_segments, equality, kind_segment_ratios, ratios_leading_with, false);
}

int combine_midpoint_with_equal_segments(int midpoint, int) {
  return combine_by_shared_segment(kind_midpoints, midpoint, kind_equal_segments, equal_segments_leading_with, false);
}

int combine_equal_segment_with_length_on_line(int equality, int length, int index) {
  const auto in_order = [](segment_rec s) {
    if (s.pos_q < s.pos_p) s = {s.q, s.p, s.pos_q, s.pos_p, s.line};
    return s;
  };
  const segment_rec pq = in_order(fact_segment(kind_equal_segments, equality, index));
  const segment_rec rs = fact_segment(kind_equal_segments, equality, 1 - index);
  const facts::segment_length_layer_rec l = facts::segment_lengths_table::live(length);
  const segment_rec along = in_order(segment_between(l.points[0], l.points[1]));
  if (along.line != pq.line || pq.line == 0) return result_nothing;
  // The rest of the length beyond PQ is added to RS; the rest of PQ beyond
  // the length is taken from it.
  segment_rec rest;
  std::string sign;
  if (along.p == pq.p && pq.pos_q < along.pos_q) {
    rest = {pq.q, along.q, pq.pos_q, along.pos_q, pq.line};
    sign = "1";
  } else if (along.p == pq.p && along.pos_q < pq.pos_q) {
    rest = {along.q, pq.q, along.pos_q, pq.pos_q, pq.line};
    sign = "-1";
  } else if (along.q == pq.q && along.pos_p < pq.pos_p) {
    rest = {along.p, pq.p, along.pos_p, pq.pos_p, pq.line};
    sign = "1";
  } else if (along.q == pq.q && pq.pos_p < along.pos_p) {
    rest = {pq.p, along.p, pq.pos_p, along.pos_p, pq.line};
    sign = "-1";
  } else {
    return result_nothing;
  }
  const facts::reason_rec reason = pair_reason(kind_equal_segments, equality, kind_segment_lengths, length);
  return facts::add_segment_sum({rs.p, rs.q, rest.p, rest.q, "1", sign, l.current_value,
                                 {rs.pos_p, rs.pos_q, rest.pos_p, rest.pos_q}, {rs.line, rest.line}},
                                reason, facts::budget_store_only)
      .result;
}

}  // namespace combine
