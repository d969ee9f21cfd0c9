#include "app/headless.h"

#include "app/solve_run.h"
#include "construct/draw_sentence.h"
#include "construct/goal_registry.h"
#include "figure/registry.h"
#include "figure/table_counts.h"
#include "platform/dialogs.h"
#include "prover/problem_intake.h"
#include "prover/prover_state.h"
#include "prover/state_problem.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

bool state_problem(const std::vector<typed_row>& rows, const std::vector<point_place>& places) {
  figure::reset_for_new_problem();
  platform::use_responder(true);
  std::vector<prover::placed_point> points;
  for (const point_place& p : places) points.push_back({p.name, p.x, p.y});
  if (!prover::state_problem(points, {})) return false;

  auto& st = statement::statement_data;
  auto& entry = statement::entry;
  for (const typed_row& typed : rows) {
    const int row = st.problem_rows_count;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = typed.code;
    if (typed.letters.size() > sentence.letters.size()) return false;
    for (size_t i = 0; i < typed.letters.size(); ++i) sentence.letters[i] = typed.letters[i];
    const bool conclusion = typed.code >= statement::first_conclusion_code;
    // The first conclusion turns every earlier row into figure and facts.
    if (conclusion && entry.entry_mode == 0) {
      entry.entry_mode = 1;
      for (int earlier = 0; earlier < st.problem_rows_count; ++earlier) prover::apply_problem_record(earlier, 0, -1);
    }
    st.problem_rows_count += 1;
    if (conclusion) {
      construct::draw_condition_step(row, 0);
    } else {
      prover::normalize_problem_record(row);
    }
    statement::compose_sentence_text(row, statement::compose_stored);
  }
  st.statement_rows_count = st.problem_rows_count;
  return true;
}

solve_outcome solve_stated_problem() {
  solve_outcome out;
  out.result = solve_problem_run();
  out.solve_state = statement::solving.solve_state;
  out.diagnosis = prover::state.diagnosis;
  out.reported_facts_count = figure::table_counts.reported_facts_count;
  out.conclusion_status = construct::goal_registry.conclusion_status[0];
  const auto& st = statement::statement_data;
  for (int row = st.statement_rows_count; row < st.problem_rows_count; ++row) {
    if (row >= static_cast<int>(st.display_rows.size())) break;
    const auto& shown = st.display_rows[row];
    out.proof_rows.push_back({shown.text, shown.rule, shown.fact_kind, shown.fact_index, shown.conclusion});
  }
  return out;
}

}  // namespace app
