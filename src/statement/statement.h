// Umbrella header of the problem statement.
#pragma once

#include "statement/board_sentences.h"
#include "statement/characters.h"
#include "statement/circle_slots.h"
#include "statement/compose.h"
#include "statement/line_tool_sentences.h"
#include "statement/packed_problem.h"
#include "statement/point_names.h"
#include "statement/replay.h"
#include "statement/rows.h"
#include "statement/sentence_rec.h"
#include "statement/sentences.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "statement/value_texts.h"
