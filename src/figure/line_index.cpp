#include "figure/line_index.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/kept_pair_lines.h"

namespace figure {

namespace {

// For each point, ascending, every line that has held it since the index
// was last read from the table. A line that lost the point since stays
// listed: each look-up checks the record, so a stale entry costs a check and
// a missing one would give a wrong line.
struct line_index_rec {
  int scopes = 0;
  int indexed_lines = 0;  // lines 1..indexed_lines are entered
  std::vector<std::vector<int>> lines_of_point = std::vector<std::vector<int>>(max_points + 1);
};

line_index_rec index;

void enter(int point, int line) {
  point = std::abs(point);
  if (point < 1 || point > max_points) return;
  auto& lines = index.lines_of_point[static_cast<std::size_t>(point)];
  const auto at = std::lower_bound(lines.begin(), lines.end(), line);
  if (at == lines.end() || *at != line) lines.insert(at, line);
}

// Enters the lines added since the last look-up. A table that shrank
// without a restore or a deletion telling the index (a new problem, a
// loaded document) is read again from the start.
void catch_up() {
  const int count = table_counts.lines_count;
  if (count < index.indexed_lines) forget_line_index();
  for (int line = index.indexed_lines + 1; line <= count; ++line) {
    const auto& on = line_at(line).points_on;
    for (int k = 1; k <= on.count; ++k) enter(on.at(k), line);
  }
  index.indexed_lines = count;
}

}  // namespace

line_index_scope::line_index_scope() {
  if (index.scopes++ == 0) forget_line_index();
}

line_index_scope::~line_index_scope() {
  if (--index.scopes == 0) forget_kept_pair_lines();
}

bool line_index_active() { return index.scopes > 0; }

void note_point_on_line(int point, int line) {
  if (line <= index.indexed_lines) enter(point, line);
}

void forget_line_index() {
  for (auto& lines : index.lines_of_point) lines.clear();
  index.indexed_lines = 0;
}

int indexed_figure_line(int a, int b, int& pos_a, int& pos_b) {
  if (a < 1 || a > max_points || b < 1 || b > max_points) return 0;
  catch_up();
  const auto& through_a = index.lines_of_point[static_cast<std::size_t>(a)];
  const auto& through_b = index.lines_of_point[static_cast<std::size_t>(b)];
  for (const int line : through_a.size() <= through_b.size() ? through_a : through_b) {
    if (line > table_counts.lines_count) break;
    const auto& rec = line_at(line);
    if (rec.merged == merged_line_mark) continue;
    const int pa = rec.points_on.position_of(a);
    const int pb = pa ? rec.points_on.position_of(b) : 0;
    if (pa && pb) {
      pos_a = pa;
      pos_b = pb;
      return line;
    }
  }
  return 0;
}

}  // namespace figure
