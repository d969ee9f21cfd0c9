// Umbrella header of the figure model.
#pragma once

#include "figure/number_list.h"
#include "figure/tables.h"
#include "figure/geometry.h"
#include "figure/circles.h"
#include "figure/measures.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/polygons.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/relation_lines.h"
#include "figure/line_classes.h"
#include "figure/paint.h"
#include "figure/deletion.h"
#include "figure/pen_preview.h"
