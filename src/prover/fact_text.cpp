#include "prover/fact_text.h"

#include <algorithm>
#include <set>
#include <vector>

#include "arith/display_text.h"
#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "facts/data/area_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/line_vectors.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/arc_stores.h"
#include "facts/tables/common_parts.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/texts/area_relation_text.h"
#include "facts/stores/area_stores.h"
#include "facts/texts/equation_text.h"
#include "facts/stores/isosceles_triangles.h"
#include "facts/texts/polygon_names.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/texts/segment_sum_texts.h"
#include "facts/texts/segment_texts.h"
#include "facts/texts/term_text.h"
#include "facts/stores/trapezoid_store.h"
#include "facts/texts/triangle_perimeter_text.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/arcs.h"
#include "figure/data/layers.h"
#include "figure/data/tables.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "prover/auxiliary_steps.h"
#include "prover/proof_trace.h"
#include "prover/shell_steps.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "rules/vector_values.h"
#include "statement/entry_state.h"
#include "statement/point_names.h"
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
constexpr int arc_word = 1004;            // "弧"
constexpr int equals_arc = 1007;          // "=弧"
constexpr int and_circle = 200;           // "和⊙"
constexpr int construct_circle = 794;     // "作⊙"
constexpr int tangent_word = 807;         // "的切线"
constexpr int common_tangent_word = 899;  // "的公切线"
constexpr int tangent_ending = 1181;      // "的切线."
constexpr int common_tangent_ending = 1182;  // "的公切线."
constexpr int parallelogram_ending = 1186;   // "是平行四边形."
constexpr int square_ending = 1169;          // "是正方形."
constexpr int angle_sign = 137;              // "∠"
constexpr int common_side_ending = 1185;     // "是公共边."

const std::string& text(int number) { return resources::string_text(number); }

std::string name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

}  // namespace

std::string triangle_name_text(int triangle, int code) {
  if (triangle < 1 || triangle > figure::table_counts.triangles_count) return text(triangle_sign);
  std::array<int, 3> vertices{}, angles{}, sides{}, indices{};
  facts::triangle_parts_by_case(triangle, code, vertices, angles, sides, indices);
  std::string words = text(triangle_sign);
  for (const int v : vertices) words += name(v);
  return words;
}

