// Umbrella header of the auxiliary constructions.
#pragma once

#include "auxiliary/aid_state.h"
