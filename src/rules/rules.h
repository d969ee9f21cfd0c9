// Umbrella header of the rule drivers.
#pragma once

#include "arith/number_text.h"
#include "facts/tables/angle_groups.h"
#include "figure/circle_name.h"
#include "figure/circumcentre.h"
#include "rules/vertex_positions.h"
#include "rules/triangle_drivers.h"
