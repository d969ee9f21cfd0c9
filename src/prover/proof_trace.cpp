#include "prover/proof_trace.h"

#include <algorithm>

#include "arith/plain_operations.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/reasons/reasons.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "platform/ui.h"
#include "prover/fact_text.h"
#include "rules/intermediate_premises.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace prover {

std::vector<proof_step_rec> proof_steps;

namespace {

// Steps name facts, which keep their numbers through a deletion.
const bool registered =
    figure::register_table({"proof_steps", nullptr, nullptr, [] { proof_steps.clear(); }, figure::holds_no_elements});

constexpr int removal_mark = 255;
constexpr const char* problem_vertical_bar = "Wenti_form.VScroll1";
constexpr int least_scroll_maximum = 100;
constexpr int shallowest_repeat_depth = 2;

// The facts being traced, from the goal down: a reason that leads back to
// one of them is not followed again.
std::vector<facts::premise_rec>& trace_path() {
  static std::vector<facts::premise_rec> path;
  return path;
}

bool on_trace_path(int kind, int number) {
  const auto& path = trace_path();
  return std::find(path.begin(), path.end(), facts::premise_rec{kind, number}) != path.end();
}

bool traces_premises(const facts::reason_head_rec& head) {
  if (head.premise_count < 1 || head.premise_count > facts::premise_capacity) return false;
  return !(head.premise_count == 1 && head.premises[0].kind == facts::kind_auxiliary_element_texts);
}

proof_step_rec step_of(int kind, int number, int conclusion, const facts::reason_head_rec& head) {
  proof_step_rec step;
  step.kind = kind;
  step.fact_number = number;
  step.conclusion_number = conclusion;
  step.premises = head;
  step.depth = head.depth;
  return step;
}

void append_derived(int kind, int number, int& conclusion, const facts::reason_rec& reason) {
  auto found = std::find_if(proof_steps.begin(), proof_steps.end(), [kind, number](const proof_step_rec& s) {
    return s.kind == kind && s.fact_number == number;
  });
  if (found != proof_steps.end()) {
    // Met again: written above every step that uses it.
    if (found->conclusion_number != 0) conclusion = found->conclusion_number;
    proof_steps.erase(found);
    proof_steps.push_back(step_of(kind, number, conclusion, reason.head));
    return;
  }
  const bool shown_before = reason.tail.step_number > 0;
  if (shown_before && statement::entry.input_mode != statement::mode_information_base) return;
  proof_steps.push_back(step_of(kind, number, conclusion, reason.head));
}

// Steps deeper than 2 derived like a step written after them cite it, and
// the premises only they used are dropped.
void fold_repeated_derivations() {
  const int count = int(proof_steps.size());
  for (int c = count; c >= 1; --c)
    for (int n = c - 1; n >= 1; --n) {
      proof_step_rec& later = proof_steps[n - 1];
      const proof_step_rec& earlier = proof_steps[c - 1];
      if (later.depth <= shallowest_repeat_depth || later.same_as_step != 0 || earlier.same_as_step != 0) continue;
      if (facts::same_derivation(later.kind, later.fact_number, earlier.kind, earlier.fact_number) != 0)
        later.same_as_step = c;
    }
  const auto mark_premises = [](const proof_step_rec& step, int from, int to) {
    if (step.premises.premise_count < 1 || step.premises.premise_count > facts::premise_capacity) return;
    for (int i = 0; i < step.premises.premise_count; ++i) {
      const facts::premise_rec& p = step.premises.premises[i];
      const int position = find_proof_step(p.kind, p.record);
      if (position > 0 && proof_steps[position - 1].same_as_step == from) proof_steps[position - 1].same_as_step = to;
    }
  };
  for (int c = count; c >= 1; --c) {
    const proof_step_rec& step = proof_steps[c - 1];
    if (step.same_as_step == 0 || step.same_as_step == removal_mark) continue;
    if (step.premises.premise_count < 1 || step.premises.premise_count > facts::premise_capacity) continue;
    for (int i = 0; i < step.premises.premise_count; ++i) {
      const facts::premise_rec& p = step.premises.premises[i];
      const int position = find_proof_step(p.kind, p.record);
      if (position > 0) proof_steps[position - 1].same_as_step = removal_mark;
    }
  }
  for (const proof_step_rec& step : proof_steps)
    if (step.same_as_step == 0) mark_premises(step, removal_mark, 0);
  for (int position = int(proof_steps.size()); position >= 1; --position) {
    if (proof_steps[position - 1].same_as_step != removal_mark) continue;
    proof_steps.erase(proof_steps.begin() + (position - 1));
    for (proof_step_rec& step : proof_steps)
      if (step.same_as_step != removal_mark && step.same_as_step > position) step.same_as_step -= 1;
  }
}

// A computation's equations form a chain from the conclusion's expression
// down to its value: the value found is carried up the chain, and only the
// first equation of the chain counts as the conclusion's row.
void trace_equation(int number, const facts::reason_head_rec& head, int& conclusion) {
  if (number < 1 || number > figure::table_counts.equations_count) return;
  const auto& record = facts::equations[number];
  if (record.tail.conclusion_number == 0) {
    conclusion = 0;
    return;
  }
  const bool listed = head.premise_count >= 1 && head.premise_count <= facts::premise_capacity;
  const facts::premise_rec last = listed ? head.premises[head.premise_count - 1] : facts::premise_rec{};
  const bool follows_equation =
      last.kind == facts::kind_equations && last.record >= 1 && last.record <= figure::table_counts.equations_count;
  if (head.premise_count >= 2 && follows_equation) {
    const auto& equation = record.layers[figure::live_layer];
    facts::equations_table::live(last.record).carried_value = arith::multiply(equation.carried_value, equation.factor);
    conclusion = 0;
    return;
  }
  if (!follows_equation) conclusion = 1;
}

// The row of an auxiliary element's text alone numbers the text.
void set_text_step_number(int number, int step) {
  auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  if (number < 1 || number > figure::table_counts.auxiliary_elements_count || number >= int(texts.size())) return;
  texts[number].step_number = step;
}

// A regular polygon whose construction is still to be written has that
// construction written before anything else, whether or not a proof
// follows.
void write_pending_constructions(const fact_text_target& target) {
  auto& polygons = facts::polygon_facts.regular_polygons;
  const int count = std::min(figure::table_counts.regular_polygons_count, int(polygons.size()) - 1);
  for (int r = 1; r <= count; ++r) {
    if (polygons[r].tail.display_state != 1) continue;
    polygons[r].tail.display_state = 2;
    fact_text(facts::kind_regular_polygons, r, 0, target);
  }
}

// A fact resting on a triangle pair through an auxiliary point is shown
// through the point: the pair premise is expanded and the fact keeps its
// new premises.
void expand_pair_premise(int kind, int number, facts::reason_rec& reason) {
  const facts::reason_head_rec& head = reason.head;
  if (head.premise_count < 1 || head.premise_count > facts::premise_capacity) return;
  for (int i = 0; i < head.premise_count; ++i) {
    const int k = head.premises[i].kind;
    if (k != facts::kind_congruence_correspondences && k != facts::kind_similarity_correspondences) continue;
    rules::expand_intermediate_premises(reason, i);
    facts::fact_reason(kind, number, reason, false, facts::reason_access::write_head);
    return;
  }
}

}  // namespace

