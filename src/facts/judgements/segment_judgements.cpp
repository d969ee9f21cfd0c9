#include "facts/judgements/segment_judgements.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/flat_key_table.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "figure/fractions.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {


using segment = segment_on_line_rec;

// The segment's line (found when not given, or always while auxiliary
// points are tried) and its ends in the order of their positions.
segment normal_segment(int p, int q, int pos_p, int pos_q, int line) {
  if (line == 0 || state.prover_phase == construction_phase)
    line = figure::line_of_two_points(p, q, pos_p, pos_q);
  segment s{p, q, pos_p, pos_q, line};
  if (line != 0 && s.pos_p >= s.pos_q) {
    std::swap(s.p, s.q);
    std::swap(s.pos_p, s.pos_q);
  }
  return s;
}

void write_pair(const segment& first, const segment& second, int line1, int line2, segment_pair_rec& out) {
  out.points = {first.p, first.q, second.p, second.q};
  out.positions = {first.pos_p, first.pos_q, second.pos_p, second.pos_q};
  out.lines = {line1, line2};
}

// The premises of the first derived collinearity among the ends' triples.
bool derived_collinearity(int a, int b, int c, int d, reason_head_rec& premises) {
  const std::array<std::array<int, 3>, 4> triples{{{a, b, c}, {a, b, d}, {a, d, c}, {b, d, c}}};
  for (const auto& t : triples) {
    int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
    std::array<int, 2> positions{};
    reason_head_rec used;
    if (!judge_collinear_points(t[0], t[1], t[2], record, position, positions, line, used, p1, p2, p3) || record == 0)
      continue;
    const auto& head = collinear_points_table::live(record);
    if (head.derived_flag != 1) continue;
    copy_premises(head.head, premises);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// segments_on_line_relation of two segments on their lines, without the
// premises.
int relate_placed_segments(const segment& s1, const segment& s2, segment_pair_rec& out, int& code) {
  const segment none;
  if (s1.line == 0 && s2.line == 0) return 0;
  if (s2.line == 0) {
    code = segments_apart;
    write_pair(s1, none, s1.line, 0, out);
    return -1;
  }
  if (s1.line == 0) {
    code = segments_apart_exchanged;
    write_pair(s2, none, s2.line, 0, out);
    return 0;
  }
  if (s1.line != s2.line) {
    code = s1.line < s2.line ? segments_apart : segments_apart_exchanged;
    if (s1.line < s2.line)
      write_pair(s1, s2, s1.line, s2.line, out);
    else
      write_pair(s2, s1, s2.line, s1.line, out);
    return 0;
  }

  const int line = s1.line;
  const int x0 = s1.pos_p, x1 = s1.pos_q, x2 = s2.pos_p, x3 = s2.pos_q;
  const int P0 = s1.p, P1 = s1.q, P2 = s2.p, P3 = s2.q;
  const auto put = [&](int p, int q, int r, int s, int u, int v, int w, int x) {
    out.points = {p, q, r, s};
    out.positions = {u, v, w, x};
    out.lines = {line, line};
  };
  if (x0 == x2 && x1 == x3) {
    code = segments_same;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
    return 0;
  }
  if (x1 == x2) {
    code = second_follows_first;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
  } else if (x1 == x3 && x0 < x2) {
    code = second_is_far_end_of_first;
    put(P0, P2, P2, P1, x0, x2, x2, x1);
  } else if (x3 == x0) {
    code = first_follows_second;
    put(P2, P3, P0, P1, x2, x3, x0, x1);
  } else if (x3 == x1 && x0 > x2) {
    code = first_is_far_end_of_second;
    put(P2, P0, P0, P1, x2, x0, x0, x1);
  } else if (x0 == x2 && x1 < x3) {
    code = first_is_near_end_of_second;
    put(P0, P1, P1, P3, x0, x1, x1, x3);
  } else if (x0 == x2 && x1 > x3) {
    code = second_is_near_end_of_first;
    put(P0, P3, P3, P1, x0, x3, x3, x1);
  } else if (x0 > x2) {
    code = segments_apart_exchanged;
    put(P2, P3, P0, P1, x2, x3, x0, x1);
  } else {
    code = segments_apart;
    put(P0, P1, P2, P3, x0, x1, x2, x3);
  }
  return -1;
}

// The premises of a derived collinearity of the ends, for two segments on
// one line.
bool collinearity_premises(const segment& s1, const segment& s2, int a, int b, int c, int d,
                           reason_head_rec& premises) {
  return s1.line != 0 && s1.line == s2.line && derived_collinearity(a, b, c, d, premises);
}

// segments_on_line_relation; without `premises` the derived collinearity of
// the ends is not looked for.
int relate_segments(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                    segment_pair_rec& out, int& code, reason_head_rec* premises, int& premise_flag) {
  if (premises) premises->premise_count = 0;
  const segment s1 = normal_segment(a, b, pos_a, pos_b, line1);
  const segment s2 = normal_segment(c, d, pos_c, pos_d, line2);
  if (premises && collinearity_premises(s1, s2, a, b, c, d, *premises)) premise_flag = 1;
  return relate_placed_segments(s1, s2, out, code);
}

}  // namespace

segment_on_line_rec segment_on_its_line(int p, int q, int pos_p, int pos_q, int line) {
  return normal_segment(p, q, pos_p, pos_q, line);
}

int segments_on_line_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                              int line2, segment_pair_rec& out, int& code, reason_head_rec& premises,
                              int& premise_flag) {
  return relate_segments(a, b, c, d, pos_a, pos_b, pos_c, pos_d, line1, line2, out, code, &premises, premise_flag);
}

