// Umbrella header of the prover core.
#pragma once

#include "prover/data/fact_kinds.h"
#include "prover/data/prover_state.h"
#include "prover/data/reason_records.h"
#include "prover/goal_check.h"
#include "prover/main_loop.h"
#include "prover/point_letters.h"
#include "prover/problem_intake.h"
#include "prover/reasons.h"
#include "prover/seeding.h"
#include "prover/shortening.h"
