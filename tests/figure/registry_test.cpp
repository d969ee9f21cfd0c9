// The registry of program-wide tables: saving a layer and restoring it gives
// every layered table and both counts records back exactly, whatever was
// added, merged or deleted in between; every table with layers is
// registered; the new-problem reset gives a freshly started program's state.
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/registry.h"
#include "figure/flags.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/guardian_password.h"
#include "auxiliary/auxiliary_elements.h"
#include "board/dynamic_figure.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/tables/coincidences.h"
#include "facts/lines/line_merges.h"
#include "facts/lines/line_vectors.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/segment_candidates.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/arc_stores.h"
#include "facts/judgements/kept_angle_pairs.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/tables/common_parts.h"
#include "facts/stores/isosceles_triangles.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/arcs.h"
#include "figure/change_stamps.h"
#include "figure/data/measure_tables.h"
#include "figure/data/tool_state.h"
#include "figure/point_pair_lines.h"
#include "painted_figure_fixture.h"
#include "rules/area_method.h"
#include "rules/circumcircle_facts.h"
#include "rules/trisected_angles.h"
#include "rules/triangle_pair_records.h"
#include "rules/vector_values.h"
#include "statement/data/construction_rows.h"
#include "statement/sentences.h"

namespace figure::testing {
namespace {

// Every point's change stamp, then the figure's.
std::vector<change_stamp> all_change_stamps() {
  std::vector<change_stamp> stamps;
  for (int p = 0; p <= max_points; ++p) stamps.push_back(point_stamp(p));
  stamps.push_back(figure_stamp());
  return stamps;
}

// The sort columns of the angles and of the angle groups, positions 1 to
// each table's count, both orders.
std::vector<int> angle_orders() {
  std::vector<int> entries;
  for (int order : {0, 1}) {
    for (int position = 1; position <= table_counts.angles_count; ++position)
      entries.push_back(facts::angle_sort_slot(position, order));
    for (int position = 1; position <= table_counts.angle_groups_count; ++position)
      entries.push_back(facts::angle_group_sort_slot(position, order));
  }
  return entries;
}

// The sort columns the angle relations and the triangles keep apart from
// their records, positions 1 to each table's count, every order.
std::vector<int> kept_fact_orders() {
  std::vector<int> entries;
  for (int order = 0; order < facts::angle_relations_traits::orders; ++order)
    for (int position = 1; position <= table_counts.angle_relations_count; ++position)
      entries.push_back(facts::angle_relations_table::sort_slot(position, order));
  for (int order = 0; order < facts::triangles_traits::orders; ++order)
    for (int position = 1; position <= table_counts.triangles_count; ++position)
      entries.push_back(facts::triangles_table::sort_slot(position, order));
  return entries;
}

// What the triangles' look-up by packed keys answers for every stored
// triangle in every order: the record found and its position.
std::vector<int> triangle_look_ups() {
  std::vector<int> answers;
  for (int t = 1; t <= table_counts.triangles_count; ++t)
    for (int order = 0; order < facts::triangles_traits::orders; ++order) {
      int q = 0;
      answers.push_back(facts::find_in_triangles(facts::triangles_table::live(t), order, q, facts::give_record));
      answers.push_back(q);
    }
  return answers;
}

// Everything a level saves, copied whole.
struct program_image {
  figure_tables figure = figure_data;
  fact_index_tables index = fact_index;
  facts::angle_group_tables angle_group_data = facts::angle_group_data;
  facts::line_fact_tables line_facts = facts::line_facts;
  facts::angle_relation_tables angle_relation_data = facts::angle_relation_data;
  facts::segment_fact_tables segment_facts = facts::segment_facts;
  facts::triangle_tables triangle_data = facts::triangle_data;
  facts::quadrilateral_fact_tables quadrilateral_facts = facts::quadrilateral_facts;
  std::vector<facts::quadrilateral_rec> quadrilaterals = facts::quadrilaterals;
  facts::polygon_fact_tables polygon_facts = facts::polygon_facts;
  facts::area_tables area_data = facts::area_data;
  facts::isosceles_triangle_tables isosceles_triangle_data = facts::isosceles_triangle_data;
  std::vector<facts::line_merge_rec> line_merges = facts::line_merges;
  std::vector<arc_rec> arcs = figure::arcs;
  std::vector<facts::term_rec> terms = facts::terms;
  std::vector<facts::fact_rec<facts::equation_layer_rec>> equations = facts::equations;
  std::vector<facts::fact_rec<facts::equal_arcs_layer_rec>> equal_arcs = facts::equal_arcs;
  std::vector<facts::fact_rec<facts::quadratic_equation_layer_rec>> quadratic_equations = facts::quadratic_equations;
  std::vector<facts::coincidence_rec> coincidences = facts::coincidences;
  facts::segment_candidate_tables segment_candidates = facts::segment_candidates;
  std::vector<facts::auxiliary_element_rec> auxiliary_elements = facts::auxiliary_element_data.auxiliary_elements;
  facts::common_part_tables common_parts = facts::common_parts;
  facts::circle_quantity_tables circle_quantities = facts::circle_quantities;
  std::vector<facts::fact_rec<facts::trig_value_layer_rec>> trig_values = facts::trig_values;
  std::vector<facts::fact_rec<rules::vector_value_layer_rec>> vector_values = rules::vector_values;
  std::vector<facts::fact_rec<rules::circumcircle_layer_rec>> circumcircles = rules::circumcircles;
  std::vector<rules::trisected_angle_rec> trisected_angles = rules::trisected_angles;
  std::vector<rules::area_method_triple_rec> area_method_triples = rules::area_method_triples;
  std::vector<facts::line_vector_rec> line_vectors = facts::line_vectors;
  rules::triangle_pair_record_tables triangle_pair_records = rules::triangle_pair_records;
  int midpoint_candidate_recorded = facts::tried_constructions.midpoint_candidate_recorded;
  facts::goal_registry_rec goals = facts::goal_registry;
  std::vector<change_stamp> change_stamps = all_change_stamps();
  int kept_angle_pairs = facts::kept_angle_pair_count();
  std::vector<int> angle_orders = figure::testing::angle_orders();
  std::vector<int> kept_fact_orders = figure::testing::kept_fact_orders();
  std::vector<int> triangle_look_ups = figure::testing::triangle_look_ups();
  table_counts_rec counts = table_counts;
  table_counts_rec unindexed = unindexed_counts;
};

// Layers a comparison leaves out: the before-move copy while no level holds
// it (ordinary edits keep it current), and a level that was taken back
// (its layer keeps the stale copy, as nothing reads it any more).
using layer_set = std::set<int>;

// "record r layer l" for every record and layer in which the two tables
// differ; a record missing from one side counts as blank.
template <typename Table>
std::vector<std::string> differences(const Table& saved, const Table& now, const layer_set& left_out) {
  using record = std::decay_t<decltype(saved[0])>;
  std::vector<std::string> found;
  const std::size_t size = std::max(std::size(saved), std::size(now));
  for (std::size_t r = 0; r < size; ++r) {
    const record& a = r < std::size(saved) ? saved[r] : record{};
    const record& b = r < std::size(now) ? now[r] : record{};
    for (int layer = 0; layer < layer_count; ++layer) {
      if (left_out.contains(layer)) continue;
      if (!(a.layers[layer] == b.layers[layer]))
        found.push_back("record " + std::to_string(r) + " layer " + std::to_string(layer));
    }
  }
  return found;
}

using differ = std::function<std::vector<std::string>(const program_image&, const program_image&, const layer_set&)>;

// The layered tables by their registered names.
const std::map<std::string, differ>& layered_tables() {
  static const std::map<std::string, differ> tables = {
      {"points", [](auto& a, auto& b, const layer_set& l) { return differences(a.figure.points, b.figure.points, l); }},
      {"lines", [](auto& a, auto& b, const layer_set& l) { return differences(a.figure.lines, b.figure.lines, l); }},
      {"relation_lines",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.figure.relation_lines, b.figure.relation_lines, l); }},
      {"circles", [](auto& a, auto& b, const layer_set& l) { return differences(a.figure.circles, b.figure.circles, l); }},
      {"angles", [](auto& a, auto& b, const layer_set& l) { return differences(a.figure.angles, b.figure.angles, l); }},
      {"arcs", [](auto& a, auto& b, const layer_set& l) { return differences(a.arcs, b.arcs, l); }},
      {"area_method_triples",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.area_method_triples, b.area_method_triples, l); }},
      {"terms", [](auto& a, auto& b, const layer_set& l) { return differences(a.terms, b.terms, l); }},
      {"point_pair_lines",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.index.point_pair_lines, b.index.point_pair_lines, l); }},
      {"angle_groups",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.angle_group_data.angle_groups, b.angle_group_data.angle_groups, l); }},
      {"line_merges", [](auto& a, auto& b, const layer_set& l) { return differences(a.line_merges, b.line_merges, l); }},
      {"coincidences", [](auto& a, auto& b, const layer_set& l) { return differences(a.coincidences, b.coincidences, l); }},
      {"proportion_candidates",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_candidates.proportion_candidates, b.segment_candidates.proportion_candidates, l); }},
      {"equal_segment_candidates",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_candidates.equal_segment_candidates, b.segment_candidates.equal_segment_candidates, l); }},
      {"parallel_lines",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.line_facts.parallel_lines, b.line_facts.parallel_lines, l); }},
      {"perpendicular_lines",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.line_facts.perpendicular_lines, b.line_facts.perpendicular_lines, l);
       }},
      {"collinear_points",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.line_facts.collinear_points, b.line_facts.collinear_points, l);
       }},
      {"midpoints",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.midpoints, b.segment_facts.midpoints, l); }},
      {"equal_segments",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.equal_segments, b.segment_facts.equal_segments, l); }},
      {"segment_lengths",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.segment_lengths, b.segment_facts.segment_lengths, l); }},
      {"tangents",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.tangents, b.segment_facts.tangents, l); }},
      // The records, and the sort columns the angle relations and the
      // triangles keep beside them, a copy per level.
      {"triangles",
       [](auto& a, auto& b, const layer_set& l) {
         auto found = differences(a.triangle_data.triangles, b.triangle_data.triangles, l);
         if (a.kept_fact_orders != b.kept_fact_orders) found.push_back("columns");
         return found;
       }},
      // A level notes whether the packed keys were forgotten since: the
      // look-ups answer as they did.
      {"triangle_keys",
       [](auto& a, auto& b, const layer_set&) {
         return a.triangle_look_ups == b.triangle_look_ups ? std::vector<std::string>{}
                                                           : std::vector<std::string>{"look-ups"};
       }},
      {"congruent_triangles",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.triangle_data.congruent_triangles, b.triangle_data.congruent_triangles, l); }},
      {"similar_triangles",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.triangle_data.similar_triangles, b.triangle_data.similar_triangles, l); }},
      {"quadrilaterals",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.quadrilaterals, b.quadrilaterals, l); }},
      {"parallelograms",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.quadrilateral_facts.parallelograms, b.quadrilateral_facts.parallelograms, l);
       }},
      {"rhombi",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.quadrilateral_facts.rhombi, b.quadrilateral_facts.rhombi, l);
       }},
      {"rectangles",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.quadrilateral_facts.rectangles, b.quadrilateral_facts.rectangles, l);
       }},
      {"squares",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.quadrilateral_facts.squares, b.quadrilateral_facts.squares, l);
       }},
      {"trapezoids",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.quadrilateral_facts.trapezoids, b.quadrilateral_facts.trapezoids, l);
       }},
      {"equal_arcs", [](auto& a, auto& b, const layer_set& l) { return differences(a.equal_arcs, b.equal_arcs, l); }},
      {"regular_polygons",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.polygon_facts.regular_polygons, b.polygon_facts.regular_polygons, l); }},
      {"concyclic_points",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.polygon_facts.concyclic_points, b.polygon_facts.concyclic_points, l); }},
      {"segment_ratios",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.segment_ratios, b.segment_facts.segment_ratios, l); }},
      {"proportional_segments",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.proportional_segments, b.segment_facts.proportional_segments, l); }},
      {"segment_sums",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.segment_sums, b.segment_facts.segment_sums, l); }},
      {"equations",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.equations, b.equations, l); }},
      {"quadratic_equations",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.quadratic_equations, b.quadratic_equations, l); }},
      {"segment_relations",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.segment_relations, b.segment_facts.segment_relations, l); }},
      {"double_segment_sums",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.double_segment_sums, b.segment_facts.double_segment_sums, l); }},
      {"perpendicular_bisectors",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.segment_facts.perpendicular_bisectors, b.segment_facts.perpendicular_bisectors, l); }},
      {"angle_relations",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.angle_relation_data.angle_relations, b.angle_relation_data.angle_relations, l);
       }},
      {"areas", [](auto& a, auto& b, const layer_set& l) { return differences(a.area_data.areas, b.area_data.areas, l); }},
      {"area_relations",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.area_data.area_relations, b.area_data.area_relations, l); }},
      {"triangle_perimeters",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.area_data.triangle_perimeters, b.area_data.triangle_perimeters, l);
       }},
      {"isosceles_triangles",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.isosceles_triangle_data.isosceles_triangles, b.isosceles_triangle_data.isosceles_triangles, l);
       }},
      {"isosceles_right_triangles",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.isosceles_triangle_data.isosceles_right_triangles,
                            b.isosceles_triangle_data.isosceles_right_triangles, l);
       }},
      {"auxiliary_elements",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.auxiliary_elements, b.auxiliary_elements, l); }},
      {"point_quadruples",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.line_facts.point_quadruples, b.line_facts.point_quadruples, l);
       }},
      {"common_angles",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.common_parts.common_angles, b.common_parts.common_angles, l); }},
      {"common_sides",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.common_parts.common_sides, b.common_parts.common_sides, l); }},
      {"circle_areas",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.circle_quantities.circle_areas, b.circle_quantities.circle_areas, l);
       }},
      {"sector_areas",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.circle_quantities.sector_areas, b.circle_quantities.sector_areas, l);
       }},
      {"circle_circumferences",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.circle_quantities.circle_circumferences, b.circle_quantities.circle_circumferences, l);
       }},
      {"trig_values", [](auto& a, auto& b, const layer_set& l) { return differences(a.trig_values, b.trig_values, l); }},
      {"vector_values", [](auto& a, auto& b, const layer_set& l) { return differences(a.vector_values, b.vector_values, l); }},
      {"circumcircles", [](auto& a, auto& b, const layer_set& l) { return differences(a.circumcircles, b.circumcircles, l); }},
      {"trisected_angles",
       [](auto& a, auto& b, const layer_set& l) { return differences(a.trisected_angles, b.trisected_angles, l); }},
      {"line_vectors", [](auto& a, auto& b, const layer_set& l) { return differences(a.line_vectors, b.line_vectors, l); }},
      {"midpoint_candidates",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.segment_candidates.midpoint_candidates, b.segment_candidates.midpoint_candidates, l);
       }},
      {"congruence_correspondences",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.triangle_pair_records.congruence_correspondences,
                            b.triangle_pair_records.congruence_correspondences, l);
       }},
      {"similarity_correspondences",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.triangle_pair_records.similarity_correspondences,
                            b.triangle_pair_records.similarity_correspondences, l);
       }},
      {"candidate_list1",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.triangle_pair_records.candidate_list1, b.triangle_pair_records.candidate_list1, l);
       }},
      {"candidate_list2",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.triangle_pair_records.candidate_list2, b.triangle_pair_records.candidate_list2, l);
       }},
      {"candidate_list3",
       [](auto& a, auto& b, const layer_set& l) {
         return differences(a.triangle_pair_records.candidate_list3, b.triangle_pair_records.candidate_list3, l);
       }},
      // Kept whole per level: a trial rewrites them in place.
      {"goal_registry",
       [](auto& a, auto& b, const layer_set&) {
         return a.goals == b.goals ? std::vector<std::string>{} : std::vector<std::string>{"goals"};
       }},
      {"angle_relation_lists",
       [](auto& a, auto& b, const layer_set&) {
         return a.angle_relation_data.lists == b.angle_relation_data.lists ? std::vector<std::string>{}
                                                                           : std::vector<std::string>{"lists"};
       }},
      // Kept whole per level.
      {"change_stamps",
       [](auto& a, auto& b, const layer_set&) {
         return a.change_stamps == b.change_stamps ? std::vector<std::string>{} : std::vector<std::string>{"stamps"};
       }},
      // Kept apart from their records, a copy per level.
      {"angle_orders",
       [](auto& a, auto& b, const layer_set&) {
         return a.angle_orders == b.angle_orders ? std::vector<std::string>{} : std::vector<std::string>{"columns"};
       }},
      // A level takes back the relations kept after it.
      {"kept_angle_pairs",
       [](auto& a, auto& b, const layer_set&) {
         return a.kept_angle_pairs == b.kept_angle_pairs ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"count"};
       }},
      // The registries keep no layers; only the mark of a recorded midpoint
      // candidate comes back with a level.
      {"tried_constructions",
       [](auto& a, auto& b, const layer_set&) {
         return a.midpoint_candidate_recorded == b.midpoint_candidate_recorded
                    ? std::vector<std::string>{}
                    : std::vector<std::string>{"midpoint_candidate_recorded"};
       }},
  };
  return tables;
}