int segments_on_line_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                              int line2, segment_pair_rec& out, int& code) {
  int premise_flag = 0;
  return relate_segments(a, b, c, d, pos_a, pos_b, pos_c, pos_d, line1, line2, out, code, nullptr, premise_flag);
}

int placed_segments_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                             int line2, segment_pair_rec& out, int& code) {
  const auto placed = [](int p, int q, int pos_p, int pos_q, int line) {
    segment s{p, q, pos_p, pos_q, line};
    if (line != 0 && s.pos_p >= s.pos_q) {
      std::swap(s.p, s.q);
      std::swap(s.pos_p, s.pos_q);
    }
    return s;
  };
  return relate_placed_segments(placed(a, b, pos_a, pos_b, line1), placed(c, d, pos_c, pos_d, line2), out, code);
}

int judge_segment_length(int a, int b, int pos_a, int pos_b, int line, std::string& value, int& record, int& position,
                         std::array<int, 3>& positions, segment_length_layer_rec& key) {
  key = {};
  record = 0;
  if (a == b || a == 0 || b == 0) return 0;
  const segment s = normal_segment(a, b, pos_a, pos_b, line);
  key.line = s.line;
  key.points = {s.p, s.q};
  key.positions = {s.pos_p, s.pos_q};
  key.value = key.current_value = value;
  if (position == position_store_unindexed) position = 0;
  if (position == position_normal_form_only) return 0;
  const bool test_only = position == position_test_only;
  if (value.find('F') != std::string::npos) return test_only ? 0 : 1;
  int q = 0;
  if (segment_lengths_table::find(key, 0, q, give_record)) {
    record = q;
    if (value.empty()) value = segment_lengths_table::live(q).value;
    return 1;
  }
  if (test_only) return 0;
  position = q;
  int approximate = 0;
  key.squared_value = arith::multiply_value(value, value, arith::simplified, approximate);
  if (key.squared_value.find('F') != std::string::npos) return 1;
  for (int order = 1; order <= 3; ++order) segment_lengths_table::find(key, order, positions[order - 1], give_position);
  return 0;
}

namespace {

// The stored length of segment `index` of the key, or 0. The key's
// segments are in normal form already: finding their lines again would
// give the same lines and positions. Order 0 of the lengths leads with an
// empty value and line 0 for every record, so that the two ends alone
// decide it.
int known_length(const segment_pair_rec& key, int index, std::string& value) {
  const int p = key.points[2 * index], q = key.points[2 * index + 1];
  if (p == q || p == 0 || q == 0) return 0;
  const auto record_at = [](int position) { return segment_lengths_table::sort_slot(position, 0); };
  const auto compare = [p, q](int record) {
    const auto& ends = segment_lengths_table::live(record).points;
    return compare_pairs(p, q, ends[0], ends[1]);
  };
  const search_start start = segment_lengths_traits::start(0);
  int found = 0;
  if (!bisect_sort_column(segment_lengths_traits::count(), start.low, start.skip_empty, record_at, compare, found,
                          give_record))
    return 0;
  value = segment_lengths_table::live(found).value;
  return found;
}

// Order 0's key of equal segments packed in one word, each point in a
// field of its own; 0 for a key that misses its first point.
std::uint64_t packed_equal_key(const std::array<int, 4>& p) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(p[0])) << 48 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(p[1])) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(p[2])) << 16 | static_cast<std::uint16_t>(p[3]);
}

