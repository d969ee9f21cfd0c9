// The fact tables about segments: midpoints (kind 9), equal segments
// (kind 14), segment lengths (kind 71), segment ratios (kind 7), proportional
// segments (kind 8), two-segment sums (kind 82), relations of three
// segments (kind 70), and the tangents (kind 81), whose
// records are walked rather than looked up. Segments are kept in normal
// form: their line and their ends in the order of their positions on it.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct midpoint_layer_rec {
  std::array<int, 3> ends{};  // first end, midpoint, second end
  std::array<int, 3> positions{};
  int line = 0;
  reason_head_rec head;

  bool operator==(const midpoint_layer_rec&) const = default;
};

struct equal_segments_layer_rec {
  std::array<int, 4> points{};  // segments P0P1 and P2P3
  std::array<int, 2> lines{};
  std::array<int, 4> positions{};
  // An end the two segments share, with their other ends (smaller point
  // first); 0 when they share none. Filled once the fact is stored.
  int shared_end = 0;
  std::array<int, 2> other_ends{};
  reason_head_rec head;

  bool operator==(const equal_segments_layer_rec&) const = default;
};

struct segment_length_layer_rec {
  std::array<int, 2> points{};
  std::array<int, 2> positions{};
  int line = 0;
  std::string value;
  // The value with a solved unknown put in; the value itself otherwise.
  // Known facts are compared by it.
  std::string current_value;
  std::string squared_value;
  reason_head_rec head;

  bool operator==(const segment_length_layer_rec&) const = default;
};

struct tangent_layer_rec {
  int line = 0;
  std::array<int, 2> touch_points{};  // where the line touches circles[0] and circles[1]
  std::array<int, 2> touch_positions{};
  std::array<int, 2> circles{};  // the second 0 for a tangent to one circle
  reason_head_rec head;
  // A common tangent: 1 with both centres on one side of the line, 2 on
  // opposite sides; 0 for a tangent to one circle.
  int common_tangent_kind = 0;

  bool operator==(const tangent_layer_rec&) const = default;
};

// AB : CD = value. When the two segments meet on one line (B = C) the
// whole segment AD is kept too, so that the ratio is found from the whole.
struct segment_ratio_layer_rec {
  std::array<int, 4> points{};
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
  std::string value;
  std::array<int, 2> whole{};
  std::array<int, 2> whole_positions{};
  int whole_line = 0;
  std::string spare_text;  // compared with a new value; never set
  int position_code = 0;  // 3 when the segments meet on one line, else 0
  reason_head_rec head;

  bool operator==(const segment_ratio_layer_rec&) const = default;
};

// Fills the whole segment of a ratio whose two segments meet on one line.
inline void fill_whole_segment(segment_ratio_layer_rec& ratio) {
  ratio.whole = {};
  ratio.whole_positions = {};
  ratio.whole_line = 0;
  if (ratio.lines[0] == 0 || ratio.lines[0] != ratio.lines[1] || ratio.points[1] != ratio.points[2]) return;
  ratio.whole = {ratio.points[0], ratio.points[3]};
  ratio.whole_positions = {ratio.positions[0], ratio.positions[3]};
  ratio.whole_line = ratio.lines[0];
}

// S1 : S2 = S3 : S4 (segment k is ends 2k-2, 2k-1), then the whole
// segments S5 and S6 of the two ratios where their segments meet.
struct proportion_layer_rec {
  std::array<int, 12> ends{};
  std::array<int, 12> positions{};
  std::array<int, 2> position_codes{};
  std::array<int, 6> lines{};
  int form = 0;  // 2 with the whole segments filled; 1 a special arrangement
  // The similar-triangles record found behind the proportion, 0 none.
  int similar_pair = 0;
  reason_head_rec head;

  bool operator==(const proportion_layer_rec&) const = default;
};

// c1·AB + c2·CD = value.
struct segment_sum_layer_rec {
  std::array<int, 4> points{};
  std::array<int, 4> positions{};
  std::array<std::string, 2> coefficients;
  std::array<int, 2> lines{};
  std::string value;
  reason_head_rec head;

  bool operator==(const segment_sum_layer_rec&) const = default;
};

// c1·AB + c2·CD + c3·EF = value; an absent term has coefficient "0" and
// no ends.
struct segment_relation_layer_rec {
  std::array<int, 6> points{};
  std::array<int, 6> positions{};
  std::array<std::string, 3> coefficients;
  std::array<int, 3> lines{};
  std::string value;
  reason_head_rec head;