std::set<std::string> registered_layered_names() {
  std::set<std::string> names;
  for (const auto& table : registered_tables())
    if (table.save) names.insert(table.name);
  return names;
}

// Every difference between two images, named by table.
std::vector<std::string> image_differences(const program_image& saved, const program_image& now,
                                           const layer_set& left_out = {}) {
  std::vector<std::string> found;
  for (const auto& [name, differ] : layered_tables())
    for (const auto& difference : differ(saved, now, left_out)) found.push_back(name + " " + difference);
  if (!(saved.counts == now.counts)) found.push_back("table_counts");
  if (!(saved.unindexed == now.unindexed)) found.push_back("unindexed_counts");
  return found;
}

class RegistryTest : public PaintedFigureTest {
 protected:
  // A figure with something in every layered table: points A to E, lines
  // AC (indexed), CE and BD, a relation line AB, a circle about E, and an
  // angle with its group.
  void SetUp() override {
    PaintedFigureTest::SetUp();
    std::tie(a, b, c, d) = points_in_a_row<4>();
    e = point("E", 100, 120);
    int pa = 0, pb = 0;
    low = line_of_two_points(a, c, pa, pb);
    shown_line({c, e});
    high = shown_line({b, d});
    add_line_record(a, b, pa, pb, 2, -1, 0);
    find_or_add_circle_by_centre(e, a, 0);
    std::string text;
    angle_number(a, c, e, text, 0);
    unindexed_counts.equations_handover_mark = 3;
    auxiliary::add_meeting_point_element(e, "E");
    // A triple of the area method: a deletion takes it from the live
    // layer, and the level must still give it back.
    rules::apply_area_method_co_side(a, b, c, low, "1", {});
    ASSERT_EQ(table_counts.area_method_triples_count, 1);
  }

