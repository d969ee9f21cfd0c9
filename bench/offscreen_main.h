// The main of a benchmark whose figures need a running application (the
// board's letters): the offscreen platform unless another is asked for.
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "statement/templates.h"

inline int run_benchmarks_offscreen(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
