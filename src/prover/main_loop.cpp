#include "prover/main_loop.h"

#include <array>

#include "construct/data/counts.h"
#include "construct/data/goal_registry.h"
#include "facts/data/equations.h"
#include "facts/tables1/angle_relation_store.h"
#include "facts/tables1/arc_stores.h"
#include "facts/tables1/double_segment_sum_store.h"
#include "facts/tables1/parallel_lines_store.h"
#include "facts/tables1/parallelogram_store.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables1/regular_polygon_store.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables1/segment_sum_store.h"
#include "facts/tables1/tangent_store.h"
#include "facts/tables1/triangle_pair_stores.h"
#include "facts/tables2/equation_store.h"
#include "facts/tables2/perpendicular_bisectors.h"
#include "facts/tables2/quadrilateral_classes.h"
#include "facts/tables2/terms.h"
#include "facts/tables2/trapezoid_store.h"
#include "figure/collinear_points.h"
#include "figure/concyclic_points.h"
#include "figure/data/table_counts.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "prover/area_relations.h"
#include "prover/data/fact_kinds.h"
#include "prover/data/prover_state.h"
#include "prover/goal_check.h"
#include "prover/reasons.h"
#include "prover/seeding.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/solving.h"

namespace prover {

namespace {

constexpr int unwind = 2;  // results from here on end every loop
constexpr int ask_approximate = 3017;  // "作近似计算?"

using figure::table_counts_rec;

// One kind of a pass: the count of its table in a copy of the counts, and
// its store run in consequence mode on record j.
struct pass_kind_rec {
  int kind;
  int table_counts_rec::*count;
  int (*expand)(int record, reason_rec& reason, int budget);
};

int expand_concyclic(int j, reason_rec& reason, int budget) {
  return figure::add_concyclic_points(0, 0, 0, 0, 0, reason, j, budget);
}
int expand_proportion(int j, reason_rec& reason, int budget) {
  int kind = 0;
  return facts::add_proportional_segments({}, {}, {}, 0, reason, j, 0, kind, budget);
}
int expand_equal_segments(int j, reason_rec& reason, int budget) {
  int kind = 0;
  facts::length_records lengths;
  return facts::add_equal_segments(0, 0, 0, 0, {}, {}, reason, j, kind, lengths, budget);
}
int expand_midpoint(int j, reason_rec& reason, int budget) {
  int kind = 0;
  facts::length_records lengths;
  return facts::add_midpoint(0, 0, 0, 0, 0, 0, 0, false, reason, j, kind, lengths, budget);
}
int expand_ratio(int j, reason_rec& reason, int budget) {
  int kind = 0;
  facts::length_records lengths;
  return facts::add_segment_ratio(0, 0, 0, 0, {}, {}, "", reason, j, kind, lengths, budget);
}
int expand_collinear(int j, reason_rec& reason, int budget) {
  return figure::add_collinear_points(0, 0, 0, reason, j, budget, 0);
}
int expand_angle_relation(int j, reason_rec& reason, int budget) {
  return facts::add_angle_relation(0, 0, 0, "", "", "", "", reason, j, budget, 0, 0);
}
int expand_perpendicular(int j, reason_rec& reason, int budget) {
  return facts::add_perpendicular_lines(0, 0, reason, j, budget);
}
int expand_regular_polygon(int j, reason_rec& reason, int budget) {
  return facts::add_regular_polygon(0, {}, reason, j, budget);
}
int expand_double_sum(int j, reason_rec&, int budget) { return facts::add_double_segment_sum(j, budget); }
int expand_parallel(int j, reason_rec& reason, int budget) {
  return facts::add_parallel_lines(0, 0, reason, j, budget);
}
int expand_similar(int j, reason_rec& reason, int budget) {
  return facts::add_similar_triangles(0, 0, 0, 0, reason, j, budget, 0);
}
int expand_congruent(int j, reason_rec& reason, int budget) {
  return facts::add_congruent_triangles(0, 0, 0, 0, reason, j, budget);
}
int expand_segment_sum(int j, reason_rec& reason, int budget) {
  return facts::add_segment_sum(0, 0, 0, 0, {}, {}, "", "", "", reason, j, budget);
}
int expand_parallelogram(int j, reason_rec& reason, int budget) {
  return facts::add_parallelogram(0, 0, 0, 0, reason, j, budget);
}
int expand_equal_arcs(int j, reason_rec& reason, int budget) { return facts::add_equal_arcs(0, 0, reason, j, budget); }
int expand_tangent(int j, reason_rec& reason, int budget) {
  return facts::add_tangent(0, 0, 0, 0, 0, reason, j, budget);
}
int expand_length(int j, reason_rec& reason, int budget) {
  return facts::add_segment_length(0, 0, "", 0, 0, 0, reason, j, budget);
}

int expand_perpendicular_bisector(int j, reason_rec& reason, int budget) {
  return facts::add_point_on_perpendicular_bisector(0, 0, 0, 0, reason, j, budget);
}
int expand_trapezoid(int j, reason_rec& reason, int budget) {
  return facts::add_trapezoid(0, 0, 0, 0, 0, reason, j, budget);
}
int expand_rhombus(int j, reason_rec& reason, int budget) { return facts::add_rhombus(0, 0, 0, 0, reason, j, budget); }
int expand_rectangle(int j, reason_rec& reason, int budget) {
  return facts::add_rectangle(0, 0, 0, 0, reason, j, budget);
}
int expand_area_relation(int j, reason_rec& reason, int budget) {
  return add_area_relation({}, {}, "", reason, j, budget);
}
// An equation runs on with the budget the problem's goals call for, tied
// to the conclusion it was derived for.
int expand_equation(int j, reason_rec& reason, int) {
  return facts::add_equation({}, {}, "", reason.tail.conclusion_number, reason, j, state.equation_add_option);
}

// The fixed order of a pass, for the kinds whose stores exist.
constexpr std::array<pass_kind_rec, 24> pass_kinds{{
    {kind_perpendicular_bisectors, &table_counts_rec::perpendicular_bisectors_count, expand_perpendicular_bisector},
    {kind_concyclic_points, &table_counts_rec::concyclic_points_count, expand_concyclic},
    {kind_perpendicular_lines, &table_counts_rec::perpendicular_lines_count, expand_perpendicular},
    {kind_regular_polygons, &table_counts_rec::regular_polygons_count, expand_regular_polygon},
    {kind_trapezoids, &table_counts_rec::trapezoids_count, expand_trapezoid},
    {kind_rhombi, &table_counts_rec::rhombi_count, expand_rhombus},
    {kind_rectangles, &table_counts_rec::rectangles_count, expand_rectangle},
    {kind_proportional_segments, &table_counts_rec::proportional_segments_count, expand_proportion},
    {kind_area_relations, &table_counts_rec::area_relations_count, expand_area_relation},
    {kind_double_segment_sums, &table_counts_rec::double_segment_sums_count, expand_double_sum},
    {kind_equal_segments, &table_counts_rec::equal_segments_count, expand_equal_segments},
    {kind_midpoints, &table_counts_rec::midpoints_count, expand_midpoint},
    {kind_parallel_lines, &table_counts_rec::parallel_lines_count, expand_parallel},
    {kind_parallelograms, &table_counts_rec::parallelograms_count, expand_parallelogram},
    {kind_segment_ratios, &table_counts_rec::segment_ratios_count, expand_ratio},
    {kind_similar_triangles, &table_counts_rec::similar_triangles_count, expand_similar},
    {kind_congruent_triangles, &table_counts_rec::congruent_triangles_count, expand_congruent},
    {kind_collinear_points, &table_counts_rec::collinear_points_count, expand_collinear},
    {kind_segment_sums, &table_counts_rec::segment_sums_count, expand_segment_sum},
    {kind_angle_relations, &table_counts_rec::angle_relations_count, expand_angle_relation},
    {kind_equal_arcs, &table_counts_rec::equal_arcs_count, expand_equal_arcs},
    {kind_segment_lengths, &table_counts_rec::segment_lengths_count, expand_length},
    {kind_tangents, &table_counts_rec::tangents_count, expand_tangent},
    {kind_equations, &table_counts_rec::equations_count, expand_equation},
}};

// Goals that ask for or state a value.
bool value_goal(int kind) {
  switch (kind) {
    case kind_segment_lengths:
    case kind_circle_areas:
    case kind_sector_areas:
    case kind_areas:
    case kind_triangle_perimeters:
    case kind_circle_circumferences:
    case kind_segment_relations:
    case kind_segment_sums: return true;
    default: return false;
  }
}

// Some stored equation holds a single quantity, whose value may come out.
bool computed_term_stored() {
  for (int e = 1; e <= figure::table_counts.equations_count; ++e)
    for (const int t : facts::equations_table::live(e).term_numbers)
      if (t > 0 && facts::valid_term(t) && facts::term_at(t).operator_char == '~') return true;
  return false;
}

// Nothing can be computed from a statement that holds no value.
bool nothing_to_compute() {
  const auto& c = figure::table_counts;
  if (c.segment_lengths_count != 0 || c.circle_areas_count != 0 || c.sector_areas_count != 0 ||
      c.areas_count != 0 || c.triangle_perimeters_count != 0 || c.circle_circumferences_count != 0 ||
      c.segment_relations_count != 0 || c.segment_sums_count != 0 || computed_term_stored())
    return false;
  const int goals = std::min(construct::construct_data.conclusions_count, construct::goal_capacity);
  for (int i = 0; i < goals; ++i)
    if (value_goal(construct::goal_registry.conclusion_kinds[i])) return true;
  return false;
}

// The preparation of a fresh run; 2 when the run must end at once.
int prepare() {
  platform::set_timer_enabled("MDIForm1.Timer1", false);
  platform::set_timer_enabled("MDIForm1.Timer2", false);
  platform::set_timer_enabled("Draw_form.Timer1", false);
  auto& approximate = resources::rule(resources::rule_approximate_computation).selected;
  if (approximate != 0) {
    const auto reply = platform::message_box(resources::string_text(ask_approximate), platform::box_buttons::yes_no);
    if (reply != platform::box_reply::yes) approximate = 0;
  }
  if (nothing_to_compute()) {
    state.diagnosis = diagnosis_insufficient;
    return unwind;
  }
  return 0;
}

// Expands records from..to of each kind from `first` on; the cursors name
// the record being expanded, so a run stopped here resumes on it.
int expand_kinds(size_t first, int from_record, int budget) {
  for (size_t i = first; i < pass_kinds.size(); ++i) {
    const pass_kind_rec& k = pass_kinds[i];
    state.round_kind_cursor = k.kind;
    const int from = i == first && from_record > 0 ? from_record : figure::previous_round_counts.*k.count + 1;
    const int to = figure::round_start_counts.*k.count;
    for (int j = from; j <= to; ++j) {
      state.round_record_cursor = j;
      reason_rec reason;
      fact_reason(k.kind, j, reason, false, reason_access::read);
      const int result = k.expand(j, reason, budget);
      if (result >= unwind) return result;
    }
  }
  state.round_kind_cursor = 0;
  state.round_record_cursor = 0;
  return 0;
}

size_t kind_place(int kind) {
  for (size_t i = 0; i < pass_kinds.size(); ++i)
    if (pass_kinds[i].kind == kind) return i;
  return pass_kinds.size();
}

}  // namespace

int final_theorem_pass(int budget) {
  (void)budget;
  if (state.prover_phase == 0) state.prover_phase = first_running_phase;
  return 0;
}

int run_prover(int resume, int budget, int prepared) {
  int result = 0;
  if (prepared == 0) {
    result = prepare();
    if (result >= unwind) return result;
  }
  bool resumed = false;
  if (resume != 0 && state.round_kind_cursor != 0) {
    resumed = true;
  } else if (prepared == 0) {
    result = seed_facts_from_figure();
    if (result > 1) return result;
    state.seeding_done = 1;
  }

  int pass_budget = budget;
  bool first_pass_done = false;
  auto& solving = statement::solving;
  for (;;) {
    if (resumed) {
      resumed = false;
      result = expand_kinds(kind_place(state.round_kind_cursor), state.round_record_cursor, pass_budget);
    } else {
      figure::previous_round_counts = figure::round_start_counts;
      figure::round_start_counts = figure::table_counts;
      result = expand_kinds(0, 0, pass_budget);
    }
    if (result >= unwind) return result;
    if (!first_pass_done) {
      first_pass_done = true;
      pass_budget = 1;
    }

    const int started = figure::round_start_counts.reported_facts_count;
    const auto reported = [] { return figure::table_counts.reported_facts_count; };
    const bool continued = solving.solve_state == statement::solve_proof_shown ||
                           solving.solve_state == statement::solve_resumed_found;
    if (solving.solve_state > statement::solve_goals_reached && reported() > started) {
      solving.solve_state = statement::solve_resumed_found;
      return unwind;
    }
    if (reported() != started) continue;
    result = final_theorem_pass(1);
    if (result > 1) return result;
    if (reported() > started && continued) {
      solving.solve_state = statement::solve_resumed_found;
      return unwind;
    }
    if (reported() != started) continue;
    if (continued) {
      solving.solve_state = statement::solve_resumed_nothing;
      return unwind;
    }
    result = check_conclusions(0, 0);
    state.last_prove_result = result;
    return result;
  }
}

}  // namespace prover