  // Points F and G, three lines and a circle added; the line through F and
  // G made parallel to the line through F and E, so that it is merged into
  // it and its record deleted; then point F deleted, which renumbers G. The
  // level's own lines and points stay: their merge and deletion are
  // refused while the level is saved.
  void change_everything() {
    const int f = point("F", 150, 20);
    const int g = point("G", 170, 40);
    auxiliary::add_meeting_point_element(f, "F");
    int pa = 0, pb = 0;
    const int fe = line_of_two_points(f, e, pa, pb);
    line_of_two_points(d, e, pa, pb);
    const int fg = line_of_two_points(f, g, pa, pb);
    find_or_add_circle_by_centre(f, e, 0);
    int position = 0;
    insert_point_on_line(c, high, position, -1);
    const int lines_before = table_counts.lines_count;
    ASSERT_EQ(mark_lines_parallel(high, low, -1), 0);
    ASSERT_EQ(table_counts.lines_count, lines_before);
    ASSERT_EQ(mark_lines_parallel(fg, fe, -1), 0);
    ASSERT_EQ(table_counts.lines_count, lines_before - 1);
    const int points_before = table_counts.points_count;
    delete_point(b, show_on_board, take_point_off_lines);
    ASSERT_EQ(table_counts.points_count, points_before);
    delete_point(f, show_on_board, take_point_off_lines);
    ASSERT_EQ(table_counts.points_count, points_before - 1);
    ASSERT_EQ(point_at(f).name, "G");
    unindexed_counts.equations_handover_mark = 5;
  }

