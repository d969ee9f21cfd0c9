// Umbrella header of the figure construction.
#pragma once

#include "construct/counts.h"
#include "construct/draw_condition_step.h"
#include "construct/sort_points_on_line.h"