// The indexed equal-segments record of every key of order 0, by key: the
// proportion chains ask for thousands of segment pairs, nearly all of them
// not equal, and a bisection lands on a different record of nine layers at
// each step. Read from the order again whenever the table notes a change
// of its orders or its counts moved; while two keys in the order do not
// strictly ascend, only the bisection answers.
struct equal_segments_by_key_rec {
  flat_key_table<int> records;
  unsigned long read_at_change = 0;
  int count = -1;
  int unindexed = -1;
  bool usable = false;
};

equal_segments_by_key_rec equal_segments_by_key;

bool equal_segments_by_key_current() {
  const auto& index = equal_segments_by_key;
  return index.count == equal_segments_traits::count() && index.unindexed == equal_segments_traits::unindexed() &&
         index.read_at_change == equal_segments_table::order_changes;
}

void read_equal_segments_by_key() {
  auto& index = equal_segments_by_key;
  index.count = equal_segments_traits::count();
  index.unindexed = equal_segments_traits::unindexed();
  index.read_at_change = equal_segments_table::order_changes;
  index.usable = read_order_by_key<equal_segments_table>(
      index.records, index.unindexed + 1, index.count,
      [](const equal_segments_layer_rec& r) { return packed_equal_key(r.points); });
}

// Order `order` bisected for the key's segments, as the table's own
// look-up does for a whole record.
int find_in_order(const segment_pair_rec& key, int order, int& q, int position_flag) {
  const auto record_at = [order](int position) { return equal_segments_table::sort_slot(position, order); };
  const auto compare = [&key, order](int record) {
    return compare_keys(two_segments_key(key, order), equal_segments_traits::key(equal_segments_table::live(record), order));
  };
  const search_start start = equal_segments_traits::start(order);
  return bisect_sort_column(equal_segments_traits::count(), start.low, start.skip_empty, record_at, compare, q,
                            position_flag);
}

// Order 0 looked up for a record: -1 found with its record in `q`. A key
// not found gives 0 and, with `position_wanted`, the position it would
// follow in `q`; without, the index may answer alone.
int find_equal_segments(const segment_pair_rec& key, int& q, bool position_wanted) {
  const std::uint64_t packed = packed_equal_key(key.points);
  if (packed != 0 && key.points[0] > 0) {
    if (!equal_segments_by_key_current()) read_equal_segments_by_key();
    if (equal_segments_by_key.usable) {
      if (const int* record = equal_segments_by_key.records.find(packed)) {
        q = *record;
        return -1;
      }
      if (!position_wanted) return 0;
    }
  }
  return find_in_order(key, 0, q, give_record);
}

bool nested_with_common_end(int code) {
  return code == second_is_far_end_of_first || code == first_is_far_end_of_second ||
         code == first_is_near_end_of_second || code == second_is_near_end_of_first;
}

