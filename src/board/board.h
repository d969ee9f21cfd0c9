// Umbrella header of the drawing board.
#pragma once

#include "board/dynamic_figure.h"
#include "board/measure_tables.h"
#include "board/board_input.h"
#include "board/tool_state.h"
