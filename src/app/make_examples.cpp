// The build step that makes the example library: each source in
// data/examples/ (a title, then "point NAME X Y" and "row CODE LETTERS"
// lines) is stated by the program's own code, packed and written as one
// record of example.qel. A problem the record cannot hold fails the build.
#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "figure/paint.h"
#include "figure/registry.h"
#include "figure/table_counts.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "prover/state_problem.h"
#include "statement/characters.h"
#include "statement/example_record.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace {

struct example_source {
  std::string title;
  std::vector<prover::placed_point> points;
  std::vector<prover::stated_row> rows;
};

bool read_source(const std::string& path, example_source& source) {
  std::ifstream file(path);
  if (!std::getline(file, source.title)) return false;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "point") {
      prover::placed_point point;
      if (!(words >> point.name >> point.x >> point.y)) return false;
      source.points.push_back(point);
    } else if (word == "row") {
      int kind = 0;
      std::string letters;
      if (!(words >> kind >> letters)) return false;
      source.rows.push_back({kind, statement::characters_of(letters)});
    } else if (!word.empty()) {
      return false;
    }
  }
  return true;
}

bool within_capacity() {
  const auto& counts = figure::table_counts;
  return statement::statement_data.statement_rows_count <= statement::packed_sentences_capacity &&
         counts.points_count <= statement::packed_points_capacity &&
         counts.circles_count <= statement::packed_circles_capacity &&
         counts.relation_lines_count <= statement::packed_relation_lines_capacity;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_examples LIBRARY SOURCE...\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  std::vector<std::uint8_t> library;
  for (int i = 2; i < argc; ++i) {
    example_source source;
    if (!read_source(argv[i], source)) {
      std::cerr << argv[i] << ": not an example source\n";
      return 1;
    }
    figure::reset_for_new_problem();
    platform::resize_canvas(figure::board(), 400, 300);
    if (!prover::state_problem(source.points, source.rows) || !within_capacity()) {
      std::cerr << argv[i] << ": the problem does not fit an example record\n";
      return 1;
    }
    const auto record = statement::encode_example({source.title, "", statement::pack_example_record()});
    if (!record) {
      std::cerr << argv[i] << ": the problem does not fit an example record\n";
      return 1;
    }
    library.insert(library.end(), record->begin(), record->end());
  }
  return platform::write_file_bytes(argv[1], library) ? 0 : 1;
}
