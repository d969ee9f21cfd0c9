/*
 * Holds the one shared aid_state record and resets it to defaults.
 */
#include "auxiliary/aid_state.h"

namespace auxiliary {

aid_state_rec aid_state;

void reset_aid_state() { aid_state = aid_state_rec{}; }

}  // namespace auxiliary
