// Time to state and solve small problems through the headless entry, as
// Solve solves them from the program's start-up state, with the facts each
// run reports. A problem that is not proved is reported as an error.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Before Qt's headers: the sentence records name a field as a Qt macro does.
#include "app/headless.h"
#include "statement/templates.h"

#include <QGuiApplication>

namespace {

// The result of a solve whose conclusions hold.
constexpr int proved = 2;

struct fixed_problem {
  const char* label;
  std::vector<app::typed_row> rows;
  std::vector<app::point_place> places;
};

const std::vector<fixed_problem>& problems() {
  static const std::vector<fixed_problem> list = {
      {"△ABC是等腰三角形 ⇒ ∠ABC=∠ACB",
       {{-18, U"ABC"}, {30, U"ABCACB"}},
       {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}},
      {"直线AB上任取一点P, 直线AB上任取一点Q, AP＝BQ ⇒ AQ＝BP",
       {{1, U"ABP"}, {1, U"ABQ"}, {-1, U"APBQ"}, {25, U"AQBP"}},
       {{"A", 200, 200}, {"B", 400, 200}, {"P", 500, 200}, {"Q", 100, 200}}},
      {"AB＝AC ⇒ ∠ABC=∠ACB",
       {{-1, U"ABAC"}, {30, U"ABCACB"}},
       {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}},
      {"∠BAC=30°, △ABC的面积=6, AB=4 ⇒ AC=?",
       {{-5, U"BAC30\r"}, {-47, U"ABC6\r"}, {-6, U"AB4\r"}, {35, U"AC"}},
       {{"A", 100, 400}, {"B", 273, 300}, {"C", 400, 400}}},
  };
  return list;
}

void SolveProblem(benchmark::State& state) {
  const fixed_problem& problem = problems()[static_cast<size_t>(state.range(0))];
  state.SetLabel(problem.label);
  int reported = 0;
  for (auto _ : state) {
    app::state_problem(problem.rows, problem.places);
    const app::solve_outcome solved = app::solve_stated_problem();
    if (solved.result != proved) {
      state.SkipWithError((std::string("not proved: ") + problem.label).c_str());
      return;
    }
    reported = solved.reported_facts_count;
  }
  state.counters["reported_facts"] = reported;
}
BENCHMARK(SolveProblem)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

// The board's letters need a running application; the offscreen platform
// unless another is asked for.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
