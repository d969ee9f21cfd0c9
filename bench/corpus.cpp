#include <chrono>
#include <cstdio>
#include "app/headless.h"
#include "app/problem_source.h"
#include "app/theorems.h"
#include "app/fact_texts.h"
#include "figure/figure.h"
#include "figure/table_counts.h"
#include "platform/canvas.h"
#include "statement/templates.h"
#include "statement/sentences.h"
#include <QGuiApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  for (int i = 1; i < argc; ++i) {
    auto read = app::read_problem_source(argv[i]);
    if (!read.source) { std::printf("%s: %s\n", argv[i], read.error.c_str()); continue; }
    const auto& s = *read.source;
    app::build_theorem_tables();
    platform::resize_canvas(figure::board(), 800, 600);
    bool ok = app::state_problem(s.rows, s.places);
    std::printf("== %s [%s] expect %s stated %d\n", s.title.c_str(), s.chapter.c_str(), s.expected.c_str(), ok);
    const auto& st = statement::statement_data;
    for (int r = 0; r < st.problem_rows_count; ++r) std::printf("  row %d: %s\n", r, statement::display_row(r).text.c_str());
    for (int p = 1; p <= figure::table_counts.points_count; ++p) { auto& pt = figure::point_at(p); std::printf("  %s(%d,%d)", pt.name.c_str(), (int)pt.x, (int)pt.y);} std::printf("\n");
    auto t0 = std::chrono::steady_clock::now();
    auto out = app::solve_stated_problem();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("  result %d diag %d facts %d time %.3f status %d %d %d %d\n", out.result, out.diagnosis, out.reported_facts_count, secs,
      out.conclusion_status[0], out.conclusion_status[1], out.conclusion_status[2], out.conclusion_status[3]);
    for (auto& r : out.proof_rows) std::printf("   | %s  [rule %d kind %d concl %d]\n", r.text.c_str(), r.rule, r.fact_kind, r.conclusion);
    for (auto& r : out.proof_rows) if (r.conclusion) std::printf("   fact text: %s\n", app::fact_text(r.fact_kind, r.fact_index).c_str());
  }
}
