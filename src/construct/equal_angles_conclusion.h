// The conclusion "∠□□□=∠□□□" as a goal: the two angles' relation in normal
// form, which the goal check compares with the stored angle relations.
#pragma once

namespace construct {

// Draws the relation lines of both angles and writes goal
// `conclusions_count` as 1·min − 1·max = 0 of the two angle numbers, with
// a relation already known as its proving fact. The goal count, undo mark
// and menus are left to the caller. Nothing is written for a degenerate
// angle or when four goals are registered.
void enter_equal_angles_conclusion(int row);

}  // namespace construct
