// Umbrella header of the drawing board.
#pragma once

#include "board/board_input.h"
#include "board/board_menus.h"
#include "board/board_state.h"
#include "board/draw_to_input.h"
#include "board/dynamic_figure.h"
#include "board/panning.h"
#include "board/placement.h"
#include "board/point_line_tool.h"
#include "board/renaming.h"
#include "board/value_box.h"
#include "figure/data/measure_tables.h"
#include "figure/data/tool_state.h"
