// Umbrella header of the fact stores I.
#pragma once

#include "facts/tables1/angle_descriptor.h"