void trace_proof_steps(int kind, int number, int& conclusion) {
  if (number == 0 || on_trace_path(kind, number)) return;
  facts::reason_rec reason;
  facts::fact_reason(kind, number, reason, true, facts::reason_access::read);
  if (kind == facts::kind_equations) trace_equation(number, reason.head, conclusion);
  if (reason.tail.step_number < 0) {
    // A given fact has a row of its own only when it is the goal itself;
    // the goal check may have raised it (a given trapezoid shown
    // isosceles), and then what raised it is traced too.
    if (conclusion == 0) return;
    proof_steps.push_back(step_of(kind, number, conclusion, reason.head));
  } else {
    expand_pair_premise(kind, number, reason);
    append_derived(kind, number, conclusion, reason);
  }
  if (!traces_premises(reason.head)) return;
  trace_path().push_back({kind, number});
  for (int i = reason.head.premise_count - 1; i >= 0; --i) {
    const facts::premise_rec& premise = reason.head.premises[i];
    if (premise.record <= 0) continue;
    int none = 0;
    trace_proof_steps(premise.kind, premise.record, none);
  }
  trace_path().pop_back();
}

namespace {

// A step worded as a construction (an auxiliary element, or a fact resting
// on one alone) makes a point the later steps may name.
bool constructs(const proof_step_rec& step) {
  if (step.kind == facts::kind_auxiliary_elements) return true;
  return step.premises.premise_count == 1 && step.premises.premises[0].kind == facts::kind_auxiliary_element_texts;
}

}  // namespace

void order_proof_steps() {
  std::stable_partition(proof_steps.begin(), proof_steps.end(), [](const proof_step_rec& s) { return !constructs(s); });
}

int show_proof(bool to_problem_window, bool plain, int mode) {
  fact_text_target target;
  target.to_problem_window = to_problem_window;
  target.write_row = true;
  target.plain = plain;
  write_pending_constructions(target);
  if (mode == show_if_shorter) {
    if (int(proof_steps.size()) + figure::table_counts.statement_rows_count >= statement::entry.proof_rows_shown_count) return 0;
    figure::table_counts.problem_rows_count = figure::table_counts.statement_rows_count;
  } else if (mode != show_now) {
    return 0;
  }
  for (proof_step_rec& step : proof_steps) step.same_as_step = 0;
  fold_repeated_derivations();
  for (int position = int(proof_steps.size()); position >= 1; --position) {
    const proof_step_rec& step = proof_steps[position - 1];
    target.repeat_of = step.same_as_step;
    fact_text(step.kind, step.fact_number, step.conclusion_number, target);
  }
  // The problem window scrolls far enough to reach the last row.
  platform::set_maximum(problem_vertical_bar, std::max(figure::table_counts.problem_rows_count * 2 - 40, least_scroll_maximum));
  return -1;
}

void set_step_number(int kind, int number, int row) {
  int step = row + 1;
  const int choice = statement::solving.choice_problem;
  if ((choice == 1 || choice == 3) && figure::table_counts.conclusions_count > 0)
    step = row - figure::table_counts.conclusions_count + 2;
  if (kind == facts::kind_auxiliary_element_texts) {
    set_text_step_number(number, step);
    return;
  }
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  const int record = number < 0 ? -number : number;
  if (table == nullptr || !facts::stored_record(*table, record)) return;
  facts::fact_tail_rec& tail = table->tail(record);
  if (number < 0 && (kind == facts::kind_segment_lengths || kind == facts::kind_areas)) {
    tail.value_step_number = step;
    return;
  }
  // A regular polygon's field may hold the number of its construction text.
  if (kind == facts::kind_regular_polygons && tail.step_number != 0) return;
  tail.step_number = step;
}

int find_proof_step(int kind, int number) {
  const int wanted = number < 0 ? -number : number;
  for (int i = 0; i < int(proof_steps.size()); ++i) {
    const proof_step_rec& step = proof_steps[i];
    const int held = step.fact_number < 0 ? -step.fact_number : step.fact_number;
    if (step.kind == kind && held == wanted) return i + 1;
  }
  return 0;
}

}  // namespace prover
