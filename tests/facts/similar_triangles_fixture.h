// A right triangle ABC and its half-size copy DEF, each side on its own
// line, for the stores and texts of similar triangles.
#pragma once

#include <utility>

#include "judgement_fixture.h"
#include "platform/ui.h"

namespace facts::testing {

class SimilarTrianglesFigure : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 100);
    b = point("B", 100, 300);
    c = point("C", 300, 300);
    d = point("D", 400, 100);
    e = point("E", 400, 200);
    f = point("F", 500, 200);
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{a, c}, std::pair{d, e}, std::pair{e, f},
                        std::pair{d, f}})
      line({p, q});
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

}  // namespace facts::testing
