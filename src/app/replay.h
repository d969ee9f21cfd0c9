// Putting a packed problem back: into the tables, then onto the problem
// window and the board, as a new problem.
#pragma once

#include "statement/packed_problem.h"

namespace app {

// Puts the record into tables that the caller has reset.
void unpack_problem_record(const statement::problem_rec& record);

// Resets the program for a new problem, unpacks the record and shows its
// sentences and figure again.
void load_example(const statement::problem_rec& record);

}  // namespace app