  int a = 0, b = 0, c = 0, d = 0, e = 0, low = 0, high = 0;
};

TEST_F(RegistryTest, EveryLayeredTableComesBackExactlyFromItsLevel) {
  for (const int level : {first_aid_level, 2, last_aid_level}) {
    SCOPED_TRACE("level " + std::to_string(level));
    reset_for_new_problem();
    SetUp();
    save_layer(level);
    const program_image saved;
    change_everything();
    // The level must have had something to take back.
    ASSERT_FALSE(image_differences(saved, program_image{}).empty());
    restore_layer(level);
    // While only a higher level is held, the before-move layer is the
    // figure's own working copy; level 1 holds it and must get it back too.
    const layer_set left_out = level == first_aid_level ? layer_set{} : layer_set{before_move_layer};
    EXPECT_EQ(image_differences(saved, program_image{}, left_out), std::vector<std::string>{});
    EXPECT_FALSE(layer_holds_saved_level(level));
  }
}

TEST_F(RegistryTest, NestedLevelsComeBackOneAfterTheOther) {
  save_layer(1);
  const program_image first;
  const int f = point("F", 150, 20);
  int pa = 0, pb = 0;
  line_of_two_points(f, a, pa, pb);
  save_layer(2);
  const program_image second;
  const int g = point("G", 170, 40);
  line_of_two_points(g, f, pa, pb);
  delete_point(f, show_on_board, take_point_off_lines);
  delete_point(g, show_on_board, take_point_off_lines);
  int position = 0;
  insert_point_on_line(c, high, position, -1);

  restore_layer(2);
  EXPECT_EQ(image_differences(second, program_image{}), std::vector<std::string>{});
  restore_layer(1);
  EXPECT_EQ(image_differences(first, program_image{}, {2}), std::vector<std::string>{});
}

