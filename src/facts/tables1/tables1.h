// Umbrella header of the fact stores I.
#pragma once

#include "facts/data/fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/vertex_codes.h"
