// Which slot of a sentence a placeholder stands for, by the character
// position of the placeholder in the text composed so far. The composer's
// partial texts and this table must agree.
#pragma once

namespace statement {

// The slot that the placeholder at character position p of the row's
// display text fills; 0 for a position the code's table does not list.
int slot_of_position(int row, int code, int p);

}  // namespace statement
