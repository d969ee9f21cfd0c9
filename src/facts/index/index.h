// Umbrella header of the fact normal forms and index.
#pragma once

#include "facts/data/bisection.h"
#include "facts/data/sorted_tables.h"
#include "facts/index/angle_index.h"
#include "facts/index/convex_order.h"
#include "facts/index/line_judgements.h"
#include "facts/index/quadrilateral_judgements.h"
#include "facts/index/reason_comparison.h"
#include "facts/index/regular_polygons.h"
#include "facts/index/segment_judgements.h"
#include "facts/index/segment_relations.h"
#include "facts/index/triangle_judgements.h"
#include "facts/index/tried_constructions.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
