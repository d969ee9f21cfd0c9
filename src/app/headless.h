// Stating and solving a problem without a user, for tests and benchmarks:
// the rows are entered as a pupil types them and Solve runs as the button
// runs it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace app {

struct typed_row {
  int code = 0;
  std::u32string letters;  // as typed, one per placeholder
};

struct point_place {
  std::string name;
  int x = 0;
  int y = 0;
};

struct board_size {
  int width = 800;
  int height = 600;
};

// Starts from the program's start-up state: the theorem table built with
// its default choice, a board of the size given, no board presses queued by
// an earlier statement; resets for a new problem, turns the message-box
// responder on, puts the named points where clicks would put them and
// enters the rows: a condition is drawn when complete, the first
// conclusion applies every earlier row, a conclusion is drawn. False when a
// row has more letters than slots, or when typing would refuse one of its
// letters (a clash of names, a conclusion naming no point), its typed
// expression cannot be read or a condition's typed value is refused, or a
// click placing one of its points is refused (a corner of its triangle,
// quadrilateral or circle on the line of two others; the points placed
// before stay): that row is not entered and statement_data.clash_message
// says why. A caller that wants another choice of theorems makes it after
// the statement, before solving.
bool state_problem(const std::vector<typed_row>& rows, const std::vector<point_place>& places,
                   board_size board = {});

struct proof_row {
  std::string text;
  int rule = 0;
  int fact_kind = 0;
  int fact_index = 0;
  int conclusion = 0;
};

struct solve_outcome {
  int result = 0;
  int solve_state = 0;
  int diagnosis = 0;
  int reported_facts_count = 0;
  std::array<int, 4> conclusion_status{};
  std::vector<proof_row> proof_rows;  // the display rows after the statement
};

// Solves the stated problem as Solve does. Refused as Solve refuses a
// figure dragged so that a condition's shape lies flat: the message is
// shown and the outcome left empty (result 0).
solve_outcome solve_stated_problem();

}  // namespace app
