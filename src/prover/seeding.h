// Before the first pass of a run, what the figure itself shows becomes
// given facts: three points of a line are collinear, three ordinary points
// make a triangle, two radii of a drawn circle about a point of the figure
// are equal, and four points of a circle are concyclic.
#pragma once

namespace prover {

// Stores those facts with a given-fact reason and budget 0, so that their
// consequences wait for the first pass. A result above 1 from a store ends
// the seeding at once (`seeding_done` then stays 0) and is returned.
int seed_facts_from_figure();

}  // namespace prover
