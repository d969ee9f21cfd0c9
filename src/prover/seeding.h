// Before the first pass of a run, what the figure itself shows becomes
// given facts: three points of a line are collinear, three ordinary points
// make a triangle, two radii of a drawn circle about a point of the figure
// are equal and its inscribed angles are half their central angles, four
// points of a circle are concyclic, the common chord of two circles stands
// on their line of centres, and a tangent segment runs on beyond its touch
// point.
#pragma once

namespace prover {

// Stores those facts with a given-fact reason and budget 0, so that their
// consequences wait for the first pass. A result above 1 from a store ends
// the seeding at once (`seeding_done` then stays 0) and is returned.
int seed_facts_from_figure();

// Each indexed tangent fact extends its segment by reflection: the line's
// other end reflected in the touch point, and, when both ends of the line
// touch, each in the other, as new points of the prover on the tangent
// line. A figure without room for a reflection ends the walk.
void add_reflected_points();

}  // namespace prover
