// Umbrella header of the figure construction.
#pragma once

#include "construct/counts.h"