// The judgement on the key's segments alone, which the tested pairs keep
// small; the segments come on their lines, `ends` are AB and CD as asked
// (two pairs apart), whose derived collinearity gives premises. With
// `insertion_wanted` false a key not found is not looked up in the orders
// where it would be filed. Premises join `reason` only when it is given.
int judge_equal_pair(const segment& s1, const segment& s2, const std::array<int, 4>& ends, int& record,
                     int& position, std::array<int, 3>& positions, segment_pair_rec& key, int& length1, int& length2,
                     int& kind, reason_head_rec* reason, bool insertion_wanted) {
  record = length1 = length2 = kind = 0;
  const bool test_only = position == position_test_only;
  int code = 0;
  const int related = relate_placed_segments(s1, s2, key, code);
  // Only a judgement for storing takes the premises of a derived
  // collinearity of the ends; the others need not look for one.
  if (position == 0 && reason) {
    reason_head_rec premises;
    if (collinearity_premises(s1, s2, ends[0], ends[1], ends[2], ends[3], premises) && related == -1)
      merge_premises(premises, *reason);
  }
  if (related == -1) {
    if (nested_with_common_end(code)) {
      if (test_only) return 0;
      // The relation keys nested segments as the two pieces of the longer,
      // which is another equality (AB = OB would read AO = OB); refused,
      // the pair keeps its own segments.
      write_pair(s1, s2, s1.line, s2.line, key);
      kind = kind_equal_segments;
      return -1;
    }
  } else if (key.lines[0] == 0 || key.lines[1] == 0) {
    return test_only ? 0 : -1;
  }

  if (position != position_store_unindexed) {
    const bool missing = key.lines[0] == 0 || key.lines[1] == 0 ||
                         std::find(key.points.begin(), key.points.end(), 0) != key.points.end();
    if (missing && !test_only) {
      kind = kind_equal_segments;
      return -1;
    }
    if (position != position_normal_form_only) {
      std::string value1, value2;
      const int first = known_length(key, 0, value1);
      const int second = first ? known_length(key, 1, value2) : 0;
      if (first && second && value1 == value2) {
        length1 = first;
        length2 = second;
        kind = kind_segment_lengths;
        if (position < 0 && reason) add_premise(kind_segment_lengths, first, second, 0, *reason);
        return -1;
      }
    }
    if (key.lines[0] == key.lines[1]) {
      if (code == second_follows_first || code == first_follows_second) {
        kind = kind_midpoints;
        if (position == position_normal_form_only) return 0;
        midpoint_layer_rec midpoint;
        midpoint.ends = {key.points[0], key.points[1], key.points[3]};
        int q = 0;
        if (midpoints_table::find(midpoint, 0, q, give_record)) {
          record = q;
          return -1;
        }
        return 0;
      }
      if (key.positions[2] < key.positions[1]) {
        std::swap(key.points[1], key.points[2]);
        std::swap(key.positions[1], key.positions[2]);
      }
    }
    kind = kind_equal_segments;
  }

  int q = 0;
  if (find_equal_segments(key, q, insertion_wanted)) {
    record = q;
    if (position == position_store_unindexed) {
      find_in_order(key, 0, position, give_position);
      for (int order = 1; order <= 3; ++order) find_in_order(key, order, positions[order - 1], give_position);
    }
    return -1;
  }
  position = q;
  if (!insertion_wanted) return 0;
  for (int order = 1; order <= 3; ++order) find_in_order(key, order, positions[order - 1], give_position);
  return 0;
}

}  // namespace

int judge_equal_segments(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                         int& record, int& position, std::array<int, 3>& positions, equal_segments_layer_rec& key,
                         int& length1, int& length2, int& kind, reason_head_rec& reason) {
  key = {};
  record = length1 = length2 = kind = 0;
  segment_pair_rec pair;
  int result = -1;
  if (!figure::same_pair(a, b, c, d)) {
    const segment s1 = normal_segment(a, b, pos_a, pos_b, line1);
    const segment s2 = normal_segment(c, d, pos_c, pos_d, line2);
    result = judge_equal_pair(s1, s2, {a, b, c, d}, record, position, positions, pair, length1, length2, kind, &reason,
                              true);
  }
  key.points = pair.points;
  key.positions = pair.positions;
  key.lines = pair.lines;
  return result;
}

int equal_segments_hold(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                        int& record, int& length1, int& length2, int& kind) {
  record = length1 = length2 = kind = 0;
  if (figure::same_pair(a, b, c, d)) return -1;
  const segment s1 = normal_segment(a, b, pos_a, pos_b, line1);
  const segment s2 = normal_segment(c, d, pos_c, pos_d, line2);
  return equal_segments_on_lines_hold(s1, s2, record, length1, length2, kind);
}

int find_equal_segments_by_ends(const std::array<int, 4>& points, int& q) {
  segment_pair_rec key;
  key.points = points;
  return find_equal_segments(key, q, false);
}

int equal_segments_on_lines_hold(const segment_on_line_rec& x, const segment_on_line_rec& y, int& record,
                                 int& length1, int& length2, int& kind) {
  int position = position_test_only;
  std::array<int, 3> positions{};
  segment_pair_rec key;
  return judge_equal_pair(x, y, {x.p, x.q, y.p, y.q}, record, position, positions, key, length1, length2, kind, nullptr,
                          false);
}

