// The step the arithmetic takes from the facts, filled in when the program
// starts.
#include "arith/unknown_steps.h"
#include "facts/terms/drawn_term_value.h"

namespace facts {

namespace {

bool fill_arith_steps() {
  arith::unknown_steps.sign_in_drawing = sign_in_drawing;
  return true;
}

const bool filled = fill_arith_steps();

}  // namespace

}  // namespace facts
