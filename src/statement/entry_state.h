// The state of typing a sentence and of drawing the problem window's rows:
// the input mode every handler tests, the caret, the slot chosen with the
// mouse, the scroll offsets and the clickable "(n)" boxes. One program-wide
// instance, emptied with the statement for a new problem.
#pragma once

#include <string>
#include <vector>

namespace statement {

// Input modes that typing and the problem window set and test.
constexpr int mode_idle = 0;
constexpr int mode_drawing_pending = 3;
constexpr int mode_ready_to_solve = 5;
constexpr int mode_sentence_may_start = 2;
constexpr int mode_typing = 1001;
constexpr int mode_sentence_done = 1002;
constexpr int mode_offered_for_deletion = 1003;
constexpr int mode_slot_clicked = 1004;
constexpr int mode_clash_shown = 1005;
constexpr int mode_resumed = 6;  // a paused proof goes on
constexpr int mode_information_base = 14;
constexpr int mode_waiting_for_board_click = 4001;
constexpr int mode_solving = 10000;

// A sentence or a point name is being typed.
inline bool typing_input(int mode) {
  return mode == mode_typing || mode == mode_slot_clicked || mode == mode_clash_shown;
}

// Draw modes of a row: erase in white, normal colours, all grey.
constexpr int draw_erase = 0;
constexpr int draw_normal = 1;
constexpr int draw_grey = 2;

// The box drawn round a proof row's "(n)" rule reference.
struct rule_mark_rec {
  int rule = 0;
  int row = 0;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// entry_mode once a conclusion was begun: the rows typed so far have been
// turned into facts.
constexpr int entry_rows_applied = 1;
// entry_mode once solving is interactive: typed sentences are proof steps.
constexpr int entry_interactive = 2;

struct entry_state_rec {
  int input_mode = mode_idle;
  // 0 while the conditions are typed, 1 once a conclusion was started,
  // 2 in interactive solving.
  int entry_mode = 0;
  int clicked_slot = -1;
  // The blinking caret: where, in which font kind, which character.
  int caret_x = 0;
  int caret_y = 0;
  int caret_font_kind = 0;
  std::string caret_char;
  int caret_text_position = 0;
  // The point letter at the caret was typed and refused: the row shows it,
  // its slot holds none, and a backspace takes it alone.
  bool letter_refused = false;
  // The piece under the last click on the row being typed.
  int clicked_piece_x = 0;
  int clicked_piece_y = 0;
  int clicked_piece_font_kind = 0;
  std::string clicked_piece_char;
  // Scroll offsets of the problem window in pixels (at most 250 and 1500).
  int problem_scroll_x = 0;
  int problem_scroll_y = 0;
  std::vector<rule_mark_rec> proof_rule_marks;
  std::vector<rule_mark_rec> info_rule_marks;
  // Font kind of the piece being drawn: 0 normal, 1 exponent, -1 small.
  int piece_font_kind = 0;
  bool exponent_pending = false;
  bool info_exponent_pending = false;
  int root_nesting_level = 0;
  // ";" letters in slots 0 to current_slot of the row being drawn.
  int semicolons_typed = 0;
  // Odd ticks of the caret timer draw the caret in light red, even in black.
  bool caret_lit = false;
  // Rows already shown by the proof display: showing it again is a no-op.
  int proof_rows_shown_count = 0;
};

extern entry_state_rec entry;

void reset_entry_state();

}  // namespace statement
