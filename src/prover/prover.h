// Umbrella header of the prover core.
#pragma once

#include "prover/point_letters.h"
#include "prover/problem_intake.h"
#include "prover/prover_state.h"
