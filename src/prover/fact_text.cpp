#include "prover/fact_text.h"

#include <functional>
#include <map>
#include <set>

#include "app/info_base.h"
#include "app/shell_state.h"
#include "app/theorems.h"
#include "facts/index/line_judgements.h"
#include "facts/index/reason_comparison.h"
#include "facts/tables1/line_fact_tables.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables1/polygon_fact_tables.h"
#include "facts/tables1/triangle_pair_stores.h"
#include "facts/tables2/angle_relation_text.h"
#include "facts/tables2/segment_sum_texts.h"
#include "facts/tables2/segment_texts.h"
#include "rules/quadratic_equations.h"
#include "construct/goal_registry.h"
#include "facts/tables1/segment_fact_tables.h"
#include "figure/tables.h"
#include "prover/fact_kinds.h"
#include "prover/proof_trace.h"
#include "prover/reasons.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"

namespace prover {

namespace {

constexpr int list_separator = 828;       // "、"
constexpr int collinear_ending = 1188;    // "三点共线."
constexpr int diameter_of = 976;          // "是⊙"
constexpr int diameter_ending = 1187;     // ")的直径."
constexpr int concyclic_ending = 1082;    // "四点共圆"
constexpr int triangle_sign = 875;        // "△"
constexpr int regular_triangle = 1168;    // "是正三角形."
constexpr int regular_quadrilateral = 869;  // "是正方形", no period
constexpr int regular_pentagon = 1183;    // "是正五边形."
constexpr int regular_hexagon = 1171;     // "是正六边形."
constexpr int parallel_sign = 99;         // "∥"
constexpr int line_word = 148;            // "直线"
constexpr int is_segment = 906;           // "是线段"
constexpr int bisector_ending = 1189;     // "的垂直平分线"
constexpr int repeat_opening = 1190;      // "（同"
constexpr int auxiliary_citation = 1191;  // "（辅助量、点、线）"
constexpr int given_citation = 1192;      // "（已知）"
constexpr int given_condition = 1193;     // "已知条件"
constexpr int citation_separator = 1194;  // " 、"

const std::string& text(int number) { return resources::string_text(number); }

std::string name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string collinear_sentence(int number) {
  const auto& fact = facts::collinear_points_table::live(number);
  const int a = fact.fact_points[0], b = fact.fact_points[1], c = fact.fact_points[2];
  const int circle = facts::circle_with_diameter(a, b, c);
  if (circle > 0)
    return name(a) + name(c) + text(diameter_of) + name(b) + "(" +
           name(figure::circle_at(circle).points_on.at(1)) + text(diameter_ending);
  const std::string& separator = text(list_separator);
  return name(a) + separator + name(b) + separator + name(c) + text(collinear_ending);
}

std::string concyclic_sentence(int number) {
  const auto& points = facts::concyclic_points_table::live(number).points;
  const std::string& separator = text(list_separator);
  return name(points[0]) + separator + name(points[1]) + separator + name(points[2]) + separator +
         name(points[3]) + text(concyclic_ending) + ".";
}

std::string regular_polygon_sentence(int number) {
  const auto& polygon = facts::regular_polygons_table::live(number);
  std::string vertices;
  for (int i = 0; i < polygon.vertex_count && i < facts::regular_polygon_vertex_capacity; ++i)
    vertices += name(polygon.vertices[i]);
  switch (polygon.vertex_count) {
    case 3: return text(triangle_sign) + vertices + text(regular_triangle);
    case 4: return vertices + text(regular_quadrilateral);
    case 5: return vertices + text(regular_pentagon);
    case 6: return vertices + text(regular_hexagon);
    default: return {};
  }
}

std::string line_name(int line) {
  if (!figure::valid_line(line)) return {};
  const auto& l = figure::line_at(line);
  return name(l.end1) + name(l.end2);
}

std::string parallel_sentence(int number) {
  const auto& pair = facts::parallel_lines_table::live(number);
  return line_name(pair.lines[0]) + text(parallel_sign) + line_name(pair.lines[1]) + ".";
}

std::string bisector_sentence(int number) {
  const auto& bisector = facts::perpendicular_bisectors_table::live(number);
  return text(line_word) + line_name(bisector.line) + text(is_segment) + name(bisector.end1) + name(bisector.end2) +
         text(bisector_ending);
}

// A goal's sentence is made from the goal's own operands, as the problem
// states it; 0 when the kind keeps none.
std::string conclusion_sentence(int kind, int conclusion) {
  const auto& goals = construct::goal_registry;
  const int goal = conclusion - 1;
  switch (kind) {
    case kind_proportional_segments:
      return facts::proportion_text(goals.conclusion_proportional_segments[goal][1], reason_head_rec{});
    case kind_equal_segments:
      return facts::equal_segments_text(goals.conclusion_equal_segments[goal][1]);
    case kind_angle_relations: {
      const auto& relation = goals.conclusion_angle_relations[goal];
      const bool second_layer = relation[1].angle1 > 0 && !relation[1].value.empty();
      return facts::angle_relation_text(relation[second_layer ? 1 : 0]);
    }
    default:
      return {};
  }
}

bool has_conclusion_sentence(int kind, int conclusion) {
  const bool operands_kept =
      kind == kind_proportional_segments || kind == kind_equal_segments || kind == kind_angle_relations;
  return operands_kept && conclusion >= 1 && conclusion <= construct::goal_capacity;
}

// The sentences by kind; a kind without one gives the empty sentence.
const std::map<int, std::function<std::string(int)>>& sentences() {
  static const std::map<int, std::function<std::string(int)>> table = {
      {kind_collinear_points, collinear_sentence},
      {kind_concyclic_points, concyclic_sentence},
      {kind_perpendicular_lines, facts::perpendicular_text},
      {kind_segment_ratios, facts::ratio_text},
      {kind_proportional_segments, [](int number) { return facts::proportion_text(number); }},
      {kind_midpoints, facts::midpoint_text},
      {kind_equal_segments, [](int number) { return facts::equal_segments_text(number); }},
      {kind_segment_lengths, facts::length_text},
      {kind_angle_relations, [](int number) { return facts::angle_relation_text(number); }},
      {kind_regular_polygons, regular_polygon_sentence},
      {kind_parallel_lines, parallel_sentence},
      {kind_perpendicular_bisectors, bisector_sentence},
      {kind_segment_sums, [](int number) { return facts::segment_sum_text(number); }},
      {kind_quadratic_equations, [](int number) { return rules::quadratic_equation_text(number); }},
      {kind_congruent_triangles, facts::congruent_text},
      {kind_similar_triangles, facts::similar_text},
  };
  return table;
}

std::string sentence(int kind, int number) {
  const auto found = sentences().find(kind);
  if (found == sentences().end()) return {};
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  if (table != nullptr && !facts::stored_record(*table, number)) return {};
  return found->second(number);
}

int step_number_of(const premise_rec& premise) {
  reason_rec block;
  fact_reason(premise.kind, premise.record, block, false, reason_access::read);
  return block.tail.step_number;
}

// The row the next emitted row takes, grown to hold it.
statement::display_row_rec& next_row(bool to_problem_window) {
  if (to_problem_window) {
    auto& row = statement::display_row(statement::statement_data.problem_rows_count);
    row.row_kind = statement::row_other;
    return row;
  }
  auto& rows = app::info_state.info_display_rows;
  rows.emplace_back();
  return rows.back();
}

int next_row_index(bool to_problem_window) {
  return to_problem_window ? statement::statement_data.problem_rows_count
                           : int(app::info_state.info_display_rows.size());
}

}  // namespace

std::string citation_text(const reason_head_rec& head) {
  if (head.premise_count == 0) return text(given_citation);
  if (head.premise_count > premise_capacity) return {};
  const bool information_shown = statement::entry.input_mode == statement::mode_information_base;
  std::string citation = "(";
  std::set<int> cited;
  for (int i = 0; i + 1 < head.premise_count; ++i) {
    const int s = step_number_of(head.premises[i]);
    const int shown = s >= 1 ? s : -s;
    if (!cited.insert(shown).second) continue;
    if (s < 1 && information_shown) citation += text(given_condition);
    citation += std::to_string(shown) + text(citation_separator);
  }
  const int s = step_number_of(head.premises[head.premise_count - 1]);
  const int shown = s >= 1 ? s : -s;
  if (cited.count(shown)) {
    // The separator's mark gives way to the closing parenthesis.
    const std::string& separator = text(citation_separator);
    citation.erase(citation.size() - (separator.size() - 1));
    return citation + ")";
  }
  if (s == 0) return text(auxiliary_citation);
  return citation + std::to_string(shown) + ")";
}

std::string fact_text(int kind, int number, int conclusion, const fact_text_target& target) {
  const std::string s =
      has_conclusion_sentence(kind, conclusion) ? conclusion_sentence(kind, conclusion) : sentence(kind, number);
  reason_rec reason;
  fact_reason(kind, number, reason, false, reason_access::read);
  const reason_head_rec& head = reason.head;
  if (!target.plain) {
    facts::mark_premises_recursively(head);
    if (head.rule > 0) app::rule(head.rule).used = 1;
  }
  if (!target.write_row) return s;

  std::string citation;
  if (target.repeat_of > 0 && target.repeat_of <= int(proof_steps.size())) {
    const proof_step_rec& repeated = proof_steps[target.repeat_of - 1];
    citation = text(repeat_opening) +
               std::to_string(step_number_of({repeated.kind, repeated.fact_number})) + ")";
  } else if (kind == kind_auxiliary_element_texts) {
    citation = text(auxiliary_citation);
  } else {
    citation = citation_text(head);
  }

  const int index = next_row_index(target.to_problem_window);
  statement::display_row_rec& row = next_row(target.to_problem_window);
  const std::string written = s + (target.plain ? "" : "{") + citation;
  if (row.text != written) app::shell.results_unsaved = 1;
  row.text = written;
  row.fact_kind = kind;
  row.fact_index = number;
  row.conclusion = conclusion;
  row.rule = head.rule;
  set_step_number(kind, number, index);
  if (target.to_problem_window) statement::statement_data.problem_rows_count += 1;
  return {};
}

}  // namespace prover
