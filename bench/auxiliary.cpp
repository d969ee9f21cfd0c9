// The auxiliary search measured on the collection of textbook problems:
// every problem of data/problems/ (or the files named on the command line)
// whose run reaches the search is solved as Solve solves it, and listed
// with its outcome, the trials the search built (levels pushed), the time
// to the end of the search, proved or not, and the trials per second. The
// last lines give the median and the longest time and the trials per
// second over them all.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Before Qt's headers: the sentence records name a field as a Qt macro does.
#include "app/problem_source.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "collection.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  std::vector<double> seconds;
  long total_trials = 0;
  double total_seconds = 0;
  int failures = 0;
  for (const std::string& file : problem_files({argv + 1, argv + argc})) {
    const std::string name = std::filesystem::path(file).filename().string();
    const app::read_result read = app::read_problem_source(file);
    if (!read.source || !app::state_problem(read.source->rows, read.source->places)) {
      std::printf("%s: cannot be stated\n", name.c_str());
      ++failures;
      continue;
    }
    auxiliary::trial_log.clear();
    const app::source_run run = app::solve_problem_source(*read.source);
    const int trials = facts::aid_state.pushed_levels;
    if (trials == 0 && auxiliary::trial_log.empty()) continue;
    std::printf("%-28s %-14s expected %-14s %6d trials %9.1f ms %8.0f trials/s\n", name.c_str(), run.outcome.c_str(),
                read.source->expected.c_str(), trials, 1000 * run.seconds, run.seconds > 0 ? trials / run.seconds : 0);
    std::fflush(stdout);
    seconds.push_back(run.seconds);
    total_trials += trials;
    total_seconds += run.seconds;
  }
  if (!seconds.empty())
    std::printf("\n%zu problems reach the search: median %.1f ms, max %.1f ms, %.0f trials/s over %ld trials\n",
                seconds.size(), 1000 * median(seconds), 1000 * *std::max_element(seconds.begin(), seconds.end()),
                total_seconds > 0 ? total_trials / total_seconds : 0, total_trials);
  return failures == 0 ? 0 : 1;
}
