// Umbrella header of the figure construction.
#pragma once

#include "construct/centres.h"
#include "construct/draw_sentence.h"
#include "construct/free_points.h"
#include "construct/input_wait.h"
#include "construct/meeting_points.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/pen_settings.h"
#include "construct/perpendiculars.h"
#include "construct/recompute.h"
#include "construct/relation_conditions.h"
#include "construct/typed_value_reader.h"
#include "statement/data/construction_rows.h"
