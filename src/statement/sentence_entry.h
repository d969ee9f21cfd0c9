// Starting a sentence from the conditions or conclusions menu, waiting while
// it is typed, and typing it: every key goes to key_input_in_problem, which
// fills the slot under the caret, checks the name, recomposes the text, and
// hands a complete sentence on to the figure.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace statement {

inline constexpr const char* conditions_menu_name = "Inputcond";
inline constexpr const char* conclusions_menu_name = "conclusion";
inline constexpr const char* undo_button_name = "un_do";
constexpr int undo_image_ready = 33;
constexpr int undo_image_refused = 34;

// A conditions (menu 1) or conclusions (menu 2) item chose template `code`:
// appends its row (or replaces the row offered for deletion), draws it with
// the caret on its first placeholder and returns when the sentence is
// complete, abandoned, or the program resets or quits. Nothing while the
// prover runs.
void start_sentence_input(int menu, int code);

// A row is about to be added to the statement. While the proof that a
// document brought is shown below the statement, that proof no longer
// answers the problem: it is taken off and the problem waits to be solved
// afresh. Every row is a statement row again until the next solve. Nothing
// in interactive solving, where added rows are the pupil's proof steps.
void start_statement_again();

// Pumps messages while the input mode is 1001.
void wait_while_typing();

// Puts the chosen template into the row offered for deletion.
void replace_sentence_row(int mode, int row);

// Shows a row just appended by the board, a document or a renaming.
void add_sentence_line(int row, int compose_mode);

// Draws rows first to last on target with their headers.
void redraw_sentences(platform::canvas& target, int mode, int first, int last, int rule_boxes,
                      int proof_headers);

// One typed key (a one-character text; the empty text only returns the
// focus). Ignored while a construction waits for a click on the board.
void key_input_in_problem(const std::string& text);

// The letters of a row written at once, taken one by one as typing takes
// them: the first slot whose letter may not stand, with clash_message
// saying why; -1 when every letter stands.
int first_refused_letter(int row);

// A point other than the slot's own whose name is the slot's letter; 0 if
// none.
int clashing_point(int row, int slot);

// Shows clash_message in Label1 under the caret.
void show_clash_label();

// One tick of the main timer while a sentence is typed or a row is offered
// for deletion: the caret, or the whole row, blinks.
void blink_caret();

}  // namespace statement
