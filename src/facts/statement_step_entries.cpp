// The look-ups the statement takes from the facts, filled in when the
// program starts.
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "statement/midpoint_steps.h"

namespace facts {

namespace {

int stored_midpoint(int a, int b) {
  midpoint_judgement_rec known;
  known.mode = position_test_only;
  reason_head_rec reason;
  int m = 0;
  return judge_midpoint(a, m, b, 0, 0, 0, 0, known, reason) ? m : 0;
}

bool fill_statement_steps() {
  statement::midpoint_steps.stored_midpoint = stored_midpoint;
  return true;
}

const bool filled = fill_statement_steps();

}  // namespace

}  // namespace facts
