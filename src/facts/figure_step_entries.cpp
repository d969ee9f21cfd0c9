// The steps the figure takes from the fact stores, filled in when the
// program starts.
#include "facts/tables/angle_records.h"
#include "facts/lines/changed_line_relations.h"
#include "figure/angle_steps.h"
#include "figure/line_change_steps.h"

namespace facts {

namespace {

bool fill_figure_steps() {
  figure::line_change_steps.update_point_positions_on_line = update_point_positions_on_line;
  figure::angle_steps.find_or_add_angle = find_or_add_angle;
  return true;
}

const bool filled = fill_figure_steps();

}  // namespace

}  // namespace facts
