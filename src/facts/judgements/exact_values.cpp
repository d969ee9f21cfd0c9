/*
 * Tests whether a value or the difference of two values is surely nonzero, subtracting with the
 * arithmetic library and checking whether approximate computation is selected.
 */
#include "facts/judgements/exact_values.h"

#include "arith/add.h"
#include "arith/flags.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

}  // namespace

bool exact_nonzero(const std::string& difference) {
  if (difference.empty() || difference == "0" || undefined(difference)) return false;
  // With x, a '.' or a '[' in it, the text alone cannot settle whether the value is 0.
  if (difference.find_first_of("x.[") != std::string::npos) return false;
  return resources::rule(resources::rule_approximate_computation).selected == 0;
}

bool exact_values_differ(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty() || a == b || undefined(a) || undefined(b)) return false;
  int approximate = 0;
  return exact_nonzero(arith::subtract_value(a, b, arith::simplified, approximate));
}

}  // namespace facts
