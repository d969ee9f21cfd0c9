// Unknowns of computation problems: a letter standing for an asked length
// or area, for a ratio, or for a base vector of the vector method, carried
// through the exact arithmetic like any value. Each is an auxiliary element
// without figure objects whose sentence begins with "设", and the fact that
// gives the quantity the letter as its value, stored under that element.
#pragma once

#include <string>

namespace auxiliary {

// "设 AB/CD=" + value, and the ratio AB : CD = value under it.
void add_unknown_for_ratio(int a, int b, int c, int d, const std::string& value);

// The unknown "x" of open conclusion i, a length (kind 71) or an area (kind
// 114): "设直线AB= x" or "设直线△ABC= x" and the fact that the quantity is
// "x", found or added. The store's result byte; 0 for another kind.
int add_asked_unknown(int i);

// The base vector `name` ("u" or "v") of the vector method, from point a to
// point b: "设?AB}= u" (the vector marked for the row painter) and the
// vector value AB = name under it. The vector value store's result byte;
// nothing is added when the vector has its value already.
int add_vector_variable(int a, int b, const std::string& name);

}  // namespace auxiliary
