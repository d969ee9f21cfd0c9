// Relations that follow a line of the figure when it changes: a point put
// into the line shifts the stored positions behind it, and a line merged
// into another makes the angles on it the angles of the merged line, whose
// relations then speak of the angle that stands for them.
#pragma once

#include <cstdint>

#include "facts/data/area_tables.h"
#include "facts/data/reason_records.h"
#include "figure/polygon_tables.h"

namespace facts {

// After `point` entered the list of `line`: the stored positions of every
// segment on the line are taken afresh. Nothing when the point is not on
// the line.
void update_point_positions_on_line(int point, int line);

// After a merge into `line` through `point`: the equal-angle consequences
// of every angle on the line. The last result byte, the first above 1 at
// once.
int rewrite_angles_for_merged_line(int line, int point, const reason_rec& reason);

// The triangles that angle `angle` and an equal angle on a line through
// `point` give: by equal known sizes, or by stored equalities with older
// angles. A result byte.
int equal_angle_consequences_at_point(int angle, int point, const reason_rec& reason);

// Every angle relation on angle x now speaks of angle y, in place; with
// `supplementary` y is the supplement of x. A relation that becomes one
// already stored, or that would name y twice, leaves the index. Gives 0.
int rederive_angle_relations(int x, int y, int supplementary);

// Angle a became angle c: a links to c, and the relations on a's group
// move to c's group. A result byte.
int merge_angle_into(int a, int c, const reason_rec& reason);

// The area component of a polygon: its triangle (kind 24) or quadrilateral
// (kind 125), found or added; kind 0 for any other vertex count.
area_component_rec polygon_component_ref(const figure::polygon_rec& polygon);

}  // namespace facts
