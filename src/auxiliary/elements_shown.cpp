/*
 * Dashes the parts of the figure that a proof uses but the board does not show.
 * show_aux_point_used starts from an auxiliary element's text record: it paints the element's
 * first point and its lines, then hands the fact kind and number on the record to show_fact_parts.
 * That dispatcher walks the stored fact's segments, angles or equation terms, reaching
 * show_angle_arms_used and show_term_parts_used. Lines a proof used are dashed in the condition
 * colour; segments and arms on lines the board does not show are dashed in colour 3.
 */
#include "auxiliary/elements_shown.h"

#include "facts/data/angle_relation_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/terms/terms.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/paint.h"

namespace auxiliary {

namespace {

constexpr int hidden_part_colour = 3;
constexpr int over_shown_lines = 0;  // no dash where a shown auxiliary line joins the two
constexpr int always = -1;

// An invalid line or one of the prover's own kind counts as not on the board, so segments lying on
// it get dashed.
bool hidden(int line) {
  return !figure::valid_line(line) || figure::line_at(line).line_kind == figure::line_kind_prover;
}

void dash(int a, int b, int colour, int check) {
  if (!figure::valid_point(a) || !figure::valid_point(b)) return;
  figure::add_dashed_segment(figure::board(), a, b, colour, check);
}

// Segment (a, b) on `line`, dashed when that line is not on the board.
void show_segment(int a, int b, int line) {
  if (hidden(line)) dash(a, b, hidden_part_colour, over_shown_lines);
}

// Both the count and the table's size bound the number: with count 5 and a table of size 4, number
// 4 fails because 4 < 4 is false, and nothing is shown.
template <typename Table>
bool stored(const Table& records, int count, int number) {
  return number >= 1 && number <= count && number < int(records.size());
}

// Each fact kind keeps its segments as point pairs (2k, 2k+1) with line k; kinds not listed here
// show nothing.
void show_fact_parts(int kind, int f) {
  const auto& counts = figure::table_counts;
  const auto& segments = facts::segment_facts;
  switch (kind) {
    case facts::kind_segment_ratios: {
      if (!stored(segments.segment_ratios, counts.segment_ratios_count, f)) return;
      const auto& r = segments.segment_ratios[f].layers[figure::live_layer];
      for (int k = 0; k < 2; ++k) show_segment(r.points[2 * k], r.points[2 * k + 1], r.lines[k]);
      return;
    }
    case facts::kind_proportional_segments: {
      if (!stored(segments.proportional_segments, counts.proportional_segments_count, f)) return;
      const auto& r = segments.proportional_segments[f].layers[figure::live_layer];
      for (int k = 0; k < 4; ++k) show_segment(r.ends[2 * k], r.ends[2 * k + 1], r.lines[k]);
      return;
    }
    case facts::kind_segment_relations: {
      if (!stored(segments.segment_relations, counts.segment_relations_count, f)) return;
      const auto& r = segments.segment_relations[f].layers[figure::live_layer];
      // An unused slot of a relation has 0 as its first point and is skipped.
      for (int k = 0; k < 3; ++k)
        if (r.points[2 * k] != 0) show_segment(r.points[2 * k], r.points[2 * k + 1], r.lines[k]);
      return;
    }
    case facts::kind_segment_lengths: {
      if (!stored(segments.segment_lengths, counts.segment_lengths_count, f)) return;
      const auto& r = segments.segment_lengths[f].layers[figure::live_layer];
      show_segment(r.points[0], r.points[1], r.line);
      return;
    }
    case facts::kind_segment_sums: {
      if (!stored(segments.segment_sums, counts.segment_sums_count, f)) return;
      const auto& r = segments.segment_sums[f].layers[figure::live_layer];
      for (int k = 0; k < 2; ++k) show_segment(r.points[2 * k], r.points[2 * k + 1], r.lines[k]);
      return;
    }
    case facts::kind_angle_relations: {
      // Only the count bounds the number here, since angle_relation_at does the lookup.
      if (f < 1 || f > counts.angle_relations_count) return;
      const auto& r = facts::angle_relation_at(f);
      for (int angle : {r.angle1, r.angle2, r.angle3})
        if (angle != 0) show_angle_arms_used(angle);
      return;
    }
    case facts::kind_equations: {
      if (!stored(facts::equations, counts.equations_count, f)) return;
      for (int term : facts::equations[f].layers[figure::live_layer].term_numbers)
        if (term != 0) show_term_parts_used(term);
      return;
    }
    default:
      return;
  }
}

}  // namespace

void show_aux_point_used(int n) {
  const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  if (n < 1 || n >= int(texts.size())) return;
  const facts::auxiliary_element_text_rec& text = texts[n];
  const int e = text.element_number;
  const auto& elements = facts::auxiliary_element_data.auxiliary_elements;
  // An element number out of range skips the point and lines, but the fact parts below are still
  // shown.
  if (e >= 1 && e < int(elements.size()) && e <= figure::table_counts.auxiliary_elements_count) {
    const auto& element = elements[e].layers[figure::live_layer];
    const int p = element.element_points[0];
    if (p > 0 && figure::valid_point(p)) {
      auto& point = figure::point_at(p);
      // The drawn flag is set before painting, so a second use of the same element does not paint
      // the point again.
      if (point.drawn == 0) {
        point.drawn = 1;
        figure::paint_point(figure::board(), point);
      }
      for (int line : element.element_lines)
        if (line != 0) show_aux_line_used(p, line);
    }
  }
  show_fact_parts(text.kind, text.fact_number);
}

void show_aux_line_used(int p, int l) {
  if (!figure::valid_line(l)) return;
  auto& line = figure::line_at(l);
  const int colour = figure::settings.condition_colour;
  // A prover line is dashed whole and becomes a shown line, so later hidden() checks no longer
  // dash segments on it in colour 3.
  if (line.line_kind == figure::line_kind_prover) {
    dash(line.end1, line.end2, colour, always);
    line.line_kind = figure::line_kind_on;
    return;
  }
  const auto& on = line.points_on;
  // With only its two defining points on it, the whole line is the part the proof used.
  if (on.count == 2) {
    dash(line.end1, line.end2, colour, always);
    return;
  }
  if (on.count < 2) return;
  // When p is an end, the dash runs from it to the point listed next to it along the line (second,
  // or last but one); a p inside the line gets no dash.
  if (p == line.end1) dash(line.end1, on.at(2), colour, always);
  else if (p == line.end2) dash(line.end2, on.at(on.count - 1), colour, always);
}

void show_angle_arms_used(int a) {
  if (a < 1 || a > figure::table_counts.angles_count) return;
  const auto& angle = figure::angle_at(a);
  if (hidden(angle.first_line)) dash(angle.first_point, angle.vertex, hidden_part_colour, over_shown_lines);
  if (hidden(angle.second_line)) dash(angle.vertex, angle.second_point, hidden_part_colour, over_shown_lines);
}

void show_term_parts_used(int t) {
  if (!facts::valid_term(t)) return;
  const auto& term = facts::term_at(t);
  // A factor with two positive entries is a segment on term.lines[k]; a factor whose second entry
  // is quantity_angle holds an angle number in its first.
  const std::array<std::array<int, 2>, 2> parts = {term.factor1, term.factor2};
  for (int k = 0; k < 2; ++k) {
    const auto& part = parts[k];
    if (part[0] > 0 && part[1] > 0) show_segment(part[0], part[1], term.lines[k]);
    else if (part[1] == facts::quantity_angle) show_angle_arms_used(part[0]);
  }
}

}  // namespace auxiliary