  bool operator==(const segment_relation_layer_rec&) const = default;
};

// AB + CD = 2·EF: the pairs each smaller point first, the first two pairs
// in ascending order.
struct double_segment_sum_layer_rec {
  std::array<int, 6> points{};
  reason_head_rec head;

  bool operator==(const double_segment_sum_layer_rec&) const = default;
};

// D on the perpendicular bisector of E1E2, which it meets at F.
struct perpendicular_bisector_layer_rec {
  int end1 = 0;  // before end2 along their line
  int foot = 0;
  int end2 = 0;
  std::array<int, 3> positions{};  // of end1, foot, end2
  int point = 0;
  int line = 0;
  int bisector = 0;            // the bisecting line, when stored as a line
  int midpoint_fact = 0;       // the foot halves the segment, once stored
  int perpendicular_fact = 0;  // the segment's line perpendicular to the bisector
  reason_head_rec head;

  bool operator==(const perpendicular_bisector_layer_rec&) const = default;
};

struct segment_fact_tables {
  std::vector<fact_rec<midpoint_layer_rec>> midpoints = std::vector<fact_rec<midpoint_layer_rec>>(1);
  std::vector<fact_rec<equal_segments_layer_rec>> equal_segments = std::vector<fact_rec<equal_segments_layer_rec>>(1);
  std::vector<fact_rec<segment_length_layer_rec>> segment_lengths = std::vector<fact_rec<segment_length_layer_rec>>(1);
  std::vector<fact_rec<tangent_layer_rec>> tangents = std::vector<fact_rec<tangent_layer_rec>>(1);
  std::vector<fact_rec<segment_ratio_layer_rec>> segment_ratios = std::vector<fact_rec<segment_ratio_layer_rec>>(1);
  std::vector<fact_rec<proportion_layer_rec>> proportional_segments = std::vector<fact_rec<proportion_layer_rec>>(1);
  std::vector<fact_rec<segment_sum_layer_rec>> segment_sums = std::vector<fact_rec<segment_sum_layer_rec>>(1);
  std::vector<fact_rec<segment_relation_layer_rec>> segment_relations =
      std::vector<fact_rec<segment_relation_layer_rec>>(1);
  std::vector<fact_rec<double_segment_sum_layer_rec>> double_segment_sums =
      std::vector<fact_rec<double_segment_sum_layer_rec>>(1);
  std::vector<fact_rec<perpendicular_bisector_layer_rec>> perpendicular_bisectors =
      std::vector<fact_rec<perpendicular_bisector_layer_rec>>(1);

  bool operator==(const segment_fact_tables&) const = default;
};

extern segment_fact_tables segment_facts;

struct midpoints_traits {
  using layer = midpoint_layer_rec;
  static constexpr int kind = kind_midpoints;
  static constexpr const char* name = "midpoints";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b111u;
  static auto& records() { return segment_facts.midpoints; }
  static int& count() { return figure::table_counts.midpoints_count; }
  static int& unindexed() { return figure::unindexed_counts.midpoints_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.midpoints_count; }
  static auto key(const layer& r, int order) {
    const auto& e = r.ends;
    if (order == 0) return std::tuple(e[0], e[1], e[2]);
    if (order == 1) return std::tuple(e[1], e[2], e[0]);
    return std::tuple(e[0], e[2], e[1]);
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.ends);
    walk.line(r.line);
  }
};

// Tangents are walked, newest first, in both of their columns: a new
// record takes position 1 and nothing is looked up by key.
struct tangents_traits {
  using layer = tangent_layer_rec;
  static constexpr int kind = kind_tangents;
  static constexpr const char* name = "tangents";
  static constexpr int orders = 2;
  static constexpr unsigned searched = 0b0u;
  static auto& records() { return segment_facts.tangents; }
  static int& count() { return figure::table_counts.tangents_count; }
  static int& unindexed() { return figure::unindexed_counts.tangents_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.tangents_count; }
  static auto key(const layer& r, int) { return std::tuple(r.line); }
  static search_start start(int) { return {unindexed() + 1, false}; }
  // The line touches its circles whether or not the touch points stay.
  static void references(layer& r, record_walk& walk) {
    walk.line(r.line);
    for (int& circle : r.circles) walk.circle(circle);
    walk.noted_points(r.touch_points);
  }
};