namespace {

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

bool valid_auxiliary_element(int number) {
  return number >= 1 && number <= figure::table_counts.auxiliary_elements_count &&
         number < int(facts::auxiliary_element_data.auxiliary_element_texts.size());
}

std::string auxiliary_text(int number) {
  return valid_auxiliary_element(number) ? facts::auxiliary_element_data.auxiliary_element_texts[number].text
                                         : std::string();
}

// Whether a regular polygon's construction is still to be written (1), is
// being written (2), or neither (0).
int& polygon_display_state(int number) { return facts::polygon_facts.regular_polygons[number].tail.display_state; }

bool stored_polygon(int number) {
  return number >= 1 && number <= figure::table_counts.regular_polygons_count &&
         number < int(facts::polygon_facts.regular_polygons.size());
}

// A polygon whose construction is being written is worded by that
// construction's text, whose number its step-number field keeps.
std::string regular_polygon_sentence(int number) {
  const auto& polygon = facts::regular_polygons_table::live(number);
  const facts::fact_tail_rec& tail = facts::polygon_facts.regular_polygons[number].tail;
  if (tail.display_state == 2) return auxiliary_text(tail.step_number);
  if (tail.display_state != 0 && tail.display_state != 1) return {};
  const std::string vertices = facts::polygon_vertex_names(number);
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
  const int bisecting_line = bisector.bisector > 0 ? bisector.bisector : bisector.line;
  return text(line_word) + line_name(bisecting_line) + text(is_segment) + name(bisector.end1) + name(bisector.end2) +
         text(bisector_ending);
}

// The triangle named from its apex, in the order the record's code gives,
// so that a goal's triangle reads as the pupil typed it.
template <typename Table>
std::string isosceles_sentence(int number, const char* ending) {
  const auto& fact = Table::live(number);
  std::array<int, 3> vertices{}, angles{}, sides{}, indices{};
  facts::triangle_parts_by_case(fact.triangle, fact.apex_case, vertices, angles, sides, indices);
  return text(triangle_sign) + name(vertices[0]) + name(vertices[1]) + name(vertices[2]) + ending;
}

std::string double_segment_sum_sentence(int number) {
  if (number < 1 || number > figure::table_counts.double_segment_sums_count) return {};
  const auto& p = facts::segment_facts.double_segment_sums[number].layers[figure::live_layer].points;
  return name(p[0]) + name(p[1]) + "+" + name(p[2]) + name(p[3]) + "= 2*" + name(p[4]) + name(p[5]) + ".";
}

// A fact that rests on one auxiliary element alone is worded as that
// element's construction.
int resting_on_auxiliary_element(const facts::reason_head_rec& head) {
  if (head.premise_count != 1 || head.premises[0].kind != facts::kind_auxiliary_element_texts) return 0;
  return head.premises[0].record;
}

bool worded_by_auxiliary_element(int kind) {
  switch (kind) {
    case facts::kind_parallel_lines:
    case facts::kind_perpendicular_lines:
    case facts::kind_segment_ratios:
    case facts::kind_proportional_segments:
    case facts::kind_midpoints:
    case facts::kind_congruent_triangles:
    case facts::kind_similar_triangles:
    case facts::kind_equal_segments:
    case facts::kind_segment_relations:
    case facts::kind_segment_lengths:
    case facts::kind_angle_relations:
    case facts::kind_segment_sums:
    case facts::kind_areas:
    case facts::kind_vector_values:
      return true;
    default:
      return false;
  }
}

// A row that rests on an auxiliary construction shows that construction on
// the board, where the search left it undrawn.
void show_element_used(int kind, int number, const facts::reason_head_rec& head) {
  if (kind == facts::kind_auxiliary_element_texts || kind == facts::kind_auxiliary_elements) {
    auxiliary_steps.show_aux_point_used(number);
    return;
  }
  const int element = resting_on_auxiliary_element(head);
  if (element > 0 && worded_by_auxiliary_element(kind)) auxiliary_steps.show_aux_point_used(element);
}

// The points a sentence of these kinds names; a point still unnamed
// receives a letter before the sentence is made, so the reader can find it
// on the board.
std::vector<int> named_points(int kind, int number) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  if (table == nullptr || !facts::stored_record(*table, number)) return {};
  switch (kind) {
    case facts::kind_collinear_points: {
      const auto& p = facts::collinear_points_table::live(number).fact_points;
      return {p[0], p[1], p[2]};
    }
    case facts::kind_concyclic_points: {
      const auto& p = facts::concyclic_points_table::live(number).points;
      return {p[0], p[1], p[2], p[3]};
    }
    case facts::kind_perpendicular_lines: {
      std::vector<int> points;
      for (int line : facts::perpendicular_lines_table::live(number).lines)
        if (figure::valid_line(line)) {
          points.push_back(figure::line_at(line).end1);
          points.push_back(figure::line_at(line).end2);
        }
      return points;
    }
    case facts::kind_segment_ratios: {
      const auto& p = facts::segment_ratios_table::live(number).points;
      return {p[0], p[1], p[2], p[3]};
    }
    default:
      return {};
  }
}

constexpr int highlight_colour = 3;

// The segments a sentence of these kinds speaks of are shown dashed on the
// board, so that the reader sees them though no line is drawn there.
void show_segments(int kind, int number) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  const int record = number < 0 ? -number : number;
  if (table == nullptr || !facts::stored_record(*table, record)) return;
  const auto dashed = [](int a, int b) { figure::add_dashed_segment(figure::board(), a, b, highlight_colour, 0); };
  switch (kind) {
    case facts::kind_perpendicular_lines:
      for (int line : facts::perpendicular_lines_table::live(record).lines)
        if (figure::valid_line(line)) dashed(figure::line_at(line).end1, figure::line_at(line).end2);
      return;
    case facts::kind_segment_ratios: {
      const auto& p = facts::segment_ratios_table::live(record).points;
      dashed(p[0], p[1]);
      dashed(p[2], p[3]);
      return;
    }
    case facts::kind_segment_lengths: {
      const auto& p = facts::segment_lengths_table::live(record).points;
      dashed(p[0], p[1]);
      return;
    }
    case facts::kind_common_angles: {
      const int angle = facts::common_angles_table::live(record).angle;
      if (angle < 1 || angle > figure::table_counts.angles_count) return;
      const auto& a = figure::angle_at(angle);
      dashed(a.first_point, a.vertex);
      dashed(a.second_point, a.vertex);
      return;
    }
    case facts::kind_common_sides: {
      const auto& p = facts::common_sides_table::live(record).points;
      dashed(p[0], p[1]);
      return;
    }
    case facts::kind_parallelograms: {
      const auto& v = facts::quadrilateral_at(facts::parallelograms_table::live(record).quadrilateral).vertices;
      for (int k = 0; k < 4; ++k) dashed(v[k], v[(k + 1) % 4]);
      return;
    }
    default:
      return;
  }
}

