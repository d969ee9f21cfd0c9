// Time to solve problems that need an auxiliary point, through Solve from
// the program's start-up state: the altitude of an isosceles triangle found
// by the search, and the search that ends without a proof for a scalene
// triangle. Each run reports the trials it made, the levels it kept and the
// facts it reported.
#include <benchmark/benchmark.h>

#include <vector>

// Before Qt's headers: the sentence records name a field as a Qt macro does.
#include "app/headless.h"
#include "auxiliary/aid_state.h"
#include "auxiliary/trial_log.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "offscreen_main.h"

namespace {

constexpr int proved = 2;

const std::vector<app::point_place> triangle{{"A", 400, 80}, {"B", 300, 300}, {"C", 500, 300}};

void search(benchmark::State& state, const std::vector<app::typed_row>& rows, bool must_prove) {
  app::solve_outcome solved;
  for (auto _ : state) {
    app::state_problem(rows, triangle);
    // The base angles of an isosceles triangle are not given away.
    resources::rule(resources::rule_isosceles_base_angles).selected = 0;
    solved = app::solve_stated_problem();
    if (must_prove && solved.result != proved) {
      state.SkipWithError("not proved");
      return;
    }
  }
  state.counters["trials"] = double(auxiliary::trial_log.size());
  state.counters["levels_kept"] = auxiliary::aid_state.aid_level;
  state.counters["reported_facts"] = solved.reported_facts_count;
}

void AltitudeOfAnIsoscelesTriangle(benchmark::State& state) {
  search(state, {{-20, U"ABC"}, {-1, U"ABAC"}, {30, U"ABCACB"}}, true);
}
BENCHMARK(AltitudeOfAnIsoscelesTriangle)->Unit(benchmark::kMillisecond);

void FailedSearchOnAScaleneTriangle(benchmark::State& state) {
  search(state, {{-20, U"ABC"}, {30, U"ABCACB"}}, false);
}
BENCHMARK(FailedSearchOnAScaleneTriangle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_offscreen(argc, argv); }
