// The toolbar's value box: the prompt "MDIForm1.Text1" and the entry
// "MDIForm1.Text2". A board tool that needs a number opens it and the board
// waits; Enter in the entry reads the number and hands it to the tool. The
// reasoning depth is asked for in the same box.
#pragma once

#include <string>

namespace board {

// Shows the box with `prompt` and an empty entry with the focus, blocks the
// board and writes `hint` into the status bar.
void open_value_box(const std::string& prompt, const std::string& hint);

// A key pressed in the entry; the entry's text is its caption.
void value_box_key(int key);

// The entry's text read as a number: a decimal into typed_value alone, a
// whole number or a ratio "p/q" or "p:q" into numerator, denominator and
// value, the fraction reduced.
void read_typed_value(const std::string& entry);

}  // namespace board