// Two segments on their lines, AB then CD: either segment can lead, with or
// without its line.
template <typename Layer>
auto two_segments_key(const Layer& r, int order) {
    const auto& p = r.points;
    const auto& l = r.lines;
    switch (order) {
      case 0: return std::tuple(0, 0, p[0], p[1], p[2], p[3]);
      case 1: return std::tuple(0, 0, p[2], p[3], p[0], p[1]);
      case 2: return std::tuple(l[0], l[1], p[0], p[1], p[2], p[3]);
      default: return std::tuple(l[1], l[0], p[2], p[3], p[0], p[1]);
    }
}

struct equal_segments_traits {
  using layer = equal_segments_layer_rec;
  static constexpr int kind = kind_equal_segments;
  static constexpr const char* name = "equal_segments";
  static constexpr int orders = 4;
  static constexpr unsigned searched = 0b1111u;
  static auto& records() { return segment_facts.equal_segments; }
  static int& count() { return figure::table_counts.equal_segments_count; }
  static int& unindexed() { return figure::unindexed_counts.equal_segments_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.equal_segments_count; }
  static auto key(const layer& r, int order) { return two_segments_key(r, order); }
  static search_start start(int) { return {unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.points);
    walk.lines(r.lines);
    walk.noted(figure::element_kind::point, r.shared_end);
    walk.noted_points(r.other_ends);
  }
};

struct segment_lengths_traits {
  using layer = segment_length_layer_rec;
  static constexpr int kind = kind_segment_lengths;
  static constexpr const char* name = "segment_lengths";
  static constexpr int orders = 4;
  static constexpr unsigned searched = 0b1111u;
  static auto& records() { return segment_facts.segment_lengths; }
  static int& count() { return figure::table_counts.segment_lengths_count; }
  static int& unindexed() { return figure::unindexed_counts.segment_lengths_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.segment_lengths_count; }
  static auto key(const layer& r, int order) {
    const auto& p = r.points;
    using columns = std::tuple<const std::string&, int, int, int>;
    static const std::string none;
    switch (order) {
      case 0: return columns(none, 0, p[0], p[1]);
      case 1: return columns(none, 0, p[1], p[0]);
      case 2: return columns(none, r.line, p[0], p[1]);
      default: return columns(r.value, 0, p[0], p[1]);
    }
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.points);
    walk.line(r.line);
  }
};

struct segment_ratios_traits {
  using layer = segment_ratio_layer_rec;
  static constexpr int kind = kind_segment_ratios;
  static constexpr const char* name = "segment_ratios";
  static constexpr int orders = 4;
  static constexpr unsigned searched = 0b1111u;
  static auto& records() { return segment_facts.segment_ratios; }
  static int& count() { return figure::table_counts.segment_ratios_count; }
  static int& unindexed() { return figure::unindexed_counts.segment_ratios_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.segment_ratios_count; }
  // The first, the second and the whole segment in turn lead.
  static auto key(const layer& r, int order) {
    using columns = std::tuple<const std::string&, int, int, int, int, int, int>;
    static const std::string none;
    const auto& p = r.points;
    const auto& w = r.whole;
    switch (order) {
      case 0: return columns(none, p[0], p[1], p[2], p[3], w[0], w[1]);
      case 1: return columns(none, p[2], p[3], w[0], w[1], p[0], p[1]);
      case 2: return columns(none, w[0], w[1], p[0], p[1], p[2], p[3]);
      default: return columns(r.value, p[0], p[1], p[2], p[3], 0, 0);
    }
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.points);
    walk.lines(r.lines);
    walk.points(r.whole);
    walk.line(r.whole_line);
  }
};

// Orders 0 to 3 turn the four segments round; 4 and 5 lead with the whole
// segments; 6 is unsearched and lists the records newest first.
struct proportional_segments_traits {
  using layer = proportion_layer_rec;
  static constexpr int kind = kind_proportional_segments;
  static constexpr const char* name = "proportional_segments";
  static constexpr int orders = 7;
  static constexpr unsigned searched = 0b0111111u;
  static auto& records() { return segment_facts.proportional_segments; }
  static int& count() { return figure::table_counts.proportional_segments_count; }
  static int& unindexed() { return figure::unindexed_counts.proportional_segments_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.proportional_segments_count; }
  static auto key(const layer& r, int order) {
    const auto& e = r.ends;
    const auto segment = [&e](int k) { return std::pair(e[2 * k], e[2 * k + 1]); };
    switch (order) {
      case 0: return std::tuple(segment(0), segment(1), segment(2), segment(3));
      case 1: return std::tuple(segment(1), segment(2), segment(3), segment(0));
      case 2: return std::tuple(segment(2), segment(3), segment(0), segment(1));
      case 3: return std::tuple(segment(3), segment(0), segment(1), segment(2));
      case 4: return std::tuple(segment(4), segment(5), segment(0), segment(2));
      default: return std::tuple(segment(5), segment(4), segment(2), segment(0));
    }
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.ends);
    walk.lines(r.lines);
    walk.kept_fact(kind_similar_triangles, r.similar_pair);
  }
};

