#include "facts/index/line_judgements.h"

namespace facts {

int judge_parallel(int a, int b, int& record) {
  record = 0;
  if (a == 0 || b == 0) return 0;
  // Equal lines count as parallel; other pairs would be looked up among the
  // stored parallel facts, of which there are none yet.
  return a == b ? -1 : 0;
}

int judge_perpendicular(int, int, int& record) {
  // No perpendicular fact is stored yet: nothing to look up.
  record = 0;
  return 0;
}

}  // namespace facts