// Taking out what a saved level holds would renumber records under the
// level's copy: every such deletion is refused and changes nothing.
TEST_F(RegistryTest, DeletingWhatASavedLevelHoldsIsRefused) {
  const int circle = table_counts.circles_count;
  save_layer(2);
  const program_image saved;
  delete_point(b, show_on_board, take_point_off_lines);
  delete_point(e, tables_only, take_point_off_lines);
  delete_circle(circle);
  clear_line(low);
  delete_line_record(high);
  EXPECT_EQ(image_differences(saved, program_image{}), std::vector<std::string>{});
  int position = 0;
  insert_point_on_line(c, high, position, -1);
  const program_image with_c_on_high;
  EXPECT_EQ(mark_lines_parallel(high, low, -1), 0);
  EXPECT_EQ(image_differences(with_c_on_high, program_image{}), std::vector<std::string>{});
  restore_layer(2);
  // Once the level is taken back, the same deletion goes through.
  delete_point(b, show_on_board, take_point_off_lines);
  EXPECT_EQ(table_counts.points_count, saved.counts.points_count - 1);
}

// Sentence rows and the tried-construction registries keep no layers: a
// level takes back neither them nor their counts, while it takes back the
// figure's.
TEST_F(RegistryTest, ALevelLeavesTheCountsOfTablesWithoutLayers) {
  save_layer(first_aid_level);
  const int points = table_counts.points_count;
  point("F", 150, 20);
  table_counts.problem_rows_count = 3;
  table_counts.conclusions_count = 1;
  table_counts.tried_constructions2_count = 2;
  restore_layer(first_aid_level);
  EXPECT_EQ(table_counts.points_count, points);
  EXPECT_EQ(table_counts.problem_rows_count, 3);
  EXPECT_EQ(table_counts.conclusions_count, 1);
  EXPECT_EQ(table_counts.tried_constructions2_count, 2);
}

