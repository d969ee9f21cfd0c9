/*
 * Appends a circle record for a construction and switches the toolbar's undo button to its enabled
 * image.
 */
#include "figure/new_circle.h"

#include "figure/data/tables.h"
#include "platform/ui.h"

namespace figure {

int create_figure_circle() {
  const int c = append_circle_record();
  platform::set_image("un_do", undo_enabled_image);
  return c;
}

}  // namespace figure
