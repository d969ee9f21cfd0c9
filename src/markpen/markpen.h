// Umbrella header of the marker pen.
#pragma once
#include "markpen/carcplan.h"
#include "markpen/controlfrm.h"
#include "markpen/drawing_layer.h"
#include "markpen/marker_pen_main.h"
#include "markpen/pen_state.h"
#include "markpen/scr_top.h"
