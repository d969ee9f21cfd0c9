// The state of the dynamic figure: the observed points with the places
// their traces reached, the track a driven point follows, and the words by
// which a run is stopped and paced by the main timer. The number of observed
// points stands in table_counts.moving_points_count.
#pragma once

#include <array>

namespace figure {

constexpr int moving_points_capacity = 8;

struct moving_point_rec {
  int point = 0;
  int last_x = 0;  // where the point was when its trace was last extended
  int last_y = 0;

  bool operator==(const moving_point_rec&) const = default;
};

struct line_track_rec {
  int start_x = 0;
  int start_y = 0;
  int end_x = 0;
  int end_y = 0;
  float length = 0;  // the distance of the two ends

  bool operator==(const line_track_rec&) const = default;
};

struct circle_track_rec {
  int centre_x = 0;
  int centre_y = 0;
  int radius = 0;

  bool operator==(const circle_track_rec&) const = default;
};

// Which way a driven point goes: from the track's start towards its end, or
// the way of growing angles; or back.
constexpr int motion_forward = 1;
constexpr int motion_backward = 2;

struct dynamic_figure_rec {
  std::array<moving_point_rec, moving_points_capacity + 1> moving_points{};  // 1..count
  int animation_stop = 0;  // -1 ends the running animation after its step
  int timer_tick = 0;      // -1 after every tick of the main timer
  line_track_rec line_track;
  circle_track_rec circle_track;
  int motion_direction = motion_forward;  // kept from run to run, for both tracks
  bool motion_running = false;            // a run is driving the point now

  bool operator==(const dynamic_figure_rec&) const = default;
};

extern dynamic_figure_rec dynamic_figure;

}  // namespace figure
