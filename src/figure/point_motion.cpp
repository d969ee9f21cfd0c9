#include "figure/point_motion.h"

#include <algorithm>

#include "figure/data/dynamic_figure_state.h"
#include "figure/data/timers.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace figure {

namespace {

constexpr int blink_interval = 300;
constexpr int trace_colour = 12;
constexpr const char* trace_picture = "Draw_form.Picture2";
constexpr const char* overlay_picture = "Draw_form.Picture1";

bool marked(int point) {
  const auto& set = figure_data.selection.highlighted_points;
  return std::find(set.begin(), set.end(), point) != set.end();
}

}  // namespace

void blink_point(int point) {
  auto& motion = dynamic_figure;
  platform::set_timer_interval(main_timer, blink_interval);
  platform::set_timer_enabled(main_timer, true);
  // A wait that ends without a tick (the program quits or starts a new
  // problem) ends the blinking too, or it would never stop.
  while (platform::wait_until([&motion] { return motion.timer_tick == -1; })) {
    motion.timer_tick = 0;
    if (marked(point))
      unselect_point(point);
    else
      select_point(board(), point, 0);
    if (motion.animation_stop == -1) break;
  }
  platform::set_timer_enabled(main_timer, false);
  unselect_point(point);
}

void draw_point_traces() {
  platform::canvas& traces = platform::picture(trace_picture);
  platform::canvas& overlay = platform::picture(overlay_picture);
  const platform::canvas& shown = board();
  // The traces cover the whole board, so that a point moving anywhere leaves
  // its trace; the picture keeps what it holds when the board grows.
  const int width = platform::canvas_width(shown);
  const int height = platform::canvas_height(shown);
  if (platform::canvas_width(traces) != width || platform::canvas_height(traces) != height)
    platform::resize_canvas(traces, width, height);
  platform::set_draw_mode(traces, platform::draw_mode::copy_pen);

  auto& motion = dynamic_figure;
  const int count = std::clamp(table_counts.moving_points_count, 0, moving_points_capacity);
  for (int i = 1; i <= count; ++i) {
    auto& moving = motion.moving_points[i];
    if (!valid_point(moving.point)) continue;
    const auto& now = point_at(moving.point);
    paint_line_styled(traces, palette(trace_colour), style_plain, {moving.last_x, moving.last_y},
                      {now.x, now.y}, 0);
    moving.last_x = now.x;
    moving.last_y = now.y;
  }
  // The traces are laid over the board's image: white lets the board show
  // through, a trace darkens what lies under it.
  platform::copy_picture(overlay, shown, platform::raster_op::source_copy);
  platform::copy_picture(overlay, traces, platform::raster_op::source_and);
}

}  // namespace figure