TEST_F(RegistryTest, TheRoundTripChecksEveryRegisteredLayeredTable) {
  std::set<std::string> checked;
  for (const auto& [name, differ] : layered_tables()) checked.insert(name);
  EXPECT_EQ(checked, registered_layered_names());
}

TEST_F(RegistryTest, ANewProblemStartsFromAFreshProgramsState) {
  // Something in every part of the state besides the figure of the fixture.
  save_layer(first_aid_level);
  delete_point(b, show_on_board, take_point_off_lines);
  statement::set_sentence_letter(0, 0, U'A');
  statement::display_row(4).text = "row";
  figure::table_counts.problem_rows_count = 5;
  figure::table_counts.applied_sentences_count = 2;
  tool_state.current_operation = "draw_line";
  tool_state.helper_points_count = 1;
  figure::dynamic_figure.animation_stop = -1;
  table_counts.measured_segments_count = 1;
  measures.measure_texts[1] = "AB = 3";
  measures.pixels_per_unit = 30;
  tool_picks.picked_points[0] = a;
  polygon_table.polygons[1].vertex_count = 4;
  facts::state.prover_phase = 10;
  round_start_counts = table_counts;
  previous_round_counts = table_counts;
  app::guardian_lock.guardian_password_entry = "abcde";

  reset_for_new_problem();

  EXPECT_TRUE(figure_data == figure_tables{});
  EXPECT_TRUE(tool_picks == tool_picks_rec{});
  EXPECT_TRUE(polygon_table == polygon_tables{});
  EXPECT_TRUE(fact_index == fact_index_tables{});
  EXPECT_TRUE(facts::angle_group_data == facts::angle_group_tables{});
  EXPECT_TRUE(statement::construct_data == statement::construct_tables{});
  EXPECT_TRUE(tool_state == tool_state_rec{});
  EXPECT_TRUE(figure::dynamic_figure == figure::dynamic_figure_rec{});
  EXPECT_TRUE(facts::state == facts::prover_state_rec{});
  for (const auto* counts : {&table_counts, &unindexed_counts, &round_start_counts, &previous_round_counts})
    EXPECT_TRUE(*counts == table_counts_rec{});
  EXPECT_EQ(app::guardian_lock.guardian_password_entry, app::guardian_locked_entry);
  EXPECT_FALSE(layer_holds_saved_level(first_aid_level));

  // The sentence templates and the problem's typing history outlive a new
  // problem (the problem is put back from its first snapshot), and so does
  // the board's scale.
  statement::statement_tables fresh_statement;
  fresh_statement.sentence_templates = statement::statement_data.sentence_templates;
  fresh_statement.problem_snapshots = statement::statement_data.problem_snapshots;
  EXPECT_TRUE(statement::statement_data == fresh_statement);
  measure_tables fresh_measures;
  fresh_measures.pixels_per_unit = 30;
  EXPECT_TRUE(measures == fresh_measures);
}

