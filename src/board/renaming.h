// Renaming all points or one point, removing the point entered last, and
// the board's timer that starts the naming. Letters typed on the board name
// the blinking point; the statement's sentences follow every new letter.
#pragma once

namespace board {

// The menu items "所有点重命名", "个别点重命名" and "删除点".
void rename_all_clicked();
void rename_one_clicked();
void remove_point_clicked();
// The items of the yes/no pop-up.
void judge_yes_clicked();
void judge_no_clicked();

// The renaming tool's press and letter key (upper case).
void renaming_press(int x, int y);
void renaming_key(int key);

// The board's timer: starts the naming after "所有点重命名".
void board_timer_tick();

// Another tool, a sentence or solving: a renaming under way ends, and every
// point still without a letter gets a free one.
void end_renaming();

}  // namespace board