namespace {

// Order `order` of the midpoints looked up by its first two columns alone:
// the record of the one midpoint fact whose segment they name, or 0.
int midpoint_by_segment(int order, int first, int second) {
  midpoint_layer_rec key;
  const auto leading = [order](const midpoint_layer_rec& r) {
    const auto [x, y, z] = midpoints_traits::key(r, order);
    (void)z;
    return std::pair(x, y);
  };
  if (order == 0) key.ends = {first, second, 0};
  if (order == 1) key.ends = {0, first, second};
  if (order == 2) key.ends = {first, 0, second};
  const auto record_at = [order](int position) { return midpoints_table::live(position).head.sort_slots[order]; };
  const auto compare = [&](int record) { return compare_keys(leading(key), leading(midpoints_table::live(record))); };
  const search_start start = midpoints_traits::start(order);
  int q = 0;
  return bisect_sort_column(figure::table_counts.midpoints_count, start.low, start.skip_empty, record_at, compare, q,
                            give_record)
             ? q
             : 0;
}

}  // namespace

int find_midpoint(int a, int m, int b, int& pos_a, int& pos_m, int& pos_b, int& line, int& record) {
  record = 0;
  if (m == 0 && b != 0) {
    line = figure::line_of_two_points(a, b, pos_a, pos_b);
    if (pos_b < pos_a) {
      std::swap(a, b);
      std::swap(pos_a, pos_b);
    }
    record = midpoint_by_segment(2, a, b);
    if (record == 0) return 0;
    pos_m = midpoints_table::live(record).positions[1];
    return midpoints_table::live(record).ends[1];
  }
  if (b == 0 && m != 0) {
    line = figure::line_of_two_points(a, m, pos_a, pos_m);
    if (pos_m < pos_a) {
      record = midpoint_by_segment(1, m, a);
      if (record == 0) return 0;
      pos_b = midpoints_table::live(record).positions[0];
      return midpoints_table::live(record).ends[0];
    }
    record = midpoint_by_segment(0, a, m);
    if (record == 0) return 0;
    pos_b = midpoints_table::live(record).positions[2];
    line = midpoints_table::live(record).line;
    return midpoints_table::live(record).ends[2];
  }
  return 0;
}

int segment_ratio_on_line_known(int a, int b, int c, int d) {
  int pos_a = 0, pos_b = 0;
  const int line = figure::search_line_with_two_points(a, b, pos_a, pos_b, 0);
  if (pos_b < pos_a) {
    std::swap(a, b);
    std::swap(c, d);
  }
  figure::reduce_fraction(c, d);
  if (c == 0) return d == 0 ? -1 : 0;
  const auto& t = figure::table_counts;
  if (c == 1 && d == 1) {
    for (int r = 1; r <= t.midpoints_count; ++r) {
      const auto& e = midpoints_table::live(r).ends;
      if (e[0] == a && e[2] == b) return -1;
    }
    return 0;
  }
  const std::string value = d == 1 ? std::to_string(c) : std::to_string(c) + "/" + std::to_string(d);
  for (int r = 1; r <= t.segment_ratios_count; ++r) {
    const auto& ratio = segment_ratios_table::live(r);
    if (ratio.lines == std::array{line, line} && ratio.points[0] == a && ratio.points[3] == b &&
        ratio.points[1] == ratio.points[2] && ratio.value == value)
      return -1;
  }
  return 0;
}

bool find_double_segment_sum(int a, int b, int c, int d, int e, int f, std::array<int, 6>& key, int& record) {
  const auto ordered = [](int p, int q) { return std::pair<int, int>(std::min(p, q), std::max(p, q)); };
  std::pair<int, int> first = ordered(a, b), second = ordered(c, d);
  if (second < first) std::swap(first, second);
  const std::pair<int, int> third = ordered(e, f);
  key = {first.first, first.second, second.first, second.second, third.first, third.second};
  for (int r = 1; r <= figure::table_counts.double_segment_sums_count; ++r) {
    if (segment_facts.double_segment_sums[r].layers[figure::live_layer].points != key) continue;
    record = r;
    break;
  }
  return false;
}

int known_segment_length(int p, int q, std::string& value) {
  value.clear();
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  judge_segment_length(p, q, 0, 0, 0, value, record, position, positions, key);
  return record;
}

}  // namespace facts