void name_unnamed_points(int kind, int number) {
  for (int point : named_points(kind, number))
    if (statement::give_point_name(point)) figure::paint_point_letter(point);
}

std::string equal_arcs_sentence(int number) {
  const auto& pair = facts::equal_arcs_table::live(number);
  const auto ends = [](int arc) {
    const auto& a = figure::arc_at(arc);
    return name(a.first_end) + name(a.second_end);
  };
  return text(arc_word) + ends(pair.first_arc) + text(equals_arc) + ends(pair.second_arc) + ".";
}

// A circle by its centre and its first point: "O(P)".
std::string circle_name(int circle) {
  if (!figure::valid_circle(circle)) return {};
  const auto& c = figure::circle_at(circle);
  return name(c.centre) + "(" + name(c.points_on.first()) + ")";
}

// Once its row is written, a tangent is on the board: its line shown and
// both its points drawn, so that later rows state it instead of asking for
// it to be constructed.
void show_tangent_line(int number) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(facts::kind_tangents);
  if (table == nullptr || !facts::stored_record(*table, number)) return;
  const int line = facts::tangents_table::live(number).line;
  if (!figure::valid_line(line)) return;
  auto& l = figure::line_at(line);
  figure::paint_line_record(figure::board(), l, figure::figure_line_mode, figure::live_layer);
  for (int end : {l.end1, l.end2}) {
    if (!figure::valid_point(end) || figure::point_at(end).drawn != 0) continue;
    figure::point_at(end).drawn = 1;
    figure::paint_point(figure::board(), figure::point_at(end));
  }
  if (l.line_kind == figure::line_kind_prover) l.line_kind = figure::line_kind_on;
  figure::paint_line_record(figure::board(), l, figure::figure_line_mode, figure::live_layer);
}

// A tangent whose line is drawn is stated; one still to be drawn is a
// construction to make.
std::string tangent_sentence(int number) {
  const auto& t = facts::tangents_table::live(number);
  if (!figure::valid_line(t.line)) return {};
  const auto& line = figure::line_at(t.line);
  const std::string points = name(line.end1) + name(line.end2);
  const bool common = t.circles[1] >= 1;
  const bool drawn = figure::valid_point(line.end1) && figure::valid_point(line.end2) &&
                     figure::point_at(line.end1).drawn != 0 && figure::point_at(line.end2).drawn != 0;
  if (drawn) {
    if (!common) return points + text(diameter_of) + circle_name(t.circles[0]) + text(tangent_ending);
    return points + text(diameter_of) + circle_name(t.circles[0]) + text(and_circle) + circle_name(t.circles[1]) +
           text(common_tangent_ending);
  }
  if (!common) return text(construct_circle) + circle_name(t.circles[0]) + text(tangent_word) + points + ".";
  return text(construct_circle) + circle_name(t.circles[0]) + text(and_circle) + circle_name(t.circles[1]) +
         text(common_tangent_word) + points + ".";
}

// An angle by the points on its two sides and its vertex: "∠ABC".
std::string angle_name_text(int angle) {
  if (angle < 1 || angle > figure::table_counts.angles_count) return text(angle_sign);
  const auto& a = figure::angle_at(angle);
  return text(angle_sign) + name(a.first_point) + name(a.vertex) + name(a.second_point);
}

std::string common_angle_sentence(int number) {
  return angle_name_text(facts::common_angles_table::live(number).angle) + ".";
}

std::string common_side_sentence(int number) {
  const auto& p = facts::common_sides_table::live(number).points;
  return name(p[0]) + name(p[1]) + text(common_side_ending);
}

// The vector named the way its line's arrows point, marked for the row
// painter, then its value in that direction. The value is kept for the
// line vector's first point to its second, so naming the vector the other
// way round turns its value round too.
std::string vector_value_sentence(int number) {
  const int vector = rules::vector_values_table::live(number).vector;
  if (vector < 1 || vector > figure::table_counts.line_vectors_count || vector >= int(facts::line_vectors.size()))
    return {};
  const auto& pair = facts::line_vectors[vector].layers[figure::live_layer];
  const bool forward = figure::vector_mark(pair.line) != -1;
  const std::string& value = rules::vector_values_table::live(number).value;
  return "?" + name(pair.points[forward ? 0 : 1]) + name(pair.points[forward ? 1 : 0]) +
         "}=" + (forward ? value : arith::multiply("-1", value));
}

