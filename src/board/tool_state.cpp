#include "board/tool_state.h"

namespace board {

tool_state_rec tool_state;

}  // namespace board
