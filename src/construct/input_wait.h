// The waits in which a construction hands control to the user and takes
// back one click on the board. A wait pumps window messages until the
// board's input receiver, or the statement entry, writes another value into
// `input_mode`; nothing is called back.
#pragma once

#include <functional>
#include <string>

#include "statement/entry_state.h"

namespace construct {

// Values of `input_mode` that belong to the waits.
constexpr int mode_idle = statement::mode_idle;
constexpr int mode_new_sentence = statement::mode_typing;            // a new sentence is typed: every wait ends
constexpr int mode_reopened_sentence = statement::mode_slot_clicked;  // the last sentence is reopened: letter waits end
constexpr int mode_awaiting_click = statement::mode_waiting_for_board_click;
constexpr int mode_pressed = 4002;
constexpr int mode_clicked = 4003;
constexpr int mode_released = 4004;
constexpr int mode_key_typed = 4005;

// What the board reports to a wait. The input mode itself is the statement
// entry's (`statement::entry.input_mode`): typing and waiting share it.
struct input_wait_rec {
  int last_click_x = 0;  // board pixels of the last press
  int last_click_y = 0;
  int typed_key_code = 0;  // the key typed on the board during a wait
};
extern input_wait_rec input_wait;

// Waits until the board reports a click (true) or the wait is cancelled
// (false): by 1001, by 1004 when `reopening_cancels`, or when the program
// quits or resets. Any other value starts the wait again. A cancel that came
// from the program rather than from the statement entry leaves 1001.
bool wait_for_click(bool reopening_cancels);

// Asks in the status bar for the point a wait expects ("请在作图板上点出点"
// and its letter), for as long as it lives; a text put there meanwhile by
// something else stays.
struct point_prompt {
  std::string text;
  explicit point_prompt(char32_t letter);
  ~point_prompt();
  point_prompt(const point_prompt&) = delete;
  point_prompt& operator=(const point_prompt&) = delete;
};

// What a click on the board made or hit.
struct click_rec {
  int click_class = 0;
  int first = 0;   // line or circle reported
  int second = 0;  // second line or circle reported
  int point = 0;
};

// Waits for clicks until one is accepted; the reported point goes into
// `cell` after every click. A click on an existing point is ignored; any
// other rejected click takes away the point it made, never one that stood
// before. False when the wait was cancelled. While it waits, the status bar
// asks for the point named `letter`, and `guide`, the hidden line the point
// must go on (0 when it goes on something drawn), shows dotted across the
// board.
bool constrained_click(char32_t letter, int& cell, const std::function<bool(const click_rec&)>& accepts,
                       click_rec& accepted, int guide = 0);

// Places the point that `letter` names when no point has that name yet: the
// user clicks a free place, asked for it in the status bar. `slot` receives the point. True when the wait
// was cancelled; nothing happens for a slot that already names a point, a
// letter that is no capital, or while the last sentence is reopened.
bool place_letter_point(int& slot, char32_t letter);

}  // namespace construct