struct segment_sums_traits {
  using layer = segment_sum_layer_rec;
  static constexpr int kind = kind_segment_sums;
  static constexpr const char* name = "segment_sums";
  static constexpr int orders = 4;
  static constexpr unsigned searched = 0b1111u;
  static auto& records() { return segment_facts.segment_sums; }
  static int& count() { return figure::table_counts.segment_sums_count; }
  static int& unindexed() { return figure::unindexed_counts.segment_sums_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.segment_sums_count; }
  static auto key(const layer& r, int order) { return two_segments_key(r, order); }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.points);
    walk.lines(r.lines);
  }
};

// Each segment leads in turn, then the first with the others exchanged and
// its coefficients; orders 4 and 5 lead with the lines.
struct segment_relations_traits {
  using layer = segment_relation_layer_rec;
  static constexpr int kind = kind_segment_relations;
  static constexpr const char* name = "segment_relations";
  static constexpr int orders = 6;
  static constexpr unsigned searched = 0b111111u;
  static auto& records() { return segment_facts.segment_relations; }
  static int& count() { return figure::table_counts.segment_relations_count; }
  static int& unindexed() { return figure::unindexed_counts.segment_relations_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.segment_relations_count; }
  static auto key(const layer& r, int order) {
    const auto& p = r.points;
    const auto& l = r.lines;
    const auto& c = r.coefficients;
    static const std::string none;
    using segment = std::pair<int, int>;
    using columns = std::tuple<int, int, int, segment, segment, segment, const std::string&, const std::string&,
                               const std::string&>;
    const segment s1{p[0], p[1]}, s2{p[2], p[3]}, s3{p[4], p[5]};
    switch (order) {
      case 0: return columns(0, 0, 0, s1, s2, s3, none, none, none);
      case 1: return columns(0, 0, 0, s2, s3, s1, none, none, none);
      case 2: return columns(0, 0, 0, s3, s1, s2, none, none, none);
      case 3: return columns(0, 0, 0, s1, s3, s2, c[0], c[2], c[1]);
      case 4: return columns(l[0], l[1], l[2], s1, s2, s3, none, none, none);
      default: return columns(l[1], l[2], l[0], s2, s3, s1, none, none, none);
    }
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.points);
    walk.lines(r.lines);
  }
};

// Both orders read the key A C D; order 1 searches behind the unindexed
// front.
struct perpendicular_bisectors_traits {
  using layer = perpendicular_bisector_layer_rec;
  static constexpr int kind = kind_perpendicular_bisectors;
  static constexpr const char* name = "perpendicular_bisectors";
  static constexpr int orders = 2;
  static constexpr unsigned searched = 0b11u;
  static auto& records() { return segment_facts.perpendicular_bisectors; }
  static int& count() { return figure::table_counts.perpendicular_bisectors_count; }
  static int& unindexed() { return figure::unindexed_counts.perpendicular_bisectors_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.perpendicular_bisectors_count; }
  static auto key(const layer& r, int) { return std::tuple(r.end1, r.end2, r.point); }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  static void references(layer& r, record_walk& walk) {
    for (int* point : {&r.end1, &r.foot, &r.end2, &r.point}) walk.point(*point);
    walk.line(r.line);
    walk.noted(figure::element_kind::line, r.bisector);
    walk.kept_fact(kind_midpoints, r.midpoint_fact);
    walk.kept_fact(kind_perpendicular_lines, r.perpendicular_fact);
  }
};

using midpoints_table = fact_table_of<midpoints_traits>;
using perpendicular_bisectors_table = fact_table_of<perpendicular_bisectors_traits>;
using segment_ratios_table = fact_table_of<segment_ratios_traits>;
using proportional_segments_table = fact_table_of<proportional_segments_traits>;
using segment_sums_table = fact_table_of<segment_sums_traits>;
using segment_relations_table = fact_table_of<segment_relations_traits>;
using equal_segments_table = fact_table_of<equal_segments_traits>;
using segment_lengths_table = fact_table_of<segment_lengths_traits>;
using tangents_table = fact_table_of<tangents_traits>;

}  // namespace facts
