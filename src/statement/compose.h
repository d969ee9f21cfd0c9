// Composing the display text of a sentence row from its template code, the
// characters typed into its slots and, for rows the board wrote, the circles
// named in its slots. Runs after every typed character and whenever stored
// rows are shown again.
#pragma once

namespace statement {

// Results of compose_sentence_text.
constexpr int compose_incomplete = 0;
constexpr int compose_complete = 255;
constexpr int compose_row_deleted = 1;

// Who asks for the text.
constexpr int compose_typing = 0;     // a typed character or a board sentence
constexpr int compose_stored = 1;     // stored rows shown again after a load or renaming
constexpr int compose_appended = 2;   // a row appended again after a point was deleted

// Rebuilds display_rows[row].text. A backspace typed into a slot clears the
// slot before it; in the first slot it deletes the row (result 1). Otherwise
// 255 when the sentence is complete, 0 while it still waits for input or
// when its code has no text of its own. `mode` says who asks; the texts do
// not depend on it, the history of the problem does: a typed step packs the
// problem into the next entry of problem_snapshots, a row appended again
// steps back one, stored rows shown again leave it alone.
int compose_sentence_text(int row, int mode);

}  // namespace statement
