// The values being edited in the board attributes window before they are
// applied to the settings: pen width and the three role colours, and which
// of them a palette click sets.
#pragma once

namespace figure {

// What a palette click sets; the label of that row shows yellow.
enum pen_dialog_items { pen_item_none = 0, pen_item_width = 1, pen_item_condition = 2,
                        pen_item_conclusion = 3, pen_item_auxiliary = 4 };

struct board_attributes_edit {
  int edit_pen_width = 1;  // 1 to 5
  int edit_condition_colour = 3;
  int edit_conclusion_colour = 12;
  int edit_auxiliary_colour = 7;
  int pen_dialog_item = pen_item_none;
};

extern board_attributes_edit board_attributes;

// Every row label back to white: no row is chosen.
void reset_width_form_labels();

}  // namespace figure
