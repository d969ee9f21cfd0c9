// The named segments of relation lines: a stretch from one point to another
// starts with a negative entry and is painted in the conclusion colour.
#pragma once

namespace figure {

// The position of `point` in relation line r, inserting it in its order when
// missing: -1 when inserted, 0 when it was there. Position 0 when the line
// holds 9 entries already and the point could not go in.
int insert_point_in_relation_line(int point, int relation_line, int& position);

// Makes the stretch from a to b of relation line r a named segment.
void mark_relation_on_lines(int a, int b, int relation_line);

}  // namespace figure
