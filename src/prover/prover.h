// Umbrella header of the prover core.
#pragma once

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/reason_records.h"
#include "facts/reasons/reasons.h"
#include "facts/reasons/shortening.h"
#include "figure/point_letters.h"
#include "prover/goal_check.h"
#include "prover/main_loop.h"
#include "prover/seeding.h"
