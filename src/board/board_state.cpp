#include "board/board_state.h"

#include "figure/data/registry.h"

namespace board {

board_state_rec board_state;

namespace {
const bool registered =
    figure::register_table({"board_state", nullptr, nullptr, [] { board_state = board_state_rec{}; }});
}  // namespace

}  // namespace board
