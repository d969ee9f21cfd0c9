// What the board keeps between the events of a tool: where the last press
// and the mouse were, what the last placement or hover hit, the point being
// named, and the last value typed into the toolbar's value box.
#pragma once

#include <vector>

namespace board {

struct board_state_rec {
  int press_x = 0;  // the last press, moved by tools that drag
  int press_y = 0;
  int mouse_x = 0;  // the free end of the rubber band
  int mouse_y = 0;
  int click_class = 0;
  int click_element1 = 0;
  int click_element2 = 0;
  int naming_point = -1;  // the point the next letter names; -1 none
  bool renaming_all_points = false;  // the board's next tick starts the naming
  int typed_numerator = 0;
  int typed_denominator = 1;
  float typed_value = 0;
  std::vector<int> given_length_circles;  // the circles drawn for segments of given length
};

extern board_state_rec board_state;

}  // namespace board
