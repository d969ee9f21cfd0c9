// The build step that makes the example library: each problem named on the
// command line (a problem file of data/problems/) is stated by the
// program's own code, packed and written as one record of example.qel.
// The records are grouped by chapter, in the order the chapters are taught,
// and each title begins with its chapter's short name. A problem the record
// cannot hold fails the build.
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/example_library.h"
#include "app/problem_source.h"
#include "board/panning.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/files.h"
#include "statement/example_record.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace {

struct box_rec {
  double left, top, right, bottom;
};

// Where the figure lies once Solve has run on the problem stated: the
// statement's figure as it stood before (`statement`), with the points
// and circles the solution shows.
box_rec solved_figure_box(const board::bounds_rec& statement, int statement_points) {
  box_rec box{double(statement.left), double(statement.top), double(statement.right), double(statement.bottom)};
  const auto grow = [&box](int left, int top, int right, int bottom) {
    box = {std::min(box.left, double(left)), std::min(box.top, double(top)), std::max(box.right, double(right)),
           std::max(box.bottom, double(bottom))};
  };
  for (int p = statement_points + 1; p <= figure::table_counts.points_count; ++p) {
    if (figure::point_at(p).drawn == 0) continue;
    const figure::place at = figure::place_of(p);
    grow(at.x, at.y, at.x, at.y);
  }
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& circle = figure::circle_at(c);
    if (circle.drawn != 0)
      grow(circle.cx - circle.radius, circle.cy - circle.radius, circle.cx + circle.radius, circle.cy + circle.radius);
  }
  return box;
}

constexpr box_rec example_area{app::example_figure_margin, app::example_figure_margin,
                               app::smallest_board_width - app::example_figure_margin,
                               app::smallest_board_height - app::example_figure_margin};

bool inside(const box_rec& b) {
  return b.left >= example_area.left && b.top >= example_area.top && b.right <= example_area.right &&
         b.bottom <= example_area.bottom;
}

// States the problem with its clicked places moved and shrunk, as one, so
// that its whole figure lies in the example area, centred there: the figure
// as Solve leaves it, since the auxiliary points and lines a proof draws
// are shown with it. The figure is made from the clicks alone, so it
// follows them; a figure a little past the area after rounding is shrunk a
// little more. The problem is left stated, unsolved.
bool state_within_area(const app::problem_source& source) {
  std::vector<app::point_place> places = source.places;
  double shrink = 1.0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (!app::state_problem(source.rows, places)) return false;
    const board::bounds_rec statement = board::figure_bounds();
    const int statement_points = figure::table_counts.points_count;
    app::solve_stated_problem();
    const box_rec b = solved_figure_box(statement, statement_points);
    if (inside(b)) return app::state_problem(source.rows, places);
    const double width = std::max(b.right - b.left, 1.0), height = std::max(b.bottom - b.top, 1.0);
    const double area_width = example_area.right - example_area.left;
    const double area_height = example_area.bottom - example_area.top;
    const double scale = std::min({1.0, area_width / width, area_height / height}) * shrink;
    const double left = example_area.left + (area_width - width * scale) / 2;
    const double top = example_area.top + (area_height - height * scale) / 2;
    for (app::point_place& place : places) {
      place.x = static_cast<int>(std::lround(left + (place.x - b.left) * scale));
      place.y = static_cast<int>(std::lround(top + (place.y - b.top) * scale));
    }
    shrink *= 0.97;
  }
  return false;
}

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
    if (!state_within_area(source)) {
      std::cerr << path << ": the figure does not fit the board of the smallest screen\n";
      return 1;
    }
    if (!within_capacity()) {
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
