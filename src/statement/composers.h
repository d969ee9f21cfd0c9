// The composers behind compose_sentence_text, one family per kind of
// sentence. Internal to the statement folder.
#pragma once

#include <string>

#include "statement/compose.h"

namespace statement {

struct composed_text {
  std::string text;
  int result = 0;
  bool keep_text = false;     // leave the row's text as it was
  bool record_kind = true;    // copy the kind into the display row
};

// Number of leading slots that hold a character other than " ".
int typed_letter_count(int row);

// UTF-8 text of a slot's letter.
std::string letter_text(int row, int slot);

// Rows written by a board construction that name a circle by number, and
// the stored length of codes -43 and -42.
bool compose_board_form(int row, int code, composed_text& out);

// Codes whose value is read in a form of its own: 6, 22, 67, -49, 38, 50.
bool compose_special_value(int row, int code, composed_text& out);

// Every code whose text follows a pattern of letters, circles and a value.
bool compose_by_pattern(int row, int code, composed_text& out);

// A value slot closed before anything was typed into it is reopened: the
// terminator is cleared so that the value can be typed. True when it did.
bool reopen_empty_value(int row, int first);

}  // namespace statement
