/*
 * Holds the shared board attributes record; resetting clears its pen item.
 */
#include "figure/data/board_attributes.h"

namespace figure {

board_attributes_edit board_attributes;

void reset_width_form_labels() { board_attributes.pen_dialog_item = pen_item_none; }

}  // namespace figure
