// Which triangle theorems a newly known element of a triangle brings into
// play, run on the caller's copy `t` of the triangle's live layer.
#pragma once

#include "facts/data/triangle_tables.h"

namespace facts {

// A selector that names no element, and the `single` mode that runs one.
constexpr int no_element = -1;
constexpr int single_element = 1;

// The theorems chosen by the selectors, each a vertex position (f: 3) or
// -1 for none: b trigonometric values, c side lengths, d midpoints, e side
// ratios, f area, g altitudes, h bisectors, m the cosine law. A right angle
// takes precedence over every selector. `single` 1 runs the first set
// selector in the order f, m, d, g, h, b, c, e; any other value scans the
// record position by position for every element set. The result byte;
// 2 or more ends a scan.
int triangle_rules_dispatch(int triangle, const triangle_layer_rec& t, int b, int c, int d, int e, int f, int g, int h,
                            int m, int single, int budget);

}  // namespace facts
