// The steps the figure takes from the statement, filled in when the program
// starts.
#include "figure/line_question_steps.h"
#include "statement/line_tool_sentences.h"

namespace statement {

namespace {

bool fill_figure_steps() {
  figure::line_question_steps = {add_point_on_line_sentence, add_five_point_sentence, add_line_circle_sentence};
  return true;
}

const bool filled = fill_figure_steps();

}  // namespace

}  // namespace statement
