// Speed of the value-string operations on the values the prover meets most:
// integers, fractions, root terms, sums of roots over an integer, letters.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "arith/arith.h"

#include "arith/flags.h"

namespace {

using pair_list = std::vector<std::pair<std::string, std::string>>;

// The eight pairs shared by add, multiply and divide; the benchmarks below reach them by index 0
// to 7, so a pair added here needs those ranges widened.
const pair_list& typical_pairs() {
  // Built on the first call and kept for every later benchmark, so no run rebuilds the table.
  static const pair_list pairs = {
      {"3", "5"},           {"1/2", "1/3"},    {"2'3", "'3"},       {"('6@'2)/4", "2'3"},
      {"1+x", "2x"},        {"a+b", "a-b"},    {"'2#1", "'2"},      {"3/4", "x"},
  };
  return pairs;
}

template <typename Operation>
void run_pairs(benchmark::State& state, Operation operation) {
  const auto& pairs = typical_pairs();
  // The benchmark's argument picks the pair; its range is set where the benchmark is registered.
  const auto& [a, b] = pairs[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    // Reset before every call, because the operation takes it by reference and may write to it.
    int approximate = 0;
    // Keeps the result alive so that the timed call is not dropped as unused.
    benchmark::DoNotOptimize(operation(a, b, approximate));
  }
  // Each output row names the two inputs it timed.
  state.SetLabel("\"" + a + "\", \"" + b + "\"");
}

void BM_add(benchmark::State& state) {
  run_pairs(state, [](const std::string& a, const std::string& b, int& ap) {
    return arith::add_value(a, b, arith::simplified, ap);
  });
}
void BM_multiply(benchmark::State& state) {
  run_pairs(state, [](const std::string& a, const std::string& b, int& ap) {
    return arith::multiply_value(a, b, arith::simplified, ap);
  });
}
void BM_divide(benchmark::State& state) {
  run_pairs(state, [](const std::string& a, const std::string& b, int& ap) {
    return arith::divide_value(a, b, arith::simplified, ap);
  });
}

// Seven values, matched by the range 0 to 6 at registration.
void BM_square_root(benchmark::State& state) {
  static const std::vector<std::string> values = {"16", "8", "1/2", "12xx", "4+4x+xx", "1+x", "2'2#3"};
  const std::string& v = values[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    int approximate = 0;
    benchmark::DoNotOptimize(arith::square_root_value(v, arith::simplified, approximate));
  }
  state.SetLabel("\"" + v + "\"");
}

// Quotients of longer sums, where the search for a common factor in x costs
// the most.
void BM_divide_long(benchmark::State& state) {
  static const pair_list pairs = {
      {"'7#12+'5b+4x+y", "(3x-5xx-3'5xxx)/3"},
      {"(-2'3@3'2+3ab-'2x)/3", "'3#8'10#124+x+3xxyy-30'2xy"},
  };
  // Two pairs, matched by the range 0 to 1 at registration.
  const auto& [a, b] = pairs[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    int approximate = 0;
    benchmark::DoNotOptimize(arith::divide_value(a, b, arith::simplified, approximate));
  }
  state.SetLabel("\"" + a + "\", \"" + b + "\"");
}

// Quadratics with lettered and root coefficients; every call is to stay
// well under a millisecond.
void BM_quadratic(benchmark::State& state) {
  // The last entry is parsed once, when the table is first built, so its parsing is never timed.
  static const std::vector<std::string> leading = {"3", "R", "-R+2'2", "-R+(56(-2'2@1))",
                                                   arith::parse_typed_expression("-112'2@56xx-R")};
  const std::string& a = leading[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    std::string root1, root2;
    int approximate = 0;
    // Only the leading coefficient varies; the other two stay "2" and "1" in every run.
    benchmark::DoNotOptimize(arith::solve_quadratic_or_linear(a, "2", "1", root1, root2, approximate));
  }
  state.SetLabel("\"" + a + "\"");
}

}  // namespace

// Each range's upper bound is the last index of its table and must stay below that table's size.
BENCHMARK(BM_add)->DenseRange(0, 7);
BENCHMARK(BM_multiply)->DenseRange(0, 7);
BENCHMARK(BM_divide)->DenseRange(0, 7);
BENCHMARK(BM_square_root)->DenseRange(0, 6);
// Timed in microseconds, a finer unit than the millisecond used for the long quotients.
BENCHMARK(BM_quadratic)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_divide_long)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
