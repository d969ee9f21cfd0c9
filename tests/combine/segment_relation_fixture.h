// Points in general position (and some on one line), facts filed without
// their consequences, and the stored linear segment facts read back as
// texts, for the combiners of sums and relations.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/texts/segment_sum_texts.h"
#include "merge_fixture.h"

namespace combine::testing {

// Places eight points A to H and joins every pair by a line. The helpers file single facts with
// budget_store_only, so no consequences are drawn, and read the stored tables back as texts for
// comparison.
class SegmentRelationTest : public MergeTest {
 protected:
  void SetUp() override {
    // No three of A to H on one line.
    const std::array<std::pair<int, int>, 8> places = {
        {{100, 100}, {300, 130}, {140, 320}, {380, 360}, {520, 90}, {610, 300}, {230, 520}, {470, 560}}};
    // Point i is named by the letter 'A' + i and placed at places[i].
    for (int i = 0; i < 8; ++i) pts[i] = point(std::string(1, char('A' + i)), places[i].first, places[i].second);
    // line_of is called for all 28 pairs, so any two of A to H have a line.
    for (int i = 0; i < 8; ++i)
      for (int j = i + 1; j < 8; ++j) line_of(pts[i], pts[j]);
  }
  // Maps a letter to its point number; only 'A' to 'H' index inside pts.
  int P(char name) const { return pts[name - 'A']; }

  // Fresh points on one new line, in this order along it.
  static std::vector<int> on_line(const std::string& names, int y) {
    std::vector<int> row;
    // Points are 70 pixels apart from x = 60 at height y, each named by one character of names, so
    // their order along the line is the order of names.
    for (std::size_t i = 0; i < names.size(); ++i) row.push_back(point(names.substr(i, 1), 60 + 70 * int(i), y));
    // Fewer than two points give no line; the row is still returned.
    if (row.size() >= 2) {
      int pa = 0, pb = 0;
      // The line is drawn through the first and last points; the two out-parameters are not used
      // here.
      const int l = figure::line_of_two_points(row[0], row.back(), pa, pb);
      // Only the inner points are inserted, since the ends already define the line.
      for (std::size_t i = 1; i + 1 < row.size(); ++i) {
        int position = 0;
        figure::insert_point_on_line(row[i], l, position, 0);
      }
      // Point pairs are registered after all insertions, so pairs of inner points are included
      // too.
      figure::register_point_pairs_of_line(l);
    }
    return row;
  }

  static int length(int a, int b, const std::string& v) {
    return facts::add_segment_length({a, b, v}, {}, facts::budget_store_only).record;
  }
  static int sum(int a, int b, int c, int d, const std::string& c1, const std::string& c2, const std::string& v) {
    // The store may file a sum as another kind of fact; the expectation flags that, but the record
    // is returned either way.
    const facts::store_result r = facts::add_segment_sum({a, b, c, d, c1, c2, v}, {}, facts::budget_store_only);
    EXPECT_EQ(r.kind, facts::kind_segment_sums);
    return r.record;
  }
  // Filed in its normal form without the store, which keeps only two
  // shapes of three-term relation.
  static int relation(std::array<int, 6> points, std::array<std::string, 3> c, const std::string& v) {
    facts::segment_relation_judgement_rec judged;
    facts::reason_head_rec head;
    // A nonzero result from normalization means the relation was not accepted; 0 is returned and
    // nothing is filed.
    if (facts::normalize_segment_relation(points, {}, {}, c, v, judged, head) != 0) return 0;
    // Normalization must not reduce the relation to two terms, since the store would then take
    // another shape.
    EXPECT_EQ(judged.key.coefficients[2] != "0", true) << "three terms stay";
    // The judgement supplies j.after, the sort positions the new record is appended at.
    const facts::judgement_rec j = facts::judgement_of_relation(0, judged, facts::kind_segment_relations, head);
    facts::reason_rec reason;
    // append_fact writes the reason head; the callback then overwrites the record with the
    // normalized key but restores that head.
    return facts::append_fact(facts::segment_relations_table::kind, reason, facts::status_new, j.after,
                              [&judged](int record) {
                                auto& r = facts::segment_relations_table::live(record);
                                const auto kept = r.head;
                                r = judged.key;
                                r.head = kept;
                              });
  }
  static int equal(int a, int b, int c, int d) {
    return facts::add_equal_segments({a, b, c, d}, {}, facts::budget_store_only).record;
  }
  static int ratio(int a, int b, int c, int d, const std::string& v) {
    return facts::add_segment_ratio({a, b, c, d, v}, {}, facts::budget_store_only).record;
  }
  static int midpoint(int a, int m, int b) { return facts::add_midpoint({a, m, b}, {}, facts::budget_store_only).record; }

  static std::string name(int p) { return figure::point_at(p).name; }
  static std::vector<std::string> sums() {
    std::vector<std::string> texts;
    // Records are numbered from 1 up to the table count.
    for (int r = 1; r <= figure::table_counts.segment_sums_count; ++r) texts.push_back(facts::segment_sum_text(r));
    return texts;
  }
  static std::vector<std::string> relations() {
    std::vector<std::string> texts;
    for (int r = 1; r <= figure::table_counts.segment_relations_count; ++r)
      texts.push_back(facts::segment_relation_text(r));
    return texts;
  }
  static std::vector<std::string> lengths() {
    std::vector<std::string> texts;
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      const auto& l = facts::segment_lengths_table::live(r);
      // Each entry reads as the two point names followed by "=" and the stored value, e.g. "AB=2".
      texts.push_back(name(l.points[0]) + name(l.points[1]) + "=" + l.value);
    }
    return texts;
  }
  static int status(int kind, int record) { return facts::declared_fact_kind(kind)->tail(record).status; }
  // Tests only the consumed bit of the status, whatever other bits are set.
  static bool consumed(int kind, int record) { return (status(kind, record) & facts::status_consumed) != 0; }
  static facts::reason_head_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    // Reads the reason of any fact kind without changing it and returns just its head.
    facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
    return reason.head;
  }

  // All zeros until SetUp places the points.
  std::array<int, 8> pts{};
};

}  // namespace combine::testing
