// The alternative forms of a term: term = a·first + b·second, where a
// second term 0 stands for the number 1 (T = a·U + b) or, with b empty,
// for nothing (T = a·U).
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace combine {

// Records first·`first_factor` + second·`second_factor` as a form of
// `subject` on `premises` (the smaller term number first), unless the
// subject has a form over the same two terms, and puts the new form into
// every equation that holds the subject. A result byte.
int add_term_alternative(int first, int second, const std::string& first_factor, const std::string& second_factor,
                         int subject, const facts::reason_head_rec& premises);

}  // namespace combine