// The names of the tables whose records hold layers, found in the sources:
// every struct with a `layers` array of layer_count entries is a layered
// record, and every vector or array of such records is a layered table.
std::set<std::string> layered_tables_in_sources() {
  std::vector<std::string> headers;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_SOURCE_DIR "/src"))
    if (entry.path().extension() == ".h") {
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      headers.push_back(text.str());
    }
  std::set<std::string> records;
  const std::regex record(R"(struct\s+(\w+)\s*\{[\s\S]*?\n\};)");
  const std::regex layers(R"(layer_count>\s*layers\b)");
  for (const auto& text : headers)
    for (std::sregex_iterator m(text.begin(), text.end(), record), end; m != end; ++m)
      if (std::regex_search(m->str(), layers)) records.insert((*m)[1]);
  std::set<std::string> tables;
  // A vector of a record template over a layer type counts too.
  const std::regex table(R"(std::(?:vector<(\w+)(?:<\w+>)?>|array<(\w+),[^>]*>)\s+(\w+))");
  for (const auto& text : headers)
    for (std::sregex_iterator m(text.begin(), text.end(), table), end; m != end; ++m)
      if (records.contains((*m)[1]) || records.contains((*m)[2])) tables.insert((*m)[3]);
  return tables;
}

TEST(Registry, EveryTableWithLayersIsRegistered) {
  auto declared = layered_tables_in_sources();
  // A board tool's two temporary circles: scratch records of one tool step,
  // never part of the figure or of a level.
  declared.erase("rubber_circles");
  // The registries of tried constructions keep no layers, but the mark of a
  // recorded midpoint candidate comes back with a level.
  declared.insert("tried_constructions");
  // The goals and the angle relation lists keep no layers either; a level
  // keeps a whole copy of each.
  declared.insert("goal_registry");
  declared.insert("angle_relation_lists");
  // Nor do the change stamps and the relations of angle pairs kept over
  // them: a level keeps a copy of the stamps and the count of relations.
  declared.insert("change_stamps");
  declared.insert("kept_angle_pairs");
  // The sort columns of the angles and of their groups stand apart from
  // the records, with a copy per level.
  declared.insert("angle_orders");
  // The triangles' packed keys: a level notes whether they were forgotten
  // since it was saved.
  declared.insert("triangle_keys");
  ASSERT_TRUE(declared.contains("points"));
  EXPECT_EQ(declared, registered_layered_names());
}

TEST(Registry, EachTableIsRegisteredOnce) {
  std::multiset<std::string> names;
  for (const auto& table : registered_tables()) names.insert(table.name);
  for (const auto& name : names) EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(Registry, LevelsOutsideOneToEightChangeNothing) {
  point_at(append_point()).name = "A";
  for (const int layer : {live_layer, last_aid_level + 1}) {
    save_layer(layer);
    EXPECT_FALSE(layer_holds_saved_level(layer));
  }
  point_at(append_point()).name = "B";
  restore_layer(live_layer);
  EXPECT_EQ(table_counts.points_count, 2);
  EXPECT_EQ(point_at(2).name, "B");
}

}  // namespace
}  // namespace figure::testing
