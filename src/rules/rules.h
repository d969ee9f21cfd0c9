// Umbrella header of the rule drivers.
#pragma once

#include "rules/number_text.h"
