// Whether a linear equation of up to four terms, k1·T1 + k2·T2 + k3·T3 +
// k4·T4 = c, is known: terms of known value are put in, constant parts
// moved to the right, the slots ordered by term number, like terms added
// and the common factor divided out before the look-up in `equations`.
#pragma once

#include <array>
#include <string>

#include "facts/data/equations.h"
#include "facts/data/reason_records.h"

namespace facts {

struct equation_judgement_rec {
  int record = 0;  // out: the equation found, else 0
  // In: 0 find or add, position_test_only, or position_normal_form_only
  // (the normal form even of a stored equation). Out for a new equation:
  // the insertion position of order 0.
  int mode = 0;
  // In: the expression a conclusion asks for, as stated: the known values
  // of its terms are not put in, so that its row shows the terms; its
  // chain puts them in.
  bool keep_known_terms = false;
  std::array<int, 3> positions{};  // insertion positions of orders 1 to 3
  equation_layer_rec key;          // the normal form
  int kind = 0;                    // 254 when judged as an equation
};

// 1 when the equation is known or nothing is left to store: it came to
// 0 = 0, held an undefined value, or another equation over the same terms
// says something else (the two are solved together: what is left of them is
// stored, or the value of x they give recorded). 0 when new. A stored
// equation over two or three of the terms (with a constant) reduces an
// equation with a constant first. Premises of the term values and of the
// equations used join `reason`. Above 1 passed on from the stores.
int judge_equation(const std::array<int, 4>& term_numbers, const std::array<std::string, 4>& coefficients,
                   const std::string& constant, equation_judgement_rec& out, reason_head_rec& reason);

}  // namespace facts
