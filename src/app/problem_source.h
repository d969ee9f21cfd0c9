// Problems kept as text, for the example library and the collection of
// textbook problems: a title line, then "chapter NAME", "expect OUTCOME",
// "point NAME X Y" (where a pupil clicks) and "row CODE LETTERS" (a
// sentence as typed; "\r" in the letters is the Enter that closes a value).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless.h"

namespace app {

// The chapters a pupil meets, in the order of the textbooks, each with the
// short name the example list puts before a title.
struct chapter_rec {
  const char* name;
  const char* tag;
};
extern const std::vector<chapter_rec> chapters;

// The chapter's position in `chapters`; -1 for a name not there.
int chapter_index(const std::string& name);

struct problem_source {
  std::string title;
  std::string chapter;
  // "proved", "open", or the value a "求" conclusion must reach ("AC=6");
  // empty when the file says nothing.
  std::string expected;
  std::vector<point_place> places;
  std::vector<typed_row> rows;
};

struct read_result {
  std::optional<problem_source> source;
  std::string error;  // the line that could not be read, and why
};

// The file read; an error names a line that is no such line, a sentence
// code with no template, or a chapter not in `chapters`.
read_result read_problem_source(const std::string& path);

// True when the problem's question, its last row, asks for a quantity
// ("求") rather than a proof.
bool asks_for_value(const problem_source& source);

struct source_run {
  solve_outcome solved;
  std::string outcome;  // as shown_outcome gives it
  double seconds = 0;
};

// What the proof under the statement shows once a run has ended: "proved";
// for a problem that asks for a quantity, the fact that answers it, as the
// prover words it ("∠GHC=115°"); "open" when no row reached the goal.
std::string shown_outcome(const problem_source& source);

// Solves the problem stated last, as Solve does, and times it.
source_run solve_problem_source(const problem_source& source);

// How an outcome compares with what the file expects: a value is compared
// after its "=", since the answer may name the same angle by other points.
enum class outcome_verdict { as_expected, better, worse };
outcome_verdict judge_outcome(const std::string& outcome, const std::string& expected);

}  // namespace app
