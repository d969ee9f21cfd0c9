// The build step that makes the example library: each problem named on the
// command line (a problem file of data/problems/) is stated by the
// program's own code, packed and written as one record of example.qel.
// The records are grouped by chapter, in the order the chapters are taught,
// and each title begins with its chapter's short name. A problem the record
// cannot hold fails the build.
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/problem_source.h"
#include "figure/data/table_counts.h"
#include "platform/files.h"
#include "statement/example_record.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace {

bool within_capacity() {
  const auto& counts = figure::table_counts;
  return figure::table_counts.statement_rows_count <= statement::packed_sentences_capacity &&
         counts.points_count <= statement::packed_points_capacity &&
         counts.circles_count <= statement::packed_circles_capacity &&
         counts.relation_lines_count <= statement::packed_relation_lines_capacity;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_examples LIBRARY PROBLEM...\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  std::vector<std::pair<std::string, app::problem_source>> sources;
  for (int i = 2; i < argc; ++i) {
    app::read_result read = app::read_problem_source(argv[i]);
    if (!read.source) {
      std::cerr << argv[i] << ": " << read.error << "\n";
      return 1;
    }
    if (read.source->chapter.empty()) {
      std::cerr << argv[i] << ": no chapter\n";
      return 1;
    }
    sources.emplace_back(argv[i], *read.source);
  }
  std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
    return app::chapter_index(a.second.chapter) < app::chapter_index(b.second.chapter);
  });
  std::vector<std::uint8_t> library;
  for (const auto& [path, source] : sources) {
    const std::string title = std::string(app::chapters[app::chapter_index(source.chapter)].tag) + "：" + source.title;
    if (static_cast<int>(platform::to_cp936(title).size()) > statement::example_title_width) {
      std::cerr << path << ": the title " << title << " is longer than an example's title\n";
      return 1;
    }
    if (!app::state_problem(source.rows, source.places) || !within_capacity()) {
      std::cerr << path << ": the problem does not fit an example record\n";
      return 1;
    }
    const auto record = statement::encode_example({title, "", statement::pack_example_record()});
    if (!record) {
      std::cerr << path << ": the problem does not fit an example record\n";
      return 1;
    }
    library.insert(library.end(), record->begin(), record->end());
  }
  return platform::write_file_bytes(argv[1], library) ? 0 : 1;
}
