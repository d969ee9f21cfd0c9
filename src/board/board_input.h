// The drawing board as the receiver of the user's input: the board window
// calls these for every mouse press, release and typed character, with
// positions in board pixels. They answer a construction that waits for a
// click through the wait's state word.
#pragma once

namespace board {

constexpr int no_button = 0;
constexpr int left_button = 1;
constexpr int right_button = 2;

// Every press is kept as the last click; a left press answers a waiting
// construction.
void board_mouse_down(int button, int x, int y);
// A left release answers a waiting construction; the click stays at the
// press position.
void board_mouse_up(int button, int x, int y);
// The mouse moved, `button` held (no_button when none): the hover hint is
// hidden, a quadrilateral's rubber band follows the mouse, and while a drawing tool is in use or a construction waits for a
// click, the measuring guides follow what lies under the mouse.
void board_mouse_move(int button, int x, int y);
// A character typed on the board; outside the renaming tool it ends a wait
// for a click without placing anything, and the key is kept.
void board_key_press(int character);

// Makes these the receiver of the board's window name "Draw_form", so that
// the board widget and scripted input reach them the same way.
void install_board_input_receiver();

}  // namespace board
