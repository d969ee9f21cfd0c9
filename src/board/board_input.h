// The drawing board as the receiver of the user's input: the board window
// calls these for every mouse press, move, release and typed character, with
// positions in board pixels. They run what every tool shares (nothing while
// a value is awaited, a point's letter while a sentence is typed, the
// answer to a construction waiting for a click, the right button's menu or
// panning) and hand the rest to the tool in use.
#pragma once

namespace board {

constexpr int no_button = 0;
constexpr int left_button = 1;
constexpr int right_button = 2;

// Every press is kept as the last click; a left press answers a waiting
// construction and goes to the tool; a right press outside the figure pops
// up the tool's menu.
void board_mouse_down(int button, int x, int y);
// A press on the picture laid over the board ("Draw_form.Picture1"): as on
// the board, but the right button pops up the tool's menu wherever it is
// pressed. Moves and releases there are the board's.
void cover_mouse_down(int button, int x, int y);
// A left release answers a waiting construction and goes to the tool; the
// click stays at the press position.
void board_mouse_up(int button, int x, int y);
// The mouse moved, `button` held (no_button when none): the hover hint is
// hidden; with no button, a quadrilateral's rubber band follows the mouse,
// the point query shows a point's description, and while a drawing tool is
// in use or a construction waits for a click, the measuring guides follow
// what lies under the mouse; the left button drags for the tool, the right
// button pans the figure.
void board_mouse_move(int button, int x, int y);
// A character typed on the board: typed into a sentence being typed,
// names a point while renaming, and otherwise ends a wait for a click
// without placing anything, the key kept.
void board_key_press(int character);

// The board lost the focus: the measuring guides shown are taken off.
void board_lost_focus();

// Makes these the receivers of "Draw_form" and "Draw_form.Picture1", so that
// the board widget and scripted input reach them the same way, and gives
// the board's timer its handler.
void install_board_input_receiver();

}  // namespace board