std::string square_sentence(int number) {
  const auto& squares = facts::quadrilateral_facts.squares;
  if (number < 1 || number > figure::table_counts.squares_count || number >= int(squares.size())) return {};
  std::string vertices;
  for (int p : facts::quadrilateral_at(squares[number].layers[figure::live_layer].quadrilateral).vertices)
    vertices += name(p);
  return vertices + text(square_ending);
}

std::string parallelogram_sentence(int number) {
  std::string vertices;
  for (int p : facts::quadrilateral_at(facts::parallelograms_table::live(number).quadrilateral).vertices)
    vertices += name(p);
  return vertices + text(parallelogram_ending);
}

// The angle relation a goal states: as typed where that holds a value, else
// in its normal form.
const facts::angle_relation_layer_rec& stated_angle_relation(int goal) {
  const auto& relation = facts::goal_registry.conclusion_angle_relations[goal];
  const bool second_layer = relation[1].angle1 > 0 && !relation[1].value.empty();
  return relation[second_layer ? 1 : 0];
}

// A goal's sentence is made from the goal's own operands, as the problem
// states it; 0 when the kind keeps none.
std::string conclusion_sentence(int kind, int conclusion) {
  const auto& goals = facts::goal_registry;
  const int goal = conclusion - 1;
  switch (kind) {
    case facts::kind_proportional_segments:
      return facts::proportion_text(goals.conclusion_proportional_segments[goal][1], facts::reason_head_rec{});
    case facts::kind_equal_segments:
      return facts::equal_segments_text(goals.conclusion_equal_segments[goal][1]);
    case facts::kind_angle_relations:
      return facts::angle_relation_text(stated_angle_relation(goal));
    default:
      return {};
  }
}

// A goal that asks for a value is answered by the fact that holds it, in
// that fact's own words: the goal's sentence still holds the unknown.
bool has_conclusion_sentence(int kind, int conclusion) {
  const bool operands_kept = kind == facts::kind_proportional_segments || kind == facts::kind_equal_segments ||
                             kind == facts::kind_angle_relations;
  if (!operands_kept || conclusion < 1 || conclusion > facts::goal_capacity) return false;
  return kind != facts::kind_angle_relations ||
         arith::value_contains_text(stated_angle_relation(conclusion - 1).value, "y", 1) == 0;
}

std::string sentence(int kind, int number, const facts::reason_head_rec& head, bool row) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  if (table != nullptr && !facts::stored_record(*table, number)) return {};
  const facts::fact_kind_row* kind_row = facts::fact_kind_row_of(kind);
  if (kind_row == nullptr || kind_row->text == nullptr) return {};
  const int element = resting_on_auxiliary_element(head);
  if (element > 0 && worded_by_auxiliary_element(kind)) return auxiliary_text(element);
  return kind_row->text(number, row);
}

int step_number_of(const facts::premise_rec& premise) {
  facts::reason_rec block;
  facts::fact_reason(premise.kind, premise.record, block, false, facts::reason_access::read);
  return block.tail.step_number;
}

// The row the next emitted row takes, grown to hold it.
statement::display_row_rec& next_row(bool to_problem_window) {
  if (to_problem_window) {
    auto& row = statement::display_row(figure::table_counts.problem_rows_count);
    row.row_kind = statement::row_other;
    return row;
  }
  auto& rows = shell_steps.info_rows();
  rows.emplace_back();
  return rows.back();
}

int next_row_index(bool to_problem_window) {
  return to_problem_window ? figure::table_counts.problem_rows_count
                           : int(shell_steps.info_rows().size());
}

bool stored_length(int number) { return number >= 1 && number <= figure::table_counts.segment_lengths_count; }

// A second value rests on its first: the first is written as its own row
// above it, unless given or already written in this proof.
void write_first_value_row(int number, const fact_text_target& target) {
  if (!stored_length(number)) return;
  facts::reason_rec first;
  facts::fact_reason(facts::kind_segment_lengths, number, first, false, facts::reason_access::read);
  if (first.head.premise_count < 1 || first.tail.step_number > 0) return;
  fact_text_target own = target;
  own.repeat_of = 0;
  fact_text(facts::kind_segment_lengths, number, 0, own);
}

