// Typesetting a value's display text on one line of a picture: groups,
// fractions, sums, roots with a bar over the radicand and letter products
// with small exponents. A trailing "_" is the open value slot: the caret
// goes there.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace statement {

// Draws text at the print position in `colour` (mode 1), grey (mode 2) or
// white (other modes, which erases). nested is 1 in the recursive calls.
void draw_formula(platform::canvas& target, const std::string& text, platform::colour colour, int nested,
                  int mode);
void draw_root(platform::canvas& target, const std::string& radicand, platform::colour colour, int mode);
void draw_letter_product(platform::canvas& target, const std::string& text, platform::colour colour,
                         int mode);

}  // namespace statement
