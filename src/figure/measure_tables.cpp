#include "figure/data/measure_tables.h"

#include "figure/data/registry.h"
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace figure {

measure_tables measures;

namespace {

using figure::element_kind;

std::span<int> points_of(measured_segment_rec& m) { return m.points; }
std::span<int> points_of(measured_distance_rec& m) { return m.points; }
std::span<int> points_of(measured_angle_rec& m) { return m.points; }
std::span<int> points_of(measured_polygon_rec& m) {
  return std::span<int>(m.vertices).first(std::clamp(m.vertex_count, 0, figure::polygon_vertex_capacity));
}

// Whether the measure names the deleted element; if not, its points and
// line follow their records.
template <typename Rec>
bool follow_measure(Rec& m, const figure::deleted_element& gone) {
  const auto points = points_of(m);
  if (std::any_of(points.begin(), points.end(), [&gone](int p) { return gone.is(element_kind::point, p); }))
    return true;
  for (int& p : points) p = gone.follow(element_kind::point, p);
  if constexpr (requires { m.line; }) m.line = gone.follow(element_kind::line, m.line);
  return false;
}

// Entries 1..count of one list: a measure of the deleted point leaves it,
// its row noted in `rows_left`, the later ones close up. Gives each old
// entry's new number, 0 for one that left.
template <typename Rec>
std::vector<int> follow_list(std::array<Rec, measure_entries>& list, int& count, const figure::deleted_element& gone,
                             std::vector<int>& rows_left) {
  const int last = std::clamp(count, 0, measure_entries - 1);
  std::vector<int> number(last + 1, 0);
  int kept = 0;
  for (int i = 1; i <= last; ++i) {
    Rec m = list[i];
    if (follow_measure(m, gone)) {
      rows_left.push_back(m.text_row);
      continue;
    }
    number[i] = ++kept;
    list[kept] = m;
  }
  std::fill(list.begin() + kept + 1, list.begin() + last + 1, Rec{});
  count = kept;
  return number;
}

// A measure naming the deleted point leaves the board's lists and its row
// leaves the panel; the later measures and rows close up, and the others
// follow their points. A standard of length that names the point is no
// standard any more; the scale it gave stays.
void follow_deletion(const figure::deleted_element& gone) {
  if (gone.kind == element_kind::circle) return;
  auto& counts = figure::table_counts;
  std::vector<int> rows_left;
  if (follow_measure(measures.measured_segments[0], gone)) measures.measured_segments[0] = {};
  if (follow_measure(measures.measured_distances[0], gone)) measures.measured_distances[0] = {};
  follow_list(measures.measured_segments, counts.measured_segments_count, gone, rows_left);
  follow_list(measures.measured_distances, counts.measured_distances_count, gone, rows_left);
  const auto angle_number = follow_list(measures.measured_angles, counts.measured_angles_count, gone, rows_left);
  for (int i = 1; i <= counts.measured_angles_count; ++i) {
    int& index = measures.measured_angles[i].index;
    index = index > 0 && index < static_cast<int>(angle_number.size()) ? angle_number[index] : 0;
  }
  follow_list(measures.measured_polygons, counts.measured_polygons_count, gone, rows_left);

  std::sort(rows_left.begin(), rows_left.end(), std::greater<>());
  auto& texts = measures.measure_texts;
  for (int row : rows_left) {
    if (row < 1 || row > counts.measure_texts_count) continue;
    std::move(texts.begin() + row + 1, texts.begin() + counts.measure_texts_count + 1, texts.begin() + row);
    texts[counts.measure_texts_count--].clear();
    const auto lower = [row](auto& list) {
      for (auto& m : list)
        if (m.text_row > row) --m.text_row;
    };
    lower(measures.measured_segments);
    lower(measures.measured_distances);
    lower(measures.measured_angles);
    lower(measures.measured_polygons);
  }
}

// The scale of the board belongs to the board, not to a problem: it stays.
const bool registered = figure::register_table({"measures", nullptr, nullptr,
                                                [] {
                                                  const float scale = measures.pixels_per_unit;
                                                  measures = measure_tables{};
                                                  measures.pixels_per_unit = scale;
                                                },
                                                follow_deletion});

}  // namespace

}  // namespace figure