bool stored_equation(int number) { return number >= 1 && number <= figure::table_counts.equations_count; }

bool leading_minus(const std::string& value) { return !value.empty() && value[0] == '-'; }

// An equation is shown as the step of a computation it belongs to: times
// the factors of the chain leading back to the conclusion's expression,
// with the value asked for where it is reached, and "=" before every step
// after the first.
std::string equation_sentence(int number, const facts::reason_head_rec& head) {
  if (!stored_equation(number)) return {};
  auto& record = facts::equations[number];
  auto& equation = record.layers[figure::live_layer];
  const int conclusion = record.tail.conclusion_number;
  const bool has_premises = head.premise_count >= 1 && head.premise_count <= facts::premise_capacity;
  const facts::premise_rec last = has_premises ? head.premises[head.premise_count - 1] : facts::premise_rec{};
  const bool follows_equation = has_premises && last.kind == facts::kind_equations && stored_equation(last.record);

  std::string scale = "1";
  if (follows_equation && head.premises[0].record > 0 && conclusion != 0)
    scale = arith::multiply(equation.factor, facts::equations_table::live(last.record).display_factor);
  equation.display_factor = scale;

  std::string s = facts::equation_text(number, !leading_minus(scale));
  if (s.empty()) s = equation.constant;
  if (head.premises[0].record > 0 && scale != "1" && scale != "-1" && scale != "@1" && s != "0") {
    if (leading_minus(scale)) {
      s = scale.substr(1) + "*(" + s + ")";
    } else if (scale.find_first_of("+-@#", 1) != std::string::npos) {
      s = "(" + scale + ")*(" + s + ")";
    } else if (s == "1") {
      return "=" + scale;
    } else {
      s = scale + "*(" + s + ")";
    }
  }
  if (conclusion < 1 || conclusion > facts::goal_capacity) return s;
  if (facts::goal_registry.conclusion_status[0][conclusion - 1] == number)
    s += "=!" + facts::goal_registry.conclusion_equations[conclusion - 1] + "~";
  if (!has_premises) return "  " + s;
  if (follows_equation && facts::equations[last.record].tail.conclusion_number == conclusion) return "=" + s;
  return s;
}

// A construction's row, and a polygon given with its construction still to
// be written, cite nothing.
bool cites_nothing(int kind, int number, const facts::reason_head_rec& head) {
  if (kind != facts::kind_regular_polygons || !stored_polygon(number)) return false;
  const int state = polygon_display_state(number);
  return state == 2 || (state != 0 && head.premise_count == 0);
}

// The number of the construction text a polygon still to be written keeps
// in its step-number field; 0 when it keeps none.
int pending_construction(int kind, int number) {
  if (kind != facts::kind_regular_polygons || !stored_polygon(number) || polygon_display_state(number) != 1) return 0;
  return std::max(facts::polygon_facts.regular_polygons[number].tail.step_number, 0);
}

// A polygon whose construction is still to be written gets the
// construction's row right below its own, once. The text's number is the
// one the polygon kept before its own row was numbered: a polygon that kept
// none must not take its fresh row number for a text.
void write_construction_row(int number, int construction, const fact_text_target& target) {
  if (!stored_polygon(number) || polygon_display_state(number) != 1) return;
  if (construction < 1) {
    polygon_display_state(number) = 0;
    return;
  }
  polygon_display_state(number) = 2;
  fact_text_target own = target;
  own.repeat_of = 0;
  fact_text(facts::kind_regular_polygons, number, 0, own);
  polygon_display_state(number) = 0;
}

// A row that shows a given fact itself (a goal stated as a condition) uses
// that condition as surely as a row citing it: it is not reported as a
// condition the proof could do without.
void mark_shown_condition(int kind, int number, facts::reason_rec reason) {
  if (reason.head.premise_count != 0 || reason.tail.step_number >= 0) return;
  reason.tail.used_mark = 1;
  facts::fact_reason(kind, number, reason, false, facts::reason_access::write_tail);
  const int condition = -reason.tail.step_number;
  if (condition >= 1 && condition <= facts::condition_capacity) facts::state.used_conditions[condition] = 1;
}

}  // namespace

