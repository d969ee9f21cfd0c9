// Umbrella header of the rule drivers.
#pragma once

#include "facts/index/angle_groups.h"
#include "rules/circle_name.h"
#include "rules/number_text.h"
#include "rules/circumcentre.h"
#include "rules/vertex_positions.h"
#include "rules/triangle_drivers.h"
