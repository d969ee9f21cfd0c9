// The figure lines through each point, kept while the prover runs: the
// prover asks for the line through two points many thousand times a second,
// and a scan of every line record was most of what a hard problem cost.
//
// Outside a run the figure changes in many ways (moves, deletion, loading,
// transformations), and the few look-ups there scan. During a run, lines
// gain points only as new records or through insert_point_on_line, and a
// restored level is read again in full; so the index hears of those.
#pragma once

namespace figure {

// While at least one is alive the index answers find_figure_line. The
// outermost one starts it afresh, so nothing done between runs is missed,
// and on its end the lines of two points kept during the run are forgotten.
struct line_index_scope {
  line_index_scope();
  ~line_index_scope();
  line_index_scope(const line_index_scope&) = delete;
  line_index_scope& operator=(const line_index_scope&) = delete;
};

// Point `point` has entered line `line`.
void note_point_on_line(int point, int line);

// The lines were replaced as a whole (a level restored, a record deleted):
// the index is read again from the table at the next look-up.
void forget_line_index();

// Whether the index answers look-ups now.
bool line_index_active();

// find_figure_line through the index: the same line, the lowest-numbered
// unmerged one holding both points, with their positions; 0 when none does.
int indexed_figure_line(int a, int b, int& pos_a, int& pos_b);

}  // namespace figure
