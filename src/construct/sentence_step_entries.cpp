// The steps the statement takes from the construction when a sentence is
// typed or written by a board tool, filled in when the program starts.
#include "construct/draw_sentence.h"
#include "construct/problem_intake.h"
#include "construct/relations_shown.h"
#include "statement/sentence_steps.h"

namespace construct {

namespace {

bool fill_sentence_steps() {
  statement::sentence_steps = {draw_condition_step, sentence_refusal, normalize_problem_record,
                               apply_problem_record, apply_condition_typed_late};
  return true;
}

const bool filled = fill_sentence_steps();

}  // namespace

}  // namespace construct
