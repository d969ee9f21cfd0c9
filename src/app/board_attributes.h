// The values being edited in the board attributes window before they are
// applied to the settings: pen width and the three role colours.
#pragma once

namespace app {

struct board_attributes_edit {
  int edit_pen_width = 1;  // 1 to 5
  int edit_condition_colour = 3;
  int edit_conclusion_colour = 12;
  int edit_auxiliary_colour = 7;
};

extern board_attributes_edit board_attributes;

}  // namespace app
