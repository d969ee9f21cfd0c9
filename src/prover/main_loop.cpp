/*
 * Drives the prover's forward chaining. run_prover prepares and seeds a fresh run, then loops
 * passes: each pass snapshots the table counts and expands, kind by kind in pass_rows order, the
 * records that arrived between the two latest snapshots, keeping round cursors in facts::state so
 * a stopped run can resume on the record it was expanding. A pass that reports no new fact runs
 * final_theorem_pass, which keeps handing held-back equations, angle relations and vector values
 * to the combiners until the reported count stops growing. Any result at or above unwind ends
 * every loop at once; a fresh run that reaches a fixed point ends with the conclusion check.
 */
#include "prover/main_loop.h"

#include <vector>

#include "combine/angle_relation_combination.h"
#include "combine/equation_elimination.h"
#include "combine/term_substitution.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/kept_angle_pairs.h"
#include "facts/stores/store_skeleton.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "figure/line_index.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "prover/goal_check.h"
#include "prover/seeding.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "rules/statement_scan.h"
#include "rules/vector_rules.h"
#include "statement/solving.h"

namespace prover {

namespace {

// Results from here on end every loop.
constexpr int unwind = facts::result_conclusions_reached;
// Question shown before a run while approximate computation is selected; any reply but yes turns
// the selection off.
constexpr int ask_approximate = 3017;  // "作近似计算?"

// Goals that ask for or state a value.
bool value_goal(int kind) {
  switch (kind) {
    case facts::kind_segment_lengths:
    case facts::kind_circle_areas:
    case facts::kind_sector_areas:
    case facts::kind_areas:
    case facts::kind_triangle_perimeters:
    case facts::kind_circle_circumferences:
    case facts::kind_segment_relations:
    case facts::kind_segment_sums:
      return true;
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
  // A stored value fact or a computed term means something may still follow; only when none exists
  // and some goal asks for a value is the run judged insufficient.
  if (c.segment_lengths_count != 0 || c.circle_areas_count != 0 || c.sector_areas_count != 0 ||
      c.areas_count != 0 || c.triangle_perimeters_count != 0 || c.circle_circumferences_count != 0 ||
      c.segment_relations_count != 0 || c.segment_sums_count != 0 || computed_term_stored())
    return false;
  const int goals = std::min(figure::table_counts.conclusions_count, facts::goal_capacity);
  for (int i = 0; i < goals; ++i)
    if (value_goal(facts::goal_registry.conclusion_kinds[i])) return true;
  return false;
}

// The preparation of a fresh run; 2 when the run must end at once.
int prepare() {
  platform::set_timer_enabled("MDIForm1.Timer1", false);
  platform::set_timer_enabled("MDIForm1.Timer2", false);
  platform::set_timer_enabled("Draw_form.Timer1", false);
  // A condition the statement found unable to hold ends the run with that
  // finding.
  if (facts::state.diagnosis == facts::diagnosis_contradiction) return unwind;
  rules::scan_conditions_for_circles_and_quadrilaterals();
  // A reference into the rule table, so clearing it changes the selection itself for later runs.
  auto& approximate = resources::rule(resources::rule_approximate_computation).selected;
  if (approximate != 0) {
    const auto reply = platform::message_box(resources::string_text(ask_approximate), platform::box_buttons::yes_no);
    if (reply != platform::box_reply::yes) approximate = 0;
  }
  if (nothing_to_compute()) {
    // Ends the same way as reached conclusions; the diagnosis is what tells the two apart.
    facts::state.diagnosis = facts::diagnosis_insufficient;
    return unwind;
  }
  return 0;
}

// Expands records from..to of each kind of the pass from `first` on; the
// cursors name the record being expanded, so a run stopped here resumes on
// it.
int expand_kinds(const std::vector<const facts::fact_kind_row*>& kinds, size_t first, int from_record, int budget) {
  for (size_t i = first; i < kinds.size(); ++i) {
    const facts::fact_kind_row& k = *kinds[i];
    facts::state.round_kind_cursor = k.kind;
    // Only the resumed kind starts at the saved record; others run from one past the previous
    // snapshot's count to this pass's snapshot. E.g. previous count 5 and start count 9 give
    // records 6 to 9, and records added during this pass wait for the next.
    const int from = i == first && from_record > 0 ? from_record : figure::previous_round_counts.*k.count + 1;
    const int to = figure::round_start_counts.*k.count;
    for (int j = from; j <= to; ++j) {
      // Set before expanding, so a stop inside expand leaves the cursors naming this record.
      facts::state.round_record_cursor = j;
      facts::reason_rec reason;
      facts::fact_reason(k.kind, j, reason, false, facts::reason_access::read);
      const int result = k.store().expand(j, reason, budget);
      // The cursors stay set on unwind, which is what lets run_prover resume here.
      if (result >= unwind) return result;
    }
  }
  facts::state.round_kind_cursor = 0;
  facts::state.round_record_cursor = 0;
  return 0;
}

// The deeper equations stored since the last hand-over, which the stores
// did not combine, eliminated against the others and given the known
// values of their terms.
int hand_over_equations(int budget) {
  // The mark moves to the current count before combining, so equations that combining adds are
  // left for the next call.
  int& mark = figure::unindexed_counts.equations_handover_mark;
  const int from = mark + 1;
  const int to = figure::table_counts.equations_count;
  mark = to;
  int result = 0;
  for (int e = from; e <= to; ++e) {
    const facts::equation_layer_rec& equation = facts::equations_table::live(e);
    const int depth = equation.head.depth;
    // The depth limit depends on the constant: an equation of depth 6 is handed over when it has a
    // constant but skipped when it has none.
    if (equation.constant.empty() ? depth <= 9 : depth <= 4) continue;
    result = combine::combine_equation(e, budget);
    if (result >= unwind) return result;
    result = combine::substitute_known_terms_into_equation(e, budget);
    if (result >= unwind) return result;
  }
  // The last substitution's result, or 0 when no equation qualified.
  return result;
}

// Gives kinds.size() when the kind is absent, so expand_kinds then expands nothing and clears the
// cursors.
size_t kind_place(const std::vector<const facts::fact_kind_row*>& kinds, int kind) {
  for (size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i]->kind == kind) return i;
  return kinds.size();
}

}  // namespace

int final_theorem_pass(int budget) {
  if (facts::state.prover_phase == 0) facts::state.prover_phase = facts::first_running_phase;
  // What the passes held back goes to the combiner until it adds nothing.
  for (;;) {
    // Repeats until a whole round of hand-overs reports no new fact; results below unwind do not
    // stop it.
    const int reported = figure::table_counts.reported_facts_count;
    int result = hand_over_equations(budget);
    if (result >= unwind) return result;
    result = combine::hand_over_angle_relations(budget);
    if (result >= unwind) return result;
    // Vector values pass on through what the passes found since.
    if (figure::table_counts.vector_values_count > 0) {
      const int vectors = rules::hand_over_vector_values();
      if (vectors >= unwind) return vectors;
    }
    if (figure::table_counts.reported_facts_count == reported) return result;
  }
}

int run_prover(int resume, int budget, int prepared) {
  const figure::line_index_scope lines_indexed;
  const facts::kept_angle_pairs_scope angle_pairs_kept;
  int result = 0;
  if (prepared == 0) {
    result = prepare();
    if (result >= unwind) return result;
  }
  bool resumed = false;
  // Resuming needs both the request and a pending kind cursor; otherwise an unprepared run seeds
  // the figure's facts, and a prepared one goes straight to passes.
  if (resume != 0 && facts::state.round_kind_cursor != 0) {
    resumed = true;
  } else if (prepared == 0) {
    result = seed_facts_from_figure();
    if (result >= unwind) return result;
    facts::state.seeding_done = 1;
  }

  int pass_budget = budget;
  bool first_pass_done = false;
  auto& solving = statement::solving;
  for (;;) {
    const std::vector<const facts::fact_kind_row*>& kinds = facts::pass_rows();
    if (resumed) {
      resumed = false;
      result = expand_kinds(kinds, kind_place(kinds, facts::state.round_kind_cursor), facts::state.round_record_cursor,
                            pass_budget);
    } else {
      // Shift the snapshots: the last pass's start becomes this pass's lower bound and the current
      // counts its upper bound.
      figure::previous_round_counts = figure::round_start_counts;
      figure::round_start_counts = figure::table_counts;
      result = expand_kinds(kinds, 0, 0, pass_budget);
    }
    if (result >= unwind) return result;
    if (!first_pass_done) {
      first_pass_done = true;
      // Only the first pass uses the caller's budget.
      pass_budget = 1;
    }

    const int started = figure::round_start_counts.reported_facts_count;
    const auto reported = [] { return figure::table_counts.reported_facts_count; };
    const bool continued = solving.solve_state == statement::solve_proof_shown ||
                           solving.solve_state == statement::solve_resumed_found;
    // Past the goals-reached state, any fact reported in this pass ends the run as a resumed find
    // at once.
    if (solving.solve_state > statement::solve_goals_reached && reported() > started) {
      solving.solve_state = statement::solve_resumed_found;
      return unwind;
    }
    // New facts mean another pass; the final theorem pass runs only when a pass brings nothing.
    if (reported() != started) continue;
    result = final_theorem_pass(1);
    if (result >= unwind) return result;
    // continued was read before the final pass, so a continued run that gains facts there ends as
    // a resumed find.
    if (reported() > started && continued) {
      solving.solve_state = statement::solve_resumed_found;
      return unwind;
    }
    if (reported() != started) continue;
    // A continued run that found nothing ends without checking conclusions.
    if (continued) {
      solving.solve_state = statement::solve_resumed_nothing;
      return unwind;
    }
    // Only a fresh run that reaches a fixed point checks the conclusions; the result is also kept
    // in state.
    result = check_conclusions(0, 0);
    facts::state.last_prove_result = result;
    return result;
  }
}

}  // namespace prover
