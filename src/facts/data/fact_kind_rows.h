// The row of a fact kind: where its count is, where the main loop's pass
// expands it, its store, its sentence, the test of a goal of the kind, the
// reader of its operands and its places in the depth walks. The built rows come from fact_kind_list.def;
// the main loop, the goal check, the fact texts and the combiner's operand
// readers and the depth walks find a kind's routines here instead of
// switching on its code.
#pragma once

#include <string>
#include <vector>

#include "figure/data/table_counts.h"

namespace combine {
struct fact_operands_rec;
}

namespace facts {

struct store_rec;

// A kind's place in a walk over the fact tables (0: left out), and whether
// the walk reads only the records of the kind's first sort order.
struct walk_place {
  int place = 0;
  bool sorted = false;
};

struct fact_kind_row {
  int kind = 0;
  int figure::table_counts_rec::*count = nullptr;
  int pass = 0;  // place in a pass of the main loop; 0: not expanded by it
  const store_rec& (*store)() = nullptr;
  std::string (*text)(int record, bool row) = nullptr;
  int (*goal)(int goal, int kind, int record) = nullptr;
  void (*operands)(int record, combine::fact_operands_rec& out) = nullptr;
  walk_place shorter;  // in the walk handing a shorter reason on
  int dependents = 0;  // place in the walk lowering the depths of derived facts
};

// The row of kind `kind`; nullptr for a code no kind has.
const fact_kind_row* fact_kind_row_of(int kind);

// Puts `row` in place of the one of its kind (nullptr removes it) and
// gives the one it replaced. The built rows are in place from the start; a
// test may declare a kind of its own for its run and put the old row back.
const fact_kind_row* declare_fact_kind_row(int kind, const fact_kind_row* row);

// The rows the main loop expands, in the order of a pass.
const std::vector<const fact_kind_row*>& pass_rows();

// The rows of the tables a shorter reason is handed on through, and of those
// whose derived facts' depths follow a fallen depth, in the walks' orders.
const std::vector<const fact_kind_row*>& shorter_walk_rows();
const std::vector<const fact_kind_row*>& dependent_walk_rows();

}  // namespace facts
