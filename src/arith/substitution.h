// Putting a found value in place of the unknown and recomputing exactly.
#pragma once

#include <string>
#include <vector>

namespace arith {

// The value with every occurrence of the unknown replaced by the replacement,
// recomputed with the exact operations; roots of radicands that held the
// unknown are taken again.
std::string substitute_unknown(const std::string& value, const std::string& unknown,
                               const std::string& replacement);

// The same for a coefficient group.
std::string substitute_in_coefficient(const std::string& coefficient, const std::string& unknown,
                                      const std::string& replacement);

// The same for a symbolic part, references included.
std::string substitute_in_symbolic_part(const std::string& part, const std::string& unknown,
                                        const std::string& replacement);

// The same for a product of letters without references.
std::string substitute_in_letters(const std::string& letters, const std::string& unknown,
                                  const std::string& replacement);

// The values of the unknown at which `value` comes out as `target`, found
// numerically: where it crosses the target between unknowns of either sign
// from 0.001 to 10000 in size, in increasing order. A value that only
// touches the target there gives no root.
std::vector<double> unknown_values_giving(const std::string& value, const std::string& unknown, double target);

}  // namespace arith
