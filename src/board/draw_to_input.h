// Every point a board tool places or picks is handed here, so that the
// statement follows the figure: the point gets a letter, and the one
// condition sentence its place implies (on a line, on a circle, where two
// lines, a line and a circle or two circles meet) is written, with a
// question first when a line or circle touches a circle.
#pragma once

namespace board {

// Most rows a problem holds, and the refusal of a sentence past them.
constexpr int problem_rows_capacity = 30;
inline constexpr const char* problem_full_message = "题目已有30个句子，不能再输入新的句子。";

// `click_class`, `point`, `element1`, `element2` as the placement gave them;
// reads the tool's operation, sub-mode and step as they are now. False when
// the statement is full: then the refusal is shown and a point the
// placement made is taken off again.
bool from_draw_to_input(int click_class, int point, int element1, int element2);

}  // namespace board
