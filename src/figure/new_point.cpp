/*
 * Appends point and circle records for constructions and enables the undo button image; a refused
 * point leaves the button as it was.
 */
#include "figure/new_point.h"

#include "figure/tables.h"
#include "platform/ui.h"

namespace figure {

int create_figure_point() {
  const int p = append_point();
  if (p != 0) platform::set_image("un_do", undo_enabled_image);
  return p;
}

int create_figure_circle() {
  const int c = append_circle_record();
  platform::set_image("un_do", undo_enabled_image);
  return c;
}

}  // namespace figure