std::string citation_text(const facts::reason_head_rec& head) {
  if (head.premise_count == 0) return text(given_citation);
  if (head.premise_count > facts::premise_capacity) return {};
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
  facts::reason_rec reason;
  facts::fact_reason(kind, number, reason, false, facts::reason_access::read);
  const facts::reason_head_rec& head = reason.head;
  if (!target.plain) {
    facts::mark_premises_recursively(head);
    mark_shown_condition(kind, number, reason);
  }

  std::string s;
  // Only a written row marks the board: the information base lists whole
  // tables through the sentences alone.
  if (target.write_row) show_segments(kind, number);
  if (kind == facts::kind_segment_lengths && number < 0) {
    if (target.write_row) write_first_value_row(-number, target);
    s = stored_length(-number) ? facts::second_length_text(-number) : std::string();
  } else if (kind == facts::kind_areas && number < 0) {
    // The worked-out value is worded by itself, not by the unknown it
    // replaced.
    s = sentence(kind, -number, facts::reason_head_rec{}, target.write_row);
  } else if (kind == facts::kind_equations) {
    s = equation_sentence(number, head);
  } else if (kind == facts::kind_auxiliary_elements) {
    s = auxiliary_text(number) + (target.write_row ? "." : "");
  } else if (has_conclusion_sentence(kind, conclusion)) {
    s = conclusion_sentence(kind, conclusion);
  } else {
    name_unnamed_points(kind, number);
    s = sentence(kind, number, head, target.write_row);
  }
  if (!target.plain && head.rule > 0) resources::rule(head.rule).used = 1;
  if (!target.write_row) return s;
  if (kind == facts::kind_tangents) show_tangent_line(number);
  show_element_used(kind, number, head);

  std::string citation;
  if (target.repeat_of > 0 && target.repeat_of <= int(proof_steps.size())) {
    const proof_step_rec& repeated = proof_steps[target.repeat_of - 1];
    citation = text(repeat_opening) +
               std::to_string(step_number_of({repeated.kind, repeated.fact_number})) + ")";
  } else if (kind == facts::kind_auxiliary_element_texts) {
    citation = text(auxiliary_citation);
  } else if (!cites_nothing(kind, number, head)) {
    citation = citation_text(head);
  }

  const int index = next_row_index(target.to_problem_window);
  statement::display_row_rec& row = next_row(target.to_problem_window);
  const std::string written = s + (target.plain ? "" : "{") + citation;
  if (row.text != written) shell_steps.note_results_unsaved();
  row.text = written;
  row.fact_kind = kind;
  row.fact_index = number;
  row.conclusion = conclusion;
  row.rule = head.rule;
  const int construction = pending_construction(kind, number);
  set_step_number(kind, number, index);
  if (target.to_problem_window) figure::table_counts.problem_rows_count += 1;
  if (kind == facts::kind_regular_polygons) write_construction_row(number, construction, target);
  return {};
}

namespace sentences {

std::string collinear_points(int record) { return collinear_sentence(record); }
std::string concyclic_points(int record) { return concyclic_sentence(record); }
std::string common_angle(int record) { return common_angle_sentence(record); }
std::string common_side(int record) { return common_side_sentence(record); }
std::string parallel_lines(int record) { return parallel_sentence(record); }
std::string perpendicular_bisector(int record) { return bisector_sentence(record); }
std::string vector_value(int record) { return vector_value_sentence(record); }
std::string auxiliary_element(int record) { return auxiliary_text(record); }
std::string equal_arcs(int record) { return equal_arcs_sentence(record); }
std::string tangent(int record) { return tangent_sentence(record); }
std::string double_segment_sum(int record) { return double_segment_sum_sentence(record); }
std::string area_relation(int record) { return facts::area_relation_text(record, false); }
std::string regular_polygon(int record) { return regular_polygon_sentence(record); }
std::string parallelogram(int record) { return parallelogram_sentence(record); }
std::string square(int record) { return square_sentence(record); }

std::string triangle_perimeter(int record, bool row) {
  return facts::triangle_perimeter_text(facts::triangle_perimeters_table::live(record), row);
}

std::string isosceles_triangle(int record) {
  return isosceles_sentence<facts::isosceles_triangles_table>(record, "是等腰三角形.");
}

std::string isosceles_right_triangle(int record) {
  return isosceles_sentence<facts::isosceles_right_triangles_table>(record, "是等腰直角三角形.");
}

}  // namespace sentences

}  // namespace prover
