// Eight points A..H on four drawn lines and AC, with helpers that file
// terms and lengths the way the equation engine's callers do.
#pragma once

#include <string>

#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/equations_of_terms.h"
#include "judgement_fixture.h"

namespace facts::testing {

class EquationEngineTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 100);
    B = point("B", 200, 100);
    C = point("C", 100, 300);
    D = point("D", 250, 320);
    E = point("E", 400, 120);
    F = point("F", 480, 200);
    G = point("G", 380, 380);
    H = point("H", 520, 420);
    line({A, B});
    line({C, D});
    line({E, F});
    line({G, H});
    line({A, C});
  }
  static int term(int a, int b, char op, int c = 0, int d = 0) {
    std::string factor;
    int t = 0;
    add_equation_of_terms(a, b, c, d, op, {}, 0, 0, "1", "1", factor, t);
    return t;
  }
  static std::string length(int p, int q) {
    std::string value;
    known_segment_length(p, q, value);
    return value;
  }
  static int given_length(int p, int q, const std::string& v) {
    facts::reason_rec given;
    return add_segment_length({p, q, v}, given, budget_store_only).record;
  }
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0;
};

}  // namespace facts::testing
