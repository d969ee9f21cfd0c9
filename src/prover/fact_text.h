// The sentence a reader sees for one stored fact, and the proof row made of
// it: the sentence, "{" unless the row is plain, and the citation of the
// rows its premises were written in.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace prover {

// Where an emitted row goes and how it is written.
struct fact_text_target {
  bool to_problem_window = true;  // false: the information window's rows
  bool write_row = false;         // false: give the sentence, write nothing
  int repeat_of = 0;              // the proof step whose derivation this row repeats
  bool plain = true;              // false: proof of the problem window (marks, "{")
};

// The sentence of fact (kind, number); for an emitted row the row is
// written, the fact numbered and "" returned. `conclusion` (1 to 4, or 0)
// is written into the row.
std::string fact_text(int kind, int number, int conclusion, const fact_text_target& target);

// The citation of a derived fact's premises as the rows that show them:
// "(3 、5)", "（已知）", "（辅助量、点、线）".
std::string citation_text(const reason_head_rec& head);

}  // namespace prover
