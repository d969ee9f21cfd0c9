/*
 * Eliminates an angle shared by two linear angle relations, each a sum of coefficients times up to
 * three angles equal to a value, and stores the relation that results, citing the given premises.
 * Both relations are cross-multiplied by the other's coefficient in place 0, terms of the same
 * angle are merged, and what is left is passed to facts::add_angle_relation in store-only mode.
 */
#include "prover/angle_elimination.h"

#include <vector>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/index/angle_normal_form.h"
#include "facts/tables1/angle_relation_store.h"
#include "figure/data/tables.h"

namespace prover {

namespace {

struct term {
  int angle = 0;
  std::string k;
};

}  // namespace

int eliminate_common_angle(int /*relation1*/, int /*relation2*/, const angle_terms_rec& first,
                           const angle_terms_rec& second, const reason_head_rec& premises) {
  // A deleted angle in either relation gives 0 and no new relation; angle 0 marks an empty place
  // and is not checked.
  const auto deleted = [](int angle) { return angle > 0 && figure::angle_at(angle).status == status_deleted; };
  for (const auto* r : {&first, &second})
    for (int angle : r->angles)
      if (deleted(angle)) return 0;
  int approximate = 0;
  const auto mul = [&approximate](const std::string& a, const std::string& b) {
    return arith::multiply_value(a, b, arith::simplified, approximate);
  };
  const std::string& k1 = first.coefficients[0];
  const std::string& k2 = second.coefficients[0];
  std::vector<term> terms;
  // With 2A + B = 90 and 3A + C = 60 (A in place 0), k1 = 2 and k2 = 3 give 3B, −2C and the
  // constant 270 − 120 = 150, so 3B − 2C = 150.
  for (int i = 1; i < 3; ++i) terms.push_back({first.angles[i], mul(first.coefficients[i], k2)});
  for (int i = 1; i < 3; ++i) terms.push_back({second.angles[i], mul("-1", mul(second.coefficients[i], k1))});
  const std::string constant =
      arith::subtract_value(mul(first.value, k2), mul(second.value, k1), arith::simplified, approximate);
  // An angle of both relations is one term.
  for (int i = 0; i < 2; ++i) {
    // Places 0 and 1 hold the first relation's terms and places 2 and 3 the second's; a match adds
    // the coefficients into the first place and clears the second, so the angle is counted once.
    for (int j = 2; j < 4; ++j) {
      if (terms[i].angle == 0 || terms[j].angle != terms[i].angle) continue;
      terms[i].k = arith::add_value(terms[i].k, terms[j].k, arith::simplified, approximate);
      terms[j] = term{};
    }
  }
  std::vector<term> left;
  for (const term& t : terms)
    if (t.angle != 0 && t.k != "0" && !t.k.empty()) left.push_back(t);
  // No surviving term leaves nothing to store; four surviving terms are one more than a relation
  // has places.
  if (left.empty() || left.size() > 3) return 0;
  // Empty places are filled with angle 0 and coefficient "0", which is the three-place form of the
  // record.
  left.resize(3, term{0, "0"});
  reason_rec work;
  work.head.premise_count = premises.premise_count;
  work.head.premises = premises.premises;
  return facts::add_angle_relation({.angles = {left[0].angle, left[1].angle, left[2].angle},
                                    .coefficients = {left[0].k, left[1].k, left[2].k},
                                    .value = constant,
                                    .source = facts::source_eliminated},
                                   work, facts::budget_store_only)
      .result;
}

}  // namespace prover
