// Whether two lines are known to be parallel or perpendicular, asked without
// storing anything (the test-only form of the judgements of line facts).
#pragma once

namespace facts {

// The position argument that asks a judgement only whether the fact holds.
constexpr int position_test_only = -1000;

// Test-only judgements: -1 when the relation of lines a and b is known,
// else 0; `record` becomes the stored fact's number (0 here). As long as no
// parallel or perpendicular fact is stored, a line is known parallel only to
// itself and no two lines are known perpendicular.
int judge_parallel(int a, int b, int& record);
int judge_perpendicular(int a, int b, int& record);

}  // namespace facts
