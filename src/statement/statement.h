// Umbrella header of the problem statement.
#pragma once

#include "statement/characters.h"
#include "statement/compose.h"
#include "statement/point_names.h"
#include "statement/rows.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "statement/value_texts.h"
