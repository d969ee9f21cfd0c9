// The dashes of a dashed segment: a dash is three pen widths long and the
// dashes repeat every five pen widths. A wider pen rounds the ends of each
// dash by at most half its width, as a wide pen does on any stroke.
#include "figure/data/registry.h"
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

// The lit pixels of row y, as runs [first, last].
std::vector<std::pair<int, int>> lit_runs(const platform::canvas& picture, int y) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < platform::canvas_width(picture); ++x) {
    if (platform::pixel(picture, x, y) == 0xFFFFFF) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

TEST_F(PaintedFigureTest, DashedSegmentsHaveTheirDashesExactly) {
  const struct {
    int width, length, dashes, dash, step;
  } cases[] = {
      {1, 100, 20, 3, 5},  {2, 100, 10, 6, 10}, {3, 90, 6, 9, 15},
      {4, 100, 5, 12, 20}, {5, 100, 4, 15, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << " length " << c.length);
    figure::reset_for_new_problem();
    platform::clear_canvas(*picture);
    settings.pen_width = c.width;
    platform::set_pen_width(*picture, c.width);
    const int a = point("A", 10, 60);
    const int b = point("B", 10 + c.length, 60);
    paint_dashed_segment(board(), a, b, 4);

    const auto runs = lit_runs(*picture, 60);
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(c.dashes));
    for (int i = 0; i < c.dashes; ++i) {
      SCOPED_TRACE(::testing::Message() << "dash " << i);
      const int start = 10 + c.step * i;
      const auto [first, last] = runs[i];
      if (c.width == 1) {
        EXPECT_EQ(first, start);
        EXPECT_EQ(last, start + c.dash - 1);
        continue;
      }
      EXPECT_LE(first, start);
      EXPECT_GE(last, start + c.dash - 1);
      EXPECT_LE(last - first + 1, c.dash + c.width);
      EXPECT_EQ(first - runs[0].first, c.step * i);
    }
  }
}

}  // namespace
}  // namespace figure::testing
