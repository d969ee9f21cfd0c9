// Umbrella header of the auxiliary constructions.
#pragma once

#include "facts/data/aid_state.h"
