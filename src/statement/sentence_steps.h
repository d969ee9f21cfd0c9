// A sentence typed or written by a board tool is drawn into the figure and,
// once a conclusion stands, turned into given facts at once. That is the
// construction's work, a layer above the statement: the statement reaches
// it through this table, which the construction fills when the program
// starts.
#pragma once

#include <string>

namespace statement {

struct sentence_steps_rec {
  // The row's figure objects drawn, spending `budget`:
  // construct::draw_condition_step.
  void (*draw_condition_step)(int row, int budget) = nullptr;
  // Why the completed row cannot stand (its expression cannot be read, or
  // the figure does not show its relation); empty when it can:
  // construct::sentence_refusal.
  std::string (*sentence_refusal)(int row) = nullptr;
  // The row's letters made point numbers, then the row drawn:
  // construct::normalize_problem_record.
  void (*normalize_problem_record)(int row) = nullptr;
  // The row turned into figure objects and given facts:
  // construct::apply_problem_record.
  void (*apply_problem_record)(int row, int budget, int flag) = nullptr;
  // A condition typed after a conclusion began gives its facts at once:
  // construct::apply_condition_typed_late.
  void (*apply_condition_typed_late)(int row) = nullptr;
};

inline constinit sentence_steps_rec sentence_steps{};

}  // namespace statement
