// Values and alternative forms of terms put into the equations that hold
// them. A term with a value, or with a new form (T = a·U, T = a·U + b·V,
// T = a·U + b), rewrites every equation over it into a new equation; an
// equation over two products that says they are equal becomes a
// proportion; an asked expression left with numbers alone takes their sum
// and answers its conclusion.
#pragma once

namespace combine {

// Which replacement is put in for a term.
constexpr int replace_by_value = -1;
constexpr int replace_resolved = -2;
constexpr int replace_every_alternative = 0;  // j >= 1: alternative j

// Term `term` replaced by `replacement` in equation `equation`, whose slot
// `slot` holds it. A result byte.
int substitute_term_value_into_equation(int term, int replacement, int equation, int slot, int budget);

// The same for every equation that holds the term.
int substitute_term_into_equations(int term, int replacement);

// A new equation takes the values and alternatives its terms already have.
int substitute_known_terms_into_equation(int equation, int budget);

}  // namespace combine
