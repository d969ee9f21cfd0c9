// Time to state and solve small problems through the headless entry, as
// Solve solves them from the program's start-up state, with the facts each
// run reports. A problem that is not proved is reported as an error.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Before Qt's headers: the sentence records name a field as a Qt macro does.
#include "app/headless.h"
#include "facts/data/goal_registry.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "offscreen_main.h"

namespace {

// The result of a solve whose conclusions hold.
constexpr int proved = 2;

struct fixed_problem {
  const char* label;
  std::vector<app::typed_row> rows;
  std::vector<app::point_place> places;
  // A length the run must reach: the segment's two letters and the value.
  const char* asked = nullptr;
  const char* value = nullptr;
  // The value the first conclusion must be answered with, when it asks one.
  const char* answer = nullptr;
};

// Nine points A to I on one line, x = 60 + 80k: B to H put on line AI, the
// eight lengths between neighbours 1 to 8, the whole asked.
fixed_problem nine_points_on_a_line() {
  fixed_problem problem{"直线AI上依次九点, AB=1, BC=2, …, HI=8 ⇒ AI=?", {}, {}, "AI", "36"};
  const std::u32string letters = U"ABCDEFGHI";
  for (std::size_t k = 0; k < letters.size(); ++k)
    problem.places.push_back({std::string(1, static_cast<char>('A' + k)), 60 + 80 * static_cast<int>(k), 300});
  for (std::size_t k = 1; k + 1 < letters.size(); ++k) problem.rows.push_back({1, std::u32string(U"AI") + letters[k]});
  for (std::size_t k = 0; k + 1 < letters.size(); ++k) {
    const std::string value = std::to_string(k + 1);
    problem.rows.push_back({-6, letters.substr(k, 2) + std::u32string(value.begin(), value.end()) + U"\r"});
  }
  problem.rows.push_back({35, U"AI"});
  return problem;
}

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
      {"直线AC上任取一点B, AB=3, BC=4 ⇒ AC=?",
       {{1, U"ACB"}, {-6, U"AB3\r"}, {-6, U"BC4\r"}, {35, U"AC"}},
       {{"A", 100, 300}, {"C", 450, 300}, {"B", 250, 300}},
       "AC",
       "7"},
      nine_points_on_a_line(),
      {"四边形ABCD的周长=20, CD=5, DA=6, CE=4, EA=3 ⇒ 四边形ABCE的周长=?",
       {{-19, U"ABCD"},
        {-19, U"ABCE"},
        {-46, U"ABCD20\r"},
        {-6, U"CD5\r"},
        {-6, U"DA6\r"},
        {-6, U"CE4\r"},
        {-6, U"EA3\r"},
        {66, U"ABCE"}},
       {{"A", 200, 300}, {"B", 290, 432}, {"C", 440, 300}, {"D", 357, 118}, {"E", 297, 229}},
       nullptr,
       nullptr,
       "16"},
  };
  return list;
}

// The stored length of the segment of two named points; "" when none.
std::string length_of(const char* segment) {
  const auto named = [](char letter) {
    for (int p = 1; p <= figure::table_counts.points_count; ++p)
      if (figure::valid_point(p) && figure::point_at(p).name == std::string(1, letter)) return p;
    return 0;
  };
  std::string value;
  facts::known_segment_length(named(segment[0]), named(segment[1]), value);
  return value;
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
    if (problem.asked && length_of(problem.asked) != problem.value) {
      state.SkipWithError((std::string("wrong length: ") + problem.label).c_str());
      return;
    }
    if (problem.answer && facts::goal_registry.conclusion_equations[0] != problem.answer) {
      state.SkipWithError((std::string("wrong answer: ") + problem.label).c_str());
      return;
    }
    reported = solved.reported_facts_count;
  }
  state.counters["reported_facts"] = reported;
}
BENCHMARK(SolveProblem)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_offscreen(argc, argv); }
