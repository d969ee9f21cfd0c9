// The triangle ABC of the angle tests, and the same triangle with M on BC
// below A, D on BC beyond C, E on AC beyond C and F between A and C. The
// lines list their points as the figure orders them: left to right, and
// bottom to top on the steep lines.
#pragma once

#include <cstdlib>
#include <string>

#include "figure/angles.h"
#include "judgement_fixture.h"

namespace facts::testing {

class AngleFigureTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 200, 100);
    b = point("B", 120, 260);
    c = point("C", 280, 260);
  }
  // The triangle alone.
  void triangle() {
    line({b, a});
    line({c, a});
    line({b, c});
  }
  // The triangle with M, D, E and F.
  void extended() {
    m = point("M", 200, 260);
    d = point("D", 360, 260);
    e = point("E", 320, 340);
    f = point("F", 240, 180);
    line({b, a});
    line({e, c, f, a});
    line({b, m, c, d});
    line({m, a});
  }
  // The angle of three points, its number taken positive.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  int a = 0, b = 0, c = 0, m = 0, d = 0, e = 0, f = 0;
};

}  // namespace facts::testing
