/*
 * Holds the single typing state; resetting restores every field's default.
 */
#include "statement/entry_state.h"

namespace statement {

entry_state_rec entry;

void reset_entry_state() { entry = entry_state_rec{}; }

}  // namespace statement
