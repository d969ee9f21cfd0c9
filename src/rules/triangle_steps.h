// What the triangle rules share: reading a triangle's angle sizes, and
// running a rule's steps in order until one ends the run.
#pragma once

#include <string>

#include "facts/data/triangle_tables.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"

namespace rules {

// The size of the triangle's angle at position k; "" while unknown.
inline const std::string& angle_size(const facts::triangle_layer_rec& t, int k) {
  static const std::string unknown;
  return t.vertex_angles[k] > 0 ? figure::angle_at(t.vertex_angles[k]).value : unknown;
}

// The angle relation that gives the size of the angle at position k; 0 none.
inline int size_relation(const facts::triangle_layer_rec& t, int k) {
  return t.vertex_angles[k] > 0 ? figure::angle_at(t.vertex_angles[k]).value_relation : 0;
}

// A result byte that ends the run: the conclusions reached or a stop.
inline bool ends_run(int result) { return result > facts::result_stored; }

// Runs the steps in order while none ends the run; the last one's result.
template <typename... Steps>
int run_steps(Steps... steps) {
  int result = facts::result_nothing;
  const auto step = [&result](auto& run) {
    result = run();
    return ends_run(result);
  };
  (void)(step(steps) || ...);
  return result;
}

}  // namespace rules
