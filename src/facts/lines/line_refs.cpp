#include "facts/lines/line_refs.h"

#include <span>
#include <utility>

#include "facts/data/segment_fact_tables.h"
#include "facts/tables/tried_constructions.h"
#include "facts/terms/terms.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/data/table_growth.h"

namespace facts {

namespace {

struct refresh {
  int line = 0;
  int other = 0;

  bool concerns(int l) const { return l != 0 && (l == line || (other > 0 && l == other)); }

  // The segment p-q on line l: its two positions taken from the line.
  void segment(int p, int q, int l, int& pos_p, int& pos_q) const {
    if (!concerns(l) || !figure::valid_line(l)) return;
    const auto& points = figure::line_at(l).points_on;
    pos_p = points.position_of(p);
    pos_q = points.position_of(q);
  }

  // Segments k = 0.. of a record: ends 2k and 2k+1, line k.
  void segments(std::span<const int> ends, std::span<int> positions, std::span<const int> lines) const {
    for (std::size_t k = 0; k < lines.size(); ++k)
      segment(ends[2 * k], ends[2 * k + 1], lines[k], positions[2 * k], positions[2 * k + 1]);
  }
};

// Every record of a table in its first sort order, behind the deleted ones
// gathered at the front.
template <typename Table, typename Visit>
void each_sorted_record(Visit visit) {
  const int count = Table::kind.index.count();
  for (int position = Table::kind.index.unindexed() + 1; position <= count; ++position)
    visit(Table::live(Table::sort_slot(position, 0)));
}

}  // namespace

namespace {

// A point leaving a line moves the positions behind it, and a line that
// moved down takes the positions under its new number: every segment
// takes its positions afresh once the facts followed the deletion.
const bool registered = figure::register_table(
    {"fact_positions", nullptr, nullptr, nullptr,
     [](const figure::deleted_element& gone) {
       if (gone.kind == figure::element_kind::circle) return;
       for (int line = 1; line <= figure::table_counts.lines_count; ++line) refresh_line_refs(line, 0);
     },
     figure::follow_stage::derived});

}  // namespace

void refresh_line_refs(int line, int other) {
  const refresh r{line, other};
  for (int t = 1; t <= figure::table_counts.terms_count && t < static_cast<int>(terms.size()); ++t) {
    auto& term = term_at(t);
    r.segment(term.factor1[0], term.factor1[1], term.lines[0], term.positions[0], term.positions[1]);
    r.segment(term.factor2[0], term.factor2[1], term.lines[1], term.positions[2], term.positions[3]);
    r.segment(term.third[0], term.third[1], term.lines[2], term.positions[4], term.positions[5]);
  }
  each_sorted_record<segment_lengths_table>([&r](segment_length_layer_rec& f) {
    r.segment(f.points[0], f.points[1], f.line, f.positions[0], f.positions[1]);
  });
  each_sorted_record<segment_sums_table>(
      [&r](segment_sum_layer_rec& f) { r.segments(f.points, f.positions, f.lines); });
  each_sorted_record<segment_relations_table>(
      [&r](segment_relation_layer_rec& f) { r.segments(f.points, f.positions, f.lines); });
  each_sorted_record<midpoints_table>([&r](midpoint_layer_rec& f) {
    r.segment(f.ends[0], f.ends[1], f.line, f.positions[0], f.positions[1]);
    r.segment(f.ends[1], f.ends[2], f.line, f.positions[1], f.positions[2]);
  });
  each_sorted_record<equal_segments_table>(
      [&r](equal_segments_layer_rec& f) { r.segments(f.points, f.positions, f.lines); });
  each_sorted_record<segment_ratios_table>([&r](segment_ratio_layer_rec& f) {
    r.segments(f.points, f.positions, f.lines);
    r.segment(f.whole[0], f.whole[1], f.whole_line, f.whole_positions[0], f.whole_positions[1]);
  });
  each_sorted_record<proportional_segments_table>(
      [&r](proportion_layer_rec& f) { r.segments(f.ends, f.positions, f.lines); });
}

int insert_sorted_pair(int a, int b, int c, int d, int e) {
  int entry = 0;
  return register_tried_construction5({std::min(a, b), std::max(a, b), c, d, e}, entry) ? -1 : 0;
}

}  // namespace facts
