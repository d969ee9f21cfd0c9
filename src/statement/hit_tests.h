// Turning a click into a row of the problem or information window, and the
// letter look-ups that typing needs.
#pragma once

#include <string>

namespace statement {

// The sentence row whose band, as draw_sentences places it, holds height y
// of the problem window's picture: -1 with `row` set (and made the edited
// row) when there is one; 0 with `row` -1 otherwise, or when a fixed
// statement is covered by the palette. Deselects the clicked slot.
int hit_problem_slot(int y, int& row);

// The information window's row under height y (rows of 16 pixels).
void row_from_y(int y, int& row);

// The last slot of a kind's sentence that holds a point letter; -1 for a
// kind whose letters name no points (the expression sentences).
int last_point_slot(int kind);

// Upper-cases the slot's letter when the slot is a point slot of the row's
// kind.
void upper_case_slot_letter(int row, int slot);

// The highest point named in rows before n (letters 0 to 10) and in letters
// 0 to b of row n.
int highest_point_in_sentences(int n, int b);

// The first point bearing the name; 0 when none.
int find_point_by_name(const std::string& text);

}  // namespace statement
