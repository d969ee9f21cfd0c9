/*
 * Defines the board's tool state and registers a reset that restores its defaults.
 */
#include "board/data/tool_state.h"

#include "figure/data/registry.h"

namespace board {

tool_state_rec tool_state;

namespace {
const bool registered =
    figure::register_table({"tool_state", nullptr, nullptr, [] { tool_state = tool_state_rec{}; }});
}  // namespace

}  // namespace board
